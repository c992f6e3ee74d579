/*
 * Builds a tumbling asteroid with flame and smoke emitters, drops it from the top of the field in
 * a shared lane, and moves it down and left on each update. It ends by leaving on the left or by
 * bursting at the ground, and damage is handed to the break-up code it shares with SmallAsteroid.
 */
#include "world/BigAsteroid.h"

#include "engine/Globals.h"
#include "engine/Random.h"
#include "engine/Shot.h"
#include "media/TextureManager.h"
#include "platform/DisplaySettings.h"
#include "world/GameState.h"
#include "world/SmallAsteroid.h"

namespace {

const float kPi = 3.1415927f;
const char* const kMeshes[] = {"ast_l_01.lml", "ast_l_02.lml"};

} // namespace

BigAsteroid::BigAsteroid(float speedFactor) : Enemy(25000)
{
    // With unit() at 0.5 and a factor of 1, this gives (0.2 + 1.6) * 0.5 = 0.9 units per update.
    speed = (Random::unit() * 0.4f + 1.6f) * speedFactor * 0.5f;
    SmallAsteroid::tumble(model, 0.25f, spinY, spinX, spinZ);
    model.setMesh(kMeshes[Random::next() % 2]);

    flame.ignoreParentRotation = 1;
    flame.texture0 = gTextureManager->getTexture("flamme.tga");
    flame.speed = 0.2f;
    flame.spinRange = 0.3f * kPi;
    flame.spread = 1.0f;
    flame.halfSize = 1.5f;
    flame.fadeStep = 15;
    flame.burst = 2;
    model.addChild(&flame);

    trailFlame.ignoreParentRotation = 1;
    trailFlame.rotation.rotateX(-kPi / 2.0f);
    trailFlame.rotation.rotateY(kPi / 8.0f);
    trailFlame.texture0 = gTextureManager->getTexture("flamme.tga");
    trailFlame.speed = 0.35f;
    trailFlame.spinRange = 0.0f;
    trailFlame.spread = 0.9f;
    trailFlame.halfSize = 1.5f;
    trailFlame.fadeStep = 14;
    trailFlame.period = 2;
    // The second flame only at the highest texture and shadow settings.
    trailFlame.burst = (textureQuality == 2 && shadowQuality == 2) ? 2 : 0;
    model.addChild(&trailFlame);

    smoke.position = Vector3(0.0f, 0.0f, 1.5f);
    smoke.texture0 = gTextureManager->getTexture("fumee_boom2.tga");
    smoke.speed = 0.45f;
    smoke.spinRange = 0.0f;
    smoke.spread = 0.7f;
    smoke.halfSize = 1.5f;
    smoke.fadeStep = 13;
    smoke.burst = 1;
    trailFlame.addChild(&smoke);

    const float u = Random::unit();
    // Lanes are 8.5 wide and u picks the spot inside one: lane 2 with u = 0.5 gives 2.5 * 8.5 -
    // 19.5 = 1.75.
    model.position = Vector3((static_cast<float>(SmallAsteroid::lane) + u) * 8.5f - 19.5f, 32.5f, 0.0f);
    SmallAsteroid::advanceLane();
    model.storePrevious();
}

void BigAsteroid::update()
{
    model.position.x -= speed * 0.7f;
    model.position.y -= speed;
    model.rotation.rotateY(spinY);
    model.rotation.rotateZ(spinZ);
    model.rotation.rotateX(spinX);
    // The fall from 32.5 to -20 drifts 36.75 to the left, so a rock that starts left of about x =
    // -6.25 gets here first and vanishes without a burst.
    if (model.position.x < -43.0f) {
        model.dead = 1;
    } else if (model.position.y < -20.0f) {
        // Bursts on the ground: no kill, no points.
        model.dead = 1;
        // Called directly, so the ground burst shows the same explosions without going through
        // takeDamage.
        onDestroyed();
    }
}

bool BigAsteroid::takeDamage(Shot& shot)
{
    return SmallAsteroid::breakUp(*this, model, shot);
}

void BigAsteroid::onDestroyed()
{
    // This shifts the model itself, and the copy is taken afterwards so that all three effects use
    // the raised z.
    model.position.z += 5.0f;
    const Vector3 at = model.position;
    gGame->spawnExplosion(at, 8, true);
    gGame->spawnGunBoom(at, 6.0f, 0.35f, 0.06f, "");
    const float u = Random::unit();
    gGame->queueDelayedExplosion(Vector3(at.x - 1.0f, at.y + 2.0f, at.z + u * 5.0f), 7, 2);
}
