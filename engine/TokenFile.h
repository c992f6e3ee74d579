#pragma once
#include <istream>
#include <string>
#include <vector>

// Reader of colon-separated rows; lines are prepared as in ConfigFile, and every
// accepted line becomes one row, however few fields it has.
class TokenFile {
public:
    std::vector<std::vector<std::string>> rows;
    char commentChar = '#';
    bool stripBlanks = true;
    bool keepCase = false;

    void parse(std::istream& in);
    bool load(const std::string& path);
};
