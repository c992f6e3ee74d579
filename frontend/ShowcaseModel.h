#pragma once
#include <string>

// A model shown on one page of the credits, and the depth it is shown at.
struct ShowcaseModel {
    std::string model;
    float depth = 0.0f;
};
