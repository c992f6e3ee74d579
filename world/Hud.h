#pragma once
#include <cstdint>
#include <string>

#include "engine/Node.h"
#include "media/TextLabel.h"
#include "world/HudGauge.h"
#include "world/HudIcon.h"

class PlayerShip;

// The in-game panel over the stage: score and cash counted up toward the ship's values,
// the stage clock, lives, bombs (or the hornet gauge) and an optional frame rate.
class Hud : public Node {
public:
    static constexpr int kBombIcons = 5;

    Hud();

    void init();
    void reset();
    void update() override;

    // "%d:%02d:%02d" minutes, seconds and hundredths of a clock in steps.
    static std::string clockText(int steps);
    // One run of the count-up rule from shown toward target.
    static int countUp(int shown, int target);

    PlayerShip* ship = nullptr;
    int shownScore = 0;
    int shownCash = 0;
    int fps = 0;
    int time = 0;
    TextLabel timeCaption;
    TextLabel clockLabel;
    TextLabel scoreCaption;
    TextLabel cashCaption;
    TextLabel scoreLabel;
    TextLabel cashLabel;
    TextLabel fpsLabel;
    TextLabel livesLabel;
    HudIcon livesIcon;
    HudIcon bombIcons[kBombIcons];
    HudGauge energyGauge;
    uint8_t showFps = 1;
    uint8_t swarmMode = 0;
    // The shop's reduced form: the stocks and the cash (bomb icons whatever the mode); no score,
    // where the shop shows its caption, no clock, no frame rate.
    uint8_t shopMode = 0;
};
