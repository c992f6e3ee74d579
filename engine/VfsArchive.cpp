/*
 * Indexes a tar archive and reads single members from it. mount() walks the headers once and
 * records each named member's offset and size under its lower-cased name; openFile() looks the
 * name up, opens the archive again and reads just that range. No file handle stays open between
 * calls, so the archive must remain unchanged at its path after mounting. Failures are thrown as
 * std::string, not as std::exception.
 */
#include "engine/VfsArchive.h"

#include <cstdio>
#include <cstring>

namespace {

std::string lowerCase(std::string s) {
    // Only ASCII letters are folded, independent of the locale; other bytes stay as they are.
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return s;
}

// The octal size field at byte 124: leading blanks skipped, 0 without digits.
uint64_t octalField(const unsigned char* field, size_t length) {
    size_t i = 0;
    while (i < length && (field[i] == ' ' || field[i] == '\t')) ++i;
    uint64_t value = 0;
    // Stops at the first character that is not an octal digit, such as the closing NUL. "1750"
    // gives 1 * 512 + 7 * 64 + 5 * 8 = 1000.
    for (; i < length && field[i] >= '0' && field[i] <= '7'; ++i) value = value * 8 + (field[i] - '0');
    return value;
}

// Closes the file on each way out of a function, including the throws.
struct FileCloser {
    FILE* f;
    ~FileCloser() {
        if (f) fclose(f);
    }
};

}  // namespace

bool VfsArchive::mount(const std::string& path) {
    archivePath = path;
    directory.clear();
    FileCloser file{fopen(path.c_str(), "rb")};
    if (!file.f) throw std::string("VirtualFileSystem->VfsArchive.mount failed : '") + path + "'";

    fseek(file.f, 0, SEEK_END);
    const uint64_t fileSize = uint64_t(ftell(file.f));
    fseek(file.f, 0, SEEK_SET);

    unsigned char header[512];
    uint64_t position = 0;
    while (fread(header, 1, 512, file.f) == 512) {
        position += 512;
        // The name field is 100 bytes; a full field has no terminator of its own.
        size_t nameLength = 0;
        while (nameLength < 100 && header[nameLength] != 0) ++nameLength;
        const std::string name = lowerCase(std::string(reinterpret_cast<const char*>(header), nameLength));
        const uint64_t size = octalField(header + 124, 12);
        // position already stands behind the header here, so this compares the end of the member's
        // data with the archive's length.
        if (position + size > fileSize)
            throw std::string("VirtualFileSystem->VfsArchive.mount failed : '") + path + "' (member '" + name +
                "' runs past the end of the archive)";
        // The zero blocks at the end of the archive (and any nameless header) make no entry.
        if (!name.empty()) directory[name] = std::make_pair(uint32_t(position), uint32_t(size));
        // Data fills whole 512-byte blocks: 1000 bytes take 1024, 512 take 512, and an empty
        // member takes none, so the next header follows directly.
        const uint64_t padded = (size + 511) / 512 * 512;
        position += padded;
        if (fseek(file.f, long(position), SEEK_SET) != 0) break;
    }
    return true;
}

bool VfsArchive::hasMember(const std::string& name) const { return directory.count(lowerCase(name)) != 0; }

FileData VfsArchive::openFile(const std::string& requested) {
    const std::string name = lowerCase(requested);
    auto it = directory.find(name);
    if (it == directory.end()) throw std::string("VirtualFileSystem->VfsArchive.openFile failed : '") + name + "'";
    FileCloser file{fopen(archivePath.c_str(), "rb")};
    if (!file.f)
        throw std::string("VirtualFileSystem->VfsArchive.openFile (no arch) failed : '") + archivePath + "'";
    FileData result;
    result.size = it->second.second;
    result.data.resize(result.size);
    // An empty member skips fread, since an empty vector need not have a buffer to read into.
    if (fseek(file.f, long(it->second.first), SEEK_SET) != 0 ||
        (result.size > 0 && fread(result.data.data(), 1, result.size, file.f) != result.size))
        throw std::string("VirtualFileSystem->VfsArchive.openFile (short read) failed : '") + name + "'";
    return result;
}
