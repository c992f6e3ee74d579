// .tex texture descriptors.
#include "FuzzInput.h"
#include "media/TextureManager.h"
#include "media/TextureParams.h"

// The string is built with an explicit length, so zero bytes in the input reach the parser instead
// of ending it.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FUZZ_GUARDED({
        TextureParams params;
        TextureManager::parseDescriptor(std::string(reinterpret_cast<const char*>(data), size), params);
    });
    return 0;
}
