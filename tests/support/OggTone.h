#pragma once
#include <string>

// Short Ogg Vorbis files for the sound tests, encoded with libvorbisenc.
class OggTone {
public:
    // A 440 Hz tone of `frames` frames at the given rate; empty when the encoder refuses the format.
    static std::string make(int rate, int channels, int frames);
};
