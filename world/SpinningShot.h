#pragma once
#include "world/ResizableShot.h"

// A growing enemy shot that spins in the screen plane.
class SpinningShot : public ResizableShot {
public:
    SpinningShot(const Vector3& position, const Vector3& velocity, const Vector3& acceleration,
                 const ShotDefinition& definition, const std::string& texture);

    void update() override;
    void setupCollision() override;

    float spin;       // radians per step
    float spinChange; // added to the spin each step

protected:
    void turn();
};

SpinningShot* createSpinningShot(const Vector3& position, const Vector3& velocity, const Vector3& acceleration,
                                 const ShotDefinition& definition, const std::string& texture);
