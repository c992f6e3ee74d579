// TGA images, every format conversion included.
#include "FuzzInput.h"
#include "media/Image.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FUZZ_GUARDED({
        Image image;
        image.load(data, size);
    });
    return 0;
}
