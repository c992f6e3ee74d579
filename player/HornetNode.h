#pragma once
#include "media/Billboard.h"

// A hornet's node: a small billboard drawn as a tapering coloured ribbon along its last 15 points.
// It is collidable while the hornet flies; after the hit the ribbon shrinks from its tail.
class HornetNode : public Billboard {
public:
    static constexpr int kTrail = 15;

    struct TrailEntry {
        Vector3 side;   // half-width vector of the ribbon at this point
        Vector3 point;
    };

    HornetNode(float halfWidth = 0.5f, float halfHeight = 0.5f);

    void draw() override;

    // Fills the colour ramps once (head bright and opaque, tail faint).
    static void buildRamps();

    TrailEntry trail[kTrail];  // newest first
    int trailLength = 1;
    int colour = 0;             // 0 green, 1 blue, 2 red

private:
    void vertex(const Vector3& p) const;
};
