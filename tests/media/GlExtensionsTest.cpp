/*
 * Checks how driver strings become feature flags and names: the version string, whole-word search
 * in an extension list, and GLX names turned into WGL ones. The inputs are literals, so no test
 * here asks a GL context for its strings.
 */
#include <gtest/gtest.h>

#include "platform/GlExtensions.h"
#include "platform/GlLoader.h"

struct VersionCase {
    const char* version;
    int v12, v13, v14;
};

// Major and minor are numbers: modern drivers ("4.5 ...") have every 1.x feature.
TEST(GlVersion, FlagsFromMajorAndMinor) {
    // In "1.10" the minor is ten, above 4, so all flags are set; read as a decimal it would pass
    // for 1.1. Text that does not start with a number gives no flags, nor do empty and null.
    const VersionCase cases[] = {
        {"1.1.0", 0, 0, 0},
        {"1.2", 1, 0, 0},
        {"1.3.1 Vendor", 1, 1, 0},
        {"1.5.2", 1, 1, 1},
        {"1.10", 1, 1, 1},
        {"2.0.0", 1, 1, 1},
        {"4.5 (Compatibility Profile) Mesa 22.3.6", 1, 1, 1},
        {"", 0, 0, 0},
        {"OpenGL ES 3.2", 0, 0, 0},
        {nullptr, 0, 0, 0},
    };
    for (const VersionCase& c : cases) {
        GlSupport support;
        // The flags start at 1, so the rows that expect 0 prove that the parser clears them.
        support.version12 = support.version13 = support.version14 = 1;
        parseGlVersion(c.version, support);
        SCOPED_TRACE(c.version ? c.version : "(null)");
        EXPECT_EQ(c.v12, support.version12);
        EXPECT_EQ(c.v13, support.version13);
        EXPECT_EQ(c.v14, support.version14);
    }
}

TEST(GlExtensionWord, MatchesWholeWordsOnly) {
    // In the first row the search must go on after a longer word that merely begins with the name.
    // A name that is empty or holds a space is not one word and is not found.
    struct Case {
        const char* list;
        const char* name;
        bool found;
    } cases[] = {
        {"GL_ARB_multitexture_x GL_ARB_multitexture", "GL_ARB_multitexture", true},
        {"GL_ARB_multitexture_x GL_EXT_bgra", "GL_ARB_multitexture", false},
        {"XGL_ARB_multitexture", "GL_ARB_multitexture", false},
        {"GL_EXT_bgra GL_ARB_multitexture", "GL_ARB_multitexture", true},
        {"GL_ARB_multitexture ", "GL_ARB_multitexture", true},
        {"GL_A GL_B", "GL_A GL_B", false},
        {"GL_A", "", false},
        {"", "GL_A", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.list) + " / " + c.name);
        EXPECT_EQ(c.found, hasExtensionWord(c.list, c.name));
    }
}

// Swap control comes from either GLX flavour; pbuffers and render-to-texture are never claimed.
TEST(GlLoader, WindowSystemNamesFromGlx) {
    EXPECT_EQ("WGL_EXT_swap_control", GlLoader::translateGlx("GLX_ARB_create_context GLX_MESA_swap_control"));
    // Both flavours are present, yet the translated name appears once.
    EXPECT_EQ("WGL_EXT_swap_control", GlLoader::translateGlx("GLX_EXT_swap_control GLX_MESA_swap_control"));
    EXPECT_EQ("WGL_ARB_multisample", GlLoader::translateGlx("GLX_SGIX_pbuffer GLX_ARB_multisample GLX_SGIX_fbconfig"));
    // A longer name with a known prefix does not count as swap control.
    EXPECT_EQ("", GlLoader::translateGlx("GLX_EXT_swap_control_tear"));
}
