#pragma once
#include "world/ResizableShot.h"

// A growing enemy shot that turns to face its flight each step.
class OrientableShot : public ResizableShot {
public:
    OrientableShot(const Vector3& position, const Vector3& velocity, const Vector3& acceleration,
                   const ShotDefinition& definition, const std::string& texture);

    void update() override;

protected:
    void face();
};

OrientableShot* createOrientableShot(const Vector3& position, const Vector3& velocity, const Vector3& acceleration,
                                     const ShotDefinition& definition, const std::string& texture);
