/*
 * Drives a boss through a state machine, one step per update: an entry, then manoeuvres that each
 * finish in endManoeuvre, which draws the next one or starts the death. The manoeuvres share
 * subStep, stepCounter, velocity and roll, and each hands subStep back as 0 because the next one
 * starts from it. Hits only lower the hit points; the wreck sequence waits until the running
 * manoeuvre is over. Shots leave from body points that turn with the hull and are then flattened
 * onto the play plane.
 */
#include "bosses/CityBoss.h"

#include <cmath>

#include "engine/Globals.h"
#include "engine/Random.h"
#include "media/Material.h"
#include "media/MeshNode.h"
#include "media/RenderBucket.h"
#include "media/SoundManager.h"
#include "media/TextureManager.h"
#include "world/BillboardShot.h"
#include "world/GameState.h"
#include "world/ResizableShot.h"

namespace {

constexpr float kPi = 3.14159265f;
constexpr float kLaserSpeed[3] = {2.0f, 3.0f, 4.0f};
constexpr float kSpreadSpeed[3] = {1.5f, 1.75f, 2.0f};

const char* const kMesh = "boss_ville.lml";
const char* const kFlameTexture = "tir2.tga";
const char* const kSmokeTexture = "fumee.tga";
const char* const kShotTexture = "tir9.tga";
const char* const kPlasmaShot = "shoots/plasmaballmedium.shoot";
const char* const kLaserShot = "shoots/laser.shoot";
const char* const kHomingShot = "shoots/bosshoming.shoot";

// One explosion of the wreck's script: at a body point or at an offset from the boss.
struct DeathBlast {
    int step;
    bool bodyPoint;
    float a, b, c;
    int size;
};

const DeathBlast kDeathBlasts[] = {
    {6, true, 8, -1.8f, -13, 10},
    {16, true, 6, -2.5f, -12, 8}, {16, true, 6, -1.5f, -14, 9}, {16, false, 8, -3, 5, 10}, {16, false, -6, 2, 5, 8},
    {21, true, 3, -2, -13.5f, 7}, {21, true, 3, -3, -13, 6}, {21, false, 2, 1, 5, 7}, {21, false, -10, -3, 5, 9},
    {26, true, 0, -2.5f, -12, 8}, {26, true, 0, -1.5f, -14, 9}, {26, false, 5, -3, 5, 8}, {26, false, -6, 2, 5, 6},
    {34, true, 0, -2, -13.5f, 7}, {34, true, 0, -3, -13, 6}, {34, false, 3, -2, 5, 9}, {34, false, -3, 2, 5, 7},
    {42, true, 0, -2.5f, -12, 8}, {42, true, 0, -1.5f, -14, 9}, {42, false, 8, -2, 5, 6}, {42, false, -10, 3, 5, 8},
    {48, true, 0, -2, -13.5f, 7}, {48, true, 0, -3, -13, 6}, {48, false, 2, -1, 5, 10}, {48, false, -4, 2, 5, 7},
    {54, false, 4, -1, 5, 6}, {54, false, -6, 3, 5, 8},
    {58, false, 8, -3, 5, 9}, {58, false, -6, 3, 5, 7},
    {64, false, 4, -1, 5, 6}, {64, false, -1, 2, 5, 11},
    {70, false, 0, 0, 15, 30}, {70, false, 4, 3, 15, 20}, {70, false, -1, -4, 15, 15}, {70, false, -3, 6, 15, 15},
    {70, false, 2, -2, 15, 23},
    {78, false, 10, 5, 15, 15}, {78, false, -6, -2, 15, 13}, {78, false, 0, 4, 15, 10}, {78, false, 3, -4, 15, 12},
    {78, false, 6, 3, 15, 14},
    {82, false, 6, 4, 15, 10}, {82, false, -1, -3, 15, 8}, {82, false, 0, 2, 15, 7}, {82, false, 2, -6, 15, 9},
    {82, false, 8, -6, 15, 11}, {82, false, -7, 5, 15, 5}, {82, false, -3, 2, 15, 9}, {82, false, 6, -1, 15, 12},
};

void setupEmitter(ParticleSystem& emitter, const char* texture, const Vector3& position, float speed, float spin,
                  float spread, float halfSize, uint32_t fade, uint32_t burst) {
    if (gTextureManager)
        emitter.texture0 = gTextureManager->getTexture(texture);
    emitter.position = position;
    emitter.previousPosition = position;
    emitter.speed = speed;
    emitter.spinRange = spin;
    emitter.spread = spread;
    emitter.halfSize = halfSize;
    emitter.fadeStep = fade;
    emitter.burst = burst;
    emitter.bucket = RenderBucket::Additive;
}

}  // namespace

CityBoss::CityBoss(int difficulty) : Enemy(55000), difficulty(difficulty) {
    body.hidden = 0;
    body.setMesh(kMesh);
    if (body.material) {
        body.material->setDiffuse(Vector3(1.0f, 1.0f, 1.0f));
        body.material->setSpecular(Vector3(0.6f, 0.6f, 0.6f));
        body.material->shininess = 32.0f;
    }
    body.position = Vector3(50.0f, 15.0f, 0.0f);
    body.previousPosition = body.position;
    orient(0.0f);

    plasmaShot = gGame->getShotDefinition(kPlasmaShot);
    laserShot = gGame->getShotDefinition(kLaserShot);
    homingShot = gGame->getShotDefinition(kHomingShot);

    setupEmitter(upperFlame, kFlameTexture, Vector3(0.0f, 1.8f, -13.0f), -0.5f, 0.1f, 0.03f, 2.8f, 20, 1);
    setupEmitter(lowerFlame, kFlameTexture, Vector3(0.0f, -1.8f, -13.0f), -0.5f, 0.1f, 0.03f, 2.8f, 20, 1);
    setupEmitter(smoke, kSmokeTexture, Vector3(0.0f, 1.8f, -13.0f), -0.25f, 1.5f, 1.0f, 1.0f, 10, 6);
    // The smoke stays behind the drifting wreck.
    smoke.localSpace = 0;
    body.addChild(&upperFlame);
    body.addChild(&lowerFlame);
}

void CityBoss::preload() {
    MeshNode loader;
    loader.setMesh(kMesh);
    if (gTextureManager) {
        gTextureManager->getTexture(kFlameTexture);
        gTextureManager->getTexture(kSmokeTexture);
    }
    gGame->getShotDefinition(kPlasmaShot);
    gGame->getShotDefinition(kLaserShot);
    gGame->getShotDefinition(kHomingShot);
}

bool CityBoss::takeDamage(Shot& shot) {
    hitPoints -= shot.damage;
    // Exactly 0 does not count as a kill: 10 points left and 10 damage gives false, and the next
    // hit that takes something off reports it. The flag makes that report happen once, although
    // the boss can still be hit afterwards.
    if (hitPoints < 0 && !killed) {
        killed = 1;
        return true;
    }
    return false;
}

void CityBoss::update() {
    switch (state) {
    case Entry: updateEntry(); break;
    case SwaySpread:
    case SwayLaser: updateSway(); break;
    case Strafe: updateStrafe(); break;
    case PatternRun: updatePatternRun(); break;
    default: updateDeath(); break;
    }
}

// Rebuilt from identity on each call, so the angle passed in is absolute and no rounding builds up
// over the fight.
void CityBoss::orient(float rollAngle) {
    body.rotation.setIdentity();
    body.rotation.rotateY(-kPi / 2.0f);
    body.rotation.rotateZ(rollAngle);
}

void CityBoss::setFlameFade(uint32_t fade) {
    upperFlame.fadeStep = fade;
    lowerFlame.fadeStep = fade;
}

// With the hull rolled, a gun point can lie in front of or behind the plane of play; dropping z
// brings the shot onto it.
Vector3 CityBoss::muzzle(const Vector3& local) const {
    Vector3 p = body.world.transform(local);
    p.z = 0.0f;
    return p;
}

// The remainder picks one of the four manoeuvres, 1 to 4. A pattern run may not follow itself and
// becomes a strafe, which is then twice as likely as either sway. Death overrides the draw, but
// only while gameOverTimer is -1; otherwise the boss keeps manoeuvring with its hit points gone.
void CityBoss::endManoeuvre() {
    int next = Random::next() % 4 + 1;
    if (state == PatternRun && next == PatternRun)
        next = Strafe;
    state = next;
    if (hitPoints < 0 && gGame->gameOverTimer == -1) {
        gGame->endStage(80);
        state = Dying;
        subStep = 0;
    }
}

void CityBoss::updateEntry() {
    orient(roll);
    // Closes a twentieth of the gap to 14 each step but stops at 15. Aiming past the stop is what
    // makes it arrive, after about 70 steps from x = 50.
    body.position.x += (14.0f - body.position.x) * 0.05f;
    if (body.position.x <= 15.0f) {
        body.position.x = 15.0f;
        state = PatternRun;
    }
}

void CityBoss::updateSway() {
    // The state can change further down; the guns of this step still go by the sway it began with.
    const int32_t runAs = state;
    orient(roll);
    const float s = std::sin(swayPhase);
    body.position.y -= 0.5f * s;
    // The first half of the sine runs as one sway and the second as the other; the return above
    // zero ends both. swayPhase is not reset, so it stands just past a full cycle, about 157
    // steps, and the next sway again starts on a positive half.
    if (s < 0.0f && subStep == 0) {
        subStep = 1;
        state = runAs == SwaySpread ? SwayLaser : SwaySpread;
    } else if (subStep > 0 && s > 0.0f) {
        subStep = 0;
        stepCounter = 0;
        halfTurns = 0;
        // The rest of the step still runs as the sway, so the phase keeps its pace.
        endManoeuvre();
    }
    if (runAs == SwayLaser) {
        ++stepCounter;
        const int m = stepCounter % 20;
        if (m == 0 || m == 11 || m == 14 || m == 17)
            fireLaser();
    }
    // halfTurns follows the roll past 90 degrees, 270 degrees and so on, up in the first half and
    // down in the second, and a spread goes out when it changes. The hull is then on edge, so guns
    // that sit along its width are spread in height instead of lining up in depth. The count also
    // runs during the laser sway, so it still fits after the swap.
    const float a = roll - kPi / 2.0f;
    const float b = static_cast<float>(halfTurns) * kPi;
    bool turned = false;
    if (subStep == 0 && b < a) {
        ++halfTurns;
        turned = true;
    } else if (subStep == 1 && b > a) {
        --halfTurns;
        turned = true;
    }
    if (turned && runAs == SwaySpread)
        fireSpread();
    roll += (1.0f + 0.5f * static_cast<float>(difficulty)) * 0.1f * s;
    swayPhase += 0.04f;
}

// Steps 0 to 3 lunge forward, swing into a dive, fire a laser every step until y is below 0 and
// brake to rest; steps 4 to 7 mirror this upwards until y is above 5.5. Speed and position
// thresholds move it on, not a timer.
void CityBoss::updateStrafe() {
    orient(roll + velocity.y);
    body.position += velocity;
    switch (subStep) {
    case 0:
        velocity.x -= 0.05f;
        setFlameFade(12);
        if (velocity.x < -0.7f) {
            subStep = 1;
            setFlameFade(27);
        }
        break;
    case 1:
        velocity.x += 0.08f;
        velocity.y -= 0.08f;
        if (velocity.y < -1.0f)
            subStep = 2;
        break;
    case 2:
        fireLaser();
        if (body.position.y < 0.0f) {
            subStep = 3;
            setFlameFade(20);
        }
        break;
    case 3:
        if (velocity.y < 0.0f)
            velocity.y = std::fmin(velocity.y + 0.05f, 0.0f);
        if (velocity.x > 0.0f)
            velocity.x = std::fmax(velocity.x - 0.05f, 0.0f);
        // Only an exact zero moves on, which is why both brakes clamp at 0 instead of stepping
        // past it.
        if (velocity.isZero()) {
            subStep = 4;
            setFlameFade(12);
        }
        break;
    case 4:
        velocity.x -= 0.05f;
        if (velocity.x < -0.6f) {
            subStep = 5;
            setFlameFade(27);
        }
        break;
    case 5:
        velocity.x += 0.08f;
        velocity.y += 0.08f;
        if (velocity.y > 1.0f)
            subStep = 6;
        break;
    case 6:
        fireLaser();
        if (body.position.y > 5.5f) {
            subStep = 7;
            setFlameFade(20);
        }
        break;
    default:
        if (velocity.y > 0.0f)
            velocity.y = std::fmax(velocity.y - 0.05f, 0.0f);
        if (velocity.x > 0.0f)
            velocity.x = std::fmax(velocity.x - 0.045f, 0.0f);
        if (velocity.isZero()) {
            body.position.x = 15.0f;
            subStep = 0;
            endManoeuvre();
        }
        break;
    }
}

void CityBoss::updatePatternRun() {
    // The vertical speed is 0 or less up to step 7 and 0 or more after it, so both branches add
    // its size to the roll: the boss leans the same way going down and coming up.
    orient(subStep <= 7 ? roll - velocity.y : roll + velocity.y);
    body.position += velocity;
    switch (subStep) {
    case 0:
        // The goal lies past the quarter turn, at about -94.7 degrees, since an ease towards -90
        // itself would only creep up on it. This way -90 is passed after about 21 steps.
        roll += (-(10.0f / 19.0f) * kPi - roll) / 7.5f;
        if (roll <= -kPi / 2.0f)
            subStep = 1;
        break;
    case 1:
    case 4:
    case 7:
    case 10:
    case 13:
        // Each of the five stops fires when the counter is at 4, 8, 12 and 16, then changes the
        // pattern for the next stop.
        ++stepCounter;
        if (stepCounter % 4 == 0)
            firePattern();
        if (stepCounter >= 16) {
            stepCounter = 0;
            ++subStep;
            nextPattern();
        }
        break;
    case 2:
    case 5:
        // Gaining and losing speed in steps of 0.15 moves the boss about 9.6 down. Two such hops
        // down and two up bring it back to the height it began at.
        velocity.y -= 0.15f;
        if (velocity.y <= -1.2f)
            ++subStep;
        break;
    case 3:
    case 6:
        velocity.y += 0.15f;
        if (velocity.y >= 0.0f) {
            velocity.y = 0.0f;
            ++subStep;
        }
        break;
    case 8:
    case 11:
        velocity.y += 0.15f;
        if (velocity.y >= 1.2f)
            ++subStep;
        break;
    case 9:
    case 12:
        velocity.y -= 0.15f;
        if (velocity.y <= 0.0f) {
            velocity.y = 0.0f;
            ++subStep;
        }
        break;
    default:
        roll += (0.1f - roll) / 7.5f;
        if (roll >= 0.0f) {
            roll = 0.0f;
            subStep = 0;
            endManoeuvre();
        }
        break;
    }
}

void CityBoss::firePattern() {
    if (pattern == 0 || pattern == 2)
        fireLaser();
    if (pattern == 1 || pattern == 2)
        fireSpread();
}

// On the hardest level both guns fire together at every other stop, with one random gun in
// between. Otherwise laser and spread take turns, and with five stops a run that opened with the
// laser is followed by one that opens with the spread.
void CityBoss::nextPattern() {
    if (difficulty == 2)
        pattern = pattern == 2 ? Random::next() % 2 : 2;
    else
        pattern = pattern == 0 ? 1 : 0;
}

void CityBoss::fireLaser() {
    const Vector3 zero(0.0f, 0.0f, 0.0f);
    const Vector3 v(-kLaserSpeed[difficulty], 0.0f, 0.0f);
    gGame->addEnemyShot(new ResizableShot(muzzle(Vector3(0.0f, 0.0f, 12.0f)), v, zero, laserShot, kShotTexture));
}

void CityBoss::fireSpread() {
    const float s = kSpreadSpeed[difficulty];
    const Vector3 zero(0.0f, 0.0f, 0.0f);
    const Vector3 straight(-s, 0.0f, 0.0f);
    const Vector3 up(-0.96f * s, 0.25f * s, 0.0f);
    const Vector3 down(-0.96f * s, -0.25f * s, 0.0f);
    auto fire = [&](const Vector3& local, const Vector3& v) {
        gGame->addEnemyShot(createBillboardShot(muzzle(local), v, zero, plasmaShot, kShotTexture));
    };
    const Vector3 outerLeft(5.6f, 0.0f, 4.2f), outerRight(-5.6f, 0.0f, 4.2f);
    const Vector3 innerLeft(3.2f, 0.0f, 3.8f), innerRight(-3.2f, 0.0f, 3.8f);
    fire(outerLeft, straight);
    fire(outerRight, straight);
    if (difficulty == 0) {
        fire(innerLeft, straight);
        fire(innerRight, straight);
    } else if (difficulty == 1) {
        fire(innerLeft, up);
        fire(innerRight, down);
    } else {
        fire(innerLeft, up);
        fire(innerLeft, down);
        fire(innerRight, up);
        fire(innerRight, down);
    }
}

// subStep was set to 0 when the death began, so n counts from 1 and the cues below are step
// numbers.
void CityBoss::updateDeath() {
    const int n = ++subStep;
    if (n % 5 == 0) {
        const float u1 = Random::unit();
        const float u2 = Random::unit();
        const Vector3 at(body.position.x + 20.0f * u1 - 10.0f, body.position.y + 20.0f * u2 - 10.0f, body.position.z);
        gGame->spawnExplosion(at, 10, true);
    }

    if (n == 1) {
        lowerFlame.fadeStep = 12;
        upperFlame.fadeStep = 27;
    }
    for (const DeathBlast& blast : kDeathBlasts) {
        if (blast.step != n)
            continue;
        const Vector3 local(blast.a, blast.b, blast.c);
        const Vector3 at = blast.bodyPoint ? body.world.transform(local) : body.position + local;
        gGame->spawnExplosion(at, blast.size, true);
    }
    if (n == 6) {
        upperFlame.dead = 1;
        body.addChild(&smoke);
        smoke.updateTransform();
    } else if (n == 70) {
        if (gSoundManager)
            gSoundManager->playSound("sounds/bigexplosion1.wav");
    } else if (n == 74) {
        lowerFlame.dead = 1;
        smoke.dead = 1;
        body.hidden = 1;
    } else if (n == 82) {
        body.dead = 1;
    }

    // The wreck moves until it is hidden at step 74. From rest and gaining 0.01 a step, it slides
    // about 26 units left and down.
    if (n < 74) {
        body.rotation.setIdentity();
        body.rotation.rotateY(-kPi / 2.0f);
        body.rotation.rotateX(0.5f * velocity.y);
        body.rotation.rotateZ(roll + velocity.y);
        body.position += velocity;
        velocity += Vector3(-0.01f, -0.01f, 0.0f);
    }
}
