// The application tests start the real sound manager, which the game only lets go of through
// SDL_Quit in main. Closing it before exit keeps SDL's audio thread from calling into libraries
// that are already being unloaded.
#include "engine/Globals.h"
#include "media/SoundManager.h"

namespace {
struct CloseAudioAtExit {
    ~CloseAudioAtExit() {
        delete gSoundManager;
        gSoundManager = nullptr;
    }
} closeAudioAtExit;
}  // namespace
