/*
 * Spawns explosions from the pool, advances them in fixed steps and checks fade, sheet cell,
 * bucket, reuse, sounds and drawn pixels. The pool is static and outlives a test, so entries taken
 * by one test are still in it for the next. Tests that spawn pass their own game and roots lists
 * plus a counter that spaces out the sounds. Textures come from the manager that effectTextures()
 * installs, which has to happen before a spawn. CrossFade pins the globals that choose between the
 * blended and the plain look.
 */
#include "media/ExplosionPool.h"

#include "EffectTextures.h"
#include "engine/VfsArchive.h"
#include "media/Camera.h"
#include "media/RenderBucket.h"
#include "media/SoundManager.h"
#include "platform/DisplaySettings.h"
#include "platform/GlExtensions.h"
#include "support/TarWriter.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Cross-fading needs the combiner, a hardware texture quality of 2 and a setting above 0.
class CrossFade {
public:
    // The initialisers copy the three globals before the body overwrites them, so the destructor
    // can put them back even when an ASSERT leaves the test early.
    explicit CrossFade(bool on)
        : combine_(glSupport.arbTextureEnvCombine), maxQuality_(maxTextureQuality), quality_(textureQuality)
    {
        glSupport.arbTextureEnvCombine = on ? 1 : 0;
        // Hardware 3 and setting 2 pass their limits in both modes, so the combiner flag alone
        // decides.
        maxTextureQuality = 3;
        textureQuality = 2;
    }
    ~CrossFade()
    {
        glSupport.arbTextureEnvCombine = combine_;
        maxTextureQuality = maxQuality_;
        textureQuality = quality_;
    }

private:
    int combine_;
    int32_t maxQuality_, quality_;
};

TEST(ExplosionPool, CrossFadeNeedsCombinerHardwareAndSetting)
{
    // Needed for its destructor: the loop below overwrites all three globals itself.
    CrossFade saved(true);
    struct Case {
        int combine;
        int32_t maxQuality, quality;
        bool possible;
    };
    // The first row holds the lowest values that pass, 2 and 1. Each of the last three breaks one
    // condition: no combiner, hardware 1, setting 0.
    const Case cases[] = {{1, 2, 1, true}, {1, 3, 3, true}, {0, 3, 3, false}, {1, 1, 3, false}, {1, 3, 0, false}};
    for (const Case& c : cases) {
        glSupport.arbTextureEnvCombine = c.combine;
        maxTextureQuality = c.maxQuality;
        textureQuality = c.quality;
        EXPECT_EQ(Explosion::canCrossFade(), c.possible) << c.combine << c.maxQuality << c.quality;
    }
}

TEST(ExplosionPool, AnExplosionFadesOverItsSheetAndDiesInThe32ndUpdate)
{
    for (bool crossFade : {true, false}) {
        TextureManager& textures = effectTextures();
        CrossFade mode(crossFade);
        std::vector<Node*> game, roots;
        int counter = 0;
        Explosion* e = ExplosionPool::spawn(Vector3(0.0f, 1.0f, 0.0f), 4, false, counter, game, roots);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->texture0, textures.getTexture("exp06.tex"));
        EXPECT_EQ(e->texture1, crossFade ? e->texture0 : nullptr);
        EXPECT_FLOAT_EQ(e->halfSize, 4.0f);
        EXPECT_EQ(counter, 0);
        // Without a second texture to blend in, the explosion goes into the plain additive bucket
        // from the start.
        const uint32_t blended = crossFade ? RenderBucket::CrossFade : RenderBucket::AlphaAdditive;
        EXPECT_EQ(e->bucket, blended);

        // A cell lasts two updates and the colour drops 1/32 in each. At k = 30 that gives colour
        // 1/32 and cell 15, the last of the 16; 32 / 2 would name a cell 16 that the sheet does
        // not have, so the checks stop there.
        for (int k = 1; k <= 32; ++k) {
            stepNode(*e);
            if (k <= 30) {
                EXPECT_FLOAT_EQ(e->colour.x, (31.0f - k) / 32.0f) << k;
                EXPECT_EQ(e->frame, uint32_t(k / 2)) << k;
            }
            // Cell 15 is reached at update 30 and has no successor, so from then on a cross-fading
            // explosion is in the additive bucket too.
            EXPECT_EQ(e->bucket, k >= 30 ? uint32_t(RenderBucket::AlphaAdditive) : blended) << k;
            EXPECT_EQ(e->dead != 0, k == 32) << k;
        }
        EXPECT_EQ(e->texture1, nullptr) << "the last cell has nothing to fade into";
        // The fade runs on past zero: (31 - 32) / 32 is what the last update leaves.
        EXPECT_NEAR(e->colour.x, -1.0f / 32.0f, 1e-6f);
    }
}

TEST(ExplosionPool, TheNextCellFollowsTheCurrentOne)
{
    effectTextures();
    CrossFade mode(true);
    std::vector<Node*> game, roots;
    int counter = 0;
    Explosion* e = ExplosionPool::spawn(Vector3(), 1, false, counter, game, roots);
    // Updates 6 and 7 both show cell 3, since 7 / 2 = 3, so this stops in the second half of that
    // cell.
    for (int k = 0; k < 7; ++k)
        stepNode(*e);
    // After 7 updates: cell 3 (end of the first row), next cell 4 starts the second row.
    EXPECT_EQ(e->frame, 3u);
    // Cell 3 is column 3 of row 0, and a cell is a quarter of the sheet wide: 3 * 0.25 = 0.75.
    EXPECT_FLOAT_EQ(e->uMin, 0.75f);
    EXPECT_FLOAT_EQ(e->vMin, 0.0f);
    // Cell 4 is column 4 % 4 = 0 and row 4 / 4 = 1, so u runs from 0 to 0.25 and v from 0.25 to
    // 0.5.
    EXPECT_FLOAT_EQ(e->nextUMin, 0.0f);
    EXPECT_FLOAT_EQ(e->nextVMin, 0.25f);
    EXPECT_FLOAT_EQ(e->nextUMax, 0.25f);
    EXPECT_FLOAT_EQ(e->nextVMax, 0.5f);
    e->interpolate(0.4f);
    EXPECT_FLOAT_EQ(e->blend, 0.4f);
}

TEST(ExplosionPool, ALiveExplosionIsRestartedInPlace)
{
    effectTextures();
    std::vector<Node*> game, roots;
    int counter = 0;
    // Read before the first spawn, because earlier tests may have moved the index of the shared
    // ring.
    const int before = ExplosionPool::currentIndex();
    Explosion* first = ExplosionPool::spawn(Vector3(), 2, false, counter, game, roots);
    EXPECT_EQ(first, &ExplosionPool::entry((before + 1) % ExplosionPool::kSize)) << "the index moves before use";
    // Starts at 1 since first already holds one entry; after this loop the ring is full and the
    // next spawn comes round to first.
    for (int i = 1; i < ExplosionPool::kSize; ++i)
        ExplosionPool::spawn(Vector3(), 2, false, counter, game, roots);
    // Nine steps put first on cell 4 and leave it alive, so the frame 0 seen below can only come
    // from a restart.
    for (int k = 0; k < 9; ++k)
        stepNode(*first);
    Explosion* again = ExplosionPool::spawn(Vector3(5.0f, 0.0f, 0.0f), 3, false, counter, game, roots);
    EXPECT_EQ(again, first);
    EXPECT_EQ(again->frame, 0u);
    EXPECT_FALSE(again->dead);
    EXPECT_FLOAT_EQ(again->position.x, 5.0f);
    // 65 spawns but 64 entries: one that is still listed is not added a second time.
    EXPECT_EQ(game.size(), 64u);
    EXPECT_EQ(roots.size(), 64u);
}

// The sounds: at most one every two steps, the three taking turns; size -1 is sound only.
TEST(ExplosionPool, SoundsAreRateLimitedAndTakeTurns)
{
    effectTextures();
    TempDir dir;
    TarWriter tar;
    for (int i = 1; i <= 3; ++i) {
        std::string wav = "RIFF";
        // Appends the value with its lowest byte first, as WAV files store numbers.
        auto u32 = [&wav](unsigned v) {
            for (int b = 0; b < 4; ++b)
                wav += static_cast<char>((v >> (8 * b)) & 0xff);
        };
        auto u16 = [&wav](unsigned v) {
            wav += static_cast<char>(v & 0xff);
            wav += static_cast<char>((v >> 8) & 0xff);
        };
        // At 22050 frames a second, sound i lasts i seconds. The steps below do not wait, so a
        // sound that has started is still playing when playing() looks.
        const int frames = 22050 * i;  // each its own length, so the chunks differ
        // The RIFF size counts what follows it: 4 bytes of WAVE, 24 of the format chunk, 8 of the
        // data header, then 2 per frame.
        u32(36 + frames * 2);
        wav += "WAVEfmt ";
        u32(16);
        // Format 1 is plain PCM, followed by one channel, the sample rate, 22050 * 2 bytes a
        // second, 2 bytes a frame and 16 bits a sample.
        u16(1);
        u16(1);
        u32(22050);
        u32(44100);
        u16(2);
        u16(16);
        wav += "data";
        u32(frames * 2);
        wav.append(static_cast<size_t>(frames) * 2, '\x10');
        tar.add("sounds/explosion" + std::to_string(i) + ".wav", wav);
    }
    ASSERT_TRUE(tar.write("sounds.dat"));
    VfsArchive archive;
    archive.mount("sounds.dat");
    SoundManager sound;
    ASSERT_TRUE(sound.isEnabled());
    sound.setFileSystem(&archive);
    sound.preloadSounds({"sounds/explosion1.wav", "sounds/explosion2.wav", "sounds/explosion3.wav"});
    gSoundManager = &sound;

    // Names the sounds on busy channels in channel order. Mix_Playing is asked first because
    // Mix_GetChunk also reports a chunk that has finished.
    auto playing = [&sound]() {
        std::vector<std::string> names;
        for (int channel = 0; channel < SoundManager::kMixChannels; ++channel)
            if (Mix_Playing(channel))
                for (const char* name : {"sounds/explosion1.wav", "sounds/explosion2.wav", "sounds/explosion3.wav"})
                    if (Mix_GetChunk(channel) == sound.getSound(name))
                        names.push_back(name);
        return names;
    };

    std::vector<Node*> game, roots;
    int counter = 0;
    std::vector<std::string> heard;
    // Six steps make three pairs, enough for each of the three sounds to come up once.
    for (int stepIndex = 0; stepIndex < 6; ++stepIndex) {
        // Two explosions in one step: only the first is heard.
        const size_t before = playing().size();
        EXPECT_EQ(ExplosionPool::spawn(Vector3(), -1, true, counter, game, roots), nullptr);
        ExplosionPool::spawn(Vector3(), -1, true, counter, game, roots);
        const std::vector<std::string> now = playing();
        // An empty string records a silent step. The last name belongs to the highest busy
        // channel, which is the new sound as long as later sounds land on higher channels.
        heard.push_back(now.size() > before ? now.back() : "");
        // The game step takes 10 off while positive.
        if (counter > 0)
            counter -= 10;
    }
    EXPECT_TRUE(game.empty()) << "size -1 shows nothing";
    EXPECT_TRUE(roots.empty());
    // Playback stops and the global is cleared while the local manager still exists; the checks
    // below need only the recorded names.
    Mix_HaltChannel(-1);
    gSoundManager = nullptr;

    // Every second step starts a sound, and consecutive sounds differ in turn.
    ASSERT_EQ(heard.size(), 6u);
    EXPECT_NE(heard[0], "");
    EXPECT_EQ(heard[1], "");
    EXPECT_NE(heard[2], "");
    EXPECT_EQ(heard[3], "");
    EXPECT_NE(heard[4], "");
    // Compared in pairs rather than with fixed names, so it does not matter which sound the turn
    // starts with.
    EXPECT_NE(heard[0], heard[2]);
    EXPECT_NE(heard[2], heard[4]);
    EXPECT_NE(heard[0], heard[4]);
}

// Drawn: the plain explosion shows its current cell; with the combiner it fades into the next.
TEST(ExplosionPool, CrossFadeBlendsTowardsTheNextCell)
{
    struct Case {
        bool crossFade;
        int r, g;
    };
    // 239 is 255 * 30 / 32, the brightness after one update. Red is cell 0 of the sheet and green
    // is cell 1.
    const Case cases[] = {{false, 239, 0}, {true, 0, 239}};
    for (const Case& c : cases) {
        Renderer& renderer = GlContext::renderer();
        effectTextures();
        CrossFade mode(c.crossFade);
        Camera camera;
        camera.position.set(0.0f, 0.0f, 30.0f);
        stepNode(camera);
        camera.interpolate(1.0f);
        renderer.camera = &camera;

        std::vector<Node*> game, roots;
        int counter = 0;
        // Half size 5 at distance 30 covers about 97 pixels each way, well over the centre pixel
        // read below.
        Explosion* e = ExplosionPool::spawn(Vector3(), 5, false, counter, game, roots);
        e->colour.set(1.0f, 1.0f, 1.0f);
        stepNode(*e);
        // At the end of the first step the cell is halfway done, and blend 1 takes the rest:
        // the combiner shows all of the next cell (green), the plain one its own (red).
        e->interpolate(1.0f);
        RenderList list;
        e->collect(list);
        renderer.renderFrame(list);
        EXPECT_TRUE(GlContext::pixelNear(320, 240, c.r, c.g, 0, 4))
            << c.crossFade << " " << GlContext::pixel(320, 240)[0] << "," << GlContext::pixel(320, 240)[1] << ","
            << GlContext::pixel(320, 240)[2];
        // The pool entry outlives this round, so it is marked finished; the camera is local to the
        // loop, so the renderer must let go of it.
        e->dead = 1;
        renderer.camera = nullptr;
    }
}

}  // namespace
