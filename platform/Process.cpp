/*
 * Wraps getcwd and getpid; a failed folder lookup gives an empty string.
 */
#include "platform/Process.h"

#include <unistd.h>

std::string Process::currentFolder() {
    char buffer[4096];
    return getcwd(buffer, sizeof buffer) ? std::string(buffer) : std::string();
}

int Process::id() { return int(getpid()); }
