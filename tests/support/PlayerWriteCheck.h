#pragma once
#include <sys/stat.h>

#include <string>
#include <vector>

#include "engine/SafeFileWriter.h"

// While it lives, the safe writer sees files as an unprivileged player does: one whose owner may
// not write it is refused. The tests run as root, for whom every file is writable.
class PlayerWriteCheck {
public:
    PlayerWriteCheck() : previous(SafeFileWriter::replaceCheck) {
        SafeFileWriter::replaceCheck = &ownerMayWrite;
        asked().clear();
    }
    ~PlayerWriteCheck() { SafeFileWriter::replaceCheck = previous; }
    PlayerWriteCheck(const PlayerWriteCheck&) = delete;
    PlayerWriteCheck& operator=(const PlayerWriteCheck&) = delete;

    // The paths the writer asked about, in order.
    static std::vector<std::string>& asked() {
        static std::vector<std::string> paths;
        return paths;
    }

private:
    static bool ownerMayWrite(const std::string& path) {
        asked().push_back(path);
        struct stat st;
        return stat(path.c_str(), &st) != 0 || (st.st_mode & S_IWUSR) != 0;
    }

    SafeFileWriter::ReplaceCheck previous;
};
