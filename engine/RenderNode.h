#pragma once
#include <cstdint>

#include "engine/Node.h"

class Texture;

// A node that is drawn: collected into the render list, sorted by its bucket and unit-0 texture,
// with an opacity interpolated between steps like the transform.
class RenderNode : public Node {
public:
    // The bucket a drawable kind has not chosen yet; only 0-15 may be collected.
    static constexpr uint32_t kNoBucket = 17;

    RenderNode();

    // Adds itself, then its children.
    void collect(RenderList& list) override;
    void storePrevious() override;
    void interpolate(float alpha) override;

    // Draws in the current OpenGL matrix.
    virtual void draw() {}
    // Eye-space drawables take the view matrix before draw.
    virtual void updateViewPosition(const Matrix4& view) { (void)view; }

    Texture* texture0 = nullptr;
    Texture* texture1 = nullptr;
    uint32_t bucket = kNoBucket;
    uint8_t castsShadow = 0;
    float alpha = 1.0f;
    float renderAlpha = 1.0f;
    float previousAlpha = 1.0f;
};
