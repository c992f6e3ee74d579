#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

class VfsFile;

// The bytes of one member, held in the cache while a VfsFile refers to them.
struct FileData {
    std::vector<unsigned char> data;
    uint32_t size = 0;
    int32_t refs = 0;
};

// Read-only file access by name with a reference-counted cache of member bytes.
class VirtualFileSystem {
public:
    virtual ~VirtualFileSystem() {}

    // The member's bytes; throws a message string when there is no such member.
    virtual FileData openFile(const std::string& name) = 0;
    virtual void addRef(const std::string& name);
    virtual void release(const std::string& name);
    // A handle on the member, read on the first request while no handle holds it.
    virtual VfsFile getFile(const std::string& name);
    virtual bool mount(const std::string& path) = 0;

    // How many names have bytes in the cache (for tests and diagnostics).
    size_t cachedCount() const { return cache.size(); }

protected:
    std::map<std::string, FileData> cache;
};
