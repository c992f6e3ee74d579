/*
 * Splits text into rows of colon-separated fields. load() reads the whole file into a string and
 * passes it to parse(), which appends to rows without clearing them, so parsing a second source
 * adds to the first.
 */
#include "engine/TokenFile.h"

#include <sstream>
#include <utility>

#include "engine/ConfigFile.h"

void TokenFile::parse(std::istream& in) {
    std::string line;
    while (std::getline(in, line)) {
        // Filtering comes before splitting, so a rejected line leaves no row.
        if (!ConfigFile::prepareLine(line, commentChar, stripBlanks, keepCase)) continue;
        std::vector<std::string> row;
        size_t start = 0;
        for (;;) {
            size_t colon = line.find(':', start);
            if (colon == std::string::npos) {
                // The rest after the last colon is a field even when empty: "a:b::c" gives a, b,
                // an empty field and c, and "a:" gives two fields.
                row.push_back(line.substr(start));
                break;
            }
            row.push_back(line.substr(start, colon - start));
            start = colon + 1;
        }
        rows.push_back(std::move(row));
    }
}

bool TokenFile::load(const std::string& path) {
    std::string text;
    if (!ConfigFile::readDiskText(path, text)) return false;
    std::istringstream in(text);
    parse(in);
    return true;
}
