/*
 * Checks the menu's tunnel in two parts: the arithmetic of its moving phase, which needs no
 * window, and its drawing in a real GL context. Drawing must build one display list, reuse it and
 * leave the GL state clean for what is drawn next.
 */
#include "frontend/MenuTunnel.h"
#include "support/GlContext.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

namespace {

TEST(MenuTunnelTest, ThePhaseGrowsEachStepAndIsInterpolatedBetweenSteps)
{
    MenuTunnel tunnel;
    EXPECT_EQ(tunnel.bucket, 1u);
    EXPECT_EQ(tunnel.position.z, -70.0f);
    for (int i = 0; i < 4; ++i) {
        // Storing comes before the update. At 0.025 a step, four rounds give 0.1 with 0.075
        // stored, and halfway between them is 0.0875.
        tunnel.storePrevious();
        tunnel.updateWorld();
    }
    EXPECT_FLOAT_EQ(tunnel.phase, 0.1f);
    EXPECT_FLOAT_EQ(tunnel.previousPhase, 0.075f);
    tunnel.interpolate(0.5f);
    EXPECT_FLOAT_EQ(tunnel.renderPhase, 0.0875f);
}

TEST(MenuTunnelTest, DrawingBuildsTheListOnceAndLeavesTheGlStateAsTheRendererExpects)
{
    GlContext::renderer();
    MenuTunnel tunnel;
    GLint textureDepth = 0;
    // The depth is noted before drawing, so an unmatched push shows up whatever the starting depth
    // is.
    glGetIntegerv(GL_TEXTURE_STACK_DEPTH, &textureDepth);
    glEnable(GL_DEPTH_TEST);

    tunnel.draw();
    const GLuint list = tunnel.displayList;
    ASSERT_NE(list, 0u);
    EXPECT_TRUE(glIsList(list));
    tunnel.draw();
    EXPECT_EQ(tunnel.displayList, list);

    EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));
    EXPECT_FALSE(glIsEnabled(GL_BLEND));
    EXPECT_FALSE(glIsEnabled(GL_FOG));
    GLint depth = 0, mode = 0;
    glGetIntegerv(GL_TEXTURE_STACK_DEPTH, &depth);
    EXPECT_EQ(depth, textureDepth);
    glGetIntegerv(GL_MATRIX_MODE, &mode);
    EXPECT_EQ(mode, GL_MODELVIEW);
    GLfloat m[16];
    glGetFloatv(GL_MODELVIEW_MATRIX, m);
    // Indices 0, 5, 10 and 15 are the diagonal, so this expects the identity matrix.
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(m[i], (i % 5 == 0) ? 1.0f : 0.0f);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));

    tunnel.dropList();
    EXPECT_EQ(tunnel.displayList, 0u);
    EXPECT_FALSE(glIsList(list));
}

}  // namespace
