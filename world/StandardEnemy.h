#pragma once
#include <cstdint>

#include "engine/Enemy.h"
#include "media/MeshNode.h"
#include "world/EnemyDefinition.h"

// The enemy behind every .enn definition: flies its trajectory, fires its guns while on screen,
// and on death explodes at once or tumbles down before exploding.
class StandardEnemy : public Enemy {
public:
    StandardEnemy(const Vector3& position, const EnemyDefinition& definition);

    Node* getNode() override { return &model; }
    void update() override;
    bool isCounted() override { return true; }
    bool isTargetable() override { return alive != 0; }
    bool takeDamage(Shot& shot) override;
    void onDestroyed() override;
    int32_t getCash() override { return definition.cash; }
    int32_t getPoints() override { return definition.points; }
    virtual void updateCrash();
    virtual void explode();

    MeshNode model;
    EnemyDefinition definition; // a private copy: its shot records carry this enemy's fire counters
    float pathTime = 0.0f;
    Vector3 startPosition;
    int32_t crashing = 0;
    Vector3 crashVelocity;
    float spinZ = 0.0f;
    float spinX = 0.0f;
    float spinZTarget = 0.0f;
    float spinXTarget = 0.0f;
    int32_t puffCounter = 0;
    uint8_t alive = 1;
    int32_t bonusKind = -1;

private:
    void fireGuns();
};
