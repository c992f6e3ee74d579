// KrailOskir.cfg and info.lck as read at start-up.
#include "FuzzInput.h"
#include "engine/Profile.h"
#include "engine/SettingsFiles.h"

// Both readers get the same file, and separate guards let the second run after the first has
// thrown.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string& path = writeFuzzFile(data, size);
    FUZZ_GUARDED(SettingsFiles::readConfig(path));
    Profile profile;
    FUZZ_GUARDED(SettingsFiles::readUnlocks(path, profile));
    return 0;
}
