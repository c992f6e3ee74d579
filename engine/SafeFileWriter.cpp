/*
 * Writes the bytes to a neighbouring ".tmp" file and renames it into place only after the write,
 * flush and close have succeeded.
 */
#include "engine/SafeFileWriter.h"

#include <cstdio>

#include "platform/FileAccess.h"

SafeFileWriter::ReplaceCheck SafeFileWriter::replaceCheck = &FileAccess::mayReplace;

bool SafeFileWriter::write(const std::string& path, const std::string& bytes) {
    // The rename would replace a read-only file as long as the folder is writable.
    if (!replaceCheck(path)) return false;
    const std::string temp = path + ".tmp";
    FILE* f = std::fopen(temp.c_str(), "wb");
    if (!f) return false;
    bool ok = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    ok = std::fflush(f) == 0 && ok;
    // Both calls stand left of ok, so the file is closed even after a failed write.
    ok = std::fclose(f) == 0 && ok;
    if (!ok || std::rename(temp.c_str(), path.c_str()) != 0) {
        // A failed attempt leaves no temporary file behind.
        std::remove(temp.c_str());
        return false;
    }
    return true;
}
