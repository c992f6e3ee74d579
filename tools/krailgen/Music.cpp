/*
 * Turns tempo, key and chord degrees from a recipe into stereo samples and packs them into an Ogg
 * Vorbis stream. renderMusic reads and checks the parameters, adds pad, bass, arpeggio, lead and
 * drums into one shared Mix, then echoes the sum and scales it to a fixed peak; encodeVorbis
 * compresses the result in chunks. Pitches travel as scale steps and become MIDI notes and hertz
 * just before a tone is played. One seeded Rng feeds the generated phrases first and the drum
 * noise after them, so the order of its draws is part of the result.
 */
#include "krailgen/Music.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>

namespace gen {

namespace {

constexpr int kRate = 44100;

// Semitone offsets from the key note. Each scale must hold exactly seven entries, because
// Song::note and the melody code treat seven steps as one octave.
const std::map<std::string, std::vector<int>> kScales = {
    {"major", {0, 2, 4, 5, 7, 9, 11}},  {"minor", {0, 2, 3, 5, 7, 8, 10}},
    {"dorian", {0, 2, 3, 5, 7, 9, 10}}, {"phrygian", {0, 1, 3, 5, 7, 8, 10}},
    {"harmonic", {0, 2, 3, 5, 7, 8, 11}}, {"mixolydian", {0, 2, 4, 5, 7, 9, 10}},
};

// Equal temperament around note 69 = 440 Hz: twelve notes down halves the pitch, so the default
// root 57 gives 220 Hz.
float midiHz(float note) { return 440.0f * std::pow(2.0f, (note - 69) / 12.0f); }

// Accumulator that the instruments add into. The buffers are longer than the loop by the tail; put
// folds late samples back to the start of a loop, or lets them ring into the tail of a one-shot
// piece and drops what runs past it. length must not be 0 when wrap is set, since it is the
// divisor.
struct Mix {
  std::vector<float> l, r;
  size_t length;   // loop length in samples
  bool wrap;       // loops fold their tails back to the start
  Mix(size_t n, size_t tail, bool loop) : l(n + tail, 0), r(n + tail, 0), length(n), wrap(loop) {}
  void put(size_t i, float vl, float vr) {
    if (wrap) i %= length;
    if (i >= l.size()) return;
    l[i] += vl; r[i] += vr;
  }
};

struct Song {
  std::vector<int> scale;
  int root = 57;  // midi note of the key
  // Midi note of scale step s (0 = root, 7 = octave).
  int note(int s) const {
    // Floor division, so steps below the root land in the octave beneath: s = -1 gives oct -1 and
    // idx 6, s = -7 gives oct -1 and idx 0. Plain s / 7 would round towards zero and leave a
    // negative index.
    int oct = s >= 0 ? s / 7 : -((-s + 6) / 7);
    int idx = s - oct * 7;
    return root + oct * 12 + scale[idx];
  }
};

enum Wave { kSine, kSquare, kSaw, kTri };

Wave waveOf(const std::string& kind) {
  if (kind == "square" || kind == "lead") return kSquare;
  if (kind == "saw") return kSaw;
  if (kind == "tri") return kTri;
  return kSine;
}

// The phase counts cycles, not radians, and may grow without limit; just the fraction matters
// here. duty changes the square wave alone.
float osc(Wave w, double phase, float duty = 0.5f) {
  double p = phase - std::floor(phase);
  switch (w) {
    case kSquare: return p < duty ? 0.8f : -0.8f;
    case kSaw: return static_cast<float>(2 * p - 1);
    case kTri: return static_cast<float>(p < 0.5 ? 4 * p - 1 : 3 - 4 * p);
    default: return static_cast<float>(std::sin(2 * kPi * p));
  }
}

enum Voice { kBass, kPad, kArp, kBell, kLead };

// One pitched note of an instrument. Envelope and filter move at a control rate of 16 samples.
void tone(Mix& m, const std::string& instrument, size_t start, float seconds, float hz, float vel, float pan) {
  // Any name outside the four listed becomes a lead voice, whose wave waveOf then picks from the
  // same name.
  Voice voice = instrument == "bass" ? kBass : instrument == "pad" ? kPad : instrument == "arp" ? kArp
              : instrument == "bell" ? kBell : kLead;
  Wave leadWave = waveOf(instrument);
  float release = voice == kPad ? 0.5f : (voice == kBass ? 0.05f : 0.12f);
  // The note sounds past its nominal length so that the release can fade: a pad decays by exp(-0.5
  // * 8), to about 2 %, before the loop stops. Cutting at seconds would click.
  size_t n = static_cast<size_t>((seconds + release) * kRate);
  // The three pad saws start a third of a cycle apart, so their jumps do not coincide at the
  // attack.
  double ph[3] = {0, 0.33, 0.67};
  float lp = 0, lp2 = 0, env = 0, a = 0, vib = 0;
  // Equal-power panning: the squares of gl and gr add up to 1, so loudness holds across the field.
  // pan = -0.6 gives about 0.89 left and 0.45 right.
  float gl = std::sqrt(0.5f * (1 - pan)), gr = std::sqrt(0.5f * (1 + pan));
  for (size_t i = 0; i < n; ++i) {
    if (i % 16 == 0) {
      float t = static_cast<float>(i) / kRate;
      float cutoff;
      if (voice == kBass) {
        env = (t < 0.005f ? t / 0.005f : 1.0f) * (t < seconds ? 0.85f + 0.15f * std::exp(-t * 8) : std::exp(-(t - seconds) * 60));
        cutoff = 300 + 2200 * std::exp(-t * 14);
      } else if (voice == kPad) {
        env = std::min(1.0f, t / 0.25f) * (t < seconds ? 1.0f : std::exp(-(t - seconds) * 8));
        cutoff = 1400;
      } else if (voice == kArp) {
        env = (t < 0.003f ? t / 0.003f : std::exp(-t * 9)) * (t < seconds ? 1.0f : std::exp(-(t - seconds) * 30));
        cutoff = 2600;
      } else {
        env = (t < 0.01f ? t / 0.01f : 0.8f + 0.2f * std::exp(-t * 6)) * (t < seconds ? 1.0f : std::exp(-(t - seconds) * 25));
        if (voice == kBell) env *= std::exp(-t * 3);
        // Vibrato sets in after 0.18 s, so short notes stay steady; it swings the pitch of the
        // lead branch by 0.6 % at 5.5 Hz.
        vib = t > 0.18f ? 0.006f * std::sin(2 * kPi * 5.5f * t) : 0.0f;
        cutoff = 3200;
      }
      // Coefficient of a one-pole low-pass for this cutoff. For the pad's 1400 Hz it is about
      // 0.18, so the filter moves 18 % of the way to its input with each sample.
      a = 1 - std::exp(-2 * kPi * cutoff / kRate);
    }
    float s = 0;
    if (voice == kBass) {
      ph[0] += hz / kRate;
      ph[1] += hz * 0.5 / kRate;
      s = 0.7f * osc(kSaw, ph[0]) + 0.5f * osc(kSine, ph[1]);
    } else if (voice == kPad) {
      // Detuned by 0.4 % to either side: at 440 Hz the saws run near 438.2, 440 and 441.8 Hz and
      // beat slowly against each other.
      for (int k = 0; k < 3; ++k) { ph[k] += hz * (1 + (k - 1) * 0.004) / kRate; s += osc(kSaw, ph[k]) / 3; }
    } else if (voice == kArp) {
      ph[0] += hz / kRate;
      s = osc(kSquare, ph[0], 0.25f) * 0.7f + osc(kTri, ph[0] * 2) * 0.3f;
    } else if (voice == kBell) {
      ph[0] += hz / kRate;
      // The 2.76 partial is not a whole multiple, which gives the metallic colour. It relies on ph
      // staying unwrapped; wrapping it to 0..1 would make this partial jump at each cycle.
      s = osc(kSine, ph[0]) + 0.4f * osc(kSine, ph[0] * 2.76);
    } else {
      ph[0] += hz * (1 + vib) / kRate;
      ph[1] += hz * 1.003 * (1 + vib) / kRate;
      s = 0.6f * osc(leadWave, ph[0], 0.35f) + 0.4f * osc(kSaw, ph[1]);
    }
    // Two equal low-passes in series give a steeper slope than one. Their state runs across the
    // 16-sample control blocks, so cutoff changes do not reset it.
    lp += a * (s - lp);
    lp2 += a * (lp - lp2);
    float v = lp2 * env * vel;
    m.put(start + i, v * gl, v * gr);
  }
}

void drum(Mix& m, const std::string& kind, size_t start, float vel, Rng& rng) {
  if (kind == "kick") {
    double ph = 0;
    for (size_t i = 0; i < static_cast<size_t>(0.35f * kRate); ++i) {
      float t = static_cast<float>(i) / kRate;
      // The pitch drops from 155 Hz towards 45 Hz within about a tenth of a second. The phase is
      // summed sample by sample because sin(f * t) would be wrong for a moving f.
      float f = 45 + 110 * std::exp(-t * 30);
      ph += f / kRate;
      float v = static_cast<float>(std::sin(2 * kPi * ph)) * std::exp(-t * 9) * vel * 1.1f;
      if (t < 0.002f) v += (rng.unit() - 0.5f) * vel * 0.6f;
      m.put(start + i, v, v);
    }
  } else if (kind == "snare") {
    float lp = 0;
    double ph = 0;
    for (size_t i = 0; i < static_cast<size_t>(0.25f * kRate); ++i) {
      float t = static_cast<float>(i) / kRate;
      float white = rng.unit() * 2 - 1;
      // lp follows the low part of the noise, and white - lp keeps the bright rest for the snare
      // wires; the 185 Hz sine below is the drum body.
      lp += 0.35f * (white - lp);
      ph += 185.0 / kRate;
      float v = ((white - lp) * 0.8f * std::exp(-t * 16) + 0.5f * static_cast<float>(std::sin(2 * kPi * ph)) * std::exp(-t * 30)) * vel;
      m.put(start + i, v * 0.95f, v);
    }
  } else {  // hat / open
    float decay = kind == "open" ? 7.0f : 45.0f;
    float prev = 0;
    for (size_t i = 0; i < static_cast<size_t>((kind == "open" ? 0.3f : 0.06f) * kRate); ++i) {
      float t = static_cast<float>(i) / kRate;
      float white = rng.unit() * 2 - 1;
      // The difference of neighbouring noise samples acts as a high-pass, leaving the hiss of a
      // cymbal.
      float hp = white - prev;
      prev = white;
      float v = hp * 0.35f * std::exp(-t * decay) * vel;
      m.put(start + i, v * 0.8f, v);
    }
  }
}

// A melody of one phrase: pitches on the beat grid, chord tones on strong beats.
struct NoteEv { float beat, len; int step; };

// Walks a line of scale steps through the bars, one random rhythm per bar. Each rhythm sums to
// four beats, which keeps bars aligned with the chords; a new one must do the same. density widens
// the choice: 0 uses the first four rhythms, 2 the first six, 4 or more all eight.
std::vector<NoteEv> phrase(Rng& rng, const std::vector<int>& chordRoots, int beatsPerChord, int bars, int density) {
  static const std::vector<std::vector<float>> rhythms = {
      {1, 0.5f, 0.5f, 1, 1}, {0.5f, 0.5f, 1, 0.5f, 0.5f, 1}, {1.5f, 0.5f, 1, 1}, {0.75f, 0.75f, 0.5f, 1, 1},
      {2, 1, 1}, {0.5f, 0.5f, 0.5f, 0.5f, 1, 1}, {1, 1, 0.5f, 0.5f, 1}, {3, 1}};
  std::vector<NoteEv> out;
  int cur = 7 + rng.next() % 3;
  for (int bar = 0; bar < bars; ++bar) {
    const auto& rh = rhythms[(rng.next() % std::min<size_t>(rhythms.size(), 4 + density)) ];
    float beat = bar * 4.0f;
    for (float len : rh) {
      int chord = chordRoots[static_cast<size_t>(beat / beatsPerChord) % chordRoots.size()];
      bool strong = std::fmod(beat, 2.0f) < 0.01f;
      if (strong) {
        // Nearest chord tone (root, third, fifth) to where the line is.
        int best = cur, bestD = 99;
        for (int o = -7; o <= 14; o += 7)
          for (int d : {0, 2, 4}) {
            int s = chord + d + o;
            // Candidates come in rising order and the comparison is strict, so a tie goes to the
            // lower tone. With chord 3 and cur 8 the tones 7 and 10 compete, and 7 wins.
            if (std::abs(s - cur) < bestD) { bestD = std::abs(s - cur); best = s; }
          }
        cur = best;
      } else {
        // Weak beats step by -2..2, and a standstill becomes a step up, so no move leaves the
        // pitch where it was before the clamp.
        int move = static_cast<int>(rng.next() % 5) - 2;
        if (move == 0) move = 1;
        cur += move;
      }
      cur = std::max(4, std::min(cur, 16));
      // Strong beats are not rested. A rest still moves cur and beat, so the line continues as if
      // the note had been played.
      bool rest = !strong && rng.unit() < 0.12f;
      if (!rest) out.push_back({beat, len * 0.92f, cur});
      beat += len;
    }
  }
  return out;
}

}  // namespace

// Reads each key before any sound is made, so a bad value or a misspelt key fails early. The drum
// name is the exception: it is checked when the first bar of drums is laid down.
std::vector<float> renderMusic(const Recipe& r) {
  float tempo = r.num("tempo", 120);
  int bars = r.integer("bars", 16);
  // With bars at least 1, the tempo range also keeps the loop length above zero, as Mix needs.
  if (tempo < 40 || tempo > 240) r.fail(r.name + ": tempo must lie in 40..240");
  if (bars < 1 || bars > 64) r.fail(r.name + ": bars must lie in 1..64");
  std::string scaleName = r.str("scale", "minor");
  auto sc = kScales.find(scaleName);
  if (sc == kScales.end()) r.fail(r.name + ": unknown scale '" + scaleName + "'");
  Song song;
  song.scale = sc->second;
  song.root = r.integer("root", 57);
  std::vector<int> chords;
  for (float c : r.list("chords")) {
    if (c < 1 || c > 7) r.fail(r.name + ": chord degrees are 1..7");
    chords.push_back(static_cast<int>(c) - 1);
  }
  int beatsPerChord = r.integer("chordbeats", 4);
  if (beatsPerChord < 1) r.fail(r.name + ": chordbeats must be 1 or more");
  bool loop = r.integer("loop", 1) != 0;
  std::string drums = r.str("drums", "rock");
  std::string bassStyle = r.str("bass", "eighths");
  std::string leadVoice = r.str("lead", "lead");
  bool arp = r.integer("arp", 0) != 0;
  bool pad = r.integer("pad", 1) != 0;
  int density = r.integer("density", 2);
  float leadGain = r.num("leadgain", 0.22f);
  std::string melody = r.str("melody", "");
  int seed = r.integer("seed", 1);
  r.checkAllUsed();

  float beatSec = 60.0f / tempo;
  // Four beats to a bar: 16 bars at tempo 120 are 64 beats of 0.5 s, or 1411200 samples.
  size_t length = static_cast<size_t>(bars * 4 * beatSec * kRate);
  Mix mix(length, static_cast<size_t>(3 * kRate), loop);
  Rng rng(static_cast<uint32_t>(seed));
  // Each position is computed from its beat rather than by adding up steps, so rounding errors do
  // not build up over the piece.
  auto at = [&](float beat) { return static_cast<size_t>(beat * beatSec * kRate); };
  int totalBeats = bars * 4;
  auto chordAt = [&](float beat) { return chords[static_cast<size_t>(beat / beatsPerChord) % chords.size()]; };

  // Chords and bass.
  for (int b = 0; b < totalBeats; b += beatsPerChord) {
    int c = chordAt(static_cast<float>(b));
    // Root, third and fifth are scale steps c, c + 2 and c + 4, so the scale decides whether a
    // chord is major or minor. The pan formula puts them at -0.4, 0.5 and 0.
    if (pad)
      for (int d : {0, 2, 4}) tone(mix, "pad", at(b), beatsPerChord * beatSec * 0.98f, midiHz(song.note(c + d)), 0.07f, d == 2 ? 0.5f : -0.4f + d * 0.1f);
    for (int k = 0; k < beatsPerChord * 2; ++k) {
      float beat = b + k * 0.5f;
      int s = c - 7;
      float len = 0.45f;
      // k counts half beats. "roots" keeps each fourth slot, "walk" each second one with root,
      // root, fifth, third, and "octaves" lifts the odd slots by seven steps; any other name plays
      // plain eighths.
      if (bassStyle == "roots") { if (k % 4) continue; len = 1.9f; }
      else if (bassStyle == "walk") { if (k % 2) continue; s = c - 7 + (k / 2 % 4 == 2 ? 4 : (k / 2 % 4 == 3 ? 2 : 0)); len = 0.9f; }
      else if (bassStyle == "octaves") { if (k % 2) s += 7; }
      tone(mix, "bass", at(beat), len * beatSec, midiHz(song.note(s)), 0.32f, 0);
    }
    if (arp)
      for (int k = 0; k < beatsPerChord * 4; ++k) {
        static const int pattern[8] = {0, 2, 4, 7, 4, 2, 0, 4};
        tone(mix, "arp", at(b + k * 0.25f), 0.2f * beatSec, midiHz(song.note(c + pattern[k % 8] + 7)), 0.06f, -0.6f);
      }
  }

  // Lead: an explicit line, or an A A' B A'' form from generated phrases.
  std::vector<NoteEv> lead;
  if (!melody.empty()) {
    float beat = 0;
    for (auto& ev : split(melody, ',')) {
      auto f = split(ev, ':');
      if (f.size() != 2) r.fail(r.name + ": melody notes are step:beats");
      float len = std::strtof(f[1].c_str(), nullptr);
      // "0:1,r:0.5,4:2" puts step 0 at beat 0, rests half a beat, then puts step 4 at beat 1.5.
      // Sounding notes are shortened to 95 % to separate them.
      if (f[0] != "r") lead.push_back({beat, len * 0.95f, std::atoi(f[0].c_str())});
      beat += len;
    }
  } else if (leadVoice != "none") {
    int phraseBars = std::min(4, bars);
    // Both phrases are drawn even if the piece is too short to reach b, so the drums that follow
    // start from the same Rng state either way.
    auto a = phrase(rng, chords, beatsPerChord, phraseBars, density);
    auto b = phrase(rng, chords, beatsPerChord, phraseBars, density);
    for (int start = 0; start < bars; start += phraseBars) {
      int part = (start / phraseBars) % 4;
      const auto& src = part == 2 ? b : a;
      for (auto ev : src) {
        ev.beat += start * 4;
        if (part == 1 && ev.beat >= start * 4 + phraseBars * 4 - 4) ev.step += 2;  // answer ends higher
        if (part == 3 && ev.beat >= start * 4 + phraseBars * 4 - 2) ev.step = chordAt(ev.beat) + 7;  // home
        // The last phrase may overrun: with 6 bars the second one starts at bar 4 and is cut at
        // beat 24.
        if (ev.beat < totalBeats) lead.push_back(ev);
      }
    }
  }
  // Step 0 of the lead sounds an octave above the key note. An explicit melody still plays when
  // lead is "none", using the "lead" voice.
  for (auto& ev : lead) tone(mix, leadVoice == "none" ? "lead" : leadVoice, at(ev.beat), ev.len * beatSec, midiHz(song.note(ev.step) + 12), leadGain, 0.25f);

  // Drums, with a fill closing every fourth bar.
  for (int bar = 0; bar < bars && drums != "none"; ++bar) {
    bool fill = bar % 4 == 3;
    for (int s16 = 0; s16 < 16; ++s16) {
      float beat = bar * 4 + s16 * 0.25f;
      size_t t = at(beat);
      if (drums == "rock" || drums == "drive") {
        bool kick = drums == "drive" ? s16 % 4 == 0 : (s16 == 0 || s16 == 8 || s16 == 10);
        if (kick) drum(mix, "kick", t, 0.9f, rng);
        if (s16 == 4 || s16 == 12) drum(mix, "snare", t, 0.7f, rng);
        // The fill adds four sixteenths that grow from 0.35 to 0.65 on top of the normal backbeat.
        if (fill && s16 >= 12) drum(mix, "snare", t, 0.35f + 0.1f * (s16 - 12), rng);
        if (s16 % 2 == 0) drum(mix, drums == "drive" && s16 % 4 == 2 ? "open" : "hat", t, 0.5f, rng);
      } else if (drums == "half") {
        if (s16 == 0 || (s16 == 10 && bar % 2)) drum(mix, "kick", t, 0.9f, rng);
        if (s16 == 8) drum(mix, "snare", t, 0.7f, rng);
        if (s16 % 4 == 2) drum(mix, "hat", t, 0.4f, rng);
        if (fill && s16 >= 13) drum(mix, "snare", t, 0.4f, rng);
      } else if (drums == "march") {
        if (s16 % 8 == 0) drum(mix, "kick", t, 0.9f, rng);
        if (s16 % 2 == 0 && s16 % 8) drum(mix, "snare", t, 0.3f + (s16 % 4 == 0 ? 0.3f : 0), rng);
      } else if (drums == "soft") {
        if (s16 == 0) drum(mix, "kick", t, 0.5f, rng);
        if (s16 % 4 == 2) drum(mix, "hat", t, 0.25f, rng);
      } else {
        r.fail(r.name + ": drums must be rock, drive, half, march, soft or none");
      }
    }
  }

  // A soft stereo echo gives the mix some room; loops fold it back in as well.
  size_t n = loop ? length : mix.l.size();
  std::vector<float> out(n * 2);
  size_t d = static_cast<size_t>(beatSec * 0.75f * kRate);
  std::vector<float> el(mix.l), er(mix.r);
  // Each side takes the other's signal from three quarters of a beat earlier. The delayed samples
  // already hold their own echo, so repeats bounce between the sides at 0.28, then about 0.08 of
  // the level.
  for (size_t i = d; i < el.size(); ++i) { el[i] += er[i - d] * 0.28f; er[i] += el[i - d] * 0.28f; }
  // The small floor keeps the division below finite for a silent piece. After scaling, the highest
  // sample is 0.89, so the gains of the instruments matter just in relation to each other.
  float peak = 1e-6f;
  for (size_t i = 0; i < n; ++i) {
    float a = el[i], b = er[i];
    out[2 * i] = a; out[2 * i + 1] = b;
    peak = std::max({peak, std::fabs(a), std::fabs(b)});
  }
  float g = 0.89f / peak;
  for (float& v : out) v *= g;
  return out;
}

Bytes encodeVorbis(const std::vector<float>& stereo, const std::string& name, float quality) {
  vorbis_info vi;
  vorbis_info_init(&vi);
  if (vorbis_encode_init_vbr(&vi, 2, kRate, quality) != 0) throw GenError(name + ": the Vorbis encoder refused its settings");
  vorbis_comment vc;
  vorbis_comment_init(&vc);
  vorbis_comment_add_tag(&vc, "TITLE", name.c_str());
  vorbis_dsp_state vd;
  vorbis_block vb;
  vorbis_analysis_init(&vd, &vi);
  vorbis_block_init(&vd, &vb);
  ogg_stream_state os;
  // The mask keeps the serial non-negative as an int.
  ogg_stream_init(&os, static_cast<int>(fnv1a(name) & 0x7fffffff));
  Bytes out;
  // pageout hands over pages once they are full, while flush also gives up a part-filled one. The
  // page points into memory owned by the stream, so header and body are copied out at once.
  auto flushPage = [&](bool force) {
    ogg_page og;
    while (force ? ogg_stream_flush(&os, &og) : ogg_stream_pageout(&os, &og)) {
      out.insert(out.end(), og.header, og.header + og.header_len);
      out.insert(out.end(), og.body, og.body + og.body_len);
    }
  };
  ogg_packet h1, h2, h3;
  vorbis_analysis_headerout(&vd, &vc, &h1, &h2, &h3);
  ogg_stream_packetin(&os, &h1);
  ogg_stream_packetin(&os, &h2);
  ogg_stream_packetin(&os, &h3);
  // Vorbis wants its audio to begin on a fresh page, so the three header packets are flushed
  // before any sound goes in.
  flushPage(true);
  size_t frames = stereo.size() / 2, pos = 0;
  const size_t chunk = 4096;
  bool eos = false;
  while (!eos) {
    size_t take = std::min(chunk, frames - pos);
    if (take == 0) {
      // Writing zero samples tells the encoder that the input has ended, which lets it release the
      // remaining blocks and flag the last packet.
      vorbis_analysis_wrote(&vd, 0);
    } else {
      float** buf = vorbis_analysis_buffer(&vd, static_cast<int>(take));
      for (size_t i = 0; i < take; ++i) { buf[0][i] = stereo[2 * (pos + i)]; buf[1][i] = stereo[2 * (pos + i) + 1]; }
      vorbis_analysis_wrote(&vd, static_cast<int>(take));
      pos += take;
    }
    while (vorbis_analysis_blockout(&vd, &vb) == 1) {
      vorbis_analysis(&vb, nullptr);
      vorbis_bitrate_addblock(&vb);
      ogg_packet op;
      while (vorbis_bitrate_flushpacket(&vd, &op)) {
        ogg_stream_packetin(&os, &op);
        flushPage(false);
        if (op.e_o_s) eos = true;
      }
    }
    if (take == 0 && !eos) {
      // Everything written; the last packets carry the end-of-stream flag.
      eos = true;
    }
  }
  flushPage(true);
  // Freed in reverse order of setup, with vi last because the encoder state refers to it.
  ogg_stream_clear(&os);
  vorbis_block_clear(&vb);
  vorbis_dsp_clear(&vd);
  vorbis_comment_clear(&vc);
  vorbis_info_clear(&vi);
  return out;
}

Bytes buildMusic(const Recipe& r) {
  if (r.kind != "music") r.fail("unknown music kind '" + r.kind + "'");
  // quality must be read before renderMusic runs, because the unused-key check inside it would
  // otherwise reject the key.
  float quality = r.num("quality", 0.2f);
  auto pcm = renderMusic(r);
  return encodeVorbis(pcm, r.name, quality);
}

}  // namespace gen
