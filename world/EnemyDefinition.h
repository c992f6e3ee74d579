#pragma once
#include <map>
#include <string>

#include "engine/Vector3.h"
#include "world/ShotDefinition.h"

class Trajectory;

// The resources an enemy definition names, fetched while it is read. GameState answers them from
// its caches and managers; tests answer them from tables.
class EnemyAssets {
public:
    virtual ~EnemyAssets() = default;
    virtual Trajectory* trajectory(const std::string& name) = 0;
    virtual ShotDefinition shotDefinition(const std::string& name) = 0;
    virtual void fetchMesh(const std::string& name) = 0;    // and the texture the mesh names
    virtual void fetchTexture(const std::string& name) = 0;
    virtual void fetchSound(const std::string& name) = 0;
};

// One .enn file: path, model, life and pay, three guns, reactor trail and death.
struct EnemyDefinition {
    static const int kGuns = 3;

    float duration = 0.0f;  // steps for the whole trajectory
    float endTime = 0.0f;   // the enemy leaves play once its path time passes this
    int life = 0;
    int cash = 0;
    int points = 0;
    Trajectory* trajectory = nullptr; // shared, owned by the trajectory cache
    Vector3 gunOffsets[kGuns] = {Vector3(0.0f, 0.0f, 0.0f), Vector3(0.0f, 0.0f, 0.0f), Vector3(0.0f, 0.0f, 0.0f)};
    ShotDefinition shots[kGuns];
    std::string model;
    std::string shotTextures[kGuns];
    std::string shotSounds[kGuns];
    int deathType = 0;      // 0 explode at once, 1 crash fall
    int boomCount = 1;
    float boomSize = 7.0f;
    int waveOn = 1;
    float waveSpeed = 0.35f;
    float waveFade = 0.06f;
    std::string waveTexture; // empty: the gun boom's default
    Vector3 reactorPosition{0.0f, 0.0f, 0.0f};
    float reactorDisperse = 0.0f;
    float reactorSpeed = 0.0f; // non-zero: a ReactorEnemy
    float reactorDeath = 7.0f;
    int reactorBurst = 1;
    std::string reactorTexture;

    // Reads a parsed .enn file, fetching what it names through `assets` (trajectory, mesh, shot
    // textures, shot definitions, sounds). A path of duration 0 is a fatal error naming `name`.
    static EnemyDefinition fromEntries(const std::string& name, const std::map<std::string, std::string>& entries,
                                       EnemyAssets& assets);
};
