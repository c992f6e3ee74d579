// The controls file.
#include "FuzzInput.h"
#include "engine/Controls.h"

// The loader takes a path, so the bytes are first written over the previous input's scratch file.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string& path = writeFuzzFile(data, size);
    FUZZ_GUARDED({
        Controls controls;
        controls.load(path);
    });
    return 0;
}
