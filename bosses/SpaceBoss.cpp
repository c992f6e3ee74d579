/*
 * Runs a boss fight as a state machine that advances once per update, with stepCounter as the
 * clock inside each state. Entry leads to Opening, which runs once and hands over to Escorts; from
 * there the fight moves among states 1 to 4 until the hit points fall below zero. The star barrage
 * and the mixed phase return to Escorts, while Escorts and Volleys draw the next state at random.
 * Damage only changes the hit points; smoke and the switch to Dying follow from them.
 */
#include "bosses/SpaceBoss.h"

#include "bosses/ShootingStar.h"
#include "engine/Globals.h"
#include "engine/Random.h"
#include "media/Material.h"
#include "media/MeshNode.h"
#include "media/RenderBucket.h"
#include "media/Shockwave.h"
#include "media/SoundManager.h"
#include "media/SpriteEffectPool.h"
#include "media/TextureManager.h"
#include "player/PlayerShip.h"
#include "world/BillboardShot.h"
#include "world/GameState.h"
#include "world/GroundBase.h"

// A const object at namespace scope is local to its source file by default; the extern declaration
// in the header is what lets other files link to this one and to the mounts.
const Vector3 spaceBossStart(91.0f, -1.0f, 0.0f);
const Vector3 spaceBossGunMounts[4] = {
    {0.0f, 9.5f, -7.0f}, {0.0f, 1.8f, -8.0f}, {0.0f, -0.6f, 0.0f}, {0.0f, -15.0f, 9.0f}};
Vector3 spaceBossBarrageTarget(0.0f, 0.0f, 0.0f);

namespace {

constexpr float kPi = 3.14159265f;
// These tables are indexed by difficulty, which must be 0, 1 or 2. Periods count updates, so a
// smaller number means more frequent attacks.
constexpr int32_t kHitPoints[3] = {350000, 400000, 450000};
constexpr int kStarPeriod[3] = {50, 40, 30};
constexpr int kEscortPeriod[3] = {30, 20, 10};
constexpr int kVolleyPeriod[3] = {8, 6, 4};
constexpr float kShotSpeed[3] = {1.5f, 2.0f, 2.5f};

const char* const kMesh = "boss_space.lml";
const char* const kSmokeTexture = "fumee_boom.tga";
const char* const kGunShot = "shoots/plasmaballmedium.shoot";

void setupSmoke(ParticleSystem& smoke, const Vector3& position, float speed, float jitter, uint32_t period,
                float halfSize, uint32_t fade) {
    if (gTextureManager)
        smoke.texture0 = gTextureManager->getTexture(kSmokeTexture);
    smoke.rotation.rotateX(-kPi / 2.0f);
    smoke.position = position;
    smoke.previousPosition = position;
    smoke.speed = speed;
    smoke.spinRange = 0.2f;
    smoke.spread = jitter;
    smoke.period = period;
    smoke.halfSize = halfSize;
    smoke.fadeStep = fade;
    smoke.burst = 1;
    // A plume stays silent until attach() switches it on.
    smoke.emitting = 0;
}

// Once attached a plume stays for the rest of the fight.
void attach(Node& body, ParticleSystem& smoke) {
    smoke.emitting = 1;
    body.addChild(&smoke);
}

}  // namespace

SpaceBoss::SpaceBoss(int difficulty) : Enemy(kHitPoints[difficulty]), difficulty(difficulty) {
    body.setMesh(kMesh);
    body.bucket = RenderBucket::Lit;
    body.castsShadow = 0;
    body.position = spaceBossStart;
    body.previousPosition = spaceBossStart;
    body.rotation.rotateY(-kPi / 2.0f);
    body.previousRotation = body.rotation;
    if (body.material) {
        body.material->setAmbient(Vector3(0.7f, 0.7f, 0.7f));
        body.material->setDiffuse(Vector3(1.0f, 1.0f, 1.0f));
        body.material->setSpecular(Vector3(0.5f, 0.5f, 0.5f));
        body.material->setEmission(Vector3(0.1f, 0.1f, 0.1f));
        body.material->shininess = 64.0f;
    }
    setupSmoke(largeSmoke, Vector3(4.0f, -24.0f, 12.0f), 0.25f, 6.5f, 7, 5.0f, 2);
    setupSmoke(middleSmoke, Vector3(-3.5f, -4.0f, 1.5f), 0.15f, 2.0f, 6, 2.2f, 2);
    setupSmoke(smallSmoke, Vector3(-2.5f, -4.0f, -6.0f), 0.2f, 3.5f, 3, 2.5f, 3);
    gunShot = gGame->getShotDefinition(kGunShot);
}

// The results are thrown away: the temporary node and the lookups serve only to trigger the
// loading.
void SpaceBoss::preload() {
    MeshNode loader;
    loader.setMesh(kMesh);
    gGame->getShotDefinition(kGunShot);
    if (gTextureManager)
        gTextureManager->getTexture(kSmokeTexture);
}

// Returns true for one hit only, the first that takes the hit points below zero; exactly zero
// still survives. The destroyed flag makes later hits on the sinking wreck return false.
bool SpaceBoss::takeDamage(Shot& shot) {
    hitPoints -= shot.damage;
    if (hitPoints < 0 && !destroyed) {
        destroyed = true;
        return true;
    }
    return false;
}

void SpaceBoss::onDestroyed() {
    state = Dying;
    // updateDeath() times its phases from zero, so the count left by the interrupted attack must
    // go.
    stepCounter = 0;
    // The stage end is requested only while no game over is counting down.
    if (gGame->gameOverTimer == -1)
        gGame->endStage(200);
}

void SpaceBoss::update() {
    gPlayfieldBottom = 5.0f;
    switch (state) {
    case Entry: updateEntry(); break;
    case Opening: updateOpening(); break;
    case Escorts: updateEscorts(); break;
    case StarBarrage: updateStarBarrage(); break;
    case StarsAndGuns: updateStarsAndGuns(); break;
    case Volleys: updateVolleys(); break;
    default: updateDeath(); break;
    }
    updateSmoke();
}

void SpaceBoss::updateSmoke() {
    const int32_t max = kHitPoints[difficulty];
    // The heaviest damage is tested first and at most one plume is attached per update. With
    // 350000 hit points the limits are 262500, 175000 and 87500. A drop straight below 87500
    // attaches the large, middle and small plumes on three successive updates, because the parent
    // test skips those already in place.
    if (hitPoints <= max / 4 && largeSmoke.parent != &body)
        attach(body, largeSmoke);
    else if (hitPoints <= max / 2 && middleSmoke.parent != &body)
        attach(body, middleSmoke);
    else if (hitPoints <= 3 * max / 4 && smallSmoke.parent != &body)
        attach(body, smallSmoke);
}

void SpaceBoss::updateEntry() {
    gGame->setScrollSpeed(0, approachSpeed);
    body.position.x -= approachSpeed;
    // The boss covers 91 to 41 at 0.5 per update, then slows with distance: 0.52 at x = 41, about
    // 0.12 near x = 21. Aiming at 15 rather than 21 keeps the speed above zero, so the stop is
    // reached. The scroll uses the same speed.
    if (body.position.x <= 41.0f)
        approachSpeed = (body.position.x - 15.0f) * 0.02f;
    if (body.position.x <= 21.0f) {
        state = Opening;
        gGame->setScrollSpeed(0, 0.0f);
        body.position.x = 21.0f;
    }
}

// The caller advances stepCounter first. Up to step 80 a star flies at the ship every 16, 13 or 10
// updates by difficulty; after that the guns take over. When the caller has just wrapped the
// counter to 0, the star branch runs and launches one more.
void SpaceBoss::starsThenGuns(bool escorts) {
    const int c = stepCounter;
    if (c <= 80) {
        if (c % (kStarPeriod[difficulty] / 3) == 0)
            spawnShootingStar(gGame->ship->getNode()->position);
        return;
    }
    const int escortPeriod = kEscortPeriod[difficulty];
    if (escorts) {
        ++escortCounter;
        if (escortCounter % escortPeriod == 0)
            spawnEscorts();
    }
    // Difficulty sets the shots per 8 updates: a period of 30 gives offsets 10 and 20, which r
    // never reaches, so only r = 0 fires; 20 gives 6 and 13, so 0 and 6 fire; 10 gives 0, 3 and 6.
    const int r = c % 8;
    if (r == 0 || r == escortPeriod / 3 || r == 2 * escortPeriod / 3)
        fireRandomGun(difficulty);
}

void SpaceBoss::updateOpening() {
    ++stepCounter;
    if (stepCounter >= 160) {
        state = Escorts;
        stepCounter = 0;
        escortCounter = 0;
    }
    starsThenGuns(true);
}

void SpaceBoss::updateStarsAndGuns() {
    ++stepCounter;
    if (stepCounter >= 160) {
        state = Escorts;
        stepCounter = 0;
    }
    starsThenGuns(false);
}

void SpaceBoss::updateEscorts() {
    ++stepCounter;
    if (stepCounter >= 80) {
        stepCounter = 0;
        // Gives 1 to 4 for a non-negative draw, so Escorts may follow itself but Opening and Dying
        // can't be drawn. This relies on the numeric order of the State values.
        state = Random::next() % 4 + 1;
    }
    const int escortPeriod = kEscortPeriod[difficulty];
    const int r = stepCounter % escortPeriod;
    if (r == 1) {
        spawnEscorts();
        fireRandomGun(0);
    } else if (r == escortPeriod / 2) {
        fireRandomGun(0);
    }
}

// Each period aims at the ship's current position, then at 15 above it from difficulty 1 and 15
// below it at difficulty 2. The counter meets 10 and 20 before the first full period, so those
// early stars start from the target kept from the last barrage: on the first one, from the origin,
// they aim at y = 15 and y = -15.
void SpaceBoss::updateStarBarrage() {
    const int period = kStarPeriod[difficulty];
    ++stepCounter;
    if (stepCounter >= 5 * period) {
        state = Escorts;
        stepCounter = 0;
        return;
    }
    const int r = stepCounter % period;
    if (r == 0) {
        spaceBossBarrageTarget = gGame->ship->getNode()->position;
        spawnShootingStar(spaceBossBarrageTarget);
    } else if (r == 10 && difficulty >= 1) {
        spaceBossBarrageTarget.y += 15.0f;
        spawnShootingStar(spaceBossBarrageTarget);
    } else if (r == 20 && difficulty == 2) {
        spaceBossBarrageTarget.y -= 30.0f;
        spawnShootingStar(spaceBossBarrageTarget);
    }
}

void SpaceBoss::updateVolleys() {
    const int period = kVolleyPeriod[difficulty];
    ++stepCounter;
    if (stepCounter >= 10 * period) {
        stepCounter = 0;
        state = Random::next() % 4 + 1;
    }
    // Steps 1 to 5 periods fire straight volleys and 6 to 9 fire the spread. At 10 periods the
    // counter has just been reset to 0, so a last straight volley goes out as the state changes.
    if (stepCounter % period == 0)
        fireAllGuns(stepCounter <= 5 * period ? 0 : (difficulty == 2 ? 2 : 1));
}

float SpaceBoss::shotSpeed() const { return kShotSpeed[difficulty]; }

Vector3 SpaceBoss::gunPoint(int mount) const {
    Vector3 p = body.world.transform(spaceBossGunMounts[mount]);
    // The mounts have depth, but shots must start on the plane z = 0.
    p.z = 0.0f;
    return p;
}

void SpaceBoss::fireFrom(const Vector3& point, const Vector3& velocity, bool flash) {
    if (flash)
        gGame->addEffect(spawnPhotonBoom(point, 1));
    gGame->addEnemyShot(createBillboardShot(point, velocity, Vector3(0.0f, 0.0f, 0.0f), gunShot, "tir9.tga"));
}

// Variants 0, 1 and 2 fire one, two and three shots, which is why difficulty can be passed
// directly. Mount 3, the lowest, fires straight where the others fire downward.
void SpaceBoss::fireRandomGun(int variant) {
    const int mount = Random::next() % 4;
    const Vector3 p = gunPoint(mount);
    const float s = shotSpeed();
    if (variant == 0) {
        fireFrom(p, Vector3(-s, 0.0f, 0.0f), true);
        return;
    }
    fireFrom(p, Vector3(-0.9f * s, 0.1f * s, 0.0f), true);
    fireFrom(p, mount == 3 ? Vector3(-s, 0.0f, 0.0f) : Vector3(-0.9f * s, -0.1f * s, 0.0f), true);
    if (variant == 2)
        fireFrom(p, Vector3(-s, 0.0f, 0.0f), true);
}

// Variant 0 fires 4 straight shots, variant 1 fires 8 in pairs, and variant 2 fires both sets, 12
// in all. In the paired part only the first shot of each mount has a muzzle flash.
void SpaceBoss::fireAllGuns(int variant) {
    const float s = shotSpeed();
    const Vector3 straight(-s, 0.0f, 0.0f);
    const Vector3 up(-0.9f * s, 0.1f * s, 0.0f);
    const Vector3 down(-0.9f * s, -0.1f * s, 0.0f);
    if (variant == 0 || variant == 2) {
        for (int mount : {2, 1, 0, 3})
            fireFrom(gunPoint(mount), straight, true);
        if (variant == 0)
            return;
    }
    for (int mount = 0; mount < 3; ++mount) {
        const Vector3 p = gunPoint(mount);
        fireFrom(p, up, true);
        fireFrom(p, down, false);
    }
    const Vector3 p = gunPoint(3);
    fireFrom(p, straight, true);
    fireFrom(p, up, false);
}

void SpaceBoss::spawnEscorts() {
    gGame->spawnEnemy(Vector3(0.0f, 8.0f, 0.0f), "ennemis/Y-Body cross down.enn", false);
    gGame->spawnEnemy(Vector3(0.0f, 22.0f, 0.0f), "ennemis/Y-Body front.enn", false);
    gGame->spawnEnemy(Vector3(0.0f, 8.0f, 0.0f), "ennemis/Y-Body front.enn", false);
}

void SpaceBoss::updateDeath() {
    // The shake step is 0 to 0.475 and turns downward whenever it would lift the offset to zero or
    // above. From 0, a draw of 0.3 gives -0.3, and a following 0.2 gives -0.1. The offset thus
    // never rises above its starting level or drifts far below it.
    float j = static_cast<float>(Random::next() % 20) * 0.025f;
    if (j + shakeOffset >= 0.0f)
        j = -j;
    const int c = ++stepCounter;
    shakeOffset += j;

    if (c < 80) {
        // Separate locals fix the order of the random draws, which C++ doesn't guarantee among
        // function arguments.
        const int x = Random::next() % 20 + 10;
        const int y = Random::next() % 35 - 15;
        const int size = Random::next() % 10 + 10;
        gGame->spawnExplosion(Vector3(static_cast<float>(x), static_cast<float>(y), 7.0f), size, c % 3 == 0);
    } else if (c < 160) {
        // The sink speeds up from 0.15 to 2.52 per update. It is taken from j after shakeOffset
        // was updated, so it doesn't disturb the shake, and sinkDepth moves the explosions down
        // with the wreck.
        const float d = static_cast<float>(c - 80) * 0.03f + 0.15f;
        j -= d;
        sinkDepth -= d;
        const int x1 = Random::next() % 50 - 40;
        const int y1 = Random::next() % 25 - 20;
        const int z1 = Random::next() % 30;
        const int size1 = Random::next() % 10 + 10;
        gGame->spawnExplosion(Vector3(static_cast<float>(x1), static_cast<float>(y1) + sinkDepth,
                                      -static_cast<float>(z1)),
                              size1, c % 2 == 0);
        const int x2 = Random::next() % 20 + 10;
        const int y2 = Random::next() % 35 - 15;
        const int size2 = Random::next() % 10 + 10;
        gGame->spawnExplosion(Vector3(static_cast<float>(x2), static_cast<float>(y2) + sinkDepth, 7.0f), size2,
                              false);
    } else if (c < 170) {
        for (int i = 0; i < 2; ++i) {
            const int draw = Random::next();
            // Truncation gives a growth of 3, 4 or 5; a draw of 149 makes 5.98, hence 5.
            const int growth = static_cast<int>(3.0f + static_cast<float>(draw % 150) * 0.02f);
            gGame->addHostileActor(new Shockwave(Vector3(0.0f, -30.0f, 5.0f), growth));
        }
        if (c == 160 && gSoundManager)
            gSoundManager->playSound("sounds/bigexplosion1.wav");
    } else {
        body.dead = 1;
    }

    // Ground and boss get the same step, so they shake and sink as one.
    gGame->ground->position.y += j;
    body.position.y += j;
}
