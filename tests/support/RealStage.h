#pragma once
#include <memory>

#include "engine/Profile.h"
#include "media/Font.h"
#include "media/TextureManager.h"
#include "player/PlayerShip.h"
#include "support/RealArchive.h"
#include "world/GameState.h"

class Renderer;

// A game state over the content archive with the real texture manager, font and renderer of the
// test window, and a fresh ship; skipped when the archive holds no stages.
class RealStage : public RealArchive {
protected:
    void SetUp() override;
    void TearDown() override;

    // One step as the frame loop runs it, drawing nothing.
    void step();

    Renderer* renderer = nullptr;
    TextureManager textures;
    Font font;
    Profile profile;
    std::unique_ptr<PlayerShip> ship;
    std::unique_ptr<GameState> game;
    bool ready = false;
};
