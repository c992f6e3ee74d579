#pragma once
#include "world/BillboardShot.h"

// An enemy shot whose quad grows each step; its hit spheres follow the new width.
class ResizableShot : public BillboardShot {
public:
    ResizableShot(const Vector3& position, const Vector3& velocity, const Vector3& acceleration,
                  const ShotDefinition& definition, const std::string& texture);

    void update() override;
    void setupCollision() override;

    float growthX;
    float growthY;
    int sphereLayout; // 1 one sphere, 2 root and halves, 4 root, halves and quarters

    // The quad's roll so that its left edge leads along `velocity` (none when moving straight up or down).
    static void faceVelocity(Matrix3& rotation, const Vector3& velocity);

protected:
    void grow();
    void resizeSpheres();
};

ResizableShot* createResizableShot(const Vector3& position, const Vector3& velocity, const Vector3& acceleration,
                                   const ShotDefinition& definition, const std::string& texture);
