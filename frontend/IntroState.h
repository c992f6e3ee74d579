#pragma once
#include <cstdint>

#include "engine/State.h"
#include "media/Camera.h"
#include "media/ColorQuad.h"

class Profile;

// The two logos with their jingles, then the title music and the menu; Escape skips to the end.
class IntroState : public State {
public:
    static constexpr int kGameLogoStep = 150;
    static constexpr int kTitleMusicStep = 280;
    static constexpr int kLastStep = 312;

    void enter() override;
    void step() override;

    Profile* profile = nullptr;
    ColorQuad logoQuad;
    Camera camera;
    int32_t stepCount = 0;
};
