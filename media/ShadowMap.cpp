/*
 * Renders casters as grey silhouettes seen from above into the lower left of the read buffer,
 * copies them into a texture, and projects that texture onto the receivers. Each frame,
 * clampShadowLevel comes first and createShadowMap follows when it returns true; renderShadowMap
 * must then fill the map before drawShadowReceivers samples it. The pass shares the view matrix,
 * caster list, buckets and bind caches with the renderer, and it changes OpenGL state directly, so
 * what each method restores or leaves changed matters to the code that runs next.
 */
#include "media/ShadowMap.h"

#include "engine/Matrix3.h"
#include "engine/Matrix4.h"
#include "engine/MeshNodeBase.h"
#include "engine/RenderNode.h"
#include "media/Camera.h"
#include "media/OrthoCamera.h"
#include "media/Renderer.h"
#include "media/RenderBucket.h"
#include "platform/DisplaySettings.h"
#include "platform/GlExtensions.h"

#include <GL/gl.h>

#include <vector>

#ifndef GL_CLAMP_TO_BORDER
#define GL_CLAMP_TO_BORDER 0x812D
#endif

namespace {

constexpr float kFullShadowHeight = 18.5f;
constexpr float kFadeRange = 46.5f;
constexpr float kStrength = 0.4f;

}  // namespace

ShadowMap::ShadowMap(Renderer& renderer) : renderer_(renderer) {}

void ShadowMap::getShadowMapSize(int level, int& width, int& height)
{
    switch (level) {
    case 0: width = height = 0; break;
    case 1: width = height = 128; break;
    case 2: width = height = 256; break;
    case 3: width = height = 512; break;
    default: break;
    }
}

// With alpha 1, a caster at height 10 gives 0.6, and one at 41.75, halfway through the fade, gives
// 1 - 0.4 * 0.5 = 0.8. Beyond height 65 the result exceeds 1, which OpenGL clamps to white.
float ShadowMap::casterGrey(float height, float alpha)
{
    if (height < kFullShadowHeight)
        return 1.0f - kStrength * alpha;
    return 1.0f - kStrength * alpha * (1.0f - (height - kFullShadowHeight) / kFadeRange);
}

// The map is drawn inside the window's own buffer, so it must fit there: a 640 x 480 window
// rejects 512 and settles on level 2. The lowered value is written back to shadowQuality, so
// enlarging the window later does not raise it again.
bool ShadowMap::clampShadowLevel()
{
    shadowFitLevel = 3;
    // Ends at level 0 at the latest, whose size of zero needs no room.
    while (shadowFitLevel > 0) {
        int w = 0, h = 0;
        getShadowMapSize(shadowFitLevel, w, h);
        if (w <= windowWidth && h <= windowHeight)
            break;
        --shadowFitLevel;
    }
    if (shadowQuality > shadowFitLevel) {
        shadowQuality = shadowFitLevel;
        return true;
    }
    return level_ != shadowQuality;
}

void ShadowMap::release()
{
    if (texture_) {
        GLuint name = texture_;
        glDeleteTextures(1, &name);
        texture_ = 0;
    }
}

void ShadowMap::resetForInit()
{
    // Deleting needs the old context. Level 0 then differs from any nonzero shadowQuality, which
    // makes clampShadowLevel ask for a new map.
    release();
    level_ = 0;
    width_ = height_ = 0;
}

void ShadowMap::createShadowMap()
{
    // Recorded before the early return, so that level 0 also counts as made and clampShadowLevel
    // stops asking for it.
    level_ = shadowQuality;
    release();
    if (level_ == 0)
        return;
    getShadowMapSize(level_, width_, height_);

    GLuint name = 0;
    glGenTextures(1, &name);
    texture_ = name;
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, texture_);
    // White: no shadow until the first pass has drawn one.
    const std::vector<unsigned char> white(static_cast<size_t>(width_) * height_ * 4, 255);
    glTexImage2D(GL_TEXTURE_2D, 0, 4, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE, white.data());
    const GLint wrap = glSupport.arbTextureBorderClamp ? GL_CLAMP_TO_BORDER : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
}

void ShadowMap::renderShadowMap()
{
    // Casters are drawn as flat colour, without texture coordinates or normals. The alpha test,
    // blending, lighting and both arrays are not switched back on at the end of this method.
    glDisable(GL_ALPHA_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_LIGHTING);
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    glDisableClientState(GL_NORMAL_ARRAY);
    glViewport(0, 0, width_, height_);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glClearColor(1.0f, 1.0f, 1.0f, 1.0f);
    // Where casters overlap, the one farther from the light (the lower one) stays in the map.
    glClearDepth(0.0);
    glDepthFunc(GL_GEQUAL);
    // The clear ignores the viewport: without the scissor it would fill the whole window, twice
    // the frame's own clear on a software rasterizer, for a corner the frame clears again anyway.
    glScissor(0, 0, width_, height_);
    glEnable(GL_SCISSOR_TEST);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);

    OrthoCamera light;
    // The light sits at height 140 and is turned to look down, so the near and far planes at 10
    // and 200 span heights 130 to -60. Its rotation starts from the camera's when there is one.
    light.position.set(0.0f, 140.0f, 0.0f);
    if (renderer_.camera)
        light.rotation = renderer_.camera->renderRotation;
    light.rotation.rotateX(-1.5707964f);
    light.rotation.rotateY(0.02f);
    light.left = -35.0f;
    light.right = 35.0f;
    light.bottom = -12.0f;
    light.top = 15.0f;
    light.nearPlane = 10.0f;
    light.farPlane = 200.0f;
    light.world.set(light.rotation, light.position);
    // The inverse goes into the renderer's own viewMatrix, replacing the view held there.
    light.world.invert(renderer_.viewMatrix);
    light.setProjection();
    glLoadMatrixf(renderer_.viewMatrix.m);

    for (RenderNode* caster : renderer_.shadowCasters) {
        const float grey = casterGrey(caster->worldPosition.y, caster->renderAlpha);
        glColor4f(grey, grey, grey, grey);
        glPushMatrix();
        glMultMatrixf(caster->renderMatrix.m);
        caster->draw();
        glPopMatrix();
    }

    // Otherwise the last caster's grey would tint whatever is drawn next without setting a colour.
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, texture_);
    if (glSupport.arbTextureBorderClamp) {
        glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, width_, height_);
    } else {
        // Without border clamping the two rows at each edge keep their white, so the map's
        // clamped edge never smears a shadow across the ground.
        glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 2, 0, 2, width_, height_ - 4);
    }
    glDisable(GL_TEXTURE_2D);

    // Puts back the full viewport and the usual depth convention. With the clear depth left at 0,
    // the frame's own depth clear would make GL_LEQUAL reject nearly everything.
    glViewport(0, 0, windowWidth, windowHeight);
    glDisable(GL_DEPTH_TEST);
    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    glClearDepth(1.0);
    glDepthFunc(GL_LEQUAL);
}

void ShadowMap::drawShadowReceivers()
{
    // Texture coordinates come from world x and z: x from -40 to 40 gives s from 0 to 1, and z =
    // 16 gives t = 0.
    static const GLfloat planeS[4] = {0.0125f, 0.0f, 0.0f, 0.5f};
    static const GLfloat planeT[4] = {0.0f, 0.0f, -0.028125f, 0.45f};
    static const GLfloat white[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    static const GLfloat clear[4] = {0.0f, 0.0f, 0.0f, 0.0f};

    // The map is bound below without going through the caches, so remembered textures must be
    // dropped or a later bind could trust a stale entry.
    renderer_.unit0Cache = nullptr;
    renderer_.unit1Cache = nullptr;
    gl::ActiveTexture(GL_TEXTURE0);
    glEnable(GL_TEXTURE_2D);
    // Given while the modelview is the camera's view, so the planes act in world coordinates.
    glTexGeni(GL_S, GL_TEXTURE_GEN_MODE, GL_EYE_LINEAR);
    glTexGenfv(GL_S, GL_EYE_PLANE, planeS);
    glTexGeni(GL_T, GL_TEXTURE_GEN_MODE, GL_EYE_LINEAR);
    glTexGenfv(GL_T, GL_EYE_PLANE, planeT);
    glEnable(GL_TEXTURE_GEN_S);
    glEnable(GL_TEXTURE_GEN_T);
    glBindTexture(GL_TEXTURE_2D, texture_);
    // With border clamping, ground outside the map reads white and stays unshadowed.
    glTexParameterfv(GL_TEXTURE_2D, GL_TEXTURE_BORDER_COLOR, white);
    // Unit 0 generates its coordinates, so the mesh's coordinate array feeds unit 1, which carries
    // the node's own texture.
    gl::ClientActiveTexture(GL_TEXTURE0);
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    gl::ClientActiveTexture(GL_TEXTURE1);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    gl::ActiveTexture(GL_TEXTURE1);

    for (const Renderer::BucketEntry& entry : renderer_.bucket(RenderBucket::ShadowReceiver)) {
        RenderNode* node = entry.node;
        renderer_.bindUnit1(node->texture0);
        if (auto* mesh = dynamic_cast<MeshNodeBase*>(node))
            renderer_.bindMaterial(mesh->material);
        renderer_.drawWithMatrix(node);
    }

    gl::ClientActiveTexture(GL_TEXTURE1);
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    gl::ClientActiveTexture(GL_TEXTURE0);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    gl::ActiveTexture(GL_TEXTURE1);
    glDisable(GL_TEXTURE_2D);
    renderer_.unit1Cache = nullptr;
    // Unit 0 must be active again here, because the border colour, coordinate generation and
    // texture switches below act on the active unit.
    gl::ActiveTexture(GL_TEXTURE0);
    glTexParameterfv(GL_TEXTURE_2D, GL_TEXTURE_BORDER_COLOR, clear);
    glDisable(GL_TEXTURE_GEN_S);
    glDisable(GL_TEXTURE_GEN_T);
    glDisable(GL_TEXTURE_2D);
}
