#pragma once
#include <cstdint>

#include "engine/Enemy.h"
#include "engine/Vector3.h"
#include "media/ModelNode.h"
#include "media/ParticleSystem.h"
#include "world/ShotDefinition.h"

// The flagship at the end of the second world: it stops the scroll, then cycles escort waves,
// star barrages and gun volleys from four mounts until it is destroyed, and sinks shaking.
class SpaceBoss : public Enemy {
public:
    enum State : int32_t {
        Entry = 0,
        Escorts = 1,
        StarBarrage = 2,
        StarsAndGuns = 3,
        Volleys = 4,
        Opening = 5,
        Dying = 6,
    };

    explicit SpaceBoss(int difficulty);
    SpaceBoss(const SpaceBoss&) = delete;
    SpaceBoss& operator=(const SpaceBoss&) = delete;

    // Loads what the fight needs while the level loads.
    static void preload();

    Node* getNode() override { return &body; }
    void update() override;
    bool takeDamage(Shot& shot) override;
    void onDestroyed() override;
    int32_t getCash() override { return 1000; }
    int32_t getPoints() override { return 100000; }

    void fireRandomGun(int variant);
    void fireAllGuns(int variant);
    void spawnEscorts();

    ModelNode body;
    ParticleSystem largeSmoke;
    ParticleSystem middleSmoke;
    ParticleSystem smallSmoke;
    ShotDefinition gunShot;
    int32_t escortCounter = 0;
    int32_t stepCounter = 0;
    int32_t state = Entry;
    float approachSpeed = 0.5f;
    float shakeOffset = 0.0f;
    float sinkDepth = 0.0f;
    bool destroyed = false;
    int32_t difficulty = 0;

private:
    void updateEntry();
    void updateOpening();
    void updateEscorts();
    void updateStarBarrage();
    void updateStarsAndGuns();
    void updateVolleys();
    void updateDeath();
    void updateSmoke();
    // The stars of the opening and of the mixed phase, then their gun shots.
    void starsThenGuns(bool escorts);
    // A gun's firing point on the play plane.
    Vector3 gunPoint(int mount) const;
    // One muzzle flash and one shot from the point.
    void fireFrom(const Vector3& point, const Vector3& velocity, bool flash);
    float shotSpeed() const;
};

// Shared by every flagship: where it appears, its gun mounts in model space, and the point the
// star barrages aim from (kept from one barrage to the next, for the whole run).
extern const Vector3 spaceBossStart;
extern const Vector3 spaceBossGunMounts[4];
extern Vector3 spaceBossBarrageTarget;
