// The saved-game file.
#include "FuzzInput.h"
#include "engine/SavedGame.h"

// All slots are built afresh for each input, so nothing read earlier can affect this run.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string& path = writeFuzzFile(data, size);
    FUZZ_GUARDED({
        SavedGame slots[SavedGame::kSlots];
        SavedGame::loadAll(path, slots);
    });
    return 0;
}
