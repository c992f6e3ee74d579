// Music: a small sequencer of our own (drums, bass, chord pad, arpeggio and a generated lead
// melody over a chord progression), mixed in stereo and encoded as Ogg Vorbis.
#pragma once

#include "krailgen/Recipe.h"

namespace gen {

// Renders the stereo samples (interleaved, 44100 Hz) of a "music" recipe.
std::vector<float> renderMusic(const Recipe& r);
// Encodes interleaved stereo 44100 Hz samples; the stream serial comes from the name so the
// bytes depend on the input only.
Bytes encodeVorbis(const std::vector<float>& stereo, const std::string& name, float quality);
Bytes buildMusic(const Recipe& r);

}  // namespace gen
