/*
 * Keeps member bytes cached while handles exist: getFile() loads on a miss, and the handle it
 * returns takes and later gives back the reference. The cache key is the name exactly as
 * requested.
 */
#include "engine/VirtualFileSystem.h"

#include "engine/VfsFile.h"

void VirtualFileSystem::addRef(const std::string& name) { cache[name].refs += 1; }

void VirtualFileSystem::release(const std::string& name) {
    auto it = cache.find(name);
    if (it == cache.end()) return;
    // Erasing frees the bytes, so data pointers taken from a handle must not outlive the last one.
    if (--it->second.refs <= 0) cache.erase(it);
}

VfsFile VirtualFileSystem::getFile(const std::string& name) {
    auto it = cache.find(name);
    if (it == cache.end()) {
        // Read first, insert after: a failed read leaves no empty entry behind.
        FileData loaded = openFile(name);
        // The count starts at zero because the VfsFile constructor below adds the first reference.
        loaded.refs = 0;
        it = cache.emplace(name, std::move(loaded)).first;
    }
    FileData& entry = it->second;
    return VfsFile(this, name, entry.data.empty() ? nullptr : entry.data.data(), entry.size);
}
