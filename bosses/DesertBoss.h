#pragma once
#include <cstdint>

#include "engine/Enemy.h"
#include "engine/Matrix3.h"
#include "engine/Vector3.h"
#include "media/MeshNode.h"
#include "media/ModelNode.h"
#include "media/ParticleSystem.h"
#include "media/Sprite.h"
#include "world/ShotDefinition.h"

// The sand beast: leaps out of the sand twice firing fans, dives where the player was, swoops up
// and hovers; its arms break off as homing missiles, its guns fire streams and fans, and orbs
// follow once it is down to its last arms. It sinks in flames when beaten.
class DesertBoss : public Enemy {
public:
    enum State : int32_t { kLeap = 0, kDive = 1, kSwoop = 2, kAttack = 3, kDeath = 4 };

    explicit DesertBoss(int difficulty);
    ~DesertBoss() override;
    // Warms the caches while the level loads.
    static void preload();

    Node* getNode() override { return &body; }
    void update() override;
    bool takeDamage(Shot& shot) override;
    void onDestroyed() override {}
    int32_t getCash() override { return 1000; }
    int32_t getPoints() override { return 1000; }

    static const int32_t kMaxHitPoints[3];
    static const int32_t kFanCount[3];
    static const float kFanSpeed[3];
    static const float kGunSpeed[3];
    static const int32_t kStreamEnd[3];

    // Shared by every instance: the start and the sand spot are fixed, the sand emitter stays in
    // the scene after the boss is gone, the arms in flight keep liveArms.
    static const Vector3 desertStart;
    static const Vector3 sandSpot;
    static ParticleSystem sandEmitter;
    static int32_t liveArms;
    static int32_t burnToggle;       // not reset by a new fight
    static int32_t deathSoundCycle;  // not reset by a new fight

    ModelNode body;
    MeshNode arms[4];
    Sprite muzzleFlashes[2];
    uint8_t killed = 0;
    int32_t state = kLeap;
    float verticalSpeed = 0.0f;
    int32_t deathCounter = 10;
    // The first leap fires its first fan at its first step in the band, like the second.
    int32_t actionCounter = 12;
    int32_t orbTimer = 0;
    int32_t armCooldown = 0;
    int32_t difficulty;
    int32_t leapsLeft = 2;
    int32_t armsLeft = 4;
    int32_t fireMode = 0;
    int32_t lastFireMode = -1;
    int32_t fireModeRepeats = 0;
    uint8_t arcStarted = 0;
    float phase = 0.0f;
    Matrix3 arcTarget;
    Matrix3 arcStart;
    float aimPhase = 0.0f;
    ShotDefinition jumpShot;
    ShotDefinition gunShot;
    int32_t burnCounter = -1;

private:
    void updateLeap();
    void updateDive();
    void updateSwoop();
    void updateAttack();
    void updateDeath();
    void updateAlpha();
    void switchSandRising();

    void fireFan(const Vector3& from);
    void fireStream();
    void chooseFireMode();
    void launchArm(int index);
    void launchOrb();
    void darkenFlashes();
    // Hit points below max / divisor, in integers.
    bool hitPointsBelow(int32_t divisor) const;
};
