#pragma once
#include <cstdint>
#include <sstream>
#include <string>

class VirtualFileSystem;

// A handle on one member's bytes, which belong to the file system's cache. Move-only:
// a copy would release the cache entry twice.
class VfsFile {
public:
    VfsFile(VirtualFileSystem* fileSystem, const std::string& name, const unsigned char* data, uint32_t size);
    ~VfsFile();
    VfsFile(const VfsFile&) = delete;
    VfsFile& operator=(const VfsFile&) = delete;
    VfsFile(VfsFile&& other) noexcept;
    VfsFile& operator=(VfsFile&& other) noexcept;

    const std::string& getName() const { return name; }
    const unsigned char* getData() const { return data; }
    uint32_t getSize() const { return size; }

    // The member's text without carriage returns; every call gives a new stream.
    std::istringstream textStream();
    const std::string& text();

private:
    void drop();

    VirtualFileSystem* fileSystem;
    std::string name;
    const unsigned char* data;
    uint32_t size;
    std::string textCopy;
    bool textMade = false;
};
