// .lml meshes.
#include "FuzzInput.h"
#include "media/Mesh.h"

// The mesh is local, so each input starts from an empty one.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FUZZ_GUARDED({
        Mesh mesh;
        mesh.load(data, size, "fuzz.lml");
    });
    return 0;
}
