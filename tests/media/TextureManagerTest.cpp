/*
 * Loads small images and text descriptors from an in-memory file system through the texture
 * manager, then asks OpenGL what was really uploaded. The path under test runs from a name,
 * through an optional .tex descriptor and its source image, to a cached texture that later
 * requests share. Filter settings also depend on global quality values, which the tests put back.
 * The last test covers descriptor parsing and file extensions, which need no GL context.
 */
#include <gtest/gtest.h>

#include <GL/gl.h>
#include <GL/glext.h>

#include "media/Texture.h"
#include "media/TextureManager.h"
#include "platform/DisplaySettings.h"
#include "support/GlContext.h"
#include "MediaFixtures.h"

namespace {
GLint param(Texture* texture, GLenum name) {
    GLint value = 0;
    // The texture stays bound after the query, here and in level0, and a later read of the bound
    // texture can rely on that.
    glBindTexture(GL_TEXTURE_2D, texture->name);
    glGetTexParameteriv(GL_TEXTURE_2D, name, &value);
    return value;
}

GLint level0(Texture* texture, GLenum name) {
    GLint value = 0;
    glBindTexture(GL_TEXTURE_2D, texture->name);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, name, &value);
    return value;
}

struct Textures : ::testing::Test {
    void SetUp() override {
        // Asking for the renderer comes first because uploads need a current GL context.
        GlContext::renderer();
        manager.fileSystem = &files;
        savedQuality = textureQuality;
        files.put("tir2.tga", solidTga(4, 4, 200, 100, 50));
        files.put("bomb.tga", solidTga(2, 2, 0, 0, 0));
        files.put("glow.tga", solidTga(2, 1, 10, 200, 30));
    }
    void TearDown() override {
        manager.freeAll();
        textureQuality = savedQuality;
    }
    // Declared before the manager and so destroyed after it: the manager keeps a pointer to these
    // files.
    MemoryFileSystem files;
    TextureManager manager;
    int32_t savedQuality = 1;
};

std::string errorOf(TextureManager& manager, const std::string& name) {
    try {
        manager.getTexture(name);
    } catch (const std::string& error) {
        return error;
    }
    // An empty result means that no error was thrown, which no expected message equals.
    return "";
}
}  // namespace

TEST_F(Textures, SameTextureWhateverTheLetterCase) {
    Texture* lower = manager.getTexture("tir2.tga");
    Texture* upper = manager.getTexture("Tir2.TGA");
    EXPECT_EQ(lower, upper);
    // The single open proves that the second request came from the cache and did not load the
    // image again.
    EXPECT_EQ(1, files.opens);
    EXPECT_NE(0u, lower->name);
    EXPECT_EQ(4, level0(lower, GL_TEXTURE_WIDTH));
}

TEST_F(Textures, DescriptorSetsFilterAndWrap) {
    // The source is written as Glow.tga but stored as glow.tga, so this also checks that letter
    // case in a descriptor does not matter.
    files.put("panel.tex", "# a panel\nsource = Glow.tga\nmipmap = off\nwrap_s = clamp\nwrap_t = tile\n");
    Texture* texture = manager.getTexture("panel.tex");
    EXPECT_EQ(GL_LINEAR, param(texture, GL_TEXTURE_MIN_FILTER));
    EXPECT_EQ(GL_LINEAR, param(texture, GL_TEXTURE_MAG_FILTER));
    EXPECT_EQ(GL_CLAMP_TO_EDGE, param(texture, GL_TEXTURE_WRAP_S));
    EXPECT_EQ(GL_REPEAT, param(texture, GL_TEXTURE_WRAP_T));
    EXPECT_EQ(0, texture->params.mipmap);
}

TEST_F(Textures, DescriptorAlphaFromTheBrightestByte) {
    files.put("glow.tex", "source=glow.tga\nalpha=on\n");
    Texture* texture = manager.getTexture("glow.tex");
    EXPECT_GT(level0(texture, GL_TEXTURE_ALPHA_SIZE), 0);
    unsigned char rgba[2 * 4] = {};
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // Reads the texture that level0 has just bound. The image has no alpha of its own, so each
    // pixel gets its largest colour byte: of 10, 200 and 30 that is 200.
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    EXPECT_EQ(10, rgba[0]);
    EXPECT_EQ(200, rgba[1]);
    EXPECT_EQ(30, rgba[2]);
    EXPECT_EQ(200, rgba[3]);
}

TEST_F(Textures, MinificationByQuality) {
    // Quality 0 picks the nearest mipmap and quality 1 blends between two, unless forceBilinear
    // holds it back. Anisotropy needs both quality 2 and the texture's own flag, as the last two
    // rows show.
    struct Case {
        int quality;
        uint8_t forceBilinear, anisotropic;
        GLint minFilter;
        bool anisotropy;
    } cases[] = {
        {0, 0, 1, GL_LINEAR_MIPMAP_NEAREST, false},
        {1, 0, 1, GL_LINEAR_MIPMAP_LINEAR, false},
        {1, 1, 0, GL_LINEAR_MIPMAP_NEAREST, false},
        {2, 0, 1, GL_LINEAR_MIPMAP_LINEAR, true},
        {2, 0, 0, GL_LINEAR_MIPMAP_LINEAR, false},
    };
    const int32_t savedMax = maxTextureQuality;
    const float savedMedium = mediumAnisotropy;
    // Raised so that the cap applied on upload does not lower the qualities in the table.
    maxTextureQuality = 3;
    // Set here: the renderer leaves anisotropy off on the software rasterizer the tests run on.
    mediumAnisotropy = 4.0f;
    int n = 0;
    for (const Case& c : cases) {
        // Each case needs a new name, since a cached one would come back with the parameters of
        // the case before.
        const std::string name = "q" + std::to_string(n++) + ".tga";
        files.put(name, solidTga(4, 4, 1, 2, 3));
        textureQuality = c.quality;
        TextureParams params;
        params.forceBilinear = c.forceBilinear;
        params.anisotropic = c.anisotropic;
        Texture* texture = manager.getTextureWithParams(name, params);
        SCOPED_TRACE(n);
        EXPECT_EQ(c.minFilter, param(texture, GL_TEXTURE_MIN_FILTER));
        GLfloat anisotropy = 0;
        glGetTexParameterfv(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT, &anisotropy);
        if (c.anisotropy) EXPECT_FLOAT_EQ(mediumAnisotropy, anisotropy);
        else EXPECT_FLOAT_EQ(1.0f, anisotropy);
    }
    maxTextureQuality = savedMax;
    mediumAnisotropy = savedMedium;
}

TEST_F(Textures, QualityIsCappedAtTheFirstUpload) {
    const int32_t savedMax = maxTextureQuality;
    maxTextureQuality = 2;
    textureQuality = 3;
    manager.getTexture("tir2.tga");
    // The cap changes the global setting itself, not just this texture: 3 becomes 2 for whatever
    // reads it next.
    EXPECT_EQ(2, textureQuality);
    maxTextureQuality = savedMax;
}

TEST_F(Textures, WiderThanTheDriverTakesIsScaledDown) {
    GLint maxSize = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSize);
    // A TGA width has 16 bits, so one pixel more than the driver's limit must still fit in them.
    ASSERT_LT(maxSize, 65535);
    files.put("wide.tga", solidTga(static_cast<uint16_t>(maxSize + 1), 1, 9, 9, 9));
    files.put("wide.tex", "source=wide.tga\nmipmap=off\n");
    Texture* texture = manager.getTexture("wide.tex");
    EXPECT_EQ(maxSize, level0(texture, GL_TEXTURE_WIDTH));
}

TEST_F(Textures, CachedNameKeepsItsFirstParameters) {
    TextureParams clamped;
    clamped.wrapS = 0;
    clamped.mipmap = 0;
    Texture* first = manager.getTextureWithParams("glow.tga", clamped);
    // The parameters of this call are ignored, because the name alone, in any letter case, decides
    // what the cache returns.
    Texture* second = manager.getTextureWithParams("GLOW.tga", TextureParams());
    EXPECT_EQ(first, second);
    EXPECT_EQ(GL_CLAMP_TO_EDGE, param(second, GL_TEXTURE_WRAP_S));
    EXPECT_EQ(first, manager.getTexture("glow.tga"));
}

TEST_F(Textures, FailuresArePrefixedAndCacheNothing) {
    const std::string prefix = "TextureManager.getTexture : propage\n";
    files.put("broken.tga", Bytes{1, 2, 3});
    files.put("nosource.tex", "mipmap=off\n");
    files.put("lost.tex", "source=lost.tga\n");
    EXPECT_EQ(prefix + "openFile failed : missing.tga", errorOf(manager, "missing.tga"));
    // The message names the source image that could not be opened, not the descriptor that was
    // asked for.
    EXPECT_EQ(prefix + "openFile failed : lost.tga", errorOf(manager, "lost.tex"));
    EXPECT_EQ(prefix + "Image.unpackTGA : unsupported format", errorOf(manager, "broken.tga"));
    EXPECT_EQ(0u, errorOf(manager, "nosource.tex").find(prefix));
    // A failed load must leave no entry behind, or the next request would get a texture that was
    // never uploaded.
    EXPECT_TRUE(manager.textures.empty());

    TextureManager withoutFiles;
    EXPECT_EQ("TextureManager.getTexture : no VirtualFileSystem", errorOf(withoutFiles, "tir2.tga"));
}

TEST_F(Textures, PurgeKeepsExactKeysOnly) {
    manager.getTexture("bomb.tga");
    manager.getTexture("tir2.tga");
    // The list names what to keep. It is compared exactly with the lower-case keys, so BOMB.TGA
    // below matches nothing and even the bomb is dropped.
    manager.purge({"bomb.tga"});
    ASSERT_EQ(1u, manager.textures.size());
    EXPECT_EQ(1u, manager.textures.count("bomb.tga"));
    manager.purge({"BOMB.TGA"});
    EXPECT_TRUE(manager.textures.empty());
}

TEST_F(Textures, UnloadAndReloadKeepThePointers) {
    files.put("panel.tex", "source=glow.tga\nwrap_t=clamp\n");
    Texture* image = manager.getTexture("tir2.tga");
    Texture* described = manager.getTexture("panel.tex");
    // Unloading sets the GL names to 0 but keeps the Texture objects, so pointers held elsewhere
    // stay valid. Reloading must go through the descriptor again to bring back its clamping and
    // the 2 pixel wide source.
    manager.unloadAll();
    EXPECT_EQ(0u, image->name);
    EXPECT_EQ(0u, described->name);
    manager.reloadAll();
    EXPECT_NE(0u, image->name);
    EXPECT_NE(0u, described->name);
    EXPECT_EQ(image, manager.getTexture("tir2.tga"));
    EXPECT_EQ(GL_CLAMP_TO_EDGE, param(described, GL_TEXTURE_WRAP_T));
    EXPECT_EQ(2, level0(described, GL_TEXTURE_WIDTH));
}

TEST(TextureDescriptor, KeysAndDefaults) {
    // Unknown values such as maybe, mirror and yes leave the defaults alone. Lines starting with #
    // are skipped, spaces around keys are dropped, and the last of several sources wins. Without a
    // source the result is an empty string, which getTexture turns into an error.
    struct Case {
        const char* text;
        const char* source;
        uint8_t mipmap;
        uint32_t wrapS, wrapT;
        uint8_t alpha, forceBilinear;
    } cases[] = {
        {"source = Glow.TGA\n", "glow.tga", 1, 1, 1, 0, 0},
        {"source=a.tga\nmipmap=off\nwrap_s=clamp\nwrap_t=CLAMP\nalpha=on\nforce_bilinear=on\n", "a.tga", 0, 0, 0, 1, 1},
        {"source=a.tga\nmipmap=maybe\nwrap_s=mirror\nalpha=yes\nforce_bilinear=off\n", "a.tga", 1, 1, 1, 0, 0},
        {"#source=hidden.tga\n source = b.tga\nsource=c.tga\n", "c.tga", 1, 1, 1, 0, 0},
        {"mipmap=off\n", "", 0, 1, 1, 0, 0},
    };
    for (const Case& c : cases) {
        // Starts from the defaults for each case, so a setting left from the row before cannot
        // hide a missing one.
        TextureParams params;
        EXPECT_EQ(c.source, TextureManager::parseDescriptor(c.text, params)) << c.text;
        EXPECT_EQ(c.mipmap, params.mipmap) << c.text;
        EXPECT_EQ(c.wrapS, params.wrapS) << c.text;
        EXPECT_EQ(c.wrapT, params.wrapT) << c.text;
        EXPECT_EQ(c.alpha, params.alpha) << c.text;
        EXPECT_EQ(c.forceBilinear, params.forceBilinear) << c.text;
        EXPECT_EQ(0, params.anisotropic);
    }
    EXPECT_EQ(".tex", TextureManager::getFileExtension("fontinter.tex"));
    // The extension starts at the last dot and includes it; a name without a dot gives an empty
    // string.
    EXPECT_EQ(".tga", TextureManager::getFileExtension("a.b.tga"));
    EXPECT_EQ("", TextureManager::getFileExtension("noext"));
}
