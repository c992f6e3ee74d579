/*
 * Drives a boss that leaps from the sand and dives back, swoops up, then bobs in place while it
 * fights. The update method runs one state per step: leap and dive alternate until the leap count
 * reaches 0, then come swoop, attack and death. Damage only lowers the hit points; the attack
 * state decides when the boss may die. In the attack, one clock counts down to a choice of gun and
 * below 0 to the firing, while arms break off as separate enemies. The sand emitter and the count
 * of flying arms are static, so the constructor resets them for each fight.
 */
#include "bosses/DesertBoss.h"

#include <cmath>

#include "bosses/DesertBossArm.h"
#include "bosses/DesertBossOrb.h"
#include "engine/Globals.h"
#include "engine/Random.h"
#include "engine/Shot.h"
#include "media/Mesh.h"
#include "media/MeshManager.h"
#include "media/RenderBucket.h"
#include "media/SoundManager.h"
#include "media/TextureManager.h"
#include "player/PlayerShip.h"
#include "world/BillboardShot.h"
#include "world/GameState.h"
#include "world/SpinningShot.h"

namespace {

constexpr float kPi = 3.1415927f;
constexpr float kTwoPi = 6.2831855f;

const char* const kBodyMesh = "boss_desert.lml";
const char* const kArmMesh = "boss_desert_arme.lml";
const char* const kJumpShot = "shoots/boss4jump.shoot";
const char* const kGunShot = "shoots/boss4mgun.shoot";

const Vector3 kArmPlaces[4] = {
    {6.5f, -2.8f, 9.25f}, {-6.5f, -2.8f, 9.25f}, {3.8f, 2.6f, 3.5f}, {-3.8f, 2.6f, 3.5f}};
const Vector3 kMuzzles[2] = {{6.5f, -2.8f, 9.75f}, {-6.5f, -2.8f, 11.25f}};

Texture* texture(const char* name)
{
    // Logic tests run without a texture manager.
    return gTextureManager ? gTextureManager->getTexture(name) : nullptr;
}

void playSound(const char* name)
{
    if (gSoundManager)
        gSoundManager->playSound(name);
}

// Null without a game or a ship; shipPosition then falls back to a default vector.
Node* shipNode() { return gGame && gGame->ship ? gGame->ship->getNode() : nullptr; }

Vector3 shipPosition()
{
    Node* ship = shipNode();
    return ship ? ship->worldPosition : Vector3();
}

// A negative timer means that no game over is running. The attack state holds the boss's death
// back while one is.
bool gameOverRunning() { return gGame && gGame->gameOverTimer >= 0; }

void explode(const Vector3& at, int size, bool sound)
{
    if (gGame)
        gGame->spawnExplosion(at, size, sound);
}

// One draw in [-half, half]: 2 half r - half.
float jitter(float half)
{
    const float r = Random::unit();
    return 2.0f * half * r - half;
}

// Identity turned by rotateY(-pi/2): the nose (third axis) along -x.
Matrix3 facingFrame()
{
    Matrix3 frame;
    frame.rotateY(-kPi / 2.0f);
    return frame;
}

void lightMaterial(::material* m)
{
    if (!m)
        return;
    m->setAmbient(Vector3(0.8f, 0.8f, 0.8f));
    m->setSpecular(Vector3(0.6f, 0.6f, 0.6f));
    m->shininess = 32.0f;
}

// Every table has three rows.
int tableIndex(int difficulty) { return difficulty < 0 ? 0 : (difficulty > 2 ? 2 : difficulty); }

// One subtraction is enough, because the callers advance their angles by 0.07 or 0.05 a step and
// wrap after each advance.
void wrap(float& angle)
{
    if (angle > kTwoPi)
        angle -= kTwoPi;
}

} // namespace

// The attack state works with fractions of these: below 500000 the third arm may leave, below
// 250000 the fourth, and at 200000 or less the bare hull burns.
const int32_t DesertBoss::kMaxHitPoints[3] = {1000000, 1000000, 1000000};
const int32_t DesertBoss::kFanCount[3] = {8, 12, 16};
const float DesertBoss::kFanSpeed[3] = {2.0f, 2.0f, 2.5f};
const float DesertBoss::kGunSpeed[3] = {2.0f, 3.0f, 3.5f};
// Steps below 0 at which the stream stops. Shots start at -21, so an uninterrupted stream in the
// first row lasts from -21 to -40, which is 20 steps.
const int32_t DesertBoss::kStreamEnd[3] = {40, 45, 60};

const Vector3 DesertBoss::desertStart(20.0f, -40.0f, 0.0f);
const Vector3 DesertBoss::sandSpot(17.0f, -18.0f, 15.0f);
// The game's root list keeps a pointer to this emitter, so it has static storage and stays valid
// after the boss is gone.
ParticleSystem DesertBoss::sandEmitter;
// Raised by launchArm. After the first arm, updateAttack lets no other go until this reads 0.
int32_t DesertBoss::liveArms = 0;
int32_t DesertBoss::burnToggle = 0;
int32_t DesertBoss::deathSoundCycle = 0;

// The base is built before the members, so the clamp is applied to the parameter for the hit
// points and again for the stored index. Later table lookups can then use the member unchecked.
DesertBoss::DesertBoss(int difficulty_)
    : Enemy(kMaxHitPoints[tableIndex(difficulty_)]), difficulty(tableIndex(difficulty_))
{
    for (Sprite& flash : muzzleFlashes) {
        flash.stepsPerFrame = 1;
        flash.halfSize = 1.0f;
        flash.loop = 1;
        flash.colour = Vector3(1.0f, 1.0f, 1.0f);
        flash.previousColour = flash.colour;
        flash.bucket = RenderBucket::Additive;
    }

    if (gGame) {
        jumpShot = gGame->getShotDefinition(kJumpShot);
        gunShot = gGame->getShotDefinition(kGunShot);
    }
    liveArms = 0;

    for (int i = 0; i < 4; ++i) {
        arms[i].setMesh(kArmMesh);
        arms[i].position = kArmPlaces[i];
        arms[i].previousPosition = kArmPlaces[i];
    }
    for (int i = 0; i < 2; ++i) {
        muzzleFlashes[i].position = kArmPlaces[i];
        muzzleFlashes[i].previousPosition = kArmPlaces[i];
    }

    body.setMesh(kBodyMesh);
    body.position = desertStart;
    body.previousPosition = desertStart;
    // The facing frame with a further quarter turn about X is the leaping pose. updateDive
    // rebuilds the same pose before the swoop.
    body.rotation.rotateY(-kPi / 2.0f);
    body.rotation.rotateX(-kPi / 2.0f);
    body.previousRotation = body.rotation;

    lightMaterial(body.material);
    lightMaterial(arms[0].material);

    for (Sprite& flash : muzzleFlashes) {
        flash.texture0 = texture("impact_turret.tga");
        // Black adds nothing in the additive bucket, so the flashes stay unseen until fireStream
        // turns them white.
        flash.colour = Vector3(0.0f, 0.0f, 0.0f);
        flash.halfSize = 3.0f;
        flash.setFrameCount(0);
    }

    for (MeshNode& arm : arms)
        body.addChild(&arm);
    for (Sprite& flash : muzzleFlashes)
        body.addChild(&flash);

    // Matches updateAlpha, which gives 0 at the starting height of -40.
    body.alpha = body.previousAlpha = 0.0f;
    for (MeshNode& arm : arms)
        arm.alpha = arm.previousAlpha = 0.0f;

    // Clears whatever an earlier fight left in the static emitter before it is set up again.
    sandEmitter = ParticleSystem();
    sandEmitter.texture0 = texture("sand.tga");
    sandEmitter.position = sandSpot;
    sandEmitter.previousPosition = sandSpot;
    sandEmitter.emitting = 1;
    sandEmitter.rotation.rotateX(-kPi / 2.0f);
    sandEmitter.speed = 0.85f;
    sandEmitter.burst = 21;
    sandEmitter.period = 1;
    sandEmitter.fadeStep = 30;
    sandEmitter.spread = 11.0f;
    sandEmitter.spinRange = 0.5f;
    sandEmitter.halfSize = 2.7f;
    sandEmitter.localSpace = 0;
    sandEmitter.dieOffScreen = 0;
    sandEmitter.dieWhenEmpty = 0;
    sandEmitter.parent = nullptr;
    // The emitter may still be listed from an earlier fight; the test prevents a second entry for
    // the same object.
    if (gGame && !gGame->rootsContain(&sandEmitter))
        gGame->roots.push_back(&sandEmitter);
    sandEmitter.updateTransform();
    sandEmitter.storePrevious();
}

DesertBoss::~DesertBoss() = default;

// The results are dropped: the calls are made so that the managers meet these names before the
// fight asks for them.
void DesertBoss::preload()
{
    if (gMeshManager) {
        for (const char* name : {kBodyMesh, kArmMesh}) {
            Mesh* mesh = gMeshManager->getMesh(name);
            texture(mesh->textureName);
        }
    }
    if (gGame) {
        gGame->getShotDefinition(kJumpShot);
        gGame->getShotDefinition(kGunShot);
    }
    for (const char* name : {"fumee.tga", "sand.tga", "tir9.tex", "tir8.tga"})
        texture(name);
}

// Returns true once, at the first hit that brings the points to 0 or less; the flag keeps later
// hits from reporting the kill again. The points go on falling, and the state is left alone.
bool DesertBoss::takeDamage(Shot& shot)
{
    hitPoints -= shot.damage;
    if (hitPoints <= 0 && !killed) {
        killed = 1;
        return true;
    }
    return false;
}

void DesertBoss::update()
{
    switch (state) {
    case kLeap: updateLeap(); break;
    case kDive: updateDive(); break;
    case kSwoop: updateSwoop(); break;
    case kAttack: updateAttack(); break;
    case kDeath: updateDeath(); break;
    default: break;
    }
    // The state is read after the step, so the step that enters the attack skips the fade and
    // keeps the full alpha of the step before.
    if (state == kLeap || state == kDive || state == kSwoop)
        updateAlpha();
}

// Fades in from y = -15 to -5 and out from 30 to 40. At y = -10 the alpha is 5 / 10 = 0.5, and at
// y = 35 it is 1 - 5 / 10 = 0.5.
void DesertBoss::updateAlpha()
{
    const float y = body.position.y;
    float a;
    if (y > 40.0f || y < -15.0f)
        a = 0.0f;
    else if (y <= -5.0f)
        a = (y + 15.0f) / 10.0f;
    else if (y < 30.0f)
        a = 1.0f;
    else
        a = 1.0f - (y - 30.0f) / 10.0f;
    body.alpha = a;
    for (MeshNode& arm : arms)
        arm.alpha = a;
}

// Works on the height before the step's move. Sand flows between -40 and -5 and stops above; at
// -40 or lower the switch keeps its last setting.
void DesertBoss::switchSandRising()
{
    const float y = body.position.y;
    if (y > -5.0f)
        sandEmitter.emitting = 0;
    else if (y > -40.0f)
        sandEmitter.emitting = 1;
}

void DesertBoss::updateLeap()
{
    switchSandRising();
    body.position.y += 2.5f;
    body.rotation.rotateZ(0.15f);
    arms[0].rotation.rotateZ(0.15f);
    arms[1].rotation.rotateZ(0.15f);

    const float y = body.position.y;
    // Above 50 the boss is fully transparent, so the sideways jump to the ship's column goes
    // unseen. The emitter moves too, so that the sand rises where the dive will land. The half
    // turn about X flips the hull for the way down.
    if (y > 50.0f) {
        const float x = shipPosition().x;
        body.position.x = x;
        sandEmitter.position.x = x;
        sandEmitter.previousPosition.x = x;
        body.rotation.rotateX(kPi);
        actionCounter = 0;
        state = kDive;
    }
    // The fan clock runs only inside this band, so a fan is fired at most every 13 steps of it.
    if (y > -20.0f && y < 20.0f) {
        actionCounter = (actionCounter + 1) % 13;
        if (actionCounter == 0)
            fireFan(Vector3(body.worldPosition.x, body.worldPosition.y, 0.0f));
    }
}

void DesertBoss::updateDive()
{
    const float before = body.position.y;
    if (before < -35.0f)
        sandEmitter.emitting = 0;
    else if (before < 0.0f)
        sandEmitter.emitting = 1;
    body.position.y -= 2.5f;
    body.rotation.rotateZ(0.15f);
    arms[0].rotation.rotateZ(0.15f);
    arms[1].rotation.rotateZ(0.15f);

    // Undoes the dive's changes: the sand and the column return to their starting places, and a
    // second half turn flips the hull back.
    if (body.position.y < -40.0f) {
        sandEmitter.position = sandSpot;
        sandEmitter.previousPosition = sandSpot;
        body.position.x = desertStart.x;
        body.rotation.rotateX(kPi);
        --leapsLeft;
        if (leapsLeft == 0) {
            state = kSwoop;
            // The roll added in each step has piled up in the rotation, so the pose is rebuilt
            // from the identity.
            body.rotation.setIdentity();
            body.rotation.rotateY(-kPi / 2.0f);
            body.rotation.rotateX(-kPi / 2.0f);
        } else {
            state = kLeap;
            // One short of the 13-step cycle, so the next leap fires as soon as it enters the
            // band. Climbing from -42.5 by 2.5 a step, it fires at y = -17.5 and again 13 steps
            // later at y = 15.
            actionCounter = 12;
        }
    }
}

void DesertBoss::updateSwoop()
{
    switchSandRising();
    // A straight climb first, until y passes -20, the height from which the sine arc below starts.
    // The rotation is saved there as the fixed start of the blend.
    if (!arcStarted) {
        body.position.y += 3.5f;
        if (body.position.y > -20.0f) {
            arcStart = body.rotation;
            arcTarget = facingFrame();
            phase = 0.0f;
            arcStarted = 1;
        }
    } else {
        arcTarget = facingFrame();
        // The target is aimed afresh in each step because the body is moving.
        arcTarget.pointAlong(Vector3(0.0f, 7.0f, 0.0f) - body.position);
        body.rotation.interpolate(arcStart, arcTarget, phase / (kPi / 2.0f));
        phase += 0.1f;
        body.position.y = 35.0f * std::sin(phase) - 20.0f;
        // The arc peaks at 35 - 20 = 15, and so does the attack's bob at 12 + 3. The phase is
        // carried over at about 1.6, so the height passes from one formula to the other without a
        // visible jump.
        if (phase > kPi / 2.0f) {
            state = kAttack;
            actionCounter = 60;
        }
    }
    arms[0].rotation.rotateZ(0.15f);
    arms[1].rotation.rotateZ(0.15f);
}

void DesertBoss::updateDeath()
{
    deathSoundCycle = (deathSoundCycle + 1) % 3;
    // Falls with the upward speed left by the attack, losing 0.03 a step, so the wreck rises a
    // little before it drops.
    if (body.position.y > -20.0f) {
        verticalSpeed -= 0.03f;
        body.position.y += verticalSpeed;
        body.rotation.rotateX(-0.03f);
        body.rotation.rotateZ(0.04f);
        // Each draw has its own statement because C++ leaves the order of evaluation of function
        // arguments open; this keeps the random sequence fixed.
        const float dx = jitter(6.0f);
        const float dy = jitter(6.0f);
        const float dz = jitter(6.0f);
        const float r = Random::unit();
        explode(body.position + Vector3(dx, dy, dz), static_cast<int>(8.0f + 6.0f * r), deathSoundCycle == 0);
        return;
    }
    // The counter is lowered right after this test, so the stage end and the big blast happen in a
    // single step.
    if (deathCounter == 10) {
        if (gGame)
            gGame->endStage(0);
        playSound("sounds/bigexplosion1.wav");
        for (int size : {64, 56, 48, 32, 24}) {
            const float dx = jitter(2.0f);
            const float dy = jitter(2.0f);
            explode(body.position + Vector3(dx, dy, 5.0f), size, true);
        }
        body.hidden = 1;
        body.dead = 1;
    }
    --deathCounter;
    if (deathCounter > 0) {
        const float dx = jitter(6.0f);
        const float dy = jitter(6.0f);
        const float dz = jitter(6.0f);
        const float r = Random::unit();
        explode(body.position + Vector3(dx, dy, dz), static_cast<int>(8.0f + 6.0f * r), true);
    }
}

// ---------------------------------------------------------------------------------------------
// The main fight

bool DesertBoss::hitPointsBelow(int32_t divisor) const { return hitPoints < kMaxHitPoints[difficulty] / divisor; }

void DesertBoss::darkenFlashes()
{
    for (Sprite& flash : muzzleFlashes)
        flash.colour = Vector3(0.0f, 0.0f, 0.0f);
}

void DesertBoss::updateAttack()
{
    // 1. Bob, roll and sweep the aim.
    const float before = body.position.y;
    // Bobs between -9 and 15, while the aim point below moves between -1 and 7 at its own pace.
    const float y = 12.0f * std::sin(phase) + 3.0f;
    body.position.y = y;
    const float h = 4.0f * std::sin(aimPhase) + 3.0f;
    // Rebuilt from the facing frame in each step, so roll and aim do not accumulate. The roll
    // swings up to 60 degrees either way.
    body.rotation = facingFrame();
    body.rotation.rotateZ((kPi / 3.0f) * std::cos(phase));
    body.rotation.pointAlong(Vector3(0.0f, h, 0.0f) - body.position);
    phase += 0.07f;
    wrap(phase);
    aimPhase += 0.05f;
    wrap(aimPhase);
    // Measured from the actual move, at most about 12 * 0.07 = 0.84. The death test needs more
    // than 0.5, and updateDeath starts its fall from this value.
    verticalSpeed = y - before;

    // 2. Burning once it is low and bare; it dies rising.
    if (hitPoints <= kMaxHitPoints[difficulty] / 5 && armsLeft == 0) {
        burnToggle = (burnToggle + 1) % 2;
        // -1 means not yet begun. The countdown stops at 0, so the 160 burning steps, with an
        // explosion in every second one, happen only once.
        if (burnCounter == -1)
            burnCounter = 160;
        if (burnCounter > 0) {
            if (burnToggle == 0) {
                const float dx = jitter(5.0f);
                const float dy = jitter(5.0f);
                const float dz = jitter(5.0f);
                const float r = Random::unit();
                explode(body.position + Vector3(dx, dy, dz), static_cast<int>(8.0f + 4.0f * r), true);
            }
            --burnCounter;
        }
        // Reached only with all four arms gone: at 0 hit points with arms left, the boss fights on
        // until they have been launched. The speed test also makes it wait for a fast part of the
        // upswing.
        if (y > 0.0f && verticalSpeed > 0.5f && hitPoints <= 0 && !gameOverRunning()) {
            darkenFlashes();
            state = kDeath;
            return;
        }
    }

    // 3-5. Clocks, orbs, dark guns.
    --actionCounter;
    --armCooldown;
    // Orbs come only with one arm or none left, every 80 steps and then every 40.
    if (armsLeft <= 1) {
        --orbTimer;
        if (orbTimer <= 0) {
            launchOrb();
            orbTimer = armsLeft == 1 ? 80 : 40;
        }
    }
    darkenFlashes();

    // 6-7. The choice at 0; nothing else until the clock runs below it.
    if (actionCounter == 0) {
        chooseFireMode();
        return;
    }
    if (actionCounter > 0)
        return;

    // 8. An arm leaves when its turn has come and none is in flight.
    if (armsLeft == 4) {
        // The first arm goes as soon as the clock falls below 0, before any gun has fired. Setting
        // 30 then gives a pause and a new choice of fire mode.
        launchArm(0);
        armsLeft = 3;
        actionCounter = 30;
        return;
    }
    if (liveArms == 0) {
        if (armsLeft == 3) {
            launchArm(1);
            armsLeft = 2;
            return;
        }
        // The last two arms also need low hit points and 150 steps since the previous launch that
        // set the cooldown. The first orb is put off to 100 steps after the third arm leaves.
        if (armsLeft == 2 && hitPointsBelow(2) && armCooldown <= 0) {
            orbTimer = 100;
            launchArm(2);
            armsLeft = 1;
            armCooldown = 150;
            return;
        }
        if (armsLeft == 1 && hitPointsBelow(4) && armCooldown <= 0) {
            launchArm(3);
            armsLeft = 0;
            armCooldown = 150;
            return;
        }
    }

    // 9. Guns.
    if (fireMode == 0) {
        fireStream();
        return;
    }
    // A fan comes at -20, and the reset to 20 leads through a new choice at 0 to the next one, 40
    // steps later.
    if ((-actionCounter) % 20 == 0)
        fireFan(body.worldPosition);
    if (actionCounter == -20)
        actionCounter = 20;
}

void DesertBoss::fireStream()
{
    // The second gun joins in once the second arm has left its place.
    const bool both = armsLeft <= 2;
    if (actionCounter >= -20) {
        // The wind-up: the guns flash every other step.
        if (actionCounter % 2 == 0) {
            muzzleFlashes[0].colour = Vector3(1.0f, 1.0f, 1.0f);
            if (both)
                muzzleFlashes[1].colour = Vector3(1.0f, 1.0f, 1.0f);
        }
        return;
    }
    // The third column is the nose direction, so the stream follows the hull's aim from step to
    // step.
    const Vector3 velocity = body.rotation.col2 * kGunSpeed[difficulty];
    // Bullets go into the play plane, where the ship is.
    Vector3 from = body.world.transform(kMuzzles[0]);
    from.z = 0.0f;
    if (gGame) {
        Shot* first = new SpinningShot(from, velocity, Vector3(), gunShot, "tir9.tex");
        gGame->addEnemyShot(first);
        if (both) {
            Vector3 second = body.world.transform(kMuzzles[1]);
            second.z = 0.0f;
            if (Shot* shot = createSpinningShot(second, velocity, Vector3(), gunShot, "tir9.tex"))
                gGame->addEnemyShot(shot);
        }
    }
    if (actionCounter <= -kStreamEnd[difficulty])
        actionCounter = 20;
}

void DesertBoss::fireFan(const Vector3& from)
{
    if (!gGame)
        return;
    const int n = kFanCount[difficulty];
    const float speed = kFanSpeed[difficulty];
    const Vector3 start(from.x, from.y, 0.0f);
    // Angles are measured from straight down, and the sign picks the ship's side. With 8 shots the
    // step is 22.5 degrees: the first leaves 22.5 degrees off the downward line, the eighth goes
    // straight up.
    const float a = shipPosition().x > body.position.x ? kPi / static_cast<float>(n) : -kPi / static_cast<float>(n);
    for (int k = 1; k <= n; ++k) {
        const float angle = static_cast<float>(k) * a;
        const Vector3 velocity(speed * std::sin(angle), -speed * std::cos(angle), 0.0f);
        if (BillboardShot* shot = createBillboardShot(start, velocity, Vector3(), jumpShot, "tir8.tga"))
            gGame->addEnemyShot(shot);
    }
}

void DesertBoss::chooseFireMode()
{
    // The same mode is used at most twice running; the third choice is forced to the other one,
    // whatever the aim.
    if (fireModeRepeats >= 2) {
        fireMode = fireMode == 0 ? 1 : 0;
        fireModeRepeats = 1;
        return;
    }
    lastFireMode = fireMode;
    Vector3 toShip = shipPosition() - body.worldPosition;
    // The ship right on the boss is nowhere in front of the guns.
    bool inFront = false;
    if (!toShip.isZero()) {
        toShip.normalize();
        // Within about 18 degrees of the nose the ship gets the stream, otherwise the fan.
        inFront = toShip.dot(body.rotation.col2) > 0.95f;
    }
    fireMode = inFront ? 0 : 1;
    fireModeRepeats = fireMode == lastFireMode ? fireModeRepeats + 1 : 1;
}

void DesertBoss::launchArm(int index)
{
    MeshNode& attached = arms[index];
    // The attached arm is retired and a free one takes its place, starting from its world
    // position.
    attached.dead = 1;

    DesertBossArm* arm = new DesertBossArm();
    arm->motion.blend = 0.9f;
    arm->motion.speed = 2.0f;
    arm->motion.direction = body.rotation.col2;
    // Points into the arm itself, which is why the arm must stay at its heap address.
    arm->motion.node = &arm->node;
    arm->motion.target = shipNode();
    arm->lifetime = DesertBossArm::kLifetime;
    ++liveArms;
    arm->node.setMesh(kArmMesh);

    MeshNode& node = arm->node;
    node.parent = nullptr;
    node.position = attached.worldPosition;
    node.previousPosition = attached.worldPosition;
    node.worldPosition = attached.worldPosition;
    node.previousWorldPosition = attached.worldPosition;
    node.rotation = body.rotation;
    node.previousRotation = body.rotation;
    // Has to come before the smoke is placed, since that uses the node's world transform.
    node.updateTransform();

    ParticleSystem& smoke = arm->smoke;
    const Vector3 tail(0.0f, 0.0f, -1.5f);
    smoke.texture0 = texture("fumee.tga");
    smoke.position = tail;
    smoke.previousPosition = tail;
    smoke.worldPosition = node.world.transform(tail);
    smoke.previousWorldPosition = smoke.worldPosition;
    smoke.speed = -0.4f;
    smoke.burst = 3;
    smoke.fadeStep = 60;
    smoke.spread = 0.0f;
    smoke.spinRange = 0.4f;
    smoke.halfSize = 1.0f;
    smoke.localSpace = 0;
    node.addChild(&smoke);
    smoke.updateTransform();
    smoke.storePrevious();
    smoke.updateTransform();

    playSound("sounds/missile_fire.wav");
    // The game takes the arm over; without one it is deleted here.
    if (gGame)
        gGame->addEnemy(arm);
    else
        delete arm;
}

void DesertBoss::launchOrb()
{
    if (gGame)
        gGame->addHostileActor(new DesertBossOrb(body.worldPosition, shipPosition()));
}
