/*
 * Launches sonic waves from a ring pool, swells them in flight and handles their hits. The level's
 * table row sets damage, starting height and growth, and the collision sphere is recomputed from
 * the body's size as it changes.
 */
#include "player/SonicWave.h"

#include "engine/Globals.h"
#include "media/SoundManager.h"
#include "world/GameState.h"

namespace {

struct Row {
    float damage, startHeight, maxHeight, growth;
};

const Row kRows[8] = {{0.0f, 1.0f, 1.0f, 0.0f},      {850.0f, 0.9f, 2.6f, 0.11f},  {1275.0f, 1.0f, 3.0f, 0.15f},
                      {1700.0f, 1.15f, 3.8f, 0.2f},  {2125.0f, 1.3f, 4.5f, 0.25f}, {2550.0f, 1.45f, 5.3f, 0.3f},
                      {2975.0f, 1.6f, 6.0f, 0.35f},  {3400.0f, 1.75f, 6.66f, 0.4f}};

const Row& rowOf(int level)
{
    // A level outside 1 to 7 falls back to row 1, so the empty row 0 is not used.
    return kRows[(level >= 1 && level <= 7) ? level : 1];
}

} // namespace

RingPool<SonicWave>& SonicWave::pool()
{
    static RingPool<SonicWave> waves(kPoolSize);
    return waves;
}

void SonicWave::launch(const Vector3& position, const Vector3& previousPosition, const Vector3& velocity,
                       const std::string& texture, int waveLevel)
{
    const Row& row = rowOf(waveLevel);
    this->velocity = velocity;
    level = waveLevel;
    damage = static_cast<int32_t>(row.damage);
    resetBody(2.5f, row.startHeight, position, previousPosition, texture);
    registerCollision();
    body.collidable = 1;
    // The pool builds its elements dead and impact leaves them so; a reused wave has to be
    // revived.
    body.dead = 0;
}

void SonicWave::registerCollision()
{
    setSphere(Vector3(body.halfWidth * (1.0f / 3.0f), 0.0f, 0.0f), body.halfHeight * 0.5f);
}

void SonicWave::flySphere()
{
    const Row& row = rowOf(level);
    // The test comes before the step, so the height can end slightly above its maximum: level 1
    // goes from 0.9 to about 2.66 in 16 steps. The width grows half as fast.
    if (body.halfHeight < row.maxHeight) {
        body.halfHeight += row.growth;
        body.halfWidth += row.growth * 0.5f;
    }
    if (!spheres.empty()) {
        spheres[0].centre = Vector3(body.halfWidth * (1.0f / 3.0f), 0.0f, 0.0f);
        spheres[0].radius = body.halfHeight * 0.5f;
    }
}

void SonicWave::impact(int32_t points, int32_t cash)
{
    Projectile::impact(points, cash);
    // The flash belongs to the wave itself, so several hits in one pass restart the same flash.
    impactFlash.start(body.position);
    if (gGame)
        gGame->addEffect(&impactFlash);
    // Dead but still collidable: the rest of this collision pass still meets it.
    body.dead = 1;
    if (gSoundManager)
        gSoundManager->playSound("sounds/waves_impact.wav");
}
