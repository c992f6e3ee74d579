#pragma once
#include <map>
#include <string>

#include "engine/Vector3.h"

// One gun's fire pattern and its shots, read from a .shoot file. A plain record of thirty 32-bit
// fields copied by value: each holder's copy carries its own fire counter.
struct ShotDefinition {
    int type = 0;             // shot class 0-9, set by the enemy definition (0 fires nothing)
    int counter = 0;          // fire-cycle position, advanced by the holder
    int delay = 0;            // silent steps at the start of each cycle
    int nbShoot = 1;          // volleys per cycle
    int shootDelay = 1;       // steps between volleys before the difficulty factor
    float shootSpeed = 1.0f;  // units per step
    float rotate = 0.0f;      // spin per step (spinning shots)
    float accelerateRotate = 0.0f;
    int shootFire = 0;        // shots per volley; 0 never fires
    float angle = 0.0f;       // fan spacing in radians
    float space = 0.0f;       // row spacing
    float sizeX = 0.0f;       // half width of the quad
    float sizeY = 0.0f;       // half height
    float changeSizeX = 0.0f; // growth per step
    float changeSizeY = 0.0f;
    float disperseRadius = 0.0f; // particle settings carried for the holders
    float disperseAngle = 0.0f;
    int burst = 0;
    int deathSpeed = 0;
    int particlePeriod = 0;
    Vector3 acceleration{0.0f, 0.0f, 0.0f}; // y sideways (or steering step), z along (or top speed)
    Vector3 vector{0.0f, 0.0f, 0.0f};       // unit fire direction in the holder's frame
    int targetPlayer = 0;     // 1: aim each volley at the ship
    int targetTime = -1;      // steps during which homing shots steer
    int damage = 1;
    int collision = 0;        // on the ground: 0 nothing, 1 vanish, 2 explode, 3 star burst

    // The record a .shoot file gives, from its parsed key=value entries.
    static ShotDefinition fromEntries(const std::map<std::string, std::string>& entries);
};

static_assert(sizeof(ShotDefinition) == 120, "ShotDefinition is a 120-byte record");
