/*
 * Turns key=value text into a map of strings and converts values to numbers on request. load
 * fetches the whole file through readDiskText and hands it to parse, which cleans each line with
 * prepareLine before splitting it. parse does not clear the map, so a second load is laid over the
 * first.
 */
#include "engine/ConfigFile.h"

#include <fstream>
#include <sstream>
#include <utility>

#include "engine/DataNumber.h"

bool ConfigFile::prepareLine(std::string& line, char comment, bool strip, bool keep) {
    if (line.empty() || line[0] == comment) return false;
    // One pass in place: every data file line goes through here.
    size_t kept = 0;
    // Writing into the same string works because kept never passes the character being read. The
    // comment sign was tested before blanks go, so an indented one does not start a comment.
    for (char c : line) {
        if (strip && (c == ' ' || c == '\t')) continue;
        if (!keep && c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
        line[kept++] = c;
    }
    line.resize(kept);
    return true;
}

bool ConfigFile::readDiskText(const std::string& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream all;
    all << in.rdbuf();
    text.clear();
    for (char c : all.str())
        if (c != '\r') text += c;
    return true;
}

void ConfigFile::parse(std::istream& in) {
    std::string line;
    while (std::getline(in, line)) {
        if (!prepareLine(line, commentChar, stripBlanks, keepCase)) continue;
        size_t eq = line.find('=');
        if (eq == std::string::npos) continue;
        // The value ends at a second '=', so "a=b=c" stores "b" under "a".
        size_t next = line.find('=', eq + 1);
        std::string value = line.substr(eq + 1, next == std::string::npos ? std::string::npos : next - eq - 1);
        entries[line.substr(0, eq)] = std::move(value);
    }
}

bool ConfigFile::load(const std::string& path) {
    std::string text;
    if (!readDiskText(path, text)) return false;
    std::istringstream in(text);
    parse(in);
    return true;
}

std::string ConfigFile::get(const std::string& key) const {
    auto it = entries.find(key);
    return it == entries.end() ? std::string() : it->second;
}

int ConfigFile::getInt(const std::string& key) const { return DataNumber::parseInt(get(key)); }

float ConfigFile::getFloat(const std::string& key) const { return DataNumber::parseFloat(get(key)); }
