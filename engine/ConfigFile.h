#pragma once
#include <istream>
#include <map>
#include <string>

// Reader of key=value text files: '#' in the first column starts a comment, blanks are
// removed everywhere, everything is lower-cased, a later duplicate key wins.
class ConfigFile {
public:
    std::map<std::string, std::string> entries;
    char commentChar = '#';
    bool stripBlanks = true;
    bool keepCase = false;

    void parse(std::istream& in);
    // Reads a file from disk; false when it cannot be opened. Carriage returns are
    // dropped, so files edited on Windows read the same.
    bool load(const std::string& path);

    bool has(const std::string& key) const { return entries.count(key) != 0; }
    // The value, or "" when the key is absent.
    std::string get(const std::string& key) const;
    // Numbers as atoi and atof read them, held to the type's range (DataNumber).
    int getInt(const std::string& key) const;
    float getFloat(const std::string& key) const;

    // The line after the comment, case and blank rules, or false when it is skipped.
    static bool prepareLine(std::string& line, char commentChar, bool stripBlanks, bool keepCase);
    // The whole file with every byte 13 removed; false when it cannot be opened.
    static bool readDiskText(const std::string& path, std::string& text);
};
