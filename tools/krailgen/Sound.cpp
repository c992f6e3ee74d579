/*
 * Synthesises one sound effect from a recipe and returns it as a WAV file. buildSound reads its
 * parameters, sums a swept tone, filtered noise and a low sine sample by sample, adds the echo,
 * scales the peak to gain and passes the samples to wavFile.
 */
#include "krailgen/Sound.h"

namespace gen {

Bytes wavFile(const std::vector<float>& s, int rate) {
  Writer w;
  uint32_t data = static_cast<uint32_t>(s.size() * 2);
  w.text("RIFF"); w.u32(36 + data); w.text("WAVE");
  w.text("fmt "); w.u32(16); w.u16(1); w.u16(1); w.u32(rate); w.u32(rate * 2); w.u16(2); w.u16(16);
  w.text("data"); w.u32(data);
  // Maps -1..1 to -32767..32767 with 0 staying at 0; louder samples are clamped instead of
  // wrapping round.
  for (float v : s) w.i16(static_cast<int16_t>(std::lround(clamp01(v * 0.5f + 0.5f) * 65534 - 32767)));
  return w.bytes;
}

namespace {

float wave(const std::string& kind, float phase) {
  float p = phase - std::floor(phase);
  if (kind == "square") return p < 0.5f ? 1.f : -1.f;
  if (kind == "saw") return 2 * p - 1;
  if (kind == "tri") return p < 0.5f ? 4 * p - 1 : 3 - 4 * p;
  return std::sin(2 * kPi * p);
}

}  // namespace

Bytes buildSound(const Recipe& r) {
  if (r.kind != "sound") r.fail("unknown sound kind '" + r.kind + "'");
  if (!endsWith(r.name, ".wav")) r.fail(r.name + ": sounds are .wav files");
  const int rate = 22050;
  float dur = r.num("dur");
  if (dur <= 0 || dur > 8) r.fail(r.name + ": dur must lie in (0, 8] seconds");
  std::string shape = r.str("wave", "sine");
  float f0 = r.num("f0", 440), f1 = r.num("f1", f0), toneGain = r.num("tone", 0.0f);
  float noiseGain = r.num("noise", 0.0f), cut0 = r.num("cut0", 4000), cut1 = r.num("cut1", cut0);
  float sub0 = r.num("sub0", 80), sub1 = r.num("sub1", 40), subGain = r.num("sub", 0.0f);
  float attack = r.num("attack", 0.002f), decay = r.num("decay", dur * 0.4f);
  float vibRate = r.num("vibrato", 0.0f), vibDepth = r.num("vibdepth", 0.0f);
  float echo = r.num("echo", 0.0f), echoDelay = r.num("echodelay", 0.09f);
  float gain = r.num("gain", 0.8f), crackle = r.num("crackle", 0.0f);
  float harmonics = r.num("harmonic", 0.0f);
  // The default seed comes from the file name, so a sound keeps its noise between runs while other
  // names usually get different noise.
  int seed = r.integer("seed", static_cast<int>(fnv1a(r.name) & 0xffff));
  r.checkAllUsed();
  size_t n = static_cast<size_t>(dur * rate);
  std::vector<float> out(n, 0.0f);
  Rng rng(static_cast<uint32_t>(seed));
  double phase = 0, subPhase = 0;
  float lp = 0, lp2 = 0;
  for (size_t i = 0; i < n; ++i) {
    float t = static_cast<float>(i) / rate, k = t / dur;
    // Linear attack, exponential decay, then a fade over the last 3 % so that a long decay does
    // not end in a click.
    float env = (t < attack ? t / attack : std::exp(-(t - attack) / decay)) * smoothstep(1.0f, 0.97f, k);
    // The sweep is even in pitch rather than in hertz: from 440 to 110 it passes 220 halfway. f0
    // must not be 0, as it is a divisor.
    float f = f0 * std::pow(f1 / f0, k) * (1 + vibDepth * std::sin(2 * kPi * vibRate * t));
    phase += f / rate;
    float tone = wave(shape, static_cast<float>(phase));
    if (harmonics > 0) tone += harmonics * wave(shape, static_cast<float>(phase * 2.01));
    // Noise through two one-pole low-passes whose cut-off sweeps: rumble falls as it dies.
    float cut = cut0 * std::pow(cut1 / cut0, k);
    float a = 1 - std::exp(-2 * kPi * cut / rate);
    float white = rng.unit() * 2 - 1;
    if (crackle > 0 && rng.unit() < crackle * 0.01f) white *= 6;
    lp += a * (white - lp);
    lp2 += a * (lp - lp2);
    float sf = sub0 * std::pow(sub1 / sub0, k);
    subPhase += sf / rate;
    float sub = std::sin(2 * kPi * static_cast<float>(subPhase)) * std::exp(-t / (decay * 0.6f + 1e-4f));
    // The low sine has its own decay and a 4 ms ramp instead of env, so attack does not soften it.
    out[i] = (toneGain * tone + noiseGain * lp2 * 2.5f) * env + subGain * sub * (t < 0.004f ? t / 0.004f : 1.0f);
  }
  if (echo > 0) {
    size_t d = static_cast<size_t>(echoDelay * rate);
    // Works in place, so each echo is echoed again, weaker by the factor echo.
    for (size_t i = d; i < n; ++i) out[i] += out[i - d] * echo;
  }
  float peak = 1e-6f;
  for (float v : out) peak = std::max(peak, std::fabs(v));
  for (float& v : out) v = v / peak * gain;
  return wavFile(out, rate);
}

}  // namespace gen
