#pragma once

// The shadow map as the renderer drives it; the shadow map itself implements it. The renderer
// works without one (no shadows, the receivers drawn lit like bucket 4).
class ShadowPass {
public:
    virtual ~ShadowPass() = default;
    // True when the map must be made again (first thing every frame).
    virtual bool clampShadowLevel() = 0;
    virtual void createShadowMap() = 0;
    // Draws Renderer::shadowCasters into the map, before the frame's main clear.
    virtual void renderShadowMap() = 0;
    // Draws the receivers (Renderer::bucket(3)) with the map, in place of their lit pass.
    virtual void drawShadowReceivers() = 0;
    // Renderer::init, before the video mode is set (the old context, if any, still current):
    // drops the GL objects and goes to level 0, so the next frame makes the map again.
    virtual void resetForInit() = 0;
    // The level the current map was made for; 0 means no map and no pass.
    virtual int level() const = 0;
};
