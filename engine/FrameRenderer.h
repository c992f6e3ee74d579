#pragma once
#include "engine/Node.h"

// What a State needs of the renderer: draw one frame of its render list. The media
// Renderer implements it; the engine never sees the rest of the renderer.
class FrameRenderer {
public:
    virtual ~FrameRenderer() {}
    virtual void renderFrame(RenderList& renderList) = 0;
};
