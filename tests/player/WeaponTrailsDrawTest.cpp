// The weapons' own drawing in the game's view: the hornet's ribbon, the plasma torpedo's tail of
// squares and the smart bomb's rays, each looked for in the pixels where it should be and missed
// where it should not.
#include "ShipRig.h"

#include <gtest/gtest.h>

#include <GL/gl.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "media/Camera.h"
#include "media/Renderer.h"
#include "media/TextureManager.h"
#include "player/Hornet.h"
#include "player/PlasmaTorpedo.h"
#include "support/GlContext.h"
#include "tests/media/MediaFixtures.h"
#include "world/GameState.h"

namespace {

const float kPi = 3.14159265f;

// The pools keep their textures for the whole run, so the manager lives as long.
TextureManager& weaponTextures()
{
    static TextureManager* manager = nullptr;
    if (!manager) {
        static MemoryFileSystem files;
        for (const char* name : {"bombray.tga", "plasmaboom.tga"})
            files.put(name, solidTga(4, 4, 255, 255, 255));
        // Dim enough that the overlapping squares of the tail add up without saturating.
        files.put("plasma.tga", solidTga(4, 4, 24, 24, 24));
        manager = new TextureManager;
        manager->fileSystem = &files;
    }
    gTextureManager = manager;
    return *manager;
}

class WeaponTrailsDrawTest : public ::testing::Test {
protected:
    WeaponTrailsDrawTest()
    {
        renderer = &GlContext::renderer();
        rig = std::make_unique<ShipRig>();  // its pools built without textures, as the rig's tests have them
        weaponTextures();
        // Where the game's camera stands: 60 in front of the plane of play.
        camera.position = Vector3(0.0f, 0.0f, 60.0f);
        camera.updateWorld();
        camera.storePrevious();
        camera.interpolate(1.0f);
        renderer->camera = &camera;
        game.ship = &rig->ship;
        rig->ship.game = &game;
        gGame = &game;  // the torpedoes run towards its no-target point
    }
    ~WeaponTrailsDrawTest() override
    {
        game.leave();
        gGame = nullptr;
        rig->ship.game = nullptr;
        renderer->camera = nullptr;
        gTextureManager = nullptr;
    }

    void draw(Node& node)
    {
        RenderList list;
        node.collect(list);
        renderer->renderFrame(list);
        ASSERT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    }
    // The window pixel of a world point (the camera looks down -z from z = 60).
    static std::array<int, 2> onScreen(const Vector3& p)
    {
        const float scale = 579.41f / (60.0f - p.z);
        return {320 + int(std::lround(p.x * scale)), 240 + int(std::lround(p.y * scale))};
    }
    // The brightest pixel within two pixels of a world point, as RGB; thin strips need not cover
    // the one pixel nearest to their centre line.
    static std::array<int, 3> brightestNear(const Vector3& p)
    {
        const std::array<int, 2> at = onScreen(p);
        std::array<int, 3> best = {0, 0, 0};
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx) {
                const std::array<int, 4> c = GlContext::pixel(at[0] + dx, at[1] + dy);
                if (c[0] + c[1] + c[2] > best[0] + best[1] + best[2])
                    best = {c[0], c[1], c[2]};
            }
        return best;
    }
    static int brightness(const std::array<int, 3>& c) { return c[0] + c[1] + c[2]; }

    Renderer* renderer = nullptr;
    std::unique_ptr<ShipRig> rig;
    Camera camera;
    GameState game;
};

TEST_F(WeaponTrailsDrawTest, TheHornetRibbonFollowsItsPathInItsColourAndFadesToTheTail)
{
    // Launched at the origin, flying (1, 0.5) a step: after the pre-flight its trail point k lies
    // at (14 - k) steps and the hornet itself at 15.
    const Vector3 velocity(1.0f, 0.5f, 0.0f);
    const Vector3 across(-0.5f, 1.0f, 0.0f);  // perpendicular to the path, length 1.12
    auto along = [&velocity](float steps) { return velocity * steps; };
    const struct {
        int colour;
        int channel;  // the one that stands out along the tail
    } colours[] = {{0, 1}, {1, 2}, {2, 0}};
    for (const auto& c : colours) {
        Hornet* hornet = Hornet::spawn(Vector3(), velocity, 1);
        hornet->node.colour = c.colour;
        hornet->preFly();
        hornet->node.interpolate(1.0f);
        draw(hornet->node);

        // The head piece between the newest trail point and the hornet is white.
        const std::array<int, 3> head = brightestNear(along(14.5f));
        EXPECT_GT(std::min({head[0], head[1], head[2]}), 100) << c.colour;
        // Along the body the ramp's colour stands out more and more while it fades.
        int last = 3 * 255;
        for (float k : {2.0f, 6.0f, 10.0f}) {
            const std::array<int, 3> body = brightestNear(along(14.0f - k));
            const int others = std::max(body[(c.channel + 1) % 3], body[(c.channel + 2) % 3]);
            EXPECT_GT(body[c.channel], others + (k > 2.0f ? 15 : 0)) << c.colour << " at point " << k;
            EXPECT_LT(brightness(body), last) << c.colour << " at point " << k;
            last = brightness(body);
        }
        EXPECT_GT(last, 30) << c.colour << ": the tail is still there";
        // Nothing ahead of the hornet, nothing beside the ribbon.
        EXPECT_EQ(brightness(brightestNear(along(17.0f))), 0) << c.colour;
        EXPECT_EQ(brightness(brightestNear(along(8.0f) + across * 2.5f)), 0) << c.colour;
        EXPECT_EQ(brightness(brightestNear(along(8.0f) - across * 2.5f)), 0) << c.colour;
        hornet->node.dead = 1;
    }
}

TEST_F(WeaponTrailsDrawTest, TheTorpedoTailRunsBehindItAndBrightensTowardsIt)
{
    PlayerShip& ship = rig->ship;
    ship.model.position = Vector3(-10.0f, 0.0f, 0.0f);  // level with the no-target point
    ship.model.updateTransform();
    ship.model.storePrevious();
    rig->fit(ship.plasmaTorpedoes, 1);
    rewindPool(PlasmaTorpedo::pool());
    ship.plasmaTorpedoes.counter = ship.plasmaTorpedoes.period - 1;
    ship.plasmaTorpedoes.fire(ship.model.rotation, ship.model.world, ship.model.previousRotation,
                              ship.model.previousWorld);
    PlasmaTorpedo& torpedo = PlasmaTorpedo::pool()[1];
    ASSERT_FALSE(torpedo.node.dead);
    torpedo.node.interpolate(1.0f);
    draw(torpedo.node);

    // The launch steps ran it to the right, towards the no-target point, with a full tail.
    const Vector3 newest = torpedo.node.interpolated[TorpedoNode::kDrawn - 1];
    const Vector3 oldest = torpedo.node.interpolated[0];
    ASSERT_GT(newest.x - oldest.x, 3.0f);
    EXPECT_FLOAT_EQ(newest.y, 0.0f) << "straight at the no-target point";
    // Its squares run from black at the oldest point to nearly white at the newest; overlapping, they
    // add up to a glow that brightens along the tail (the newest end is covered from behind only).
    std::vector<int> glow;
    for (float f : {0.05f, 0.3f, 0.55f, 0.8f}) {
        const std::array<int, 3> c = brightestNear(oldest + (newest - oldest) * f);
        EXPECT_EQ(c[0], c[1]) << f;
        EXPECT_EQ(c[1], c[2]) << f;
        if (!glow.empty())
            EXPECT_GT(brightness(c), glow.back()) << f;
        glow.push_back(brightness(c));
    }
    EXPECT_LT(3 * glow.front(), glow.back()) << "the tail end is dim";
    const float size = torpedo.node.size;
    EXPECT_EQ(brightness(brightestNear(newest + Vector3(size + 0.6f, 0.0f, 0.0f))), 0) << "ahead";
    EXPECT_EQ(brightness(brightestNear(oldest - Vector3(size + 0.6f, 0.0f, 0.0f))), 0) << "behind";
    EXPECT_EQ(brightness(brightestNear((oldest + newest) * 0.5f + Vector3(0.0f, size + 0.6f, 0.0f))), 0)
        << "above";
}

TEST_F(WeaponTrailsDrawTest, TheSmartBombRaysLeaveTheCentreAcrossTheView)
{
    rig->ship.launchSmartBomb();
    SmartBomb& bomb = SmartBomb::pool()[1];
    // One step of play: the rays spin, the flash grows.
    bomb.sprite.storePrevious();
    bomb.sprite.updateWorld();
    bomb.update();
    bomb.sprite.interpolate(1.0f);
    draw(bomb.sprite);

    // The rays hang from the flash, so they stand at the flash's position taken once more from
    // it: (0, 0, 40). Their strips lie across the view, each along its own third axis.
    std::vector<float> angles;
    for (const SmartBombRay& ray : bomb.rays) {
        const Vector3 from = ray.renderMatrix.transform(Vector3());
        ASSERT_NEAR(from.z, 40.0f, 1e-4f);
        const Vector3 way = ray.renderMatrix.transform(Vector3(0.0f, 0.0f, 1.0f)) - from;
        ASSERT_NEAR(way.z, 0.0f, 1e-4f);
        angles.push_back(std::atan2(way.y, way.x));
        for (float distance : {4.5f, 7.0f})  // beyond the flash, 6.7 across at twice the distance
            EXPECT_GT(brightness(brightestNear(from + way * distance)), 3 * 200) << angles.back();
    }
    // Dark in the middle of the widest gap between two rays.
    std::sort(angles.begin(), angles.end());
    float gap = angles.front() + 2.0f * kPi - angles.back();
    float middle = angles.back() + gap / 2.0f;
    for (size_t i = 1; i < angles.size(); ++i)
        if (angles[i] - angles[i - 1] > gap) {
            gap = angles[i] - angles[i - 1];
            middle = angles[i - 1] + gap / 2.0f;
        }
    ASSERT_GT(gap, 0.5f) << "the rays leave no gap to look into";
    const Vector3 between(6.0f * std::cos(middle), 6.0f * std::sin(middle), 40.0f);
    EXPECT_EQ(brightness(brightestNear(between)), 0);
    const std::array<int, 3> flash = brightestNear(Vector3(0.0f, 0.0f, 20.0f));
    EXPECT_GT(std::min({flash[0], flash[1], flash[2]}), 200) << "the flash at the centre";
}

}  // namespace
