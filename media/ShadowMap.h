#pragma once
#include <cstdint>

#include "media/ShadowPass.h"

class Renderer;

// Soft shadows of the flying objects on the ground: the casters, seen from straight above, are
// drawn as grey silhouettes into a corner of the back buffer and copied into a square texture,
// which the ground rows then get projected onto them by eye-linear texture generation.
class ShadowMap : public ShadowPass {
public:
    explicit ShadowMap(Renderer& renderer);
    ShadowMap(const ShadowMap&) = delete;
    ShadowMap& operator=(const ShadowMap&) = delete;

    // 0 no map, 1 128, 2 256, 3 512 texels square; other levels leave the outputs alone.
    static void getShadowMapSize(int level, int& width, int& height);
    // 1 - 0.4 alpha, fading out between heights 18.5 and 65 (above 1 means no shadow).
    static float casterGrey(float height, float alpha);

    bool clampShadowLevel() override;
    void createShadowMap() override;
    void renderShadowMap() override;
    void drawShadowReceivers() override;
    void resetForInit() override;
    int level() const override { return level_; }

    uint32_t texture() const { return texture_; }
    int width() const { return width_; }
    int height() const { return height_; }
    // Drops the GL texture (the context must still exist).
    void release();

private:
    Renderer& renderer_;
    uint32_t texture_ = 0;
    int width_ = 0;
    int height_ = 0;
    int level_ = 0;
};
