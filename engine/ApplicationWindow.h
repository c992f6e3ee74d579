#pragma once
#include "engine/FrameRenderer.h"

// A plain OpenGL window that stands in for the renderer while it is not built yet.
class ApplicationWindow : public FrameRenderer {
public:
    void init();
    void renderFrame(RenderList& renderList) override;
};
