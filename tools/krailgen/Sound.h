// Sound effects: a small parametric synthesiser (tone with pitch sweep, filtered noise, a low
// thump, envelope, echo) written as 16-bit mono WAV.
#pragma once

#include "krailgen/Recipe.h"

namespace gen {

Bytes buildSound(const Recipe& r);
Bytes wavFile(const std::vector<float>& samples, int rate);

}  // namespace gen
