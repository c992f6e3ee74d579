#include "media/FogNode.h"

#include <GL/gl.h>

#include "media/RenderBucket.h"

FogNode::FogNode() { bucket = RenderBucket::Fog; }

void FogNode::draw() {
    // Disabled fog leaves the state alone: the renderer's passes decide where fog is off.
    if (!enabled) return;
    glEnable(GL_FOG);
    glFogi(GL_FOG_MODE, GL_LINEAR);
    glFogf(GL_FOG_START, start);
    glFogf(GL_FOG_END, end);
    glFogfv(GL_FOG_COLOR, colour);
}
