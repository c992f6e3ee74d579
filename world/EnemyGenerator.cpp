/*
 * Feeds asteroids into the stage at a steady interval. The script's first call registers the
 * generator as a background command, scales it for the difficulty and adds the first asteroid;
 * later calls come from the game's background list until the count runs out.
 */
#include "world/EnemyGenerator.h"

#include "engine/DataNumber.h"
#include "engine/Globals.h"
#include "media/MeshManager.h"
#include "media/TextureManager.h"
#include "world/BigAsteroid.h"
#include "world/GameState.h"
#include "world/SmallAsteroid.h"

EnemyGenerator::EnemyGenerator(const std::string& name_, float a, float b, int count_, int period_)
    : name(name_), low(a < b ? a : b), high(a < b ? b : a), period(period_), count(count_)
{
}

float EnemyGenerator::rate(int difficulty)
{
    return difficulty == 0 ? 0.7f : difficulty == 2 ? 1.3f : 1.0f;
}

bool EnemyGenerator::execute()
{
    const bool first = counter == -1;
    if (first) {
        // Must come before the scaling, because registering is what sets difficulty. Scaling
        // happens on this run only, or it would compound: on easy (0.7) a period of 35 becomes 50
        // and a count of 20 becomes 14.
        gLevelGame->addBackgroundCommand(this);
        const float r = rate(difficulty);
        high *= r;
        period = DataNumber::toInt(static_cast<float>(period) / r);
        count = DataNumber::toInt(static_cast<float>(count) * r);
        meteor = name == "meteor" ? 1 : 0;
    } else if (count <= 0) {
        // Used up: the background list drops the generator.
        return false;
    }

    counter = (counter + 1) % (period < 1 ? 1 : period);
    if (counter != 0)
        return true;
    if (meteor)
        gLevelGame->addEnemy(new BigAsteroid(high));
    else
        gLevelGame->addEnemy(new SmallAsteroid(high));
    --count;
    // The first answer goes to the script, which must go on even when one asteroid was all.
    return first || count > 0;
}

void EnemyGenerator::preload()
{
    // Loads the meshes of both kinds, since meteor is only settled in execute.
    for (const char* mesh : {"ast_l_01.lml", "ast_l_02.lml", "ast_b_01.lml", "ast_b_02.lml", "ast_b_03.lml"})
        gMeshManager->getMesh(mesh);
    gTextureManager->getTexture("flamme.tga");
    gTextureManager->getTexture("fumee_boom2.tga");
}
