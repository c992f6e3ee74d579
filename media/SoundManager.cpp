/*
 * Plays cached sound effects and decoded Ogg Vorbis tracks through SDL_mixer channels. Effects
 * come from the virtual file system and music from ordinary files; both must be loaded before they
 * can be played, since the play methods only look names up. Music is decoded whole into memory,
 * converted to the mixer's format and played as an ordinary chunk, with musicChannel_ remembering
 * its channel. If start-up fails, enabled_ stays 0 and the loading and playback methods return
 * early.
 */
#include "media/SoundManager.h"

#include "engine/Log.h"
#include "engine/VfsFile.h"
#include "engine/VirtualFileSystem.h"

#include <SDL.h>
#include <vorbis/vorbisfile.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

const char* vorbisErrorText(int code)
{
    switch (code) {
    case OV_EREAD: return "A read from media returned an error";
    case OV_ENOTVORBIS: return "Bitstream is not Vorbis data";
    case OV_EVERSION: return "Vorbis version mismatch";
    case OV_EBADHEADER: return "Invalid Vorbis bitstream header";
    case OV_EFAULT: return "Internal logic fault; indicates a bug or heap/stack corruption";
    default: return "Unknown Vorbis error";
    }
}

// Never returns, so callers must release their stream and buffers before calling it.
[[noreturn]] void musicError(const std::string& fileName, const std::string& text)
{
    gLog << "OV Error : " << text << std::endl;
    throw std::string("Cannot open file " + fileName + "\n" + text);
}

// Level files name music paths, so only plain relative paths inside the working folder are opened.
bool isSafeRelativePath(const std::string& path)
{
    if (path.empty() || path[0] == '/' || path[0] == '\\')
        return false;
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find_first_of("/\\", start);
        if (end == std::string::npos)
            end = path.size();
        // Only a whole segment of two dots is refused: music/../a.ogg fails, while music/a..b.ogg
        // passes.
        if (path.compare(start, end - start, "..") == 0 && end - start == 2)
            return false;
        start = end + 1;
    }
    return true;
}

size_t readFile(void* ptr, size_t size, size_t count, void* file)
{
    return std::fread(ptr, size, count, static_cast<FILE*>(file));
}

int seekFile(void* file, ogg_int64_t offset, int whence)
{
    return fseeko(static_cast<FILE*>(file), static_cast<off_t>(offset), whence);
}

// The decoder calls this from ov_clear, so once a stream has opened, loadMusic must not close the
// file itself.
int closeFile(void* file)
{
    return std::fclose(static_cast<FILE*>(file));
}

long tellFile(void* file)
{
    return std::ftell(static_cast<FILE*>(file));
}

} // namespace

SoundManager::SoundManager()
{
    // Passing 0 starts no subsystem; Mix_OpenAudio brings up audio itself.
    if (SDL_Init(0) < 0) {
        gLog << "failed ( SDL:" << SDL_GetError() << ")";
        gLog << "Setting dummy sound manager...";
        return;
    }
    if (Mix_OpenAudio(kRate, AUDIO_S16LSB, kChannels, kChunkSize) < 0) {
        gLog << "failed (" << SDL_GetError() << ")";
        gLog << "Setting dummy sound manager...";
        return;
    }
    Mix_AllocateChannels(kMixChannels);
    enabled_ = 1;
}

SoundManager::~SoundManager()
{
    if (!enabled_)
        return;
    // Playback stops first, so no channel is still reading the memory freed below.
    Mix_HaltChannel(-1);
    freeAllMusic();
    for (auto& effect : effects_)
        Mix_FreeChunk(effect.second);
    effects_.clear();
    Mix_CloseAudio();
}

// The manager owns the returned chunk and frees it in the destructor. A failed load gives null and
// is not remembered, so the next call tries again; only a missing file system throws.
Mix_Chunk* SoundManager::getSound(const std::string& name)
{
    if (!enabled_)
        return nullptr;
    if (!fileSystem_)
        throw std::string("SoundManager.getSound : no VirtualFileSystem");
    auto found = effects_.find(name);
    if (found != effects_.end())
        return found->second;
    Mix_Chunk* chunk = nullptr;
    try {
        VfsFile file = fileSystem_->getFile(name);
        if (file.getSize() == 0)
            return nullptr;
        // The stream reads straight from the file's memory, so loading has to finish while file is
        // in scope. The 1 passed to Mix_LoadWAV_RW makes it close the stream.
        SDL_RWops* stream = SDL_RWFromMem(const_cast<uint8_t*>(file.getData()), static_cast<int>(file.getSize()));
        if (!stream)
            return nullptr;
        chunk = Mix_LoadWAV_RW(stream, 1);
    } catch (const std::string&) {
        return nullptr;
    }
    if (chunk)
        effects_[name] = chunk;
    return chunk;
}

void SoundManager::preloadSounds(const std::vector<std::string>& names)
{
    if (!enabled_)
        return;
    for (const std::string& name : names)
        getSound(name);
}

void SoundManager::playSound(const std::string& name)
{
    if (!enabled_)
        return;
    auto found = effects_.find(name);
    if (found == effects_.end())
        return;
    // Channel -1 means the first free one; when all are busy the effect is simply dropped.
    Mix_PlayChannel(-1, found->second, 0);
}

void SoundManager::loadMusic(const std::string& fileName)
{
    // Loading a name twice keeps the first buffer, which a channel may be playing.
    if (!enabled_ || music_.count(fileName))
        return;
    if (!isSafeRelativePath(fileName))
        musicError(fileName, "Refused path outside the working folder");

    FILE* file = std::fopen(fileName.c_str(), "rb");
    if (!file)
        musicError(fileName, vorbisErrorText(OV_EREAD));
    OggVorbis_File stream;
    const ov_callbacks callbacks = {readFile, seekFile, closeFile, tellFile};
    int result = ov_open_callbacks(file, &stream, nullptr, 0, callbacks);
    if (result < 0) {
        // The decoder leaves the file to us when it cannot open the stream.
        std::fclose(file);
        musicError(fileName, vorbisErrorText(result));
    }

    vorbis_info* info = ov_info(&stream, -1);
    // The count is per channel and covers the whole stream; it is negative when the length cannot
    // be determined.
    const ogg_int64_t samples = ov_pcm_total(&stream, -1);
    if (!info || info->channels < 1 || info->rate < 1 || samples < 0) {
        ov_clear(&stream);
        musicError(fileName, "Unknown length of the Vorbis stream");
    }
    const int channels = info->channels;
    const long rate = info->rate;

    // In 64 bits: samples x 4 x 44100 passes 2^32 for any track over about half a second.
    const int64_t decodedSize = static_cast<int64_t>(samples) * channels * 2;
    // Two channels of two bytes at the output rate: 22050 mono samples at 22050 Hz decode to 44100
    // bytes and convert to 176400.
    const int64_t convertedSize = static_cast<int64_t>(samples) * 2 * 2 * kRate / rate;

    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_S16LSB, static_cast<Uint8>(channels), static_cast<int>(rate), AUDIO_S16LSB,
                          kChannels, kRate) < 0) {
        ov_clear(&stream);
        musicError(fileName, "Cannot convert the Vorbis stream");
    }
    const int64_t multiplier = cvt.len_mult > 1 ? cvt.len_mult : 1;
    // SDL converts in place, so the buffer needs room for the largest intermediate size, not just
    // the decoded data. The limit below exists because SDL takes the length as an int.
    const int64_t bufferSize = decodedSize * multiplier;
    if (bufferSize > INT_MAX || convertedSize > INT_MAX) {
        ov_clear(&stream);
        musicError(fileName, "Vorbis stream too long");
    }
    // Zeroed, so a stream shorter than announced leaves silence, not stale bytes.
    uint8_t* buffer = static_cast<uint8_t*>(std::calloc(bufferSize > 0 ? bufferSize : 1, 1));
    if (!buffer) {
        ov_clear(&stream);
        musicError(fileName, "Out of memory for the Vorbis stream");
    }

    int64_t position = 0;
    int bitstream = 0;
    while (position < decodedSize) {
        // Asks for little-endian, 16-bit, signed samples to match AUDIO_S16LSB. One call usually
        // returns far less than requested, hence the loop.
        const long got = ov_read(&stream, reinterpret_cast<char*>(buffer + position),
                                 static_cast<int>(decodedSize - position), 0, 2, 1, &bitstream);
        if (got == 0)
            break;
        // A hole is a gap in the data that decoding can continue past. Other errors end the loop,
        // keeping what was decoded and leaving silence after it.
        if (got == OV_HOLE)
            continue;
        if (got < 0)
            break;
        position += got;
    }
    ov_clear(&stream);

    cvt.buf = buffer;
    cvt.len = static_cast<int>(decodedSize);
    if (SDL_ConvertAudio(&cvt) < 0) {
        std::free(buffer);
        musicError(fileName, "Cannot convert the Vorbis stream");
    }
    // Never play bytes the conversion did not write.
    const int64_t written = cvt.len_cvt;
    int64_t chunkSize = bufferSize;
    // When the work buffer is larger than the finished track, the audio moves to a block of its
    // own size and the rest is given back.
    if (convertedSize < bufferSize) {
        const int64_t kept = convertedSize < written ? convertedSize : written;
        uint8_t* exact = static_cast<uint8_t*>(std::malloc(kept > 0 ? kept : 1));
        if (!exact) {
            std::free(buffer);
            musicError(fileName, "Out of memory for the Vorbis stream");
        }
        std::memcpy(exact, buffer, static_cast<size_t>(kept));
        std::free(buffer);
        buffer = exact;
        // Clearing the lowest bit keeps whole 16-bit samples: 176399 becomes 176398.
        chunkSize = kept & ~int64_t(1);
    } else if (written < chunkSize) {
        chunkSize = written & ~int64_t(1);
    }

    // SDL_mixer only points at these samples and does not free them, so Music keeps the buffer
    // beside the chunk for freeAllMusic.
    Mix_Chunk* chunk = Mix_QuickLoad_RAW(buffer, static_cast<Uint32>(chunkSize));
    if (!chunk) {
        std::free(buffer);
        musicError(fileName, "Cannot make a mixer chunk");
    }
    music_[fileName] = Music{chunk, buffer};
}

// An unknown name returns before stopMusic, leaving the current track playing. A loops value of -1
// repeats without end, and 0 plays once.
void SoundManager::startMusic(const std::string& name, int fadeInMs, int loops)
{
    if (!enabled_)
        return;
    auto found = music_.find(name);
    if (found == music_.end())
        return;
    stopMusic();
    if (fadeInMs > 0)
        musicChannel_ = Mix_FadeInChannel(-1, found->second.chunk, loops, fadeInMs);
    else
        musicChannel_ = Mix_PlayChannel(-1, found->second.chunk, loops);
}

void SoundManager::playMusic(const std::string& name, int fadeInMs)
{
    startMusic(name, fadeInMs, -1);
}

void SoundManager::playMusicOnce(const std::string& name, int fadeInMs)
{
    startMusic(name, fadeInMs, 0);
}

void SoundManager::fadeOutMusic(int ms)
{
    if (!enabled_ || musicChannel_ < 0)
        return;
    // Returns at once while the mixer fades. musicChannel_ is kept, so stopMusic can still cut the
    // fade short.
    Mix_FadeOutChannel(musicChannel_, ms);
}

void SoundManager::stopMusic()
{
    if (!enabled_)
        return;
    // Channel -1 would halt every effect too.
    if (musicChannel_ >= 0)
        Mix_HaltChannel(musicChannel_);
    musicChannel_ = -1;
}

void SoundManager::freeAllMusic()
{
    if (!enabled_)
        return;
    stopMusic();
    for (auto& entry : music_) {
        // Freeing the chunk halts any channel still playing it, so the buffer can go after it.
        Mix_FreeChunk(entry.second.chunk);
        std::free(entry.second.samples);
    }
    music_.clear();
}

// Channel -1 addresses all channels, so this holds music as well as effects.
void SoundManager::pauseAll()
{
    if (enabled_)
        Mix_Pause(-1);
}

void SoundManager::resumeAll()
{
    if (enabled_)
        Mix_Resume(-1);
}

// Needs no enabled_ check, because loadMusic adds nothing while sound is off. The pointer is valid
// until freeAllMusic.
const Mix_Chunk* SoundManager::getMusic(const std::string& name) const
{
    auto found = music_.find(name);
    return found == music_.end() ? nullptr : found->second.chunk;
}
