#pragma once
#include <cstdint>
#include <string>

#include "engine/Vector3.h"

// One model of the credits parade: where it starts, how fast it comes, how it spins, and how long
// the parade waits after it before the next one.
class ParadeRecord {
public:
    ParadeRecord(const std::string& model, const Vector3& start, float speed, float spin, int32_t delay);

    std::string model;
    Vector3 start;
    float speed = 0.0f;
    float spin = 0.0f;
    int32_t delay = 0;
};
