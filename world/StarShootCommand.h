#pragma once
#include "engine/Vector3.h"
#include "world/LevelCommand.h"

class Actor;

// "starshoot": a shooting star rising from below toward a point or the ship.
class StarShootCommand : public LevelCommand {
public:
    using StarFactory = Actor* (*)(const Vector3& position, const Vector3& velocity, const Vector3& target);

    explicit StarShootCommand(const Vector3& target) : target(target) {}
    bool execute() override;
    void preload() override;

    // The shooting star is a boss-side class; it registers its create function here.
    static StarFactory createStar;

    Vector3 target;
};
