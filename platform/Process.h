#pragma once
#include <string>

// Facts about this process.
class Process {
public:
    static std::string currentFolder();
    static int id();
};
