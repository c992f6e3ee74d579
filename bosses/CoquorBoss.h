#pragma once
#include <cstdint>

#include "engine/Enemy.h"
#include "engine/Vector3.h"
#include "media/Billboard.h"
#include "media/FlareParticleSystem.h"
#include "media/ModelNode.h"
#include "media/ParticleSystem.h"
#include "world/ShotDefinition.h"

// The hive warship: a long scripted run of passes, escorts, mine fields and gun volleys, then an
// endless loop of four attacks around a hub. Its kill is paid at the first hit below 0 hit
// points, but it dies only when the hub finds them at 0 or less.
class CoquorBoss : public Enemy {
public:
    explicit CoquorBoss(int difficulty);
    CoquorBoss(const CoquorBoss&) = delete;
    CoquorBoss& operator=(const CoquorBoss&) = delete;
    // Loads what the fight needs while the level loads.
    static void preload();

    Node* getNode() override { return &body; }
    void update() override;
    bool isCounted() override { return true; }
    bool isTargetable() override { return true; }
    bool takeDamage(Shot& shot) override;
    void onDestroyed() override {}
    int32_t getCash() override { return 10000; }
    int32_t getPoints() override { return 100000; }

    // Three forward shots; mode 1 adds the boss's own velocity.
    void fireTrigun(int mode);

    ModelNode body;
    ParticleSystem leftEngineFlame;
    ParticleSystem rightEngineFlame;
    ParticleSystem boosterFlame;
    ParticleSystem leftGunExhaust;
    ParticleSystem rightGunExhaust;
    FlareParticleSystem mainGunFlare;
    FlareParticleSystem rightGunFlare;
    FlareParticleSystem leftGunFlare;
    Billboard mainGunGlow;
    Billboard leftGunGlow;
    Billboard rightGunGlow;
    ShotDefinition plasmaRayShot;
    ShotDefinition bigShot;
    int32_t stepCounter = 0;
    int32_t phaseCounter = 0;
    int32_t state = 0;
    int32_t nextState = 0;
    uint8_t deathCounted = 0;
    int32_t difficulty;
    Vector3 velocity;
    float scrollSpeed = 0.5f;

private:
    // Flight modes: the orientation rebuilt from the identity, then the move by velocity.
    void flyForward();
    void flyLoop();
    void flyReverse();
    void flyReverseHover();
    void move();

    // Script states (one step each).
    void runState();
    void entry();
    void firstPass();
    void climbBack();
    void dashBack();
    void weave(bool plasma);
    void exitRight(float scrollTarget, bool engines);
    void mineField(int period);
    void bob();
    void swoop();
    void forwardMainGun();
    void forwardBarrage();
    void loopOver();
    void backwardStrafe();
    void backwardMainGun();
    void hub();
    void backwardBarrage();
    void sideGuns();
    void minesAndTrigun();
    void rearFan();
    void death();
    // The shared bob of the loop states; true in the step that ends its second cycle.
    bool hoverCycle();
    void toHub(int firstChoice);
    // The approach from the right to x = 45; true while it runs.
    bool approach();

    // Weapons.
    void rearVolley(int rows);
    void plasmaPair();
    void beam(const Vector3& local, const Vector3& beamVelocity);
    void fieldMine();
    void droppedMine();
    void heavyMine();
    void escortWave(char wave);
    void deathExplosion(int size, float z);

    // Parts.
    void attach(Node& part);
    void bringBack(ParticleSystem& part);
    void bringBack(FlareParticleSystem& part);
    void lightGlow(Billboard& glow, const Vector3& at, float halfSize, bool attachIt);
    static void grow(Billboard& glow, float by);
    static void resize(Billboard& glow, float halfSize);
    static void flareReset(FlareParticleSystem& flare);
    static void charge(FlareParticleSystem& flare, int32_t c);

    Vector3 bodyPoint(const Vector3& local) const;
    Vector3 planePoint(const Vector3& local) const;
    float glowSize() const;
    int tableIndex() const;
};
