// The high-score file.
#include "FuzzInput.h"
#include "engine/HighScores.h"

// A new table for each input keeps a result independent of the inputs before it.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string& path = writeFuzzFile(data, size);
    FUZZ_GUARDED({
        HighScores scores;
        scores.load(path);
    });
    return 0;
}
