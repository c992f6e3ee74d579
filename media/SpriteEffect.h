#pragma once
#include "engine/Actor.h"
#include "media/Sprite.h"

// A sprite that grows and fades to black by itself, then dies: impact flashes and muzzle flashes.
class SpriteEffect : public Actor {
public:
    SpriteEffect() = default;
    SpriteEffect(const SpriteEffect&) = default;
    SpriteEffect& operator=(const SpriteEffect&) = default;

    Node* getNode() override { return &sprite; }
    void update() override;

    Sprite sprite;
    float grow = 0.0f;
};
