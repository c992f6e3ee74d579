#pragma once
#include <cstdint>

#include "engine/Enemy.h"
#include "engine/Vector3.h"
#include "media/ModelNode.h"
#include "media/ParticleSystem.h"
#include "world/ShotDefinition.h"

// The gunship at the end of the first world: flies in, then runs random manoeuvres until a
// manoeuvre ends with its hit points gone, and blows up in a scripted sequence.
class CityBoss : public Enemy {
public:
    enum State : int32_t { Entry = 0, SwaySpread = 1, Strafe = 2, PatternRun = 3, SwayLaser = 4, Dying = 5 };

    explicit CityBoss(int difficulty);
    CityBoss(const CityBoss&) = delete;
    CityBoss& operator=(const CityBoss&) = delete;

    // Loads what the fight needs while the level loads.
    static void preload();

    Node* getNode() override { return &body; }
    void update() override;
    bool takeDamage(Shot& shot) override;
    void onDestroyed() override {}
    int32_t getCash() override { return 1000; }
    int32_t getPoints() override { return 10000; }

    void fireLaser();
    void fireSpread();
    void firePattern();
    void nextPattern();
    void updateDeath();

    ModelNode body;
    ParticleSystem upperFlame;
    ParticleSystem lowerFlame;
    ParticleSystem smoke;
    int32_t state = Entry;
    int32_t subStep = 0;
    int32_t stepCounter = 0;
    int32_t halfTurns = 0;
    float swayPhase = 0.0f;
    float roll = 0.0f;
    int32_t difficulty = 0;
    int32_t pattern = 0;
    ShotDefinition plasmaShot;
    ShotDefinition laserShot;
    ShotDefinition homingShot;
    Vector3 velocity;
    uint8_t killed = 0;

private:
    void updateEntry();
    void updateSway();
    void updateStrafe();
    void updatePatternRun();
    // Draws the next manoeuvre, then starts the death when the hit points are gone.
    void endManoeuvre();
    // Quarter turn to face -x, then the roll about the nose.
    void orient(float rollAngle);
    void setFlameFade(uint32_t fade);
    // A body point on the play plane.
    Vector3 muzzle(const Vector3& local) const;
};
