/*
 * Builds a playable game state on the archive and steps it without drawing. The flag ready is set
 * last, so after a skip the tear-down leaves the game objects alone.
 */
#include "support/RealStage.h"

#include "engine/Globals.h"
#include "media/Renderer.h"
#include "support/GlContext.h"

void RealStage::SetUp()
{
    RealArchive::SetUp();
    // A skip in the base only leaves the base's SetUp, so it must be checked again here.
    if (IsSkipped())
        return;
    if (!archive->hasMember(GameState::kStageFiles[0]))
        GTEST_SKIP() << "the content archive has no stages yet";
    renderer = &GlContext::renderer();
    useTextures(textures, font);
    ship = std::make_unique<PlayerShip>();
    ship->profile = &profile;
    ship->reset();
    game = std::make_unique<GameState>();
    game->renderer = renderer;
    game->ship = ship.get();
    game->profile = &profile;
    game->init();
    ready = true;
}

void RealStage::TearDown()
{
    if (ready) {
        // The game goes before the ship it points to.
        game->leave();
        game.reset();
        ship.reset();
        dropTextures(textures);
    }
    RealArchive::TearDown();
    gGame = gLevelGame = gLightGame = gWeaponGame = nullptr;
}

void RealStage::step()
{
    for (Node* root : game->roots)
        root->storePrevious();
    for (Node* root : game->roots)
        root->updateWorld();
    game->step();
}
