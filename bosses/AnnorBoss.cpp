/*
 * Runs the fight as a state machine. Each step derives progress from the shared life pool, runs
 * the current phase, then turns the ring and tints the scene. Phases 0 to 3 bring in the boss,
 * towers, core and sockets; 4 (wait) and 5 (attack) then alternate until an empty pool forces 6,
 * death. All phases share phaseCounter, so code that changes the phase must also leave the count
 * the next one starts from. Sockets, armour and core are enemies of their own that report back
 * through the global pool and swing flag.
 */
#include "bosses/AnnorBoss.h"

#include <cmath>

#include "bosses/AnnorArmour.h"
#include "bosses/AnnorBolt.h"
#include "bosses/AnnorCore.h"
#include "bosses/AnnorPlasma.h"
#include "bosses/AnnorSocket.h"
#include "bosses/AnnorTower.h"
#include "engine/Globals.h"
#include "engine/Random.h"
#include "media/AnimatedLight.h"
#include "media/ColorQuad.h"
#include "media/Material.h"
#include "media/Mesh.h"
#include "media/MeshManager.h"
#include "media/SoundManager.h"
#include "media/TextureManager.h"
#include "world/BillboardShot.h"
#include "world/GameState.h"

int32_t annorLifePool = AnnorBoss::kLife;
bool annorCoreOrbiting = false;
ShotDefinition annorTowerShot;
ShotDefinition annorSprayShot;
// chooseAttack walks this in order and wraps at 10, so the wrap must match the table's length.
const int annorAttackCycle[10] = {0, 1, 0, 0, 1, 2, 0, 2, 2, 1};

namespace {
constexpr float kPi = 3.1415927f;
constexpr float kTwoPi = 6.2831853f;
const float kSpraySpeed[3] = {0.8f, 1.0f, 1.2f};
const char* const kBigExplosion = "sounds/bigexplosion1.wav";

// Makes the previous state equal to the current one, so interpolation does not start from a stale
// place.
void settle(Node& node) {
    node.updateTransform();
    node.storePrevious();
}

void playSound(const char* name) {
    if (gSoundManager)
        gSoundManager->playSound(name);
}

// The mesh comes first because it names the texture to fetch.
void fetchMesh(const char* name) {
    if (!gMeshManager)
        return;
    Mesh* mesh = gMeshManager->getMesh(name);
    if (gTextureManager)
        gTextureManager->getTexture(mesh->textureName);
}
}  // namespace

AnnorBoss::AnnorBoss(int difficulty_) : Enemy(10), difficulty(difficulty_) {
    // The pool and the flag are globals that outlive a boss; without this reset a new fight would
    // start with the old, drained pool.
    annorLifePool = kLife;
    annorCoreOrbiting = false;
    mainNode.position = Vector3(80.0f, 0.0f, 0.0f);
    if (gTextureManager) {
        upperBeam.texture0 = gTextureManager->getTexture("eclair.tga");
        lowerBeam.texture0 = upperBeam.texture0;
    }
    upperBeam.position = Vector3(-2.5f, 8.0f, -1.0f);
    lowerBeam.position = Vector3(-2.5f, -8.0f, -1.0f);
    annorTowerShot = gGame->getShotDefinition("shoots/toror.shoot");
    annorSprayShot = gGame->getShotDefinition("shoots/hasard_final.shoot");
    for (int i = 0; i < 6; ++i) {
        MeshNode& segment = segments[i];
        segment.setMesh("annor.lml");
        // The segments stand 60 degrees apart, all shifted back by 0.25 radians.
        segment.rotation.rotateY(static_cast<float>(i) * kPi / 3.0f - 0.25f);
        mainNode.addChild(&segment);
    }
    if (segments[0].material)
        segments[0].material->setAmbient(Vector3(0.8f, 0.8f, 0.8f));
    phase = 0;
    upperSocket = new AnnorSocket(difficulty);
    lowerSocket = new AnnorSocket(difficulty);
    armour = new AnnorArmour(difficulty);
    upperSocket->node.position = Vector3(0.0f, 20.0f, 0.0f);
    lowerSocket->node.position = Vector3(0.0f, -20.0f, 0.0f);
    lowerSocket->node.rotation.rotateZ(kPi);
    mainNode.addChild(&upperSocket->node);
    mainNode.addChild(&lowerSocket->node);
    mainNode.addChild(&armour->node);
    mainNode.addChild(&upperBeam);
    mainNode.addChild(&lowerBeam);
    cycleIndex = 0;
    mainNode.parent = nullptr;
    // Runs after the last addChild, so the loop below reaches all the parts.
    settle(mainNode);
    for (Node* child : mainNode.children)
        settle(*child);
    gGame->addAttachedEnemy(upperSocket);
    gGame->addAttachedEnemy(lowerSocket);
    gGame->addAttachedEnemy(armour);
}

AnnorBoss::~AnnorBoss() = default;

void AnnorBoss::preload() {
    for (const char* name : {"annor.lml", "soclor.lml", "blindor.lml", "touror.lml"})
        fetchMesh(name);
    gGame->getShotDefinition("shoots/toror.shoot");
    gGame->getShotDefinition("shoots/hasard_final.shoot");
    if (gTextureManager)
        for (const char* name : {"eclair.tga", "tir10.tga", "plasma_blue.tga"})
            gTextureManager->getTexture(name);
}

void AnnorBoss::update() {
    // A pool of 2,000,000 gives 0.8. The pool can go below 0, so anything under 1 is pinned to
    // exactly 1.
    progress = annorLifePool < 1 ? 1.0f : 1.0f - static_cast<float>(annorLifePool) * 1.0e-7f;
    const float p = progress;

    // Only fadeStep and speed differ from what AnnorCore sets itself (18 and 0.65): the glow gets
    // livelier near the end.
    if (p > 0.85f && core) {
        ParticleSystem& glow = core->glow;
        glow.fadeStep = 14;
        glow.burst = 1;
        glow.spinRange = 1.4f;
        glow.spread = 0.15f;
        glow.halfSize = 4.7f;
        glow.speed = 0.85f;
        glow.period = 1;
    }

    // The phase test lets death start only once. It can interrupt any other phase, and the switch
    // below already runs the first death step.
    if (phase != 6 && annorLifePool < 1)
        startDeath();

    if (annorCoreOrbiting && phase != 6) {
        swingAngle += 0.06f;
        if (swingAngle > kTwoPi)
            swingAngle -= kTwoPi;
        // The swing starts near cosine 1, so x continues from the 24 where the arrival stopped,
        // then runs between 24 and -24.
        mainNode.position.x = 24.0f * std::cos(swingAngle);
        if (core)
            core->glow.position.y = 7.0f * std::sin(swingAngle);
    }

    switch (phase) {
    case 0: updateArrival(); break;
    case 1: spawnTowers(); break;
    case 2: spawnCore(); break;
    case 3: openSockets(); break;
    case 4: waitNextAttack(); break;
    case 5: chooseAttack(); break;
    default: updateDeath(); break;
    }

    if (phase != 0) {
        // Blends from 0.005 radians a step at full life to 0.15 at none; p = 0.5 gives 0.0775.
        // Death begins with p = 1, so its slowdown to zero over 150 steps starts from the same
        // speed.
        float turn = 0.15f * p + 0.005f * (1.0f - p);
        if (phase == 6)
            turn = phaseCounter < 150 ? 0.15f * (1.0f - static_cast<float>(phaseCounter) / 150.0f) : 0.0f;
        for (MeshNode& segment : segments)
            segment.rotation.rotateY(turn);
    }

    colourScene();

    if (p <= 0.2f) {
        gPlayfieldTop = 40.0f;
        gPlayfieldBottom = 40.0f;
    } else {
        gPlayfieldTop = 10.0f;
        gPlayfieldBottom = -10.0f;
    }
}

void AnnorBoss::colourScene() {
    pulseAngle += 0.4f;
    if (pulseAngle > kTwoPi)
        pulseAngle -= kTwoPi;
    const float p = progress;
    const float q = 0.1f * p * std::sin(pulseAngle);
    AnimatedLight& light = *gGame->stageLight;
    light.ambient[0] = 0.35f + 0.3f * p + q;
    light.ambient[1] = 0.35f - 0.25f * p;
    light.ambient[2] = 0.35f - 0.25f * p;
    light.diffuse[0] = 0.6f + 0.3f * p + q;
    light.diffuse[1] = 0.6f - 0.25f * p;
    light.diffuse[2] = 0.6f - 0.25f * p;
    ColorQuad& back = *gGame->backQuad;
    back.colour[1] = 1.0f - p;
    back.colour[2] = 1.0f - p;
}

void AnnorBoss::showGlow(Sprite& glow) {
    if (gTextureManager)
        glow.texture0 = gTextureManager->getTexture("plasma.tga");
    glow.setFrameCount(0);
    glow.halfSize = 4.0f;
    glow.position = Vector3(20.0f, 0.0f, 20.0f);
    glow.parent = nullptr;
    glow.dead = 0;
    settle(glow);
    // The list gets the address of a member of the boss, so the boss must live as long as the
    // entry does.
    gGame->roots.push_back(&glow);
}

void AnnorBoss::startDeath() {
    phase = 6;
    phaseCounter = 0;
    showGlow(deathGlows[0]);
    gGame->killed += 2;
    gGame->endStage(125);
}

void AnnorBoss::updateArrival() {
    // From 80 to 24 at 0.5 a step takes 112 steps.
    mainNode.position.x -= 0.5f;
    if (mainNode.position.x <= 24.0f) {
        nextTowerX = 8.0f;
        phaseCounter = 0;
        phase = 1;
    }
}

void AnnorBoss::spawnTower() {
    const Vector3 at(nextTowerX, nextTowerTop ? 28.0f : -28.0f, 0.0f);
    gGame->addEnemy(new AnnorTower(difficulty, at));
    nextTowerTop = !nextTowerTop;
    // The columns are 8, 1, -6, -13, -20 and -27, then 8 again. Six is even and the sides
    // alternate, so each column keeps its side: 8 is always at the bottom.
    nextTowerX -= 7.0f;
    if (nextTowerX < -30.0f)
        nextTowerX = 8.0f;
}

void AnnorBoss::spawnTowers() {
    // Towers stop once more than a fifth of the pool is gone; until then one comes every 50 steps.
    if (progress > 0.2f) {
        phaseCounter = 0;
        phase = 2;
        return;
    }
    phaseCounter = (phaseCounter + 1) % 50;
    if (phaseCounter == 0)
        spawnTower();
}

void AnnorBoss::spawnCore() {
    ++phaseCounter;
    // Explosions cover the first 39 steps, two and one in turn, and the core appears on the 40th.
    if (phaseCounter >= 40 && !core) {
        core = new AnnorCore(difficulty);
        // The core is added as an enemy and not as a child of mainNode, so it needs world
        // coordinates.
        core->glow.position = mainNode.worldPosition - Vector3(3.0f, 0.0f, 0.0f);
        core->glow.previousPosition = core->glow.position;
        gGame->addEnemy(core);
        if (armour) {
            // The pointer is dropped along with the node, so updateDeath will not touch the old
            // armour.
            armour->node.dead = 1;
            armour = nullptr;
        }
        phaseCounter = 0;
        phase = 3;
        return;
    }
    const int count = phaseCounter % 2 + 1;
    for (int i = 0; i < count; ++i) {
        const float ux = Random::unit();
        const float uy = Random::unit();
        gGame->spawnExplosion(mainNode.worldPosition + Vector3(20.0f * ux - 15.0f, 20.0f * uy - 10.0f, 15.0f), 15,
                              true);
    }
}

void AnnorBoss::openSockets() {
    ++phaseCounter;
    // Steps 21 to 70 move each socket outwards by 50 times 0.15, which is 7.5 units; step 71 ends
    // the phase.
    if (phaseCounter > 70) {
        cycleIndex = 0;
        phaseCounter = 40;
        phase = 4;
    } else if (phaseCounter > 20) {
        upperSocket->node.position.y += 0.15f;
        lowerSocket->node.position.y -= 0.15f;
    }
}

void AnnorBoss::waitNextAttack() {
    // Releases are checked only between attacks, so one that falls due during an attack waits for
    // its end. The flags make each happen once.
    if (progress > 0.65f && !lowerReleased) {
        lowerSocket->drop = true;
        lowerReleased = true;
    }
    if (progress > 0.85f && !upperReleased) {
        upperSocket->blowOff = true;
        upperReleased = true;
    }
    --phaseCounter;
    if (phaseCounter <= 0) {
        // -1 tells chooseAttack to take the next table entry; after that the same attack runs each
        // step until it sets phase 4.
        currentAttack = -1;
        phaseCounter = 0;
        phase = 5;
    }
}

void AnnorBoss::chooseAttack() {
    if (currentAttack == -1) {
        currentAttack = annorAttackCycle[cycleIndex];
        cycleIndex = (cycleIndex + 1) % 10;
    }
    switch (currentAttack) {
    case 0: attackPlasma(); break;
    case 1: attackSpray(); break;
    default: attackBlueBolts(); break;
    }
}

void AnnorBoss::launch(AnnorBolt* shot) {
    // core is used unchecked: attacks come only after spawnCore has set it, and only updateDeath
    // clears it.
    const Vector3 at = core->glow.worldPosition;
    shot->trail.position = at;
    shot->trail.previousPosition = at;
    // Taking it in runs its first flight step; the tail still starts at the core.
    gGame->addHostileActor(shot);
    shot->resetTrail(at);
}

void AnnorBoss::attackPlasma() {
    const float p = progress;
    // Each beam stays off once progress reaches the point where its socket is released.
    upperBeam.visible = p < 0.85f;
    lowerBeam.visible = p < 0.65f;
    ++phaseCounter;
    const int length = p > 0.85f ? 70 : p > 0.65f ? 60 : p > 0.5f ? 50 : p > 0.35f ? 40 : 30;
    // The first ball leaves at step 30, then one every 10 steps. This stands before the length
    // test, so the last step fires too: a length of 50 gives three balls, 70 gives five.
    if (phaseCounter > 20 && phaseCounter % 10 == 0)
        launch(new AnnorPlasma(difficulty));
    if (phaseCounter >= length) {
        upperBeam.visible = false;
        lowerBeam.visible = false;
        phase = 4;
        phaseCounter = 20;
    }
}

void AnnorBoss::attackSpray() {
    ++phaseCounter;
    if (phaseCounter >= 80) {
        phase = 4;
        phaseCounter = 40;
    }
    // Spreads the shots around straight left, one a step, including the step that ends the attack.
    const float a = 2.0f * Random::unit() - 1.0f;
    const float speed = 1.3f * kSpraySpeed[difficulty];
    const Vector3 velocity(-std::cos(a) * speed, -std::sin(a) * speed, 0.0f);
    Vector3 at = core->glow.worldPosition;
    at.z = 0.0f;
    gGame->addEnemyShot(new BillboardShot(at, velocity, Vector3(0.0f, 0.0f, 0.0f), annorSprayShot, "tir10.tga"));
}

void AnnorBoss::attackBlueBolts() {
    const float p = progress;
    ++phaseCounter;
    const int window = p > 0.85f ? 50 : p > 0.65f ? 40 : 30;
    const int c = phaseCounter;
    // Fires in two bursts with a pause between them. A window of 30 gives steps 10, 20, 30 and
    // 120, 130, 140, so six bolts; a window of 50 gives ten.
    if (c % 10 == 0 && (c <= window || c >= 150 - window))
        launch(new AnnorBolt(difficulty));
    if (c >= 140) {
        phase = 4;
        phaseCounter = 80;
    }
}

void AnnorBoss::updateDeath() {
    const int c = phaseCounter;
    if (c <= 65) {
        // The first glow grows from 4 to 169 by step 65. Growth of the second before it is shown
        // does not count, because showGlow sets its size back to 4.
        deathGlows[0].halfSize += 2.5f;
        deathGlows[1].halfSize += 5.5f;
        if (c == 35)
            playSound(kBigExplosion);
        if (c == 65) {
            // Parts the boss never let go stay in the game's list, unseen: they must not stop shots.
            if (!upperReleased)
                upperSocket->node.collidable = 0;
            if (!lowerReleased)
                lowerSocket->node.collidable = 0;
            if (armour)
                armour->node.collidable = 0;
            // Clearing only detaches the parts. The death glows are roots of their own, so they
            // carry on.
            mainNode.children.clear();
            if (core) {
                core->glow.dead = 1;
                core = nullptr;
            }
        }
    } else {
        for (Sprite& glow : deathGlows) {
            glow.halfSize -= 4.0f;
            if (glow.halfSize <= 0.0f) {
                glow.halfSize = 0.0f;
                glow.dead = 1;
            }
        }
        if (c >= 75) {
            const float ux = Random::unit();
            const float uy = Random::unit();
            const float uz = Random::unit();
            const float us = Random::unit();
            // Up to step 165 every second explosion is heard, later every fourth.
            const bool sound = c <= 165 ? c % 2 == 0 : c % 4 == 0;
            gGame->spawnExplosion(Vector3(35.0f * ux - 17.5f, 35.0f * uy - 17.5f, 5.0f * uz + 10.0f),
                                  static_cast<int>(15.0f + 5.0f * us), sound);
        }
    }
    ++phaseCounter;
    // Tested after the increment, so the second glow appears at the end of the fifteenth death
    // step.
    if (phaseCounter == 15) {
        playSound(kBigExplosion);
        showGlow(deathGlows[1]);
    }
}
