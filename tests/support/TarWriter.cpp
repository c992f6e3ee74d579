/*
 * Collects members in body, each a header block followed by padded data. The end blocks are added
 * to a copy, so members can still be added after bytes or write.
 */
#include "support/TarWriter.h"

#include <cstdio>
#include <cstring>
#include <fstream>

void TarWriter::add(const std::string& name, const std::string& data) { addRaw(name, data, data.size()); }

void TarWriter::addRaw(const std::string& nameField, const std::string& data, unsigned long long claimedSize) {
    std::string header(512, '\0');
    std::memcpy(&header[0], nameField.data(), nameField.size() < 100 ? nameField.size() : 100);
    char size[13];
    // Eleven octal digits: a size of 512 is written as 00000001000.
    std::snprintf(size, sizeof size, "%011llo", claimedSize);
    std::memcpy(&header[124], size, 11);
    std::memcpy(&header[257], "ustar", 5);
    body += header;
    body += data;
    // 700 bytes get 324 zeros; 512 bytes or none get no padding.
    if (data.size() % 512) body += std::string(512 - data.size() % 512, '\0');
}

std::string TarWriter::bytes(bool endBlocks) const { return endBlocks ? body + std::string(1024, '\0') : body; }

bool TarWriter::write(const std::string& path, bool endBlocks) const {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    const std::string all = bytes(endBlocks);
    out.write(all.data(), std::streamsize(all.size()));
    return bool(out);
}
