/*
 * Runs a mine on a fuse counted in update calls. Every update moves it and counts down; while
 * steps remain, the petals spin and shrink around a pulsing centre, and when none remain the mine
 * spawns an explosion, hands a StarBoom to the game and marks its own node dead.
 */
#include "bosses/BossMine.h"

#include "engine/Globals.h"
#include "media/RenderBucket.h"
#include "media/StarBoom.h"
#include "media/TextureManager.h"
#include "world/GameState.h"

namespace {

struct Petal {
    const char* texture;
    float halfSize;
    float spin;
    float sizeFactor;
};

const Petal kPetalTable[BossMine::kPetals] = {
    {"mine_trainee.tga", 1.2f, 0.12f, 1.2f},
    {"mine_trainee.tga", 1.4f, 0.2f, 1.4f},
    {"mine_trainee_inverse.tga", 1.9f, -0.13f, 1.9f},
    {"mine_trainee_inverse.tga", 2.1f, -0.21f, 2.1f},
};

}  // namespace

BossMine* BossMine::create(const Vector3& position, const Vector3& velocity, const Vector3& acceleration,
                           int32_t countdown)
{
    return new BossMine(position, velocity, acceleration, countdown);
}

BossMine::BossMine(const Vector3& position, const Vector3& velocity_, const Vector3& acceleration_, int32_t countdown_)
    : centre(2.0f, 2.0f), initialCountdown(countdown_), acceleration(acceleration_), countdown(countdown_)
{
    velocity = velocity_;
    damage = 1;
    if (gTextureManager)
        centre.texture0 = gTextureManager->getTexture("mine.tga");
    centre.bucket = RenderBucket::Additive;
    centre.position = position;
    centre.previousPosition = position;
    for (int i = 0; i < kPetals; ++i) {
        Billboard& petal = petals[i];
        if (gTextureManager)
            petal.texture0 = gTextureManager->getTexture(kPetalTable[i].texture);
        petal.halfWidth = petal.halfHeight = kPetalTable[i].halfSize;
        petal.bucket = RenderBucket::Additive;
        // The centre is given addresses of this object's own members, here and for the spheres
        // below, so the mine has to stay where it was built; that is why copying is deleted.
        centre.addChild(&petal);
    }
    CollisionSphere sphere;
    sphere.radius = 0.7f;
    collision.push_back(sphere);
    centre.collisionSpheres = &collision;
    centre.collidable = 1;
}

void BossMine::update()
{
    centre.position += velocity;
    velocity += acceleration;
    const int32_t c = --countdown;
    // A countdown of 1 or less at creation bursts on the first update.
    if (c > 0) {
        // With a fuse of 40 the first step has c = 39, t = 0.05 and k = 0.585; the last before the
        // burst has c = 1, t = 1.95 and k = 0.015. Each turn is added to the rotation already
        // there, so the spin speeds up while the blades shrink.
        const float t = static_cast<float>(initialCountdown - c) * 0.05f;
        const float k = static_cast<float>(c) * 0.015f;
        for (int i = 0; i < kPetals; ++i) {
            petals[i].rotation.rotateZ(t * kPetalTable[i].spin);
            petals[i].halfWidth = petals[i].halfHeight = k * kPetalTable[i].sizeFactor + 0.8f;
        }
        if (glowFalling == 0) {
            glow += 0.07f;
            if (glow > 0.7f)
                glowFalling = 1;
        } else {
            glow -= 0.07f;
            if (glow <= 0.0f)
                glowFalling = 0;
        }
        centre.halfWidth = centre.halfHeight = 2.0f * k + glow + 0.7f;
        return;
    }
    // The blast does the harm, not the mine.
    gGame->spawnExplosion(centre.position, -1, true);
    const Vector3 blastAcceleration(0.1f * velocity.x, 0.0f, 0.0f);
    gGame->addHostileActor(StarBoom::create(centre.position, velocity, blastAcceleration));
    centre.dead = 1;
}
