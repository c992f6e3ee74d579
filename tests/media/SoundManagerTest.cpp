/*
 * Runs the sound manager against a real SDL mixer on the dummy audio driver, with effects read
 * from a tar archive and music from Ogg files made on the spot. Effects must be cached before they
 * can play, and music must be loaded by name before it can start. The fixture hooks the mixer's
 * output, so tests can check that samples really reach the device. The mixer runs on its own
 * thread, so such checks wait with a time limit. The last test works without the fixture, because
 * it needs a manager that finds no audio device.
 */
#include "media/SoundManager.h"

#include "engine/Log.h"
#include "engine/VfsArchive.h"
#include "support/OggTone.h"
#include "support/TarWriter.h"
#include "support/TempDir.h"

#include <SDL.h>
#include <dirent.h>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <atomic>
#include <fstream>
#include <thread>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Writes the low byte first, as WAV files need whatever the host's byte order: 0x1234 becomes
// 0x34, 0x12.
void putU16(std::string& s, unsigned v)
{
    s += static_cast<char>(v & 0xff);
    s += static_cast<char>((v >> 8) & 0xff);
}

void putU32(std::string& s, unsigned v)
{
    putU16(s, v & 0xffff);
    putU16(s, v >> 16);
}

// A 16-bit mono PCM WAV of a square wave.
std::string makeWav(int rate, int frames, int amplitude)
{
    std::string s = "RIFF";
    // The RIFF size leaves out its own first 8 bytes: the 44 byte header less 8 is 36, plus 2
    // bytes for each mono frame.
    putU32(s, 36 + frames * 2);
    s += "WAVEfmt ";
    putU32(s, 16);
    putU16(s, 1);
    putU16(s, 1);
    putU32(s, rate);
    putU32(s, rate * 2);
    putU16(s, 2);
    putU16(s, 16);
    s += "data";
    putU32(s, frames * 2);
    // The sign flips every 25 frames, so a full wave takes 50 frames, or 441 Hz at a rate of
    // 22050. The amplitude has to fit in 16 signed bits.
    for (int i = 0; i < frames; ++i)
        putU16(s, static_cast<unsigned>(static_cast<int16_t>((i / 25) % 2 ? amplitude : -amplitude)) & 0xffff);
    return s;
}

int openDescriptors()
{
    // The count takes in the "." and ".." entries and the descriptor opendir itself uses, so it
    // means something only when compared with another count made the same way.
    int count = 0;
    DIR* dir = opendir("/proc/self/fd");
    if (!dir)
        return -1;
    while (readdir(dir))
        ++count;
    closedir(dir);
    return count;
}

// Sees what the mixer really sends to the device.
struct MixWatch {
    // Both values are atomic because the mixer's thread writes them while the test reads them.
    std::atomic<int> peak{0};
    std::atomic<int> callbacks{0};

    // SDL_mixer takes a plain function and a user pointer, hence a static method that gets its
    // object back from self. The length is in bytes, so there are length / 2 samples of 16 bits.
    static void hook(void* self, Uint8* stream, int length)
    {
        MixWatch* watch = static_cast<MixWatch*>(self);
        const int16_t* samples = reinterpret_cast<const int16_t*>(stream);
        int peak = 0;
        for (int i = 0; i < length / 2; ++i)
            peak = std::max(peak, std::abs(static_cast<int>(samples[i])));
        // The peak is replaced, not accumulated, so it describes the latest buffer alone. It is
        // stored before the counter goes up, so whoever sees a new count also sees a peak at least
        // that recent.
        watch->peak = peak;
        watch->callbacks++;
    }
};

// Waits, in real time since the mixer runs on its own thread, until the condition holds.
template <class Condition> bool waitFor(Condition condition, int ms = 3000)
{
    // The condition is tested before the clock, so one that already holds returns at once. The
    // unsigned subtraction stays right even if the tick counter wraps.
    const Uint32 start = SDL_GetTicks();
    while (!condition()) {
        if (SDL_GetTicks() - start > static_cast<Uint32>(ms))
            return false;
        SDL_Delay(5);
    }
    return true;
}

class SoundManagerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        gLog.open("krail.log");
        sound = new SoundManager();
        // A fatal failure here skips the test body, but TearDown still runs.
        ASSERT_TRUE(sound->isEnabled()) << "the tests run on SDL's dummy audio driver";
        Mix_SetPostMix(MixWatch::hook, &watch);
    }
    void TearDown() override
    {
        // The hook points at a member of this fixture, so it must be removed before the fixture is
        // destroyed, or the audio thread would write into freed memory.
        Mix_SetPostMix(nullptr, nullptr);
        delete sound;
        gLog.close();
    }

    // A fresh watch period: waits for a mix callback after the reset.
    void resetWatch()
    {
        // Asks for two more callbacks: if 7 were seen it waits for 9, because one may already have
        // been under way. Without that, a loud buffer from earlier could pass for the new sound.
        const int seen = watch.callbacks;
        waitFor([&] { return watch.callbacks > seen + 1; });
        watch.peak = 0;
    }

    TempDir dir;
    MixWatch watch;
    SoundManager* sound = nullptr;
};

TEST_F(SoundManagerTest, EffectPlaysOnlyOnceReadIntoTheCache)
{
    TarWriter tar;
    tar.add("sounds/beep.wav", makeWav(22050, 11025, 12000));
    ASSERT_TRUE(tar.write("sounds.dat"));
    VfsArchive archive;
    archive.mount("sounds.dat");
    sound->setFileSystem(&archive);

    sound->playSound("sounds/beep.wav");
    EXPECT_EQ(Mix_Playing(-1), 0) << "playSound never loads";

    // Archive lookups ignore case; the effect cache keeps the name as asked.
    Mix_Chunk* chunk = sound->getSound("Sounds/BEEP.wav");
    ASSERT_NE(chunk, nullptr);
    // 11025 frames become 22050 at twice the rate, times 2 channels and 2 bytes, which makes 88200
    // bytes.
    EXPECT_EQ(chunk->alen, 11025u * 2 * 2 * 2) << "converted to 44100 Hz stereo";
    EXPECT_EQ(sound->getSound("Sounds/BEEP.wav"), chunk);

    // The period starts before the effect does, and the threshold of 10000 lies a little below the
    // wave's amplitude of 12000.
    resetWatch();
    sound->playSound("Sounds/BEEP.wav");
    EXPECT_EQ(Mix_Playing(-1), 1);
    EXPECT_TRUE(waitFor([&] { return watch.peak > 10000; })) << "the mixer never sent the effect";
}

TEST_F(SoundManagerTest, MissingEffectIsSilentAndNeedsAFileSystem)
{
    // The inner catch checks the text and throws again, so that EXPECT_THROW can still check the
    // type, a plain std::string.
    EXPECT_THROW(
        try { sound->getSound("sounds/none.wav"); } catch (const std::string& text) {
            EXPECT_EQ(text, "SoundManager.getSound : no VirtualFileSystem");
            throw;
        },
        std::string);

    TarWriter tar;
    // This entry exists but cannot be decoded. It must end like a missing one, with a null chunk
    // and no exception, also when preloaded.
    tar.add("sounds/broken.wav", "RIFF but not really");
    ASSERT_TRUE(tar.write("sounds.dat"));
    VfsArchive archive;
    archive.mount("sounds.dat");
    sound->setFileSystem(&archive);
    EXPECT_EQ(sound->getSound("sounds/none.wav"), nullptr);
    EXPECT_EQ(sound->getSound("sounds/broken.wav"), nullptr);
    sound->preloadSounds({"sounds/none.wav", "sounds/broken.wav"});
    sound->playSound("sounds/none.wav");
    EXPECT_EQ(Mix_Playing(-1), 0);
}

// Track sizes are computed in 64 bits: in 32 bits samples x 4 x 44100 wraps for any track over
// about half a second, and the converted track would come out short.
TEST_F(SoundManagerTest, MusicIsStoredAsMixerFormatWhateverItsSource)
{
    struct Case {
        int rate, channels, frames;
        uint32_t expectedBytes;
    };
    // The first track has 44100 frames, and 44100 x 4 x 44100 is about 7.8 thousand million,
    // beyond the 32-bit limit of 4.29. Anything over 24347 frames is, so each case here is long
    // enough to show a wrap.
    const Case cases[] = {
        {22050, 1, 44100, 44100u * 2 * 4},        // four times the decoded size
        {44100, 2, 66150, 66150u * 4},            // already the mixer format
        {22050, 2, 33075, 33075u * 4 * 2},        // rate doubled
    };
    for (const Case& c : cases) {
        const std::string name = "track" + std::to_string(c.rate) + "_" + std::to_string(c.channels) + ".bin";
        ASSERT_TRUE(TempDir::writeFile(name, OggTone::make(c.rate, c.channels, c.frames)));
        sound->loadMusic(name);
        const Mix_Chunk* chunk = sound->getMusic(name);
        ASSERT_NE(chunk, nullptr) << name;
        EXPECT_EQ(chunk->alen, c.expectedBytes) << name;
        sound->loadMusic(name);
        EXPECT_EQ(sound->getMusic(name), chunk) << "decoded once";
    }
}

TEST_F(SoundManagerTest, MusicAtAnotherRateIsCutToItsConvertedSize)
{
    const int frames = 48000;
    ASSERT_TRUE(TempDir::writeFile("track48.bin", OggTone::make(48000, 2, frames)));
    sound->loadMusic("track48.bin");
    const Mix_Chunk* chunk = sound->getMusic("track48.bin");
    ASSERT_NE(chunk, nullptr);
    // 48000 frames at 48000 Hz last one second, which is 44100 x 4 = 176400 bytes. The product is
    // taken in 64 bits before dividing. Clearing the lowest bit keeps whole 16-bit samples, and
    // the allowed 64 bytes are 16 stereo frames.
    const uint32_t converted = static_cast<uint32_t>(int64_t(frames) * 4 * 44100 / 48000);
    EXPECT_LE(chunk->alen, converted & ~1u);
    EXPECT_GE(chunk->alen, (converted & ~1u) - 64) << "at most a few frames short of the converted length";
    EXPECT_EQ(chunk->alen % 2, 0u);
}

TEST_F(SoundManagerTest, BadMusicFilesRaiseTheMusicError)
{
    ASSERT_TRUE(TempDir::writeFile("junk.bin", std::string(8192, 'x')));
    // A valid track, so the refusals below come from the path and not from the contents. The last
    // path would even lead back to this file: a ".." part is enough to be refused, and a backslash
    // separates parts just as a slash does.
    ASSERT_TRUE(TempDir::writeFile("inside.bin", OggTone::make(22050, 1, 2000)));
    struct Case {
        std::string name, text;
    };
    const Case cases[] = {
        {"junk.bin", "Bitstream is not Vorbis data"},
        {"missing.bin", "A read from media returned an error"},
        // Level files name music paths: nothing outside the working folder is opened.
        {"/etc/passwd", "Refused path outside the working folder"},
        {"../inside.bin", "Refused path outside the working folder"},
        {"data/../../inside.bin", "Refused path outside the working folder"},
        {"data\\..\\inside.bin", "Refused path outside the working folder"},
    };
    const int descriptors = openDescriptors();
    for (const Case& c : cases) {
        std::string thrown;
        try {
            sound->loadMusic(c.name);
        } catch (const std::string& text) {
            // If nothing is thrown the text stays empty and the comparison below fails, so a
            // silent success is caught too.
            thrown = text;
        }
        EXPECT_EQ(thrown, "Cannot open file " + c.name + "\n" + c.text);
        EXPECT_EQ(sound->getMusic(c.name), nullptr);
    }
    EXPECT_EQ(openDescriptors(), descriptors) << "a file stayed open after a failed Vorbis open";
    // The log is closed before it is read back. TearDown closes it again, so closing twice must do
    // no harm.
    gLog.close();
    const std::string log = TempDir::readFile("krail.log");
    EXPECT_NE(log.find("OV Error : Bitstream is not Vorbis data\n"), std::string::npos) << log;

    // A plain relative path with dots in names is fine.
    ASSERT_TRUE(TempDir::writeFile("my..track.bin", OggTone::make(22050, 1, 2000)));
    EXPECT_NO_THROW(sound->loadMusic("my..track.bin"));
}

// A stream that cannot seek has no known length: that is the music error, not a track of
// garbage size.
TEST_F(SoundManagerTest, MusicOfUnknownLengthIsRefused)
{
    const std::string ogg = OggTone::make(22050, 1, 2000);
    ASSERT_LT(ogg.size(), 60000u) << "must fit the pipe's buffer";
    ASSERT_EQ(mkfifo("stream.bin", 0600), 0);
    // Opening a pipe for writing blocks until someone opens it for reading, so the writer needs
    // its own thread while loadMusic is the reader. With the whole stream fitting in the pipe's
    // buffer, the write does not depend on how much is read.
    std::thread writer([&ogg] { std::ofstream("stream.bin", std::ios::binary) << ogg; });
    std::string thrown;
    try {
        sound->loadMusic("stream.bin");
    } catch (const std::string& text) {
        thrown = text;
    }
    writer.join();
    EXPECT_EQ(thrown, "Cannot open file stream.bin\nUnknown length of the Vorbis stream");
    EXPECT_EQ(sound->getMusic("stream.bin"), nullptr);
}

TEST_F(SoundManagerTest, MusicLoopsFadesAndReplacesTheTrack)
{
    ASSERT_TRUE(TempDir::writeFile("a.bin", OggTone::make(44100, 2, 4410)));  // 0.1 s
    ASSERT_TRUE(TempDir::writeFile("b.bin", OggTone::make(44100, 2, 4410)));
    sound->loadMusic("a.bin");
    sound->loadMusic("b.bin");

    sound->playMusic("not-loaded.bin", 0);
    EXPECT_EQ(sound->getMusicChannel(), -1);

    sound->playMusic("a.bin", 0);
    const int first = sound->getMusicChannel();
    ASSERT_GE(first, 0);
    EXPECT_EQ(Mix_FadingChannel(first), MIX_NO_FADING);
    // Well past the track's length it still plays: it loops.
    const Uint32 start = SDL_GetTicks();
    // 400 ms is four times the length of the track, so a track that played once would have ended
    // long before.
    waitFor([&] { return SDL_GetTicks() - start > 400; });
    EXPECT_EQ(Mix_Playing(first), 1);
    resetWatch();
    EXPECT_TRUE(waitFor([&] { return watch.peak > 5000; }));

    sound->playMusic("b.bin", 2000);
    const int second = sound->getMusicChannel();
    ASSERT_GE(second, 0);
    EXPECT_EQ(Mix_FadingChannel(second), MIX_FADING_IN);
    // The mixer may hand out the same channel again, and then it is rightly playing the second
    // track.
    if (second != first) {
        EXPECT_EQ(Mix_Playing(first), 0) << "the first track was not stopped";
    }
    EXPECT_EQ(Mix_Playing(-1), 1);

    sound->playMusic("b.bin", 0);
    const int third = sound->getMusicChannel();
    sound->fadeOutMusic(100);
    EXPECT_EQ(Mix_FadingChannel(third), MIX_FADING_OUT);
    EXPECT_TRUE(waitFor([&] { return Mix_Playing(third) == 0; })) << "the fade never ended";
    // The channel number stays after the track has faded out, so a number of 0 or more does not
    // mean that music is playing.
    EXPECT_EQ(sound->getMusicChannel(), third);

    sound->playMusicOnce("a.bin", 0);
    const int once = sound->getMusicChannel();
    ASSERT_GE(once, 0);
    EXPECT_TRUE(waitFor([&] { return Mix_Playing(once) == 0; })) << "a track played once ends by itself";

    sound->playMusic("a.bin", 0);
    // The track is still playing here. Its channel has to stop before the samples are freed,
    // because the mixer thread reads them.
    sound->freeAllMusic();
    EXPECT_EQ(sound->getMusicChannel(), -1);
    EXPECT_EQ(Mix_Playing(-1), 0);
    EXPECT_EQ(sound->getMusic("a.bin"), nullptr);
}

TEST_F(SoundManagerTest, StoppingWithoutMusicLeavesEffectsPlaying)
{
    TarWriter tar;
    tar.add("long.wav", makeWav(22050, 22050, 8000));
    ASSERT_TRUE(tar.write("sounds.dat"));
    VfsArchive archive;
    archive.mount("sounds.dat");
    sound->setFileSystem(&archive);
    sound->preloadSounds({"long.wav"});
    sound->playSound("long.wav");
    // No music has started, so the music channel is -1, and SDL_mixer takes -1 to mean every
    // channel. Passing it on to a halt would silence the effect as well.
    sound->stopMusic();
    sound->freeAllMusic();
    EXPECT_EQ(Mix_Playing(-1), 1);

    sound->pauseAll();
    EXPECT_EQ(Mix_Paused(-1), 1);
    sound->resumeAll();
    EXPECT_EQ(Mix_Paused(-1), 0);
}

TEST(SoundManagerDummyTest, NoAudioDeviceMeansASilentManager)
{
    TempDir dir;
    gLog.open("krail.log");
    // Audio is shut down first so that the manager has to open it again and meets the driver name
    // set below.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    const char* previous = getenv("SDL_AUDIODRIVER");
    // The value is copied because setenv may overwrite the memory that getenv's pointer refers to.
    const std::string saved = previous ? previous : "";
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    {
        SoundManager sound;
        EXPECT_FALSE(sound.isEnabled());
        // The same name pattern raises an error in a working manager; a silent one returns before
        // it looks for the file.
        EXPECT_NO_THROW(sound.loadMusic("data/bin/missing.bin"));
        EXPECT_EQ(sound.getSound("sounds/explosion1.wav"), nullptr) << "no file system needed either";
        sound.playMusic("data/bin/missing.bin", 0);
        sound.fadeOutMusic(100);
        sound.stopMusic();
        sound.freeAllMusic();
        sound.pauseAll();
        sound.resumeAll();
        EXPECT_EQ(sound.getMusicChannel(), -1);
    }
    if (previous)
        setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    else
        unsetenv("SDL_AUDIODRIVER");
    gLog.close();
    const std::string log = TempDir::readFile("krail.log");
    // Searching backwards from position 0 can match only at the very start, so this checks that
    // the log begins with the text.
    EXPECT_EQ(log.rfind("failed (", 0), 0u) << log;
    EXPECT_NE(log.find(")Setting dummy sound manager..."), std::string::npos) << log;
}

}  // namespace
