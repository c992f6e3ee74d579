#pragma once
#include <string>

#include "engine/Actor.h"
#include "media/Sprite.h"

// The short flash where a bolt hit: a still sprite that grows while its colour darkens to nothing.
class BoltFlash : public Actor {
public:
    Node* getNode() override { return &sprite; }
    void update() override;

    // Restarts the flash at a point, white, with the given start size; its drawn colour starts white
    // too unless `keepPreviousColour` (then the first frame blends from its last use).
    void start(const Vector3& position, const std::string& texture, float halfSize, float growth, float fadeStep,
               bool keepPreviousColour = false);

    Sprite sprite;
    float grow = 0.2f;
    float fade = 0.15f;

protected:
    // Darkens the colour by the fade step; a flash already black dies instead, and the answer is false.
    bool fadeOut();
};
