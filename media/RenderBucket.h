#pragma once
#include <cstdint>

// The render buckets: a drawable's bucket alone decides when and how it is drawn.
namespace RenderBucket {
enum : uint32_t {
    Background = 0,
    Unlit = 1,
    Lit = 2,
    ShadowReceiver = 3,
    LitPlain = 4,
    Additive = 5,
    AlphaAdditive = 6,
    CrossFade = 7,
    Premultiplied = 8,
    AlphaBlend = 9,
    HudAdditive = 10,
    HudBlend = 11,
    HudOverlay = 12,
    HudOpaque = 13,
    Light = 14,
    Fog = 15,
    None = 17,
};
constexpr uint32_t kCount = 16;
}  // namespace RenderBucket
