#pragma once
#include "media/ParticleSystem.h"
#include "world/StandardEnemy.h"

// A data-driven enemy with a particle trail hung under its model.
class ReactorEnemy : public StandardEnemy {
public:
    ReactorEnemy(const Vector3& position, const EnemyDefinition& definition);

    ParticleSystem reactor;
};
