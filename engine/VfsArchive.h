#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <utility>

#include "engine/VirtualFileSystem.h"

// The asset archive: a plain tar file whose members are found by lower-cased name.
// Only the directory stays in memory; member bytes are read on request.
class VfsArchive : public VirtualFileSystem {
public:
    // Reads the directory; throws a message string when the archive cannot be opened
    // or a member runs past its end.
    bool mount(const std::string& path) override;
    FileData openFile(const std::string& name) override;

    bool hasMember(const std::string& name) const;
    size_t memberCount() const { return directory.size(); }

private:
    std::map<std::string, std::pair<uint32_t, uint32_t>> directory;  // offset, size
    std::string archivePath;
};
