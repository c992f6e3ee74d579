#pragma once
#include <cstdint>
#include <vector>

#include "engine/FrameRenderer.h"
#include "engine/Matrix4.h"
#include "engine/Node.h"
#include "media/RenderBucket.h"

class Camera;
class RenderNode;
class ShadowPass;
class Texture;
struct material;

// Turns a state's render list into a frame, bucket by bucket; sets the video mode at start-up.
class Renderer : public FrameRenderer {
public:
    struct BucketEntry {
        Texture* texture;
        uint32_t order;
        RenderNode* node;
    };

    Renderer();

    // Sets the full-screen OpenGL mode and checks the driver; throws a message string when the
    // mode cannot be set, on the Windows software renderer, or without multitexturing.
    void init();
    void renderFrame(RenderList& renderList) override;
    // Throws the configuration message on the Windows software renderer; any other name passes.
    static void checkRenderer(const char* name);
    // True for a renderer string that names a software rasterizer (llvmpipe, softpipe, Mesa's
    // classic one): anisotropic filtering is left off there.
    static bool isSoftwareRasterizer(const char* name);
    // Native multitexturing, else the ARB entry points copied into the core slots; throws when
    // neither is there. Reads the flags and slots of the last extension load.
    static void chooseMultitexture();
    // The medium anisotropy and the highest texture quality for the driver's maximum; false when
    // the maximum is too low to use (both outputs are then left as they were).
    static bool chooseAnisotropy(float maximum, float& medium, int32_t& maxQuality);

    // Fills the sixteen buckets (grouped by unit-0 texture) and the shadow casters.
    void buildQueues(const RenderList& renderList);
    const std::vector<BucketEntry>& bucket(uint32_t index) const { return buckets[index]; }

    // The bind caches, also for the shadow pass.
    void resetBindCaches();
    void bindUnit0(Texture* texture);
    void bindUnit1(Texture* texture);
    void bindMaterial(const material* m);
    // The material a lit drawable carries (mesh drawables), or null.
    static const material* materialOf(RenderNode* node);
    // Push, the node's render matrix, draw, pop.
    void drawWithMatrix(RenderNode* node);

    Matrix4 viewMatrix;
    Camera* camera = nullptr;  // not owned; each state's enter sets its own
    ShadowPass* shadow = nullptr;  // not owned; null = no shadow map
    std::vector<RenderNode*> shadowCasters;
    uint8_t pbufferMode = 0;  // render-to-texture reported by the driver
    int32_t maxLights = 0;
    std::vector<uint8_t> lightEnabled;

    Texture* unit0Cache = nullptr;
    Texture* unit1Cache = nullptr;
    const material* materialCache = nullptr;

private:
    enum class Form { Plain, Lit, EyeSpace };
    void drawBucket(uint32_t index, Form form);
    void drawBackgroundBehind();
    void applyCamera();
    void applyFog();
    void applyLights();
    void setCombiner();
    void resetCombiner();

    std::vector<BucketEntry> buckets[RenderBucket::kCount];
    bool reportedBadBucket = false;
};

// The 2D virtual screen: 40 x 30 units, y upward, identity modelview.
void setHudProjection();
