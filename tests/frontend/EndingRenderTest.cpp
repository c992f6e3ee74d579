/*
 * Draws the ending in the test window and reads pixels back, to show that the flight, the planet
 * and the credits produce a lit and varied picture. The fixture attaches the textures and font
 * before the test and drops them after leaving the ending. A test calls drawAt to bring the ending
 * to a step and draw it, then look to sample the result.
 */
#include <GL/gl.h>

#include <cstdlib>

#include "media/Font.h"
#include "media/Renderer.h"
#include "media/TextureManager.h"
#include "support/GlContext.h"
#include "tests/frontend/EndingFixture.h"

namespace {

// The ending drawn in the test window with the content's textures, meshes and font.
class EndingRender : public EndingFixture {
protected:
    void SetUp() override {
        EndingFixture::SetUp();
        if (!ready)
            return;
        renderer = &GlContext::renderer();
        useTextures(textures, font);
    }
    void TearDown() override {
        if (ready) {
            ending->leave();
            dropTextures(textures);
        }
        EndingFixture::TearDown();
    }

    // Steps without drawing up to the step, then draws that frame.
    void drawAt(int step) {
        // The step count carries on from the last call, so steps must be asked for in rising
        // order; for a step already passed nothing advances and the present state is drawn.
        ending->renderer = nullptr;
        while (steps < step)
            frame();
        ending->renderer = renderer;
        renderer->renderFrame(ending->renderList);
    }

    struct Picture {
        int lit = 0, changes = 0, samples = 0;
    };
    Picture look() const {
        Picture p;
        std::array<int, 4> last = GlContext::pixel(0, 0);
        // The grid gives 80 by 60, or 4800 samples, so a picture passes as lit with more than 2400
        // of them.
        for (int y = 4; y < 480; y += 8)
            for (int x = 4; x < 640; x += 8) {
                const std::array<int, 4> c = GlContext::pixel(x, y);
                ++p.samples;
                if (c[0] + c[1] + c[2] > 30)
                    ++p.lit;
                if (std::abs(c[0] - last[0]) + std::abs(c[1] - last[1]) + std::abs(c[2] - last[2]) > 6)
                    ++p.changes;
                last = c;
            }
        return p;
    }

    Renderer* renderer = nullptr;
    TextureManager textures;
    Font font;
};

TEST_F(EndingRender, FlightPlanetAndCreditsEachDrawAPicture) {
    ending->renderer = renderer;
    ending->enter();
    ASSERT_EQ(renderer->camera, &ending->camera);
    struct Shot {
        const char* scene;
        int step;
    } shots[] = {{"flight: the ship climbs before the fireball", 100},
                 {"planet: the glowing planet", 158 + 60},
                 {"credits: stars, ship and text", 447 + 200}};
    for (const Shot& s : shots) {
        drawAt(s.step);
        EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR)) << s.scene;
        const Picture p = look();
        EXPECT_GT(p.lit, p.samples / 2) << s.scene;
        EXPECT_GT(p.changes, 50) << s.scene << ": one flat colour";
    }
}

}  // namespace
