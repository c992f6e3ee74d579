// key=value files and colon rows.
#include "FuzzInput.h"
#include "engine/ConfigFile.h"
#include "engine/TokenFile.h"

// Each parser gets its own stream over the same bytes, since reading uses a stream up.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FUZZ_GUARDED({
        std::istringstream in = fuzzStream(data, size);
        ConfigFile config;
        config.parse(in);
    });
    // A guard of its own lets this parser run even when the first one throws.
    FUZZ_GUARDED({
        std::istringstream in = fuzzStream(data, size);
        TokenFile tokens;
        tokens.parse(in);
    });
    return 0;
}
