#pragma once
#include <string>

// A fresh temporary folder that the test works in: the constructor changes into it,
// the destructor changes back and removes it.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& path() const { return dir; }

    static bool writeFile(const std::string& name, const std::string& bytes);
    static std::string readFile(const std::string& name);
    static bool exists(const std::string& name);

private:
    std::string dir;
    std::string previous;
};
