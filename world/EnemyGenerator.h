#pragma once
#include <cstdint>
#include <string>

#include "world/LevelCommand.h"

// "ennemigenerator": a background stream of asteroids (or meteors) added every few steps until
// its count is used up.
class EnemyGenerator : public LevelCommand {
public:
    EnemyGenerator(const std::string& name, float a, float b, int count, int period);

    bool execute() override;
    void preload() override;

    std::string name;
    float low;
    float high;        // the speed factor
    int32_t period;    // executions between two asteroids
    int32_t counter = -1;
    int32_t count;     // asteroids still to come
    int32_t meteor = 0;

    static float rate(int difficulty);
};
