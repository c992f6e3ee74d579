/*
 * Flies a large boss through a numbered script, one state per update. States 0 to 16 run in a
 * fixed order and lead into 18; from then on each attack goes through toHub and hub, which moves
 * on to the attack drawn or, with no hit points left, to the death in state 22. The states share
 * stepCounter and phaseCounter, so each relies on what the one before left in them. A state that
 * flies by velocity first calls a flight mode, which poses the hull and moves it, so speed changes
 * made after that show on the next step.
 */
#include "bosses/CoquorBoss.h"

#include <algorithm>

#include "bosses/BossMine.h"
#include "bosses/CoquorBeam.h"
#include "bosses/GunShockwave.h"
#include "engine/Globals.h"
#include "engine/Random.h"
#include "engine/Shot.h"
#include "media/Material.h"
#include "media/Mesh.h"
#include "media/MeshManager.h"
#include "media/RenderBucket.h"
#include "media/SoundManager.h"
#include "media/TextureManager.h"
#include "world/BillboardShot.h"
#include "world/GameState.h"
#include "world/ResizableShot.h"

namespace {

constexpr float kPi = 3.14159265358979f;

// Gun points and paths, in the body's frame unless named world.
struct CoquorGunPoints {
    Vector3 start{-15.0f, 30.0f, 0.0f};  // world
    Vector3 entryVelocity{0.5f, -1.0f, 0.0f};
    Vector3 trigunCentre{0.0f, -2.0f, 13.0f};
    Vector3 trigunUpper{0.0f, 0.0f, 11.0f};
    Vector3 trigunLower{0.0f, -4.0f, 11.0f};
    Vector3 plasmaUpper{0.0f, 2.0f, 9.0f};
    Vector3 plasmaLower{0.0f, -6.0f, 9.0f};
    Vector3 mainGunMuzzle{0.0f, -2.0f, 14.0f};
    Vector3 rightGunMuzzle{7.0f, -2.0f, 1.0f};
    Vector3 leftGunMuzzle{-7.0f, -2.0f, 1.0f};
};
const CoquorGunPoints coquorGunPoints;

// Steps between volleys and between mines, then shot accelerations, each picked by tableIndex for
// difficulty 0 to 2.
const int32_t kVolleyPeriod[3] = {20, 15, 10};
const int32_t kMinePeriod[3] = {9, 7, 5};
const float kShotAccelLow[3] = {0.1f, 0.15f, 0.2f};
const float kShotAccelHigh[3] = {0.15f, 0.2f, 0.25f};

const char* const kEscortAcc = "ennemis/D-Wing roll front boss3 acc.enn";
const char* const kEscortNormal = "ennemis/D-Wing roll front boss3.enn";
const char* const kEscortSlow = "ennemis/D-Wing roll front boss3 slow.enn";
const char* const kShotTexture = "trigun.tga";
const char* const kBeamTexture = "boss3_main_gun.tga";
const char* const kGlowTexture = "sideboom.tga";
const char* const kBeamSound = "sounds/blueray.wav";

const Vector3 kLeftGlowPoint(-7.0f, -1.7f, 1.0f);
const Vector3 kRightGlowPoint(7.0f, -1.7f, 1.0f);
const Vector3 kForwardBeam(6.0f, 0.0f, 0.0f);
const Vector3 kBackwardBeam(-6.0f, 0.0f, 0.0f);
const Vector3 kHubPoint(22.27f, 18.23f, 0.0f);

// Step 0 counts as a multiple, so a counter that was just reset also fires. A period of 0 or less
// gives false instead of dividing by zero.
bool every(int32_t c, int32_t period) { return period > 0 && c % period == 0; }

// Each speed component falls toward 0 and stays there.
float settle(float v, float by)
{
    // Works for speeds of 0 or more: a negative one jumps to 0 in a single step instead of slowing
    // down. The exact 0 matters, as climbBack waits for it.
    if (v == 0.0f)
        return v;
    v -= by;
    return v < 0.0f ? 0.0f : v;
}

void beamSound()
{
    if (gSoundManager)
        gSoundManager->playSound(kBeamSound);
}

struct EmitterSettings {
    const char* texture;
    Vector3 position;
    bool halfTurn;
    float speed;
    float spinRange;
    float spread;
    uint32_t period;
    float halfSize;
    uint32_t fadeStep;
    uint32_t burst;
};

template <class System>
void configure(System& system, const EmitterSettings& s)
{
    if (gTextureManager)
        system.texture0 = gTextureManager->getTexture(s.texture);
    system.position = s.position;
    system.previousPosition = s.position;
    if (s.halfTurn) {
        system.rotation.rotateY(kPi);
        system.previousRotation = system.rotation;
    }
    system.speed = s.speed;
    system.spinRange = s.spinRange;
    system.spread = s.spread;
    system.period = s.period;
    system.halfSize = s.halfSize;
    system.fadeStep = s.fadeStep;
    system.burst = s.burst;
}

}  // namespace

CoquorBoss::CoquorBoss(int difficulty_) : Enemy(6000000), difficulty(difficulty_)
{
    body.hidden = 0;
    body.bucket = RenderBucket::Lit;
    body.castsShadow = 1;
    body.setMesh("coquor.lml");
    if (body.material) {
        body.material->setAmbient(Vector3(1.0f, 1.0f, 1.0f));
        body.material->setDiffuse(Vector3(1.0f, 1.0f, 1.0f));
        body.material->setSpecular(Vector3(0.6f, 0.6f, 0.6f));
        body.material->shininess = 32.0f;
    }

    const CoquorGunPoints& g = coquorGunPoints;
    configure(leftEngineFlame, {"tir2.tga", {-8.0f, -1.7f, -11.0f}, false, -0.5f, 0.1f, 0.03f, 2, 2.7f, 20, 1});
    configure(rightEngineFlame, {"tir2.tga", {8.0f, -1.7f, -11.0f}, false, -0.5f, 0.1f, 0.03f, 2, 2.7f, 20, 1});
    configure(boosterFlame, {"tir2.tga", {-3.0f, -2.7f, -10.0f}, false, -0.8f, 0.1f, 0.03f, 1, 4.5f, 12, 1});
    configure(leftGunExhaust, {"tir2.tga", {-7.5f, -1.7f, 1.0f}, true, -0.5f, 0.1f, 0.03f, 1, 2.7f, 20, 1});
    configure(rightGunExhaust, {"tir2.tga", {7.5f, -1.7f, 1.0f}, true, -0.5f, 0.1f, 0.03f, 1, 2.7f, 20, 1});
    configure(mainGunFlare, {kGlowTexture, g.mainGunMuzzle, true, -1.2f, 1.0f, 0.0f, 1, 1.5f, 27, 4});
    configure(rightGunFlare, {kGlowTexture, g.rightGunMuzzle, true, -1.2f, 1.0f, 0.0f, 1, 1.5f, 27, 4});
    configure(leftGunFlare, {kGlowTexture, g.leftGunMuzzle, true, -1.2f, 1.0f, 0.0f, 1, 1.5f, 27, 4});
    // Only the engine flames start attached; the states attach the booster, the exhausts, the
    // flares and the glows when they first need them.
    body.addChild(&leftEngineFlame);
    body.addChild(&rightEngineFlame);

    for (Billboard* glow : {&mainGunGlow, &leftGunGlow, &rightGunGlow})
        glow->halfWidth = glow->halfHeight = 1.0f;

    if (gGame) {
        plasmaRayShot = gGame->getShotDefinition("shoots/plasmaray.shoot");
        bigShot = gGame->getShotDefinition("shoots/bigshoot.shoot");
    }
    velocity = g.entryVelocity;

    body.alpha = body.previousAlpha = body.renderAlpha = 0.0f;
    body.position = body.previousPosition = g.start;
    body.rotation.setIdentity();
    body.rotation.rotateY(kPi / 2.0f);
    body.previousRotation = body.rotation;
}

void CoquorBoss::preload()
{
    if (gMeshManager) {
        Mesh* mesh = gMeshManager->getMesh("coquor.lml");
        if (gTextureManager)
            gTextureManager->getTexture(mesh->textureName);
    }
    if (gGame) {
        gGame->getShotDefinition("shoots/plasmaray.shoot");
        gGame->getShotDefinition("shoots/bigshoot.shoot");
    }
    if (gTextureManager)
        for (const char* name : {"tir2.tga", "trigun.tga", "mine.tga", "mine_trainee.tga", "mine_trainee_inverse.tga",
                                 "boss3_main_gun.tga", "gunshockwave.tga"})
            gTextureManager->getTexture(name);
    if (gGame)
        for (const char* name : {kEscortAcc, kEscortNormal, kEscortSlow})
            gGame->spawnEnemy(Vector3(), name, true);
    if (gSoundManager)
        gSoundManager->preloadSounds({kBeamSound});
}

// Returns true once, on the hit that first takes the points below 0. The boss fights on after that
// until its script next passes through hub, which can be a long way off during the opening.
bool CoquorBoss::takeDamage(Shot& shot)
{
    hitPoints -= shot.damage;
    if (hitPoints < 0 && !deathCounted) {
        deathCounted = 1;
        return true;
    }
    return false;
}

void CoquorBoss::update()
{
    if (body.alpha < 1.0f)
        body.alpha = std::min(body.alpha + 0.0625f, 1.0f);
    runState();
}

// ---------------------------------------------------------------------------------------------
// Flight modes

void CoquorBoss::move() { body.position += velocity; }

// The vertical speed doubles as the roll angle in radians, so the hull banks while it climbs or
// sinks and levels out by itself when that speed returns to 0. The pose is rebuilt from identity
// and carries no error over from earlier steps.
void CoquorBoss::flyForward()
{
    body.rotation.setIdentity();
    body.rotation.rotateY(kPi / 2.0f);
    body.rotation.rotateZ(-velocity.y);
    move();
}

// stepCounter serves as an angle here. At 0 the pose is flyForward's level one; at 180 the two
// turns are -90 and -180 degrees, just what flyReverse sets, so the change of flight mode causes
// no jump.
void CoquorBoss::flyLoop()
{
    const float c = static_cast<float>(stepCounter);
    body.rotation.setIdentity();
    body.rotation.rotateY(kPi / 2.0f);
    body.rotation.rotateZ(-c * kPi / 360.0f);
    body.rotation.rotateX(-c * kPi / 180.0f);
    move();
}

void CoquorBoss::flyReverse()
{
    body.rotation.setIdentity();
    body.rotation.rotateY(kPi / 2.0f);
    body.rotation.rotateZ(-kPi / 2.0f);
    body.rotation.rotateX(-kPi);
    move();
}

// The pose of flyReverse with the vertical speed added to the roll; at a vertical speed of 0 the
// two are the same.
void CoquorBoss::flyReverseHover()
{
    body.rotation.setIdentity();
    body.rotation.rotateY(kPi / 2.0f);
    body.rotation.rotateZ(velocity.y - kPi / 2.0f);
    body.rotation.rotateX(-kPi);
    move();
}

// ---------------------------------------------------------------------------------------------
// Weapons

int CoquorBoss::tableIndex() const { return std::clamp(difficulty, 0, 2); }

float CoquorBoss::glowSize() const { return 3.0f * (1.0f + 0.5f * static_cast<float>(tableIndex())); }

Vector3 CoquorBoss::bodyPoint(const Vector3& local) const { return body.world.transform(local); }

Vector3 CoquorBoss::planePoint(const Vector3& local) const
{
    Vector3 p = bodyPoint(local);
    p.z = 0.0f;
    return p;
}

// The centre shot has the higher acceleration, so it pulls ahead of the outer two and the trio
// stretches into a wedge. Mode 1, used by climbBack, adds the boss's own velocity, so the shots
// start faster than the boss however fast it is flying.
void CoquorBoss::fireTrigun(int mode)
{
    const int d = tableIndex();
    const Vector3 shotVelocity = mode == 1 ? Vector3(1.0f + velocity.x, velocity.y, 0.0f) : Vector3(1.0f, 0.0f, 0.0f);
    const CoquorGunPoints& g = coquorGunPoints;
    const Vector3 high(kShotAccelHigh[d], 0.0f, 0.0f);
    const Vector3 low(kShotAccelLow[d], 0.0f, 0.0f);
    gGame->addEnemyShot(createBillboardShot(planePoint(g.trigunCentre), shotVelocity, high, plasmaRayShot, kShotTexture));
    gGame->addEnemyShot(createBillboardShot(planePoint(g.trigunUpper), shotVelocity, low, plasmaRayShot, kShotTexture));
    gGame->addEnemyShot(createBillboardShot(planePoint(g.trigunLower), shotVelocity, low, plasmaRayShot, kShotTexture));
}

// Rows go from the middle outwards in pairs: 3 gives the centre shot and the inner pair, 5 the
// whole fan, and more than 5 is cut off. In the reversed pose the hull lies on its side and local
// x runs downwards, which is why the gun at x = -2 fires upwards.
void CoquorBoss::rearVolley(int rows)
{
    struct Row {
        Vector3 local;
        Vector3 velocity;
    };
    static const Row kRows[5] = {
        {{0.0f, 0.0f, 13.0f}, {-1.0f, 0.0f, 0.0f}},    {{-2.0f, 0.0f, 11.0f}, {-0.85f, 0.25f, 0.0f}},
        {{2.0f, 0.0f, 11.0f}, {-0.85f, -0.25f, 0.0f}}, {{-4.0f, 0.0f, 9.0f}, {-0.6f, 0.4f, 0.0f}},
        {{4.0f, 0.0f, 9.0f}, {-0.6f, -0.4f, 0.0f}},
    };
    const Vector3 acceleration(-kShotAccelLow[tableIndex()], 0.0f, 0.0f);
    for (int i = 0; i < rows && i < 5; ++i)
        gGame->addEnemyShot(
            createBillboardShot(planePoint(kRows[i].local), kRows[i].velocity, acceleration, plasmaRayShot, kShotTexture));
}

void CoquorBoss::plasmaPair()
{
    const Vector3 acceleration(kShotAccelHigh[tableIndex()], 0.0f, 0.0f);
    const Vector3 shotVelocity(1.0f, 0.0f, 0.0f);
    for (const Vector3* local : {&coquorGunPoints.plasmaUpper, &coquorGunPoints.plasmaLower})
        gGame->addEnemyShot(new ResizableShot(planePoint(*local), shotVelocity, acceleration, plasmaRayShot, kShotTexture));
}

void CoquorBoss::beam(const Vector3& local, const Vector3& beamVelocity)
{
    gGame->addHostileActor(CoquorBeam::create(bodyPoint(local), beamVelocity, bigShot, kBeamTexture));
}

void CoquorBoss::fieldMine()
{
    // Separate statements fix the order of the draws; as arguments of one call their order would
    // be open. For draws of 0 or more, x is 40 to 59, y is -15 to 20 and the fuse 40 to 59 steps.
    // A mine with a fuse of 40 travels about 39.5 units to the left before it bursts.
    const int ry = Random::next();
    const int rx = Random::next();
    const int rc = Random::next();
    const Vector3 at(static_cast<float>(40 + rx % 20), static_cast<float>(ry % 36 - 15), 0.0f);
    gGame->addHostileActor(
        BossMine::create(at, Vector3(-0.5f, 0.0f, 0.0f), Vector3(-0.025f, 0.0f, 0.0f), 40 + rc % 20));
}

void CoquorBoss::droppedMine()
{
    const int ra = Random::next();
    const int rb = Random::next();
    const float a = 0.1f + 0.002f * static_cast<float>(ra % 100);
    const float b = 0.02f + 0.001f * static_cast<float>(rb % 30);
    // Away from the way the boss moves, so the mine does not sit in its path.
    const bool sinking = velocity.y < 0.0f;
    const Vector3 at = planePoint(Vector3(-5.0f, sinking ? 5.0f : -5.0f, 0.0f));
    const Vector3 mineVelocity(0.0f, sinking ? a : -a, 0.0f);
    gGame->addHostileActor(BossMine::create(at, mineVelocity, Vector3(-b, 0.0f, 0.0f), 40));
}

void CoquorBoss::heavyMine()
{
    const int ra = Random::next();
    const int rb = Random::next();
    const float a = 0.2f + 0.002f * static_cast<float>(ra % 200);
    const float b = 0.05f + 0.001f * static_cast<float>(rb % 30);
    gGame->addHostileActor(BossMine::create(planePoint(Vector3(-5.0f, -5.0f, 0.0f)), Vector3(0.0f, -a, 0.0f),
                                            Vector3(-b, 0.0f, 0.0f), 40));
}

void CoquorBoss::escortWave(char wave)
{
    struct Escort {
        const char* name;
        float y;
    };
    static const Escort kA[] = {{kEscortAcc, 13.0f}, {kEscortNormal, 20.0f}, {kEscortAcc, -5.0f}, {kEscortNormal, -12.0f}};
    static const Escort kB[] = {{kEscortAcc, 20.0f}, {kEscortNormal, 15.0f}, {kEscortSlow, 10.0f}};
    static const Escort kC[] = {{kEscortSlow, -5.0f}, {kEscortNormal, -10.0f}, {kEscortAcc, -15.0f}};
    static const Escort kD[] = {{kEscortNormal, 20.0f}, {kEscortNormal, -12.0f}};
    // Wave D is the default, so an unknown letter gives D. Each end pointer repeats the length of
    // its table and has to change with it.
    const Escort* first = kD;
    const Escort* last = kD + 2;
    switch (wave) {
    case 'A': first = kA; last = kA + 4; break;
    case 'B': first = kB; last = kB + 3; break;
    case 'C': first = kC; last = kC + 3; break;
    default: break;
    }
    for (const Escort* e = first; e != last; ++e)
        gGame->spawnEnemy(Vector3(0.0f, e->y, 0.0f), e->name, false);
}

void CoquorBoss::deathExplosion(int size, float z)
{
    const int ry = Random::next();
    const int rx = Random::next();
    const Vector3 at(body.position.x - 15.0f + static_cast<float>(rx % 30),
                     body.position.y - 10.0f + static_cast<float>(ry % 20), z);
    gGame->spawnExplosion(at, size, true);
}

// ---------------------------------------------------------------------------------------------
// Parts

void CoquorBoss::attach(Node& part)
{
    // A switched-off part may still be a child while its last particles fade: never list it twice.
    if (std::find(body.children.begin(), body.children.end(), &part) == body.children.end())
        body.addChild(&part);
}

void CoquorBoss::bringBack(ParticleSystem& part)
{
    part.emitting = 1;
    part.dead = 0;
    attach(part);
}

// Unlike the version for plain emitters, this one also puts the flare back to its uncharged
// settings, since charge may have changed them.
void CoquorBoss::bringBack(FlareParticleSystem& part)
{
    part.dead = 0;
    part.emitting = 1;
    flareReset(part);
    attach(part);
}

// attachIt is false where the glow was already attached by an earlier step of the script. A glow
// that was marked dead is revived here and gets a fresh size.
void CoquorBoss::lightGlow(Billboard& glow, const Vector3& at, float halfSize, bool attachIt)
{
    glow.dead = 0;
    if (gTextureManager)
        glow.texture0 = gTextureManager->getTexture(kGlowTexture);
    glow.position = glow.previousPosition = at;
    glow.bucket = RenderBucket::Additive;
    resize(glow, halfSize);
    if (attachIt)
        attach(glow);
}

void CoquorBoss::grow(Billboard& glow, float by)
{
    glow.halfWidth += by;
    glow.halfHeight += by;
}

void CoquorBoss::resize(Billboard& glow, float halfSize) { glow.halfWidth = glow.halfHeight = halfSize; }

// Speed, burst, fade step and spin equal what charge gives for c = 0, so charging starts without a
// jump.
void CoquorBoss::flareReset(FlareParticleSystem& flare)
{
    flare.speed = -0.5f;
    flare.burst = 1;
    flare.halfSize = 1.5f;
    flare.fadeStep = 9;
    flare.spread = 0.0f;
    flare.spinRange = 3.0f;
}

// Callers keep c below 100. At 99 the spin range is down to 1.02, the fade step is 28, the burst 5
// and the speed -1.49; past c = 150 the spin range would turn negative.
void CoquorBoss::charge(FlareParticleSystem& flare, int32_t c)
{
    const float cf = static_cast<float>(c);
    flare.spinRange = 3.0f - 0.02f * cf;
    flare.fadeStep = static_cast<uint32_t>(9.0f + 0.2f * cf);
    flare.burst = static_cast<uint32_t>(c / 20 + 1);
    flare.speed = -0.01f * cf - 0.5f;
}

// ---------------------------------------------------------------------------------------------
// The attack script: one state a step, c counted where each state says.

void CoquorBoss::runState()
{
    switch (state) {
    case 0: entry(); break;
    case 1: firstPass(); break;
    case 2: climbBack(); break;
    case 3: dashBack(); break;
    case 4: weave(false); break;
    case 5: exitRight(5.0f, true); break;
    case 6: mineField(kMinePeriod[tableIndex()]); break;
    case 7: bob(); break;
    case 8: swoop(); break;
    case 9: weave(true); break;
    case 10: forwardMainGun(); break;
    case 11: forwardBarrage(); break;
    case 12: exitRight(10.0f, false); break;
    case 13: mineField((3 - tableIndex()) * 3); break;
    case 14: loopOver(); break;
    case 15: backwardStrafe(); break;
    case 16: backwardMainGun(); break;
    case 17: hub(); break;
    case 18: backwardBarrage(); break;
    case 19: sideGuns(); break;
    case 20: minesAndTrigun(); break;
    case 21: rearFan(); break;
    case 22: death(); break;
    default: break;
    }
}

// ---------------------------------------------------------------------------------------------
// Opening run

void CoquorBoss::entry()
{
    flyForward();
    ++stepCounter;
    if (stepCounter == 40)
        attach(boosterFlame);
    // The boss starts sinking at 1 a step and loses 0.02 of that each step, so it levels off after
    // about 50 steps, having dropped from y = 30 to about 4.5.
    if (velocity.y < 0.0f) {
        velocity.y += 0.02f;
    } else {
        state = 1;
        velocity.y = 0.0f;
        stepCounter = 0;
    }
}

void CoquorBoss::firstPass()
{
    flyForward();
    const int32_t c = ++stepCounter;
    if (c < 50) {
        if (c == 1) {
            leftEngineFlame.emitting = 0;
            rightEngineFlame.emitting = 0;
        }
        velocity.y = 0.0f;
        // Each step covers a twentieth of the way left to x = 40. The scroll speed gains a tenth
        // of each such step, so over the run it rises by a tenth of the distance flown.
        velocity.x = (40.0f - body.position.x) * 0.05f;
        scrollSpeed += velocity.x * 0.1f;
        gGame->setScrollSpeed(0, scrollSpeed);
    } else if (c < 60) {
        if (c == 50) {
            bringBack(leftEngineFlame);
            bringBack(rightEngineFlame);
            boosterFlame.emitting = 0;
        }
        velocity.x -= 0.05f;
    } else if (body.position.x > -50.0f) {
        if (every(c, kVolleyPeriod[tableIndex()])) {
            fireTrigun(0);
            escortWave('A');
        }
    } else if (body.position.x < -60.0f) {
        // Past x = -60 the boss is set down again at -50, lower and heading right. Between -50 and
        // -60 it only coasts, with no volleys and no escorts.
        state = 2;
        stepCounter = 0;
        velocity.x = 0.5f;
        body.position.x = -50.0f;
        body.position.y = -15.0f;
    }
}

void CoquorBoss::climbBack()
{
    flyForward();
    const int32_t c = ++stepCounter;
    if (body.position.x < 20.0f) {
        velocity.x += 0.01f;
        // The vertical speed is 2 percent of the height still missing, 0.7 at the start from y =
        // -15, so the climb flattens out towards 20.
        velocity.y = (20.0f - body.position.y) * 0.02f;
        if (every(c, kVolleyPeriod[tableIndex()]))
            fireTrigun(1);
        return;
    }
    velocity.x = settle(velocity.x, 0.05f);
    velocity.y = settle(velocity.y, 0.01f);
    if (velocity.x == 0.0f && velocity.y == 0.0f) {
        state = 3;
        stepCounter = 0;
        leftEngineFlame.emitting = 0;
        rightEngineFlame.emitting = 0;
    }
}

void CoquorBoss::dashBack()
{
    flyForward();
    const int32_t c = ++stepCounter;
    // Twenty steps reach a speed of -2, nineteen more ease it to -1.05, and with the booster lit
    // it then brakes to 0 in about eleven. The clamp at 0 lets the last branch end the state.
    if (c < 21) {
        velocity.x -= 0.1f;
    } else if (c < 40) {
        if (c == 21) {
            bringBack(leftEngineFlame);
            bringBack(rightEngineFlame);
        }
        if (velocity.x < 0.0f)
            velocity.x += 0.05f;
    } else if (velocity.x < 0.0f) {
        if (c == 40)
            bringBack(boosterFlame);
        velocity.x += 0.1f;
        if (velocity.x > 0.0f)
            velocity.x = 0.0f;
    } else {
        boosterFlame.emitting = 0;
        state = 4;
        stepCounter = 0;
    }
}

void CoquorBoss::weave(bool plasma)
{
    flyForward();
    const int32_t period = kVolleyPeriod[tableIndex()];
    const int32_t c = ++stepCounter;
    if (c < 50 && every(c, period))
        escortWave('B');
    if (c > 70 && c < 120 && every(c, period))
        escortWave('C');
    // One weave is 19 steps down to about -0.475, a hold, 39 steps up to about 0.5, another hold,
    // then back to 0 by about step 140. Two weaves end the state. On the way to state 5
    // phaseCounter is left at 2, and approach clears it later.
    if (c < 20) {
        velocity.y -= 0.025f;
    } else if (c >= 51 && c < 90) {
        velocity.y += 0.025f;
    } else if (c >= 119) {
        velocity.y -= 0.025f;
        if (velocity.y < 0.0f) {
            velocity.y = 0.0f;
            stepCounter = 0;
            if (++phaseCounter == 2) {
                if (plasma) {
                    state = 10;
                    phaseCounter = 0;
                } else {
                    state = 5;
                    leftEngineFlame.emitting = 0;
                    rightEngineFlame.emitting = 0;
                    bringBack(boosterFlame);
                }
            }
        }
    }
    // Reads the counter again rather than c: when a weave has just ended it is 0, which counts as
    // a multiple, so a volley marks the end of each weave.
    if (every(stepCounter, period)) {
        fireTrigun(0);
        if (plasma)
            plasmaPair();
    }
}

void CoquorBoss::exitRight(float scrollTarget, bool engines)
{
    flyForward();
    const int32_t c = ++stepCounter;
    velocity.x += std::min(0.01f * static_cast<float>(c), 0.5f);
    if (c == 40)
        gGame->setScrollSpeed(200, scrollTarget);
    // stepCounter keeps its 100, so the mine field that follows runs for about 200 steps although
    // it tests against 300.
    if (c == 100) {
        body.position = Vector3(60.0f, 0.0f, 0.0f);
        state = engines ? 6 : 13;
        if (engines) {
            bringBack(leftEngineFlame);
            bringBack(rightEngineFlame);
        }
        boosterFlame.emitting = 0;
    }
}

void CoquorBoss::mineField(int period)
{
    // No flight mode is called, so the boss waits at x = 60 whatever velocity it left with;
    // clearing that velocity on the way out lets approach start from rest.
    const int32_t c = ++stepCounter;
    if (every(c, period)) {
        fieldMine();
    } else if (c > 300) {
        // Reached only on a step that lays no mine: with a period of 7, step 301 still lays one
        // and step 302 moves on.
        state = state == 6 ? 7 : 14;
        velocity = Vector3();
        stepCounter = 0;
    }
}

// Brings the boss in from x = 60 while stepCounter is 0, returning true for those steps so that
// the caller does nothing else. It speeds up until x = 45, brakes to rest near x = 31 and then
// sets stepCounter to 1, which hands over to the caller's own script from the next step on.
bool CoquorBoss::approach()
{
    if (stepCounter != 0)
        return false;
    if (body.position.x > 45.0f) {
        velocity.x -= 0.1f;
    } else {
        if (velocity.x < 0.0f)
            velocity.x += 0.1f;
        if (velocity.x >= 0.0f) {
            velocity.x = 0.0f;
            stepCounter = 1;
            phaseCounter = 0;
        }
    }
    return true;
}

void CoquorBoss::bob()
{
    flyForward();
    if (approach())
        return;
    // Rates and turning points of the six half-swings.
    static const float kRate[6] = {0.02f, -0.02f, -0.02f, 0.02f, 0.02f, -0.02f};
    static const float kTurn[6] = {0.6f, 0.0f, -0.7f, 0.0f, 0.7f, 0.0f};
    const int p = phaseCounter;
    if (p >= 0 && p < 6) {
        // The sign of the rate tells from which side the turning point is met. Setting the speed
        // to the table value removes the overshoot, so the swings through 0, 0.6, 0, -0.7, 0, 0.7
        // and 0 join exactly.
        velocity.y += kRate[p];
        const bool reached = kRate[p] > 0.0f ? velocity.y >= kTurn[p] : velocity.y <= kTurn[p];
        if (reached) {
            velocity.y = kTurn[p];
            if (p == 5) {
                state = 8;
                stepCounter = 0;
                phaseCounter = 0;
            } else {
                phaseCounter = p + 1;
            }
        }
    }
    ++stepCounter;
    if (every(stepCounter, 10) && phaseCounter != 4)
        droppedMine();
}

void CoquorBoss::swoop()
{
    flyForward();
    if (phaseCounter == 0) {
        // About forty steps up to -1.2 and forty back to 0 make a dash to the left that sinks
        // slightly. It counts on bob having left the boss at rest.
        velocity.x -= 0.03f;
        velocity.y -= 0.004f;
        if (velocity.x <= -1.2f) {
            phaseCounter = 1;
            velocity.x = -1.2f;
        }
    } else if (phaseCounter == 1) {
        velocity.x += 0.03f;
        velocity.y += 0.004f;
        if (velocity.x >= 0.0f) {
            state = 9;
            velocity = Vector3();
            stepCounter = 0;
            phaseCounter = 0;
        }
    }
    ++stepCounter;
    if (every(stepCounter, 10))
        heavyMine();
}

// ---------------------------------------------------------------------------------------------
// Guns and the way to the loop

void CoquorBoss::forwardMainGun()
{
    const int d = tableIndex();
    if (stepCounter == 0) {
        flareReset(mainGunFlare);
        attach(mainGunFlare);
        lightGlow(mainGunGlow, coquorGunPoints.mainGunMuzzle, 2.0f, true);
    }
    // Higher difficulty charges faster by counting in strides of 1, 2 or 3. All three divide 120,
    // so the test for exactly 120 below is met; a stride that skipped it would fire no beam.
    stepCounter += d + 1;
    const int32_t c = stepCounter;
    if (c < 100) {
        charge(mainGunFlare, c);
        grow(mainGunGlow, 0.07f);
    }
    if (c == 120) {
        mainGunFlare.emitting = 0;
        resize(mainGunGlow, glowSize());
        beam(coquorGunPoints.mainGunMuzzle, kForwardBeam);
        beamSound();
    }
    if (c >= 150) {
        state = 11;
        stepCounter = 0;
        phaseCounter = 0;
        mainGunFlare.dead = 0;
        mainGunFlare.emitting = 1;
        mainGunGlow.dead = 0;
    }
}

void CoquorBoss::forwardBarrage()
{
    flyForward();
    const float d = static_cast<float>(tableIndex());
    if (stepCounter == 0 && phaseCounter == 0) {
        flareReset(mainGunFlare);
        attach(mainGunFlare);
        lightGlow(mainGunGlow, coquorGunPoints.mainGunMuzzle, glowSize(), false);
    }
    if (stepCounter < 100 && phaseCounter == 0)
        charge(mainGunFlare, stepCounter);
    // The glow swells between beams and each beam puts it back: at difficulty 0 it goes from 3 to
    // 8.5 over 50 steps.
    grow(mainGunGlow, (1.0f + 0.5f * d) * 0.11f);
    const int32_t c = ++stepCounter;
    if (every(c, (5 - tableIndex()) * 10)) {
        beam(coquorGunPoints.mainGunMuzzle, kForwardBeam);
        beamSound();
        resize(mainGunGlow, glowSize());
    }
    if (c < 40) {
        velocity.y -= 0.01f;
    } else if (c >= 69 && c < 150) {
        velocity.y += 0.01f;
    } else if (c >= 171) {
        velocity.y -= 0.01f;
        if (velocity.y <= 0.0f) {
            velocity.y = 0.0f;
            bringBack(boosterFlame);
            mainGunFlare.emitting = 0;
            mainGunGlow.dead = 1;
            state = 12;
            stepCounter = 0;
            phaseCounter = 0;
        }
    }
}

void CoquorBoss::loopOver()
{
    flyLoop();
    if (approach())
        return;
    if (stepCounter >= 1 && stepCounter < 180) {
        // Three degrees a step: from 1 the counter needs 60 steps to pass 180 and is then held
        // there, so the boss keeps the reversed pose while it flies on to x = -40.
        stepCounter += 3;
        velocity.x -= 0.05f;
        velocity.y += 0.02f;
    }
    if (stepCounter >= 180) {
        stepCounter = 180;
        if (body.position.x <= -40.0f) {
            body.position = Vector3(-60.0f, 0.0f, 0.0f);
            state = 15;
            stepCounter = 0;
            leftEngineFlame.emitting = 0;
            rightEngineFlame.emitting = 0;
            attach(leftGunExhaust);
            attach(rightGunExhaust);
            velocity = Vector3();
        }
    }
}

void CoquorBoss::backwardStrafe()
{
    flyReverse();
    if (stepCounter < 20)
        velocity.x += 0.02f;
    ++stepCounter;
    // Twenty steps of gain give a speed of 0.4, so the way from x = -60 to 20 takes about 200
    // steps; the boss then brakes to rest in about 14.
    if (body.position.x >= 20.0f) {
        velocity.x -= 0.03f;
        if (velocity.x <= 0.0f) {
            state = 16;
            velocity = Vector3();
            stepCounter = 0;
        }
    }
    if (every(stepCounter, kVolleyPeriod[tableIndex()])) {
        rearVolley(5);
        escortWave('D');
    }
}

void CoquorBoss::backwardMainGun()
{
    const int d = tableIndex();
    if (stepCounter == 0) {
        bringBack(mainGunFlare);
        lightGlow(mainGunGlow, coquorGunPoints.mainGunMuzzle, 2.0f, true);
    }
    // The strides here are 2, 3 or 4, which also divide 120.
    stepCounter += d + 2;
    const int32_t c = stepCounter;
    if (c < 100) {
        charge(mainGunFlare, c);
        grow(mainGunGlow, 0.07f);
    }
    if (c == 120) {
        mainGunFlare.emitting = 0;
        resize(mainGunGlow, glowSize());
        beamSound();
        beam(coquorGunPoints.mainGunMuzzle, kBackwardBeam);
    }
    if (c >= 150) {
        state = 18;
        // The boss joins hoverCycle in the middle, as if it had already sunk and were about to
        // rise. With the counter at 49, backwardBarrage passes over its own set-up for step 0, so
        // the flare and the glow are prepared here.
        stepCounter = 49;
        phaseCounter = 0;
        velocity.y = -0.32f;
        bringBack(mainGunFlare);
        lightGlow(mainGunGlow, coquorGunPoints.mainGunMuzzle, glowSize(), false);
    }
}

// ---------------------------------------------------------------------------------------------
// The loop

void CoquorBoss::hub()
{
    const int32_t c = ++stepCounter;
    // The blend acts on the position already moved, so the gap shrinks to 0.9, 0.72 and 0.504 of
    // its first size and ever faster after that. At c = 10 the old position has weight 0, so an
    // attack entered from here starts exactly on the hub point.
    const float stay = static_cast<float>(10 - c) / 10.0f;
    const float go = static_cast<float>(c) / 10.0f;
    body.position = body.position * stay + kHubPoint * go;
    if (c >= 10) {
        // The one place where the death starts, so hit points lost during an attack take effect
        // when that attack is over.
        if (hitPoints > 0) {
            state = nextState;
        } else {
            phaseCounter = 2;
            state = 22;
        }
        stepCounter = 0;
    }
}

// Back to the hub, which then goes on to one of two states drawn at random.
void CoquorBoss::toHub(int firstChoice)
{
    // With 20 the next attack is minesAndTrigun or rearFan, with 18 it is backwardBarrage or
    // sideGuns, so beam attacks and volley attacks take turns.
    state = 17;
    const int r = Random::next();
    nextState = firstChoice + r % 2;
    stepCounter = 0;
    phaseCounter = 0;
}

// A full cycle is 39 steps down to about -0.39, 81 up to about 0.42, then back to 0 near step 172.
// Callers have to count stepCounter up first. It returns true at the end of the second cycle;
// after the first, the counter restarts at 0 with phaseCounter at 1.
bool CoquorBoss::hoverCycle()
{
    const int32_t c = stepCounter;
    if (c < 40) {
        velocity.y -= 0.01f;
    } else if (c >= 49 && c < 130) {
        velocity.y += 0.01f;
    } else if (c > 130) {
        velocity.y -= 0.01f;
        if (velocity.y <= 0.0f) {
            velocity.y = 0.0f;
            stepCounter = 0;
            return ++phaseCounter == 2;
        }
    }
    return false;
}

void CoquorBoss::backwardBarrage()
{
    flyReverseHover();
    const int d = tableIndex();
    if (stepCounter == 0 && phaseCounter == 0) {
        bringBack(mainGunFlare);
        lightGlow(mainGunGlow, coquorGunPoints.mainGunMuzzle, glowSize(), true);
    }
    if (stepCounter < 100 && phaseCounter == 0)
        charge(mainGunFlare, stepCounter);
    grow(mainGunGlow, (1.0f + 0.5f * static_cast<float>(d)) * 0.11f);
    const int32_t c = ++stepCounter;
    if (every(c, (5 - d) * 10)) {
        beam(coquorGunPoints.mainGunMuzzle, kBackwardBeam);
        beamSound();
        resize(mainGunGlow, glowSize());
    }
    if (hoverCycle()) {
        mainGunFlare.emitting = 0;
        mainGunGlow.dead = 1;
        toHub(20);
    }
}

void CoquorBoss::sideGuns()
{
    flyReverseHover();
    const int d = tableIndex();
    const float g = glowSize();
    if (stepCounter == 0 && phaseCounter == 0) {
        // The main gun rests and the exhausts stop, as they sit right beside the side guns that
        // now fire; the exhausts are lit again on the way out.
        mainGunFlare.emitting = 0;
        leftGunExhaust.emitting = 0;
        rightGunExhaust.emitting = 0;
        bringBack(leftGunFlare);
        bringBack(rightGunFlare);
        lightGlow(leftGunGlow, kLeftGlowPoint, g, true);
        lightGlow(rightGunGlow, kRightGlowPoint, g, true);
    }
    if (stepCounter < 100 && phaseCounter == 0) {
        charge(leftGunFlare, stepCounter);
        charge(rightGunFlare, stepCounter);
    }
    const int32_t c = ++stepCounter;
    const float by = (1.0f + 0.5f * static_cast<float>(d)) * 0.11f;
    grow(leftGunGlow, by);
    grow(rightGunGlow, by);
    // A pair of beams every 70, 55 or 40 steps, about 14 units apart in height because the hull
    // lies on its side.
    if (every(c, 70 - 15 * d)) {
        beamSound();
        beam(kRightGlowPoint, kBackwardBeam);
        beam(kLeftGlowPoint, kBackwardBeam);
        resize(leftGunGlow, g);
        resize(rightGunGlow, g);
    }
    if (hoverCycle()) {
        leftGunFlare.emitting = 0;
        rightGunFlare.emitting = 0;
        leftGunGlow.dead = 1;
        rightGunGlow.dead = 1;
        rightGunExhaust.emitting = 1;
        rightGunExhaust.dead = 0;
        leftGunExhaust.emitting = 1;
        leftGunExhaust.dead = 0;
        attach(rightGunExhaust);
        attach(leftGunExhaust);
        toHub(20);
    }
}

void CoquorBoss::minesAndTrigun()
{
    flyReverseHover();
    const int d = tableIndex();
    const int32_t c = ++stepCounter;
    if (every(c, 13 - 4 * d))
        droppedMine();
    if (every(c, kVolleyPeriod[d]))
        rearVolley(3);
    if (hoverCycle()) {
        toHub(18);
    }
}

void CoquorBoss::rearFan()
{
    flyReverseHover();
    const int32_t c = ++stepCounter;
    if (every(c, kVolleyPeriod[tableIndex()]))
        rearVolley(5);
    if (hoverCycle()) {
        toHub(18);
    }
}

// ---------------------------------------------------------------------------------------------
// Death

void CoquorBoss::death()
{
    flyReverseHover();
    Billboard* const glows[3] = {&mainGunGlow, &leftGunGlow, &rightGunGlow};
    FlareParticleSystem* const flares[3] = {&mainGunFlare, &leftGunFlare, &rightGunFlare};
    if (stepCounter == 0) {
        const float g = glowSize();
        bringBack(mainGunFlare);
        lightGlow(mainGunGlow, coquorGunPoints.mainGunMuzzle, g, true);
        bringBack(leftGunFlare);
        bringBack(rightGunFlare);
        lightGlow(leftGunGlow, kLeftGlowPoint, g, true);
        lightGlow(rightGunGlow, kRightGlowPoint, g, true);
    }
    const int32_t c = ++stepCounter;
    // The order of the tests matters, as steps 110 and 113 are cut out of the range up to 122. The
    // guns charge for 99 steps while the boss sinks, and ten steps of blasts follow. The glows
    // flash up at 110 and shrink to nothing at 113 as the shockwaves start; after 122 the last
    // blasts go off at depths 10 and 15.
    if (c < 100) {
        for (FlareParticleSystem* flare : flares)
            charge(*flare, c);
        for (Billboard* glow : glows)
            grow(*glow, 0.07f);
        velocity.y -= 0.003f;
    } else if (c <= 109) {
        for (FlareParticleSystem* flare : flares)
            flare->emitting = 0;
        deathExplosion(20, 0.0f);
        velocity.y -= 0.01f;
    } else if (c == 110) {
        for (Billboard* glow : glows)
            resize(*glow, 20.0f);
    } else if (c == 113) {
        // The offsets are added unturned.
        const Vector3 at = body.position;
        for (const Vector3& offset : {coquorGunPoints.mainGunMuzzle, coquorGunPoints.rightGunMuzzle, coquorGunPoints.leftGunMuzzle})
            gGame->addHostileActor(GunShockwave::create(at + offset, 3));
        for (Billboard* glow : glows)
            resize(*glow, 0.0f);
    } else if (c <= 122) {
        deathExplosion(25, 0.0f);
        deathExplosion(30, 0.0f);
        if (velocity.y < 0.0f)
            velocity.y = std::min(velocity.y + 0.007f, 0.0f);
    } else if (c <= 127) {
        deathExplosion(35, 10.0f);
        deathExplosion(35, 15.0f);
    } else if (!body.dead) {
        // Marking the body dead also closes this branch, so the stage is ended once even if update
        // runs again.
        gGame->endStage(0);
        body.dead = 1;
    }
}
