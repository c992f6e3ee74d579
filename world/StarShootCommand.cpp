/*
 * Launches one star from below through a registered create function. Without a factory or a
 * created star it still returns true, so the script goes on.
 */
#include "world/StarShootCommand.h"

#include <cmath>

#include "engine/Random.h"
#include "media/TextureManager.h"
#include "player/PlayerShip.h"
#include "world/GameState.h"

StarShootCommand::StarFactory StarShootCommand::createStar = nullptr;

void StarShootCommand::preload() {
    if (gTextureManager)
        gTextureManager->getTexture("shooting_star.tga");
}

bool StarShootCommand::execute() {
    Vector3 aim = target;
    const float e = 0.001f;
    // A target within 0.001 of zero on all three axes stands for the ship's current position.
    if (std::fabs(aim.x) < e && std::fabs(aim.y) < e && std::fabs(aim.z) < e)
        aim = gLevelGame->ship->getNode()->position;
    const int draw = Random::next();
    const Vector3 start(static_cast<float>(draw % 40 - 20), -12.0f, -101.0f);
    if (createStar)
        if (Actor* star = createStar(start, Vector3(0.0f, 1.5f, 0.0f), aim))
            gLevelGame->addHostileActor(star);
    return true;
}
