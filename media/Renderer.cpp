/*
 * Sets up the video mode and OpenGL, then draws frames from a list of nodes sorted into buckets.
 * init must succeed first: it creates the context, probes the extensions and sets state that
 * renderFrame relies on, and it throws a std::string when it cannot go on. Each frame buildQueues
 * fills the buckets and renderFrame walks them in a fixed order, opaque 3D, then blended 3D, then
 * HUD, changing OpenGL state between them. The bind caches skip repeated binds, so they must agree
 * with the real state of both texture units.
 */
#include "media/Renderer.h"

#include <GL/gl.h>
#include <GL/glext.h>
#include <GL/glu.h>
#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "engine/Log.h"
#include "engine/MeshNodeBase.h"
#include "engine/RenderNode.h"
#include "media/Camera.h"
#include "media/Light.h"
#include "media/Material.h"
#include "media/ShadowPass.h"
#include "media/Texture.h"
#include "platform/Display.h"
#include "platform/DisplaySettings.h"
#include "platform/GlExtensions.h"

namespace {
// glGetString returns null on an error; the empty string keeps strcmp, strstr and the log from
// receiving it.
const char* glText(GLenum name) {
    const char* text = reinterpret_cast<const char*>(glGetString(name));
    return text ? text : "";
}

void logCheck(const char* what, bool found) {
    gLog << "Checking " << what << " support..." << (found ? "ok" : "not found") << "\n";
}
}  // namespace

// Maps the window to 40 x 30 units whatever its resolution, with the origin at the bottom left. It
// overwrites both matrices and leaves the modelview matrix current.
void setHudProjection() {
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluOrtho2D(0, 40, 0, 30);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}

// Derives the middle anisotropy and the highest quality step from the driver's maximum: 16 gives 8
// and step 3, 4 gives 2 and step 3, 2 gives 2 and step 2. Below 2 it returns false and leaves both
// outputs untouched.
bool Renderer::chooseAnisotropy(float maximum, float& medium, int32_t& maxQuality) {
    if (maximum >= 16.0f) medium = 8.0f;
    else if (maximum >= 8.0f) medium = 4.0f;
    else if (maximum >= 2.0f) medium = 2.0f;
    if (maximum < 2.0f) return false;
    maxQuality = maximum > medium ? 3 : 2;
    return true;
}

void Renderer::checkRenderer(const char* name) {
    // This is the name of Windows' built-in software OpenGL, which a system without a graphics
    // driver falls back to.
    if (std::strcmp(name, "GDI Generic") == 0) {
        gLog << "Seems like there isn't any real OpenGL Renderer, stopping application to avoid crash." << "\n";
        throw std::string("OpenGL is not properly configured on your system. Please update your video card drivers.");
    }
}

// Searches for a substring, because llvmpipe's renderer string carries further details after the
// name.
bool Renderer::isSoftwareRasterizer(const char* name) {
    for (const char* rasterizer : {"llvmpipe", "softpipe", "Software Rasterizer"})
        if (std::strstr(name, rasterizer)) return true;
    return false;
}

void Renderer::chooseMultitexture() {
    // Both are needed: the driver must claim the version and also have delivered the entry point.
    if (glSupport.version13 && gl::multitextureCore[0]) return;
    // "claims 1.3 or later" is judged by the same parsed version as the flags.
    gLog << "Multitexturing is not supported natively (possible cause : "
         << (glSupport.version13 ? "bad drivers)." : "old drivers).") << "\n";
    gLog << "Switching to ARB_multitexture...";
    if (!glSupport.arbMultitexture) {
        gLog << "failed" << "\n";
        throw std::string("Your video card does not support important features.\nPlease update your video card drivers.");
    }
    gl::useArbMultitexture();
    gLog << "done" << "\n";
}

Renderer::Renderer() {
    // Clearing a vector keeps its capacity, so later frames refill the tables mostly without
    // allocating.
    for (auto& table : buckets) table.reserve(100);
}

void Renderer::init() {
    gLog << "\n" << "Start renderer initialisation" << "\n\n";
    // While the old context is still current: a change of resolution alone keeps it, and the map
    // made in it would otherwise stay behind in it.
    if (shadow) shadow->resetForInit();

    // Settings beyond what the display offers are lowered before the size is looked up.
    if (resolutionIndex > getMaxResolutionIndex()) resolutionIndex = getMaxResolutionIndex();
    if (colorDepth > getMaxColorDepth()) colorDepth = getMaxColorDepth();
    getResolutionSize(resolutionIndex, windowWidth, windowHeight);

    gLog << "Setting video mode to " << int(windowWidth) << "x" << int(windowHeight) << "x"
         << unsigned(colorDepth) << "...";
    // Channel sizes are minimum requests, so 5 bits each also admits a 5-6-5 format at 16 bits.
    const int channel = colorDepth == 16 ? 5 : 8;
    // SDL reads these attributes while it sets the mode, so they must come before
    // SDL_SetVideoMode.
    SDL_GL_SetAttribute(SDL_GL_BUFFER_SIZE, static_cast<int>(colorDepth));
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, channel);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, channel);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, channel);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 16);
    // Nothing draws with the stencil: it is there so that the frame's clear fills depth and
    // stencil in one go, where a depth buffer alone is read back and masked on llvmpipe.
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    if (!SDL_SetVideoMode(windowWidth, windowHeight, static_cast<int>(colorDepth), SDL_OPENGL | SDL_FULLSCREEN)) {
        gLog << "failed" << "\n";
        throw std::string("Unable to set the video mode ") + std::to_string(windowWidth) + "x" +
            std::to_string(windowHeight) + "x" + std::to_string(colorDepth) + ".";
    }
    gLog << "done" << "\n";

    // The driver may grant another format than the one requested, so the log records what was
    // obtained.
    int red = 0, green = 0, blue = 0, depth = 0;
    SDL_GL_GetAttribute(SDL_GL_RED_SIZE, &red);
    SDL_GL_GetAttribute(SDL_GL_GREEN_SIZE, &green);
    SDL_GL_GetAttribute(SDL_GL_BLUE_SIZE, &blue);
    SDL_GL_GetAttribute(SDL_GL_DEPTH_SIZE, &depth);
    gLog << "Obtained color format : " << red << "-" << green << "-" << blue << " (" << depth << " for Z)" << "\n";

    // Two rounds clear both buffers of the double-buffered window, so neither shows leftover
    // memory.
    for (int i = 0; i < 2; ++i) {
        glClear(GL_COLOR_BUFFER_BIT);
        SDL_GL_SwapBuffers();
    }

    gLog << "Initializing OpenGL...";
    // Needs the context that SDL_SetVideoMode has just made, and must run before the glSupport
    // tests below.
    initGLExtensions();
    gLog << "done" << "\n";
    gLog << "Vendor   : " << glText(GL_VENDOR) << "\n";
    gLog << "Renderer : " << glText(GL_RENDERER) << "\n";
    gLog << "Version  : " << glText(GL_VERSION) << "\n";

    checkRenderer(glText(GL_RENDERER));
    chooseMultitexture();

    gLog << "Checking SGIS_generate_mipmap support...";
    generateMipmapAvailable = glSupport.sgisGenerateMipmap ? 1 : 0;
    gLog << (generateMipmapAvailable ? "ok" : "not found (use GLU instead)") << "\n";

    gLog << "Checking EXT_texture_filter_anisotropic support...";
    // Step 1 is the limit without anisotropic filtering; only a usable maximum raises it to 2 or
    // 3.
    maxTextureQuality = 1;
    if (!glSupport.extTextureFilterAnisotropic) {
        gLog << "not found" << "\n";
        anisotropyAvailable = 0;
    } else if (isSoftwareRasterizer(glText(GL_RENDERER))) {
        // llvmpipe's anisotropic sampler can spin for seconds on the ground at a grazing angle, a
        // frozen picture; without it the textures stay trilinear and the frames smooth.
        gLog << "found but not used on a software rasterizer" << "\n";
        anisotropyAvailable = 0;
    } else {
        // Stays 0 if the query fails, and chooseAnisotropy rejects that value.
        GLfloat maximum = 0.0f;
        glGetFloatv(GL_MAX_TEXTURE_MAX_ANISOTROPY_EXT, &maximum);
        maxAnisotropy = maximum;
        if (!chooseAnisotropy(maximum, mediumAnisotropy, maxTextureQuality)) {
            gLog << "found but bad value" << "\n";
            anisotropyAvailable = 0;
        } else {
            gLog << "ok (max:" << double(maxAnisotropy) << " med:" << double(mediumAnisotropy) << ")" << "\n";
            anisotropyAvailable = 1;
        }
    }

    logCheck("EXT_swap_control", glSupport.wglExtSwapControl);
    logCheck("ARB_render_texture", glSupport.wglArbRenderTexture);
    pbufferMode = glSupport.wglArbRenderTexture ? 1 : 0;
    logCheck("ARB_texture_border_clamp", glSupport.arbTextureBorderClamp);
    logCheck("ARB_texture_env_combine", glSupport.arbTextureEnvCombine);
    logCheck("ARB_vertex_buffer_object", glSupport.arbVertexBufferObject);

    gLog << "Complete extensions list :" << "\n" << glText(GL_EXTENSIONS) << "\n";
    gLog << "Video memory available : " << Display::current().videoMemoryKB() / 1024 << " Mb" << "\n";

    setGamma(getGamma());

    glShadeModel(GL_SMOOTH);
    glEnable(GL_CULL_FACE);
    glEnable(GL_DITHER);
    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    glClearDepth(1.0);
    // Equality must pass: drawBackgroundBehind puts its fragments at depth 1, the same value the
    // clear leaves behind.
    glDepthFunc(GL_LEQUAL);
    // Wherever the alpha test is on, fragments with an alpha of 0.1 or less are dropped.
    glAlphaFunc(GL_GREATER, 0.1f);
    resetBindCaches();
    GLint lights = 0;
    glGetIntegerv(GL_MAX_LIGHTS, &lights);
    maxLights = lights;
    // One flag per OpenGL light, so that applyLights can index up to maxLights; a count of 0 or
    // less gives an empty table.
    lightEnabled.assign(static_cast<size_t>(lights > 0 ? lights : 0), 0);
    glEnableClientState(GL_VERTEX_ARRAY);
    gLog << "\n" << "End renderer initialisation" << "\n\n";
}

// Null claims that texturing is off on both units, which is why renderFrame disables it on each
// right after this call.
void Renderer::resetBindCaches() {
    unit0Cache = nullptr;
    unit1Cache = nullptr;
    materialCache = nullptr;
}

// Texturing is switched only on a change between null and a texture; going from one texture to
// another just rebinds. Unit 0 must be the active one.
void Renderer::bindUnit0(Texture* texture) {
    if (texture == unit0Cache) return;
    if (!texture) {
        glDisable(GL_TEXTURE_2D);
    } else {
        if (!unit0Cache) glEnable(GL_TEXTURE_2D);
        glBindTexture(GL_TEXTURE_2D, texture->name);
    }
    unit0Cache = texture;
}

void Renderer::bindUnit1(Texture* texture) {
    if (texture == unit1Cache) return;
    gl::ActiveTexture(GL_TEXTURE1);
    if (!texture) {
        glDisable(GL_TEXTURE_2D);
    } else {
        if (!unit1Cache) glEnable(GL_TEXTURE_2D);
        glBindTexture(GL_TEXTURE_2D, texture->name);
    }
    // Unit 0 is made active again because bindUnit0 does not select its unit.
    gl::ActiveTexture(GL_TEXTURE0);
    unit1Cache = texture;
}

// Null changes no OpenGL state; it only makes the next material bind again.
void Renderer::bindMaterial(const material* m) {
    if (m == materialCache) return;
    if (m) m->bind();
    materialCache = m;
}

// Gives null for a node that is not a mesh as well as for a mesh without material; drawBucket then
// leaves the last bound material in force.
const material* Renderer::materialOf(RenderNode* node) {
    auto* mesh = dynamic_cast<MeshNodeBase*>(node);
    return mesh ? mesh->material : nullptr;
}

// The node's matrix is multiplied onto the current one, the view in 3D or identity in the HUD, and
// the pop restores that for the next node.
void Renderer::drawWithMatrix(RenderNode* node) {
    glPushMatrix();
    glMultMatrixf(&node->renderMatrix[0]);
    node->draw();
    glPopMatrix();
}

// Sorts each bucket by texture to save binds. Within a bucket, list order therefore holds only
// among nodes that share a texture.
void Renderer::buildQueues(const RenderList& renderList) {
    for (auto& table : buckets) table.clear();
    uint32_t order = 0;
    for (RenderNode* node : renderList) {
        // This catches None, which is 17, and keeps other bad values from indexing past the
        // tables. Only the first case is logged, or the log would grow every frame.
        if (node->bucket >= RenderBucket::kCount) {
            if (!reportedBadBucket) {
                gLog << "Renderer : skipped a drawable with render bucket " << unsigned(node->bucket) << "\n";
                reportedBadBucket = true;
            }
            continue;
        }
        buckets[node->bucket].push_back({node->texture0, order++, node});
    }
    for (auto& table : buckets) {
        std::sort(table.begin(), table.end(), [](const BucketEntry& a, const BucketEntry& b) {
            // std::less gives a total order over unrelated pointers, which the built-in comparison
            // does not promise. The order number settles ties, as std::sort is not stable.
            if (a.texture != b.texture) return std::less<Texture*>()(a.texture, b.texture);
            return a.order < b.order;
        });
    }
    shadowCasters.clear();
    // Casters are taken from the whole list, so a node skipped above for its bucket can still cast
    // a shadow.
    for (RenderNode* node : renderList)
        if (node->castsShadow) shadowCasters.push_back(node);
}

// Draws a bucket with whatever blending, depth and lighting state the caller has set. Form decides
// whether materials are bound and whether the node's matrix is applied.
void Renderer::drawBucket(uint32_t index, Form form) {
    for (const BucketEntry& entry : buckets[index]) {
        RenderNode* node = entry.node;
        bindUnit0(node->texture0);
        bindUnit1(node->texture1);
        if (form == Form::Lit) {
            const material* m = materialOf(node);
            if (m) bindMaterial(m);
        }
        if (form == Form::EyeSpace) {
            // Must precede draw: a particle system builds here the corners that its draw sends
            // out.
            node->updateViewPosition(viewMatrix);
            node->draw();
        } else {
            drawWithMatrix(node);
        }
    }
}

void Renderer::drawBackgroundBehind() {
    // Every background fragment lies on the far plane, so the depth test passes it only where
    // nothing was drawn; culling off as in its first place in the frame.
    glDisable(GL_CULL_FACE);
    glDepthRange(1.0, 1.0);
    glMatrixMode(GL_PROJECTION);
    // setHudProjection overwrites both matrices, and the blended 3D buckets that follow still need
    // the camera's.
    glPushMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    setHudProjection();
    drawBucket(RenderBucket::Background, Form::Plain);
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
    glDepthRange(0.0, 1.0);
    glEnable(GL_CULL_FACE);
}

// Without a camera the projection stays as it was, and viewMatrix is the identity set by
// renderFrame.
void Renderer::applyCamera() {
    if (camera) camera->setProjection();
    glLoadMatrixf(&viewMatrix[0]);
}

void Renderer::applyFog() {
    for (const BucketEntry& entry : buckets[RenderBucket::Fog]) entry.node->draw();
}

// Packs the usable lights into OpenGL's slots from 0 up and switches only those that changed.
// After a frame with three lights, one with two leaves slots 0 and 1 on and disables slot 2.
void Renderer::applyLights() {
    int32_t count = 0;
    for (const BucketEntry& entry : buckets[RenderBucket::Light]) {
        auto* light = dynamic_cast<Light*>(entry.node);
        if (!light || count >= maxLights) continue;  // OpenGL has only maxLights of them
        light->apply(count);
        if (!lightEnabled[count]) {
            glEnable(GL_LIGHT0 + count);
            lightEnabled[count] = 1;
        }
        ++count;
    }
    for (int32_t i = count; i < maxLights; ++i) {
        if (lightEnabled[i]) {
            glDisable(GL_LIGHT0 + i);
            lightEnabled[i] = 0;
        }
    }
}

// Blends two textures by the primary colour: unit 0 passes on its texture, and unit 1 mixes its
// own with that. A colour of 0.25 gives a quarter of texture1 and three quarters of texture0.
// Alpha comes from the primary colour through both units.
void Renderer::setCombiner() {
    gl::ActiveTexture(GL_TEXTURE0);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_COMBINE);
    glTexEnvi(GL_TEXTURE_ENV, GL_COMBINE_RGB, GL_REPLACE);
    glTexEnvi(GL_TEXTURE_ENV, GL_SOURCE0_RGB, GL_TEXTURE);
    glTexEnvi(GL_TEXTURE_ENV, GL_OPERAND0_RGB, GL_SRC_COLOR);
    glTexEnvi(GL_TEXTURE_ENV, GL_COMBINE_ALPHA, GL_REPLACE);
    glTexEnvi(GL_TEXTURE_ENV, GL_SOURCE0_ALPHA, GL_PRIMARY_COLOR);
    glTexEnvi(GL_TEXTURE_ENV, GL_OPERAND0_ALPHA, GL_SRC_ALPHA);
    gl::ActiveTexture(GL_TEXTURE1);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_COMBINE);
    glTexEnvi(GL_TEXTURE_ENV, GL_COMBINE_RGB, GL_INTERPOLATE);
    glTexEnvi(GL_TEXTURE_ENV, GL_SOURCE0_RGB, GL_TEXTURE);
    glTexEnvi(GL_TEXTURE_ENV, GL_OPERAND0_RGB, GL_SRC_COLOR);
    glTexEnvi(GL_TEXTURE_ENV, GL_SOURCE1_RGB, GL_PREVIOUS);
    glTexEnvi(GL_TEXTURE_ENV, GL_OPERAND1_RGB, GL_SRC_COLOR);
    glTexEnvi(GL_TEXTURE_ENV, GL_SOURCE2_RGB, GL_PRIMARY_COLOR);
    glTexEnvi(GL_TEXTURE_ENV, GL_OPERAND2_RGB, GL_SRC_COLOR);
    glTexEnvi(GL_TEXTURE_ENV, GL_COMBINE_ALPHA, GL_REPLACE);
    glTexEnvi(GL_TEXTURE_ENV, GL_SOURCE0_ALPHA, GL_PREVIOUS);
    glTexEnvi(GL_TEXTURE_ENV, GL_OPERAND0_ALPHA, GL_SRC_ALPHA);
    gl::ActiveTexture(GL_TEXTURE0);
}

// Modulate mode ignores the combine settings, so they can stay. The colour goes back to white
// because the cross-fade used it as a weight, which would tint later drawables.
void Renderer::resetCombiner() {
    static const GLfloat white[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    gl::ActiveTexture(GL_TEXTURE1);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    glTexEnvfv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_COLOR, white);
    gl::ActiveTexture(GL_TEXTURE0);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
}

void Renderer::renderFrame(RenderList& renderList) {
    glViewport(0, 0, windowWidth, windowHeight);
    if (shadow && shadow->clampShadowLevel()) shadow->createShadowMap();
    // Comparing first calls setVsync only when the setting and the actual state differ.
    if (isVsyncOn() != (vsyncEnabled != 0)) setVsync(vsyncEnabled != 0);
    buildQueues(renderList);

    // The caches start each frame empty, so texture binds made elsewhere between frames cannot
    // mislead them.
    resetBindCaches();
    gl::ActiveTexture(GL_TEXTURE1);
    glDisable(GL_TEXTURE_2D);
    gl::ActiveTexture(GL_TEXTURE0);
    glDisable(GL_TEXTURE_2D);

    // Runs before the clear, so anything this pass leaves in the window's buffers is wiped.
    if (shadow && shadow->level() > 0) shadow->renderShadowMap();

    // The view is the inverse of the camera's placement; without a camera, world and eye space
    // coincide.
    viewMatrix.setIdentity();
    if (camera) camera->renderMatrix.invert(viewMatrix);

    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);

    setHudProjection();
    glDisable(GL_ALPHA_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_LIGHTING);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    // The background is filled in behind the opaque 3D buckets, where they left the depth buffer
    // clear, instead of first under all of them: the same picture without shading the ground's
    // half of the screen twice. An unlit drawable may draw without depth (the menu tunnel), so
    // with any of those the background goes first.
    const bool backgroundBehind = buckets[RenderBucket::Unlit].empty();
    if (!backgroundBehind) drawBucket(RenderBucket::Background, Form::Plain);

    applyCamera();
    applyFog();

    glEnable(GL_CULL_FACE);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    drawBucket(RenderBucket::Unlit, Form::Plain);

    glEnable(GL_LIGHTING);
    glEnableClientState(GL_NORMAL_ARRAY);
    // Separate specular adds highlights after texturing, so a dark texture does not dim them.
    if (textureQuality >= 1) {
        glLightModeli(GL_LIGHT_MODEL_LOCAL_VIEWER, GL_TRUE);
        glLightModeli(GL_LIGHT_MODEL_COLOR_CONTROL, GL_SEPARATE_SPECULAR_COLOR);
    } else {
        glLightModeli(GL_LIGHT_MODEL_COLOR_CONTROL, GL_SINGLE_COLOR);
        glLightModeli(GL_LIGHT_MODEL_LOCAL_VIEWER, GL_FALSE);
    }
    // OpenGL transforms a light's position by the modelview matrix current when it is set, so this
    // must follow applyCamera.
    applyLights();
    drawBucket(RenderBucket::Lit, Form::Lit);
    glLightModeli(GL_LIGHT_MODEL_COLOR_CONTROL, GL_SINGLE_COLOR);
    glLightModeli(GL_LIGHT_MODEL_LOCAL_VIEWER, GL_FALSE);

    if (shadow && shadow->level() > 0) shadow->drawShadowReceivers();
    else drawBucket(RenderBucket::ShadowReceiver, Form::Lit);
    drawBucket(RenderBucket::LitPlain, Form::Lit);

    glDisable(GL_FOG);
    glDisable(GL_LIGHTING);
    glDisableClientState(GL_NORMAL_ARRAY);
    // Blended drawables are still hidden by opaque ones, but without depth writes they do not cut
    // holes into each other.
    glDepthMask(GL_FALSE);
    // Placed after fog and lighting go off and before blending comes on, so the background keeps
    // its plain colours.
    if (backgroundBehind) drawBackgroundBehind();
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    auto eyeSpace = [this](uint32_t index) {
        glPushMatrix();
        // Nodes in these buckets supply eye-space coordinates, so the view must not be applied
        // twice; the pop brings it back.
        glLoadIdentity();
        drawBucket(index, Form::EyeSpace);
        glPopMatrix();
    };
    eyeSpace(RenderBucket::AlphaAdditive);
    setCombiner();
    eyeSpace(RenderBucket::CrossFade);
    resetCombiner();
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    eyeSpace(RenderBucket::AlphaBlend);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    eyeSpace(RenderBucket::Premultiplied);
    glBlendFunc(GL_ONE, GL_ONE);
    eyeSpace(RenderBucket::Additive);

    setHudProjection();
    // A negative extent that mirrors a border piece also reverses its winding, and culling would
    // remove it.
    glDisable(GL_CULL_FACE);
    // Without the depth test, the order of the HUD buckets alone decides what covers what.
    glDisable(GL_DEPTH_TEST);
    // glClear obeys the depth mask, so writes must be on again before the next frame clears.
    glDepthMask(GL_TRUE);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    drawBucket(RenderBucket::HudBlend, Form::Plain);
    glDisable(GL_ALPHA_TEST);
    glDisable(GL_BLEND);
    drawBucket(RenderBucket::HudOpaque, Form::Plain);
    // Additive HUD drawables thus lose fragments with an alpha of 0.1 or less, although their
    // blending ignores alpha.
    glEnable(GL_ALPHA_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE);
    drawBucket(RenderBucket::HudAdditive, Form::Plain);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    drawBucket(RenderBucket::HudOverlay, Form::Plain);
}
