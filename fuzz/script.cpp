// Stage command scripts: every keyword's argument parsing, without running the commands.
#include <cctype>
#include <cstring>

#include "FuzzInput.h"
#include "engine/Globals.h"
#include "world/GameState.h"
#include "world/LevelScript.h"

namespace {
bool isStarfield(const char* begin, const char* end) {
    static const char kWord[] = "starfield";
    if (end - begin != static_cast<std::ptrdiff_t>(sizeof kWord - 1))
        return false;
    for (const char* c = kWord; begin != end; ++begin, ++c)
        if (std::tolower(static_cast<unsigned char>(*begin)) != *c)
            return false;
    return true;
}

// A starfield line takes no arguments, but its build pre-runs six star layers for 200 steps: about
// 3 ms under the sanitizers, the same for every input. The target leaves those lines out so the
// run goes to the parsing; the build itself is covered by the unit tests.
std::string withoutStarfields(const uint8_t* data, size_t size) {
    const char* p = reinterpret_cast<const char*>(data);
    const char* const end = p + size;
    std::string kept;
    kept.reserve(size);
    while (p < end) {
        const char* eol = static_cast<const char*>(std::memchr(p, '\n', size_t(end - p)));
        const char* lineEnd = eol ? eol : end;
        const char* colon = static_cast<const char*>(std::memchr(p, ':', size_t(lineEnd - p)));
        const char* next = eol ? eol + 1 : end;
        if (!isStarfield(p, colon ? colon : lineEnd))
            kept.append(p, next);
        p = next;
    }
    return kept;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Light commands bind to the game's lights while they are read.
    static GameState* game = [] {
        auto* g = new GameState;
        gGame = gLevelGame = gLightGame = gWeaponGame = g;
        return g;
    }();
    (void)game;
    std::istringstream in(withoutStarfields(data, size));
    LevelScript script;
    FUZZ_GUARDED(script.load(in));
    return 0;
}
