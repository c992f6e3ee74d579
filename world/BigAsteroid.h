#pragma once
#include <cstdint>

#include "engine/Enemy.h"
#include "media/MeshNode.h"
#include "media/ParticleSystem.h"

// A burning meteor that falls from the top of the screen and bursts on the ground.
class BigAsteroid : public Enemy {
public:
    explicit BigAsteroid(float speedFactor);

    Node* getNode() override { return &model; }
    void update() override;
    bool isCounted() override { return false; }
    bool isTargetable() override { return true; }
    bool takeDamage(Shot& shot) override;
    void onDestroyed() override;
    int32_t getCash() override { return 0; }
    int32_t getPoints() override { return 100; }

    ParticleSystem flame;
    ParticleSystem trailFlame;
    ParticleSystem smoke;
    MeshNode model;
    float speed;
    float spinY;
    float spinZ;
    float spinX;
    int32_t variant = 0;
};
