#pragma once
#include <cstdint>

#include "bosses/AnnorLightning.h"
#include "engine/Enemy.h"
#include "engine/Node.h"
#include "media/MeshNode.h"
#include "media/Sprite.h"
#include "world/ShotDefinition.h"

class AnnorArmour;
class AnnorBolt;
class AnnorCore;
class AnnorSocket;

// The life every socket, armour and core hit is taken from; it may fall below 0.
extern int32_t annorLifePool;
// Raised by the upper socket once it has been blown off the screen: the boss starts to swing.
extern bool annorCoreOrbiting;
extern ShotDefinition annorTowerShot;
extern ShotDefinition annorSprayShot;
// 0 plasma balls, 1 spray, 2 blue bolts.
extern const int annorAttackCycle[10];

// The final boss: a ring of six segments round a core that takes no hits itself. Its parts drain one
// shared life pool, and its phases, attacks and the colour of the scene follow the progress
// p = 1 - pool / 10,000,000.
class AnnorBoss : public Enemy {
public:
    static constexpr int32_t kLife = 10000000;

    explicit AnnorBoss(int difficulty);
    ~AnnorBoss() override;
    AnnorBoss(const AnnorBoss&) = delete;
    AnnorBoss& operator=(const AnnorBoss&) = delete;

    // Loads what the fight needs while the level loads.
    static void preload();

    Node* getNode() override { return &mainNode; }
    void update() override;
    bool isCounted() override { return true; }
    bool isTargetable() override { return false; }
    bool takeDamage(Shot&) override { return false; }
    void onDestroyed() override {}
    int32_t getCash() override { return 0; }
    int32_t getPoints() override { return 0; }

    // Phases 0 to 3.
    virtual void updateArrival();
    virtual void spawnTowers();
    virtual void spawnCore();
    virtual void openSockets();
    void waitNextAttack();
    void chooseAttack();
    void updateDeath();
    void attackPlasma();
    void attackSpray();
    void attackBlueBolts();

    Sprite deathGlows[2];
    int difficulty;
    Node mainNode;
    float progress = 0.0f;
    float pulseAngle = 0.0f;
    int phase = 0;
    int phaseCounter = 0;
    int currentAttack = -1;
    int cycleIndex = 0;
    float nextTowerX = 8.0f;
    bool nextTowerTop = false;  // the first tower comes from the bottom
    AnnorSocket* upperSocket = nullptr;
    AnnorSocket* lowerSocket = nullptr;
    AnnorArmour* armour = nullptr;  // dropped once the core replaces it
    bool lowerReleased = false;
    bool upperReleased = false;
    AnnorCore* core = nullptr;
    AnnorLightning upperBeam;
    AnnorLightning lowerBeam;
    float swingAngle = 0.0f;
    MeshNode segments[6];

private:
    void spawnTower();
    void startDeath();
    void colourScene();
    void showGlow(Sprite& glow);
    // Puts a trail projectile into play at the core.
    void launch(AnnorBolt* shot);
};
