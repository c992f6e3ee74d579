#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/ApplicationBase.h"
#include "engine/Profile.h"
#include "engine/VfsArchive.h"
#include "frontend/EndingState.h"
#include "frontend/IntroState.h"
#include "frontend/MenuState.h"
#include "frontend/ShopState.h"
#include "player/PlayerShip.h"
#include "world/GameState.h"

// The one application object: owns the states, the ship, the Profile and the archive;
// reads the start-up files before any window exists and writes them back at exit.
class Application : public ApplicationBase {
public:
    static const char* const kStandardTextures[56];

    // Throws a message string when the archive cannot be mounted.
    Application();
    ~Application() override;

    int32_t init() override;
    void resume() override;
    void pause() override;
    void onStateFinished() override { switchState(); }
    void switchState();

    bool loadConfig();

    std::vector<std::string> standardTextureNames;
    IntroState introState;
    GameState gameState;
    ShopState shopState;
    MenuState menuState;
    EndingState endingState;
    PlayerShip playerShip;
    Profile profile;
    VfsArchive archive;
    uint8_t configMissing = 0;

private:
    void enterState(StateInterface& state);
};
