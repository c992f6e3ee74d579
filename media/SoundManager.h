#pragma once
#include <SDL_mixer.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

class VirtualFileSystem;

// Sound effects from the archive and one music track at a time, through SDL_mixer.
// When the audio device cannot open, every operation does nothing and the game runs silent.
class SoundManager {
public:
    static constexpr int kRate = 44100;
    static constexpr int kChannels = 2;
    static constexpr int kChunkSize = 2048;
    static constexpr int kMixChannels = 32;

    SoundManager();
    // The game never deletes its manager; tests do, so it gives everything back.
    ~SoundManager();
    SoundManager(const SoundManager&) = delete;
    SoundManager& operator=(const SoundManager&) = delete;

    void setFileSystem(VirtualFileSystem* fileSystem) { fileSystem_ = fileSystem; }
    VirtualFileSystem* getFileSystem() const { return fileSystem_; }

    Mix_Chunk* getSound(const std::string& name);
    void preloadSounds(const std::vector<std::string>& names);
    void playSound(const std::string& name);

    void loadMusic(const std::string& fileName);
    void playMusic(const std::string& name, int fadeInMs);
    void playMusicOnce(const std::string& name, int fadeInMs);
    void fadeOutMusic(int ms);
    void stopMusic();
    void freeAllMusic();

    void pauseAll();
    void resumeAll();

    bool isEnabled() const { return enabled_ != 0; }
    int getMusicChannel() const { return musicChannel_; }
    // The decoded chunk of a loaded track, or null.
    const Mix_Chunk* getMusic(const std::string& name) const;

private:
    struct Music {
        Mix_Chunk* chunk = nullptr;
        uint8_t* samples = nullptr;
    };

    void startMusic(const std::string& name, int fadeInMs, int loops);

    uint8_t enabled_ = 0;
    int musicChannel_ = -1;
    std::map<std::string, Mix_Chunk*> effects_;
    std::map<std::string, Music> music_;
    VirtualFileSystem* fileSystem_ = nullptr;
};
