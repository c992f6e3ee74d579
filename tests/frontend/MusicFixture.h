#pragma once
#include "engine/Globals.h"
#include "engine/Log.h"
#include "media/SoundManager.h"
#include "support/TempDir.h"
#include "tests/frontend/FrontendFixture.h"
#include "support/OggTone.h"

#include <SDL_mixer.h>
#include <sys/stat.h>

#include <string>

// The front end's input plus a working sound manager (SDL's dummy audio driver) in a fresh
// folder holding short tunes under the names the intro and the menu play.
class MusicFixture : public FrontendFixture {
protected:
    void SetUp() override
    {
        FrontendFixture::SetUp();
        gLog.open("krail.log");
        mkdir("data", 0755);
        mkdir("data/bin", 0755);
        const std::string tune = OggTone::make(22050, 1, 22050);
        for (const char* name : {"logo-quiven", "logo-ko", "main"})
            ASSERT_TRUE(TempDir::writeFile(std::string("data/bin/") + name + ".bin", tune));
        sound = new SoundManager();
        ASSERT_TRUE(sound->isEnabled()) << "the tests run on SDL's dummy audio driver";
        gSoundManager = sound;
    }
    void TearDown() override
    {
        gSoundManager = nullptr;
        delete sound;
        gLog.close();
        FrontendFixture::TearDown();
    }

    // The tune now on the music channel, or null.
    const Mix_Chunk* playing() const
    {
        const int channel = sound->getMusicChannel();
        if (channel < 0 || !Mix_Playing(channel))
            return nullptr;
        return Mix_GetChunk(channel);
    }
    const Mix_Chunk* tune(const char* name) const { return sound->getMusic(std::string("data/bin/") + name + ".bin"); }

    TempDir dir;
    SoundManager* sound = nullptr;
};
