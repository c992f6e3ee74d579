/*
 * Serves files from a map of name to bytes and logs each requested name in opened, misses
 * included, because the name is recorded before the lookup.
 */
#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/VirtualFileSystem.h"

// Archive members held in memory, for the files a test or a bench makes.
class MemoryFileSystem : public VirtualFileSystem {
public:
    FileData openFile(const std::string& name) override {
        opened.push_back(name);
        auto found = files.find(name);
        // A missing name throws a std::string, which a handler for std::exception does not catch.
        if (found == files.end())
            throw std::string("VfsArchive.openFile : file not found : " + name);
        FileData data;
        data.data.assign(found->second.begin(), found->second.end());
        data.size = static_cast<uint32_t>(found->second.size());
        return data;
    }
    bool mount(const std::string&) override { return true; }

    std::map<std::string, std::string> files;
    std::vector<std::string> opened;
};
