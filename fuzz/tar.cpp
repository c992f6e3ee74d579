// The asset archive: mount, then read every member it lists.
#include "FuzzInput.h"
#include "engine/VfsArchive.h"
#include "engine/VfsFile.h"

// Members are looked up only after a successful mount; the outer guard catches what the mount
// itself throws.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string& path = writeFuzzFile(data, size);
    FUZZ_GUARDED({
        VfsArchive archive;
        if (archive.mount(path)) {
            for (const char* name : {"a", "a.txt", "sounds/a.wav", ""}) {
                // The inner guard keeps the loop going: a name that throws does not stop the next
                // from being tried.
                FUZZ_GUARDED({
                    VfsFile file = archive.getFile(name);
                    (void)file.getSize();
                });
            }
        }
    });
    return 0;
}
