/*
 * Asks access() for write permission; of the failures, only ENOENT passes.
 */
#include "platform/FileAccess.h"

#include <unistd.h>

#include <cerrno>

bool FileAccess::mayReplace(const std::string& path) {
    if (access(path.c_str(), W_OK) == 0) return true;
    return errno == ENOENT;
}
