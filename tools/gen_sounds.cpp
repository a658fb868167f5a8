// Writes the game's own effects and music as Ogg Vorbis files: content/Sounds/<name>.ogg (the
// ring's under content/Sounds/Ring) and content/Music/<n>.ogg. Everything is synthesised here
// from oscillators, envelopes and a seeded noise source, so the same build of this tool always
// writes the same sounds.
//
//   tuvex-gen-sounds <content folder>
#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

namespace {

constexpr int RATE = 22050;
constexpr double PI = 3.14159265358979323846;

using Samples = std::vector<float>;

// A small deterministic noise source (xorshift), one per sound so sounds do not depend on order.
class Noise {
 public:
  explicit Noise(uint32_t seed) : state_(seed ? seed : 1) {}
  float Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<float>(state_) / 2147483648.0f - 1.0f;
  }

 private:
  uint32_t state_;
};

int Count(double seconds) { return static_cast<int>(seconds * RATE); }

double MidiToHz(double note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

// Adds `part` into `mix` from `at` seconds on, growing the mix as needed.
void Mix(Samples& mix, const Samples& part, double at, float gain = 1) {
  const auto start = static_cast<size_t>(std::max(0, Count(at)));
  if (mix.size() < start + part.size()) mix.resize(start + part.size(), 0);
  for (size_t i = 0; i < part.size(); ++i) mix[start + i] += part[i] * gain;
}

// A tone with an attack and an exponential decay; `shape` 0 sine, 1 soft square, 2 saw.
Samples Tone(double hz, double seconds, double decay, int shape = 0, double attack = 0.005) {
  Samples out(Count(seconds));
  double phase = 0;
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / RATE;
    phase += hz / RATE;
    const double p = phase - std::floor(phase);
    double v = std::sin(2 * PI * p);
    if (shape == 1) v = std::tanh(3 * v) * 0.7;
    if (shape == 2) v = (2 * p - 1) * 0.6;
    const double env = std::min(1.0, t / attack) * std::exp(-t / decay);
    out[i] = static_cast<float>(v * env);
  }
  return out;
}

// A bell: inharmonic partials with long decays.
Samples Bell(double hz, double seconds) {
  Samples out;
  const std::array<double, 5> ratios{1.0, 2.0, 2.76, 5.4, 8.93};
  const std::array<double, 5> gains{1.0, 0.6, 0.45, 0.25, 0.12};
  for (size_t k = 0; k < ratios.size(); ++k)
    Mix(out, Tone(hz * ratios[k], seconds, seconds / (1 + k * 0.8)), 0, gains[k]);
  return out;
}

// Filtered noise bursts: a low-pass of white noise with a decaying envelope.
Samples NoiseBurst(Noise& noise, double seconds, double decay, double smoothing) {
  Samples out(Count(seconds));
  float low = 0;
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / RATE;
    low += static_cast<float>(smoothing) * (noise.Next() - low);
    out[i] = static_cast<float>(low * std::exp(-t / decay));
  }
  return out;
}

// A crowd: many slow-varying noise voices; `mood` > 0 rises (cheer), < 0 falls (boo).
Samples Crowd(Noise& noise, double seconds, double mood) {
  Samples out(Count(seconds));
  float a = 0, b = 0;
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / RATE;
    const double frac = t / seconds;
    const double cutoff = mood >= 0 ? 0.12 + 0.2 * frac : 0.05 + 0.03 * (1 - frac);
    a += static_cast<float>(cutoff) * (noise.Next() - a);
    b += static_cast<float>(cutoff * 0.5) * (a - b);
    const double swell = std::sin(PI * std::min(1.0, frac * 1.3));
    out[i] = static_cast<float>((a - b) * 2.5 * swell);
  }
  if (mood < 0) {
    // A low hum under the boo.
    Samples hum = Tone(110, seconds, seconds * 3, 2, 0.2);
    for (size_t i = 0; i < hum.size(); ++i) hum[i] *= static_cast<float>(std::sin(PI * i / hum.size()));
    Mix(out, hum, 0, 0.25f);
  }
  return out;
}

// A short rising or falling run of notes.
Samples Arpeggio(const std::vector<int>& notes, double step, double decay, int shape) {
  Samples out;
  for (size_t i = 0; i < notes.size(); ++i)
    Mix(out, Tone(MidiToHz(notes[i]), step + decay * 4, decay, shape), step * i, 0.5f);
  return out;
}

// Two syllable-like chimes with a vowel-ish formant: the connector between two names.
Samples Connector(double baseNote, double seconds) {
  Samples out(Count(seconds));
  double phase = 0;
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / RATE;
    const double hz = MidiToHz(baseNote) * (1 + 0.04 * std::sin(2 * PI * 5 * t));
    phase += hz / RATE;
    double v = 0;
    for (int h = 1; h <= 12; ++h) {
      const double f = hz * h;
      const double formant = std::exp(-std::pow((f - 700) / 250, 2)) + 0.6 * std::exp(-std::pow((f - 1200) / 300, 2));
      v += std::sin(2 * PI * phase * h) * formant / h;
    }
    const double env = std::min(1.0, t / 0.02) * std::min(1.0, (seconds - t) / 0.08);
    out[i] = static_cast<float>(v * env);
  }
  return out;
}

// A short voiced grunt: a falling buzz through a vowel formant, deeper for men.
Samples Grunt(double baseNote, double seconds, double fall) {
  Samples out(Count(seconds));
  double phase = 0;
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / RATE;
    const double hz = MidiToHz(baseNote - fall * t / seconds);
    phase += hz / RATE;
    double v = 0;
    for (int h = 1; h <= 16; ++h) {
      const double f = hz * h;
      const double formant = std::exp(-std::pow((f - 550) / 220, 2)) + 0.5 * std::exp(-std::pow((f - 1000) / 300, 2));
      v += std::sin(2 * PI * phase * h) * formant / std::sqrt(static_cast<double>(h));
    }
    const double env = std::min(1.0, t / 0.015) * std::exp(-t / (seconds * 0.5));
    out[i] = static_cast<float>(v * env);
  }
  return out;
}

Samples Normalised(Samples s, float peak) {
  float top = 0;
  for (float v : s) top = std::max(top, std::abs(v));
  if (top > 0)
    for (float& v : s) v = v / top * peak;
  return s;
}

// ---- music ----------------------------------------------------------------------------------

// One track: a chord loop with bass, pad, a drum pattern and a melody drawn from the track's own
// seed, in its own key and tempo.
Samples Track(int number) {
  Noise noise(0x9E3779B9u * static_cast<uint32_t>(number) + 7);
  const int key = 45 + (number * 5) % 12;     // A2 upwards round the circle of fourths
  const double bpm = 84 + (number * 7) % 48;  // 84 to 131
  const double beat = 60.0 / bpm;
  const bool minor = number % 3 != 0;
  const std::array<int, 7> major{0, 2, 4, 5, 7, 9, 11};
  const std::array<int, 7> aeolian{0, 2, 3, 5, 7, 8, 10};
  const auto& scale = minor ? aeolian : major;
  // Four-chord progressions as scale degrees.
  const std::array<std::array<int, 4>, 4> progressions{{{0, 5, 3, 4}, {0, 3, 4, 3}, {0, 6, 5, 4}, {0, 4, 5, 3}}};
  const auto& progression = progressions[number % progressions.size()];
  auto degree = [&](int d) { return key + 12 * (d / 7) + scale[d % 7]; };

  const int bars = 12;
  Samples mix;
  for (int bar = 0; bar < bars; ++bar) {
    const int root = progression[bar % 4];
    const double barStart = bar * 4 * beat;
    // Bass on every beat, root and fifth.
    for (int b = 0; b < 4; ++b) {
      const int note = degree(root) - 12 + (b % 2 ? 7 : 0);
      Mix(mix, Tone(MidiToHz(note), beat, beat * 0.6, 1), barStart + b * beat, 0.35f);
    }
    // Pad: the triad held over the bar.
    for (int k = 0; k < 3; ++k) {
      Samples pad = Tone(MidiToHz(degree(root + 2 * k) + 12), 4 * beat, 4 * beat, 2, 0.3);
      Mix(mix, pad, barStart, 0.08f);
    }
    // Drums: kick on 1 and 3, snare on 2 and 4, hats on eighths.
    for (int b = 0; b < 8; ++b) {
      const double at = barStart + b * beat / 2;
      if (b % 4 == 0) {
        Samples kick(Count(0.25));
        for (size_t i = 0; i < kick.size(); ++i) {
          const double t = static_cast<double>(i) / RATE;
          kick[i] =
              static_cast<float>(std::sin(2 * PI * (50 * t + 60 * (1 - std::exp(-t * 30)) / 30)) * std::exp(-t * 12));
        }
        Mix(mix, kick, at, 0.6f);
      }
      if (b % 4 == 2) Mix(mix, NoiseBurst(noise, 0.2, 0.06, 0.6), at, 0.35f);
      Mix(mix, NoiseBurst(noise, 0.05, 0.012, 0.95), at, 0.12f);
    }
    // Melody: eighth notes on chord tones and steps, with rests.
    for (int e = 0; e < 8; ++e) {
      const float roll = (noise.Next() + 1) / 2;
      if (roll < 0.35f) continue;
      const int step = static_cast<int>((noise.Next() + 1) * 2.5f);
      const int note = degree(root + step) + 12;
      Mix(mix, Tone(MidiToHz(note), beat, beat * 0.35, number % 2 ? 0 : 1), barStart + e * beat / 2, 0.22f);
    }
  }
  // Trim to whole bars so the track ends where its last bar does.
  mix.resize(static_cast<size_t>(Count(bars * 4 * beat)));
  // Short fade in and out.
  for (size_t i = 0; i < mix.size(); ++i) {
    const double t = static_cast<double>(i) / RATE;
    const double left = static_cast<double>(mix.size() - i) / RATE;
    mix[i] *= static_cast<float>(std::min({1.0, t / 0.3, left / 1.0}));
  }
  return Normalised(std::move(mix), 0.7f);
}

// ---- effects --------------------------------------------------------------------------------

struct Effect {
  std::string name;
  Samples samples;
};

std::vector<Effect> Effects() {
  Noise noise(12345);
  std::vector<Effect> out;
  auto add = [&](std::string name, Samples s, float peak = 0.8f) {
    out.push_back({std::move(name), Normalised(std::move(s), peak)});
  };

  add("Button", Tone(1800, 0.06, 0.012, 0), 0.5f);
  add("Bell", Bell(520, 1.6));
  {
    Samples coins;
    for (int i = 0; i < 4; ++i) Mix(coins, Bell(1900 + 260 * i, 0.35), 0.07 * i, 0.6f);
    add("Purchase", coins);
  }
  {
    Samples loop;
    for (int i = 0; i < 8; ++i) Mix(loop, Bell(2100 + 180 * (i % 3), 0.12), 0.0625 * i, 0.5f);
    loop.resize(static_cast<size_t>(Count(0.5)));
    add("CashLoop", loop, 0.5f);
  }
  add("Upgrade", Arpeggio({72, 76, 79, 84, 88}, 0.07, 0.18, 0));
  add("Unlock", Arpeggio({60, 67, 72, 79}, 0.09, 0.25, 1));
  add("Venue1", Arpeggio({55, 59, 62, 67}, 0.12, 0.3, 2));
  add("Venue2", Arpeggio({67, 71, 74, 79, 83}, 0.1, 0.3, 2));
  add("Good", Crowd(noise, 1.6, 1));
  add("Bad", Crowd(noise, 1.6, -1));
  {
    Samples mixed = Crowd(noise, 1.4, 1);
    Mix(mixed, Crowd(noise, 1.4, -1), 0, 0.8f);
    add("Tweener", mixed);
  }
  {
    Samples clap;
    for (int i = 0; i < 14; ++i) Mix(clap, NoiseBurst(noise, 0.08, 0.015, 0.7), 0.09 * i + 0.01 * ((i * 7) % 3), 1);
    add("Clap", clap);
  }
  add("Tag", Arpeggio({62, 69, 62, 69}, 0.11, 0.12, 1));
  add("Sponsor", Arpeggio({76, 72, 79}, 0.1, 0.2, 0));
  add("Feud", Arpeggio({50, 49, 46}, 0.16, 0.22, 2));
  // The connector: the deeper voice is the longer one, so that a waiting sequence shows which
  // clip's length it waited.
  add("And", Connector(48, 0.42));
  add("AndFemale", Connector(60, 0.3));
  const std::vector<std::vector<int>> jingles{{72, 76, 79}, {74, 78, 81}, {76, 79, 83},     {77, 81, 84},
                                              {79, 83, 86}, {81, 84, 88}, {72, 79, 84, 91}, {74, 81, 86, 93}};
  for (size_t i = 0; i < jingles.size(); ++i) add("Bonus" + std::to_string(i), Arpeggio(jingles[i], 0.08, 0.2, 0));
  return out;
}

// ---- Ogg Vorbis -----------------------------------------------------------------------------

bool WriteOgg(const std::filesystem::path& file, const Samples& samples, float quality, int serial) {
  vorbis_info info;
  vorbis_info_init(&info);
  if (vorbis_encode_init_vbr(&info, 1, RATE, quality) != 0) {
    vorbis_info_clear(&info);
    return false;
  }
  vorbis_comment comment;
  vorbis_comment_init(&comment);
  vorbis_comment_add_tag(&comment, "ENCODER", "tuvex-gen-sounds");
  vorbis_dsp_state dsp;
  vorbis_block block;
  vorbis_analysis_init(&dsp, &info);
  vorbis_block_init(&dsp, &block);
  ogg_stream_state stream;
  ogg_stream_init(&stream, serial);

  std::ofstream outFile(file, std::ios::binary);
  auto writePage = [&](const ogg_page& page) {
    outFile.write(reinterpret_cast<const char*>(page.header), page.header_len);
    outFile.write(reinterpret_cast<const char*>(page.body), page.body_len);
  };
  ogg_packet header, headerComment, headerCode;
  vorbis_analysis_headerout(&dsp, &comment, &header, &headerComment, &headerCode);
  ogg_stream_packetin(&stream, &header);
  ogg_stream_packetin(&stream, &headerComment);
  ogg_stream_packetin(&stream, &headerCode);
  ogg_page page;
  while (ogg_stream_flush(&stream, &page) != 0) writePage(page);

  constexpr int CHUNK = 1024;
  size_t at = 0;
  bool done = false;
  while (!done) {
    const int n = static_cast<int>(std::min<size_t>(CHUNK, samples.size() - at));
    if (n == 0) {
      vorbis_analysis_wrote(&dsp, 0);
    } else {
      float** buffer = vorbis_analysis_buffer(&dsp, n);
      for (int i = 0; i < n; ++i) buffer[0][i] = std::clamp(samples[at + i], -1.0f, 1.0f);
      vorbis_analysis_wrote(&dsp, n);
      at += n;
    }
    while (vorbis_analysis_blockout(&dsp, &block) == 1) {
      vorbis_analysis(&block, nullptr);
      vorbis_bitrate_addblock(&block);
      ogg_packet packet;
      while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
        ogg_stream_packetin(&stream, &packet);
        while (ogg_stream_pageout(&stream, &page) != 0) {
          writePage(page);
          if (ogg_page_eos(&page)) done = true;
        }
      }
    }
    if (n == 0 && !done) {
      while (ogg_stream_flush(&stream, &page) != 0) writePage(page);
      done = true;
    }
  }
  ogg_stream_clear(&stream);
  vorbis_block_clear(&block);
  vorbis_dsp_clear(&dsp);
  vorbis_comment_clear(&comment);
  vorbis_info_clear(&info);
  return static_cast<bool>(outFile);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: tuvex-gen-sounds <content folder>\n";
    return 2;
  }
  const std::filesystem::path root = argv[1];
  std::filesystem::create_directories(root / "Sounds");
  std::filesystem::create_directories(root / "Music");
  int serial = 1;
  for (const Effect& effect : Effects()) {
    if (!WriteOgg(root / "Sounds" / (effect.name + ".ogg"), effect.samples, 0.3f, serial++)) {
      std::cerr << "could not write " << effect.name << "\n";
      return 1;
    }
  }
  constexpr int TRACKS = 20;
  for (int i = 0; i < TRACKS; ++i) {
    if (!WriteOgg(root / "Music" / (std::to_string(i) + ".ogg"), Track(i), 0.0f, serial++)) {
      std::cerr << "could not write track " << i << "\n";
      return 1;
    }
  }
  // The show board's intro jingles, one per week number (three weekly shows, the pay-per-view,
  // the house show), written last so that the files before them keep their streams.
  const std::vector<std::vector<int>> intros{
      {60, 64, 67, 72}, {62, 66, 69, 74}, {64, 67, 71, 76}, {55, 62, 67, 71, 74, 79}, {57, 60, 64, 69}};
  for (size_t i = 0; i < intros.size(); ++i) {
    Samples intro = Arpeggio(intros[i], 0.12, 0.35, i == 3 ? 2 : 0);
    Mix(intro, Bell(MidiToHz(intros[i].back() + 12), 0.8), 0.12 * static_cast<double>(intros[i].size()), 0.5f);
    if (!WriteOgg(root / "Sounds" / ("Intro" + std::to_string(i) + ".ogg"), Normalised(std::move(intro), 0.8f), 0.3f,
                  serial++)) {
      std::cerr << "could not write intro " << i << "\n";
      return 1;
    }
  }
  // The federation carousel's four stings, one per federation, after the intros for the same
  // reason: a horn call, a bright fanfare, a low drum-and-bell and a rising synth line.
  const std::vector<std::vector<int>> stings{
      {55, 62, 67, 74}, {72, 76, 79, 84}, {43, 50, 55, 62}, {60, 63, 67, 70, 75}};
  for (size_t i = 0; i < stings.size(); ++i) {
    Samples sting = Arpeggio(stings[i], 0.1, 0.3, static_cast<int>(i % 3));
    Mix(sting, Bell(MidiToHz(stings[i].back()), 0.6), 0.1 * static_cast<double>(stings[i].size()), 0.4f);
    if (!WriteOgg(root / "Sounds" / ("Fed" + std::to_string(i) + ".ogg"), Normalised(std::move(sting), 0.8f), 0.3f,
                  serial++)) {
      std::cerr << "could not write federation sting " << i << "\n";
      return 1;
    }
  }
  // The card backs' kind sounds, after the stings for the same reason: a ring bell struck twice
  // for matches, a microphone's rising squeal for mic spots, a clapper and a jingle for skits and
  // a deep crowd swell for venues.
  {
    Noise backNoise(424242);
    std::vector<Effect> backs;
    Samples match = Bell(660, 0.7);
    Mix(match, Bell(660, 0.7), 0.22, 1);
    backs.push_back({"Match", Normalised(std::move(match), 0.8f)});
    backs.push_back({"MicSpot", Normalised(Arpeggio({79, 84, 88, 91}, 0.06, 0.14, 1), 0.7f)});
    Samples skit = NoiseBurst(backNoise, 0.05, 0.01, 0.9);
    Mix(skit, Arpeggio({67, 71, 74}, 0.09, 0.16, 0), 0.06, 0.8f);
    backs.push_back({"Skit", Normalised(std::move(skit), 0.8f)});
    backs.push_back({"Venue", Normalised(Crowd(backNoise, 1.2, 1), 0.8f)});
    for (const Effect& effect : backs) {
      if (!WriteOgg(root / "Sounds" / (effect.name + ".ogg"), effect.samples, 0.3f, serial++)) {
        std::cerr << "could not write " << effect.name << "\n";
        return 1;
      }
    }
  }
  // The ring's sounds under Sounds/Ring, after the card backs for the same reason: the opening
  // and end bells, bodies on the mat and the floor, the crowd's cheer and its short reactions, a
  // rope's twang, the finisher sting, a clap, four hits and three grunts in each voice.
  {
    std::filesystem::create_directories(root / "Sounds" / "Ring");
    Noise ringNoise(454545);
    std::vector<Effect> ring;
    ring.push_back({"Bell", Normalised(Bell(700, 1.4), 0.85f)});
    Samples endBell;
    for (int i = 0; i < 3; ++i) Mix(endBell, Bell(700, 0.9), 0.3 * i, 1);
    ring.push_back({"End", Normalised(std::move(endBell), 0.85f)});
    Samples mat = NoiseBurst(ringNoise, 0.35, 0.07, 0.2);
    Mix(mat, Tone(70, 0.35, 0.09, 0), 0, 0.9f);
    ring.push_back({"Mat", Normalised(std::move(mat), 0.9f)});
    Samples floorThud = NoiseBurst(ringNoise, 0.3, 0.04, 0.45);
    Mix(floorThud, Tone(55, 0.3, 0.05, 1), 0, 0.8f);
    ring.push_back({"Floor", Normalised(std::move(floorThud), 0.9f)});
    ring.push_back({"Cheer", Normalised(Crowd(ringNoise, 2.2, 1), 0.8f)});
    ring.push_back({"FastBoo", Normalised(Crowd(ringNoise, 1.0, -1), 0.8f)});
    Samples rope = Tone(98, 0.45, 0.12, 2);
    Mix(rope, Tone(147, 0.45, 0.08, 0), 0, 0.5f);
    ring.push_back({"Rope", Normalised(std::move(rope), 0.7f)});
    ring.push_back({"FastGood", Normalised(Crowd(ringNoise, 0.8, 1), 0.8f)});
    ring.push_back({"FastBad", Normalised(Crowd(ringNoise, 0.8, -1), 0.8f)});
    Samples mixedCrowd = Crowd(ringNoise, 0.8, 1);
    Mix(mixedCrowd, Crowd(ringNoise, 0.8, -1), 0, 0.8f);
    ring.push_back({"FastMixed", Normalised(std::move(mixedCrowd), 0.8f)});
    Samples sting = Arpeggio({48, 55, 60, 67, 72}, 0.06, 0.3, 2);
    Mix(sting, NoiseBurst(ringNoise, 0.4, 0.1, 0.3), 0.3, 0.6f);
    ring.push_back({"Finisher", Normalised(std::move(sting), 0.85f)});
    Samples clap;
    for (int i = 0; i < 6; ++i) Mix(clap, NoiseBurst(ringNoise, 0.07, 0.012, 0.75), 0.11 * i, 1);
    ring.push_back({"Clap", Normalised(std::move(clap), 0.8f)});
    for (int i = 0; i < 4; ++i) {
      Samples hitSound = NoiseBurst(ringNoise, 0.12, 0.02 + 0.006 * i, 0.5 + 0.1 * i);
      Mix(hitSound, Tone(120 + 35 * i, 0.12, 0.03, 1), 0, 0.5f);
      ring.push_back({"Hit" + std::to_string(i), Normalised(std::move(hitSound), 0.9f)});
    }
    for (int i = 0; i < 3; ++i) {
      ring.push_back({"Grunt" + std::to_string(i), Normalised(Grunt(43 + 2 * i, 0.28 + 0.05 * i, 3 + i), 0.8f)});
      ring.push_back({"FemaleGrunt" + std::to_string(i), Normalised(Grunt(57 + 2 * i, 0.24 + 0.04 * i, 4 + i), 0.8f)});
    }
    for (const Effect& effect : ring) {
      if (!WriteOgg(root / "Sounds" / "Ring" / (effect.name + ".ogg"), effect.samples, 0.3f, serial++)) {
        std::cerr << "could not write ring sound " << effect.name << "\n";
        return 1;
      }
    }
  }
  // The card playback screen's sounds under Sounds/CardShow, after the ring's for the same
  // reason: a step tick, the finisher's sting, a loser's low drone, the crowd's three reactions
  // long and short, the segment change's whoosh, the openings of a match and a mic spot, and
  // four hits of different weight, one drawn for every move.
  {
    std::filesystem::create_directories(root / "Sounds" / "CardShow");
    Noise cardNoise(484848);
    std::vector<Effect> cards;
    cards.push_back({"Step", Normalised(Arpeggio({84, 91}, 0.04, 0.08, 0), 0.6f)});
    Samples sting = Arpeggio({55, 62, 67, 74, 79}, 0.05, 0.35, 2);
    Mix(sting, Bell(MidiToHz(79), 0.9), 0.25, 0.6f);
    cards.push_back({"Finisher", Normalised(std::move(sting), 0.85f)});
    Samples lose = Tone(MidiToHz(40), 0.9, 0.5, 2, 0.02);
    Mix(lose, Tone(MidiToHz(39), 0.9, 0.5, 1, 0.02), 0.15, 0.7f);
    cards.push_back({"Lose", Normalised(std::move(lose), 0.75f)});
    cards.push_back({"Good", Normalised(Crowd(cardNoise, 1.3, 1), 0.8f)});
    cards.push_back({"Bad", Normalised(Crowd(cardNoise, 1.3, -1), 0.8f)});
    Samples mixedCrowd = Crowd(cardNoise, 1.2, 1);
    Mix(mixedCrowd, Crowd(cardNoise, 1.2, -1), 0, 0.8f);
    cards.push_back({"Mixed", Normalised(std::move(mixedCrowd), 0.8f)});
    cards.push_back({"FastGood", Normalised(Crowd(cardNoise, 0.55, 1), 0.8f)});
    cards.push_back({"FastBad", Normalised(Crowd(cardNoise, 0.55, -1), 0.8f)});
    Samples fastMixed = Crowd(cardNoise, 0.55, 1);
    Mix(fastMixed, Crowd(cardNoise, 0.55, -1), 0, 0.8f);
    cards.push_back({"FastMixed", Normalised(std::move(fastMixed), 0.8f)});
    cards.push_back({"Transit", Normalised(NoiseBurst(cardNoise, 0.45, 0.18, 0.15), 0.6f)});
    Samples opening = Bell(700, 0.8);
    Mix(opening, Bell(700, 0.8), 0.25, 1);
    Mix(opening, Crowd(cardNoise, 0.9, 1), 0.3, 0.5f);
    cards.push_back({"Match", Normalised(std::move(opening), 0.85f)});
    Samples mic = Arpeggio({76, 83, 88}, 0.05, 0.12, 1);
    Mix(mic, Crowd(cardNoise, 0.7, 1), 0.15, 0.4f);
    cards.push_back({"MicSpot", Normalised(std::move(mic), 0.75f)});
    for (int i = 0; i < 4; ++i) {
      Samples hitSound = NoiseBurst(cardNoise, 0.16, 0.025 + 0.008 * i, 0.35 + 0.12 * i);
      Mix(hitSound, Tone(90 + 30 * i, 0.16, 0.04, 1), 0, 0.6f);
      cards.push_back({"Violent" + std::to_string(i), Normalised(std::move(hitSound), 0.9f)});
    }
    for (const Effect& effect : cards) {
      if (!WriteOgg(root / "Sounds" / "CardShow" / (effect.name + ".ogg"), effect.samples, 0.3f, serial++)) {
        std::cerr << "could not write card playback sound " << effect.name << "\n";
        return 1;
      }
    }
  }
  // The factions' theme tunes, one per faction of the catalogue, after everything else for the
  // same reason: a two-bar motif over a bass pulse in the faction's own key and mode, heard while
  // the factions browser shows its page. Content/Themes/<faction position>.ogg.
  constexpr int FACTION_THEMES = 24;
  std::filesystem::create_directories(root / "Themes");
  for (int f = 0; f < FACTION_THEMES; ++f) {
    const int key = 48 + (f * 7) % 12;
    const bool minor = f % 2 == 1;
    const std::vector<int> steps = minor ? std::vector<int>{0, 3, 7, 10, 12, 10, 7, 3}
                                         : std::vector<int>{0, 4, 7, 11, 12, 11, 7, 4};
    std::vector<int> motif;
    for (int k = 0; k < 8; ++k) motif.push_back(key + 12 + steps[static_cast<size_t>((k * (f % 5 + 1)) % 8)]);
    const double step = 0.16 + 0.01 * (f % 4);
    Samples theme = Arpeggio(motif, step, 0.18, f % 3);
    for (int b = 0; b < 8; ++b) Mix(theme, Tone(MidiToHz(key - 12 + (b % 2 ? 7 : 0)), step, step * 0.7, 1), step * b, 0.3f);
    Mix(theme, Bell(MidiToHz(key + 24), 0.6), step * 8, 0.35f);
    if (!WriteOgg(root / "Themes" / (std::to_string(f) + ".ogg"), Normalised(std::move(theme), 0.7f), 0.0f, serial++)) {
      std::cerr << "could not write faction theme " << f << "\n";
      return 1;
    }
  }
  // The two layout sounds the mic spot and skit stages play instead of their speakers' turns,
  // after everything else so that no earlier file changes: content/sound2.0/528.ogg, a rising
  // fanfare over a cheering crowd, and content/sound2.0/410.ogg, a low drone under boos.
  {
    Noise layoutNoise(528410);
    std::filesystem::create_directories(root / "sound2.0");
    Samples cheer = Crowd(layoutNoise, 3.0, 1);
    Mix(cheer, Arpeggio({60, 64, 67, 72, 76, 79}, 0.12, 0.4, 2), 0.2, 0.5f);
    Mix(cheer, Bell(MidiToHz(84), 1.2), 0.95, 0.4f);
    Samples boo = Crowd(layoutNoise, 2.6, -1);
    Mix(boo, Tone(MidiToHz(36), 2.2, 1.4, 1, 0.2), 0.1, 0.45f);
    Mix(boo, Tone(MidiToHz(37), 2.2, 1.4, 2, 0.2), 0.3, 0.3f);
    const std::vector<Effect> layouts{{"528", Normalised(std::move(cheer), 0.8f)}, {"410", Normalised(std::move(boo), 0.8f)}};
    for (const Effect& effect : layouts) {
      if (!WriteOgg(root / "sound2.0" / (effect.name + ".ogg"), effect.samples, 0.3f, serial++)) {
        std::cerr << "could not write layout sound " << effect.name << "\n";
        return 1;
      }
    }
  }
  std::cout << "wrote effects, " << TRACKS << " tracks and " << intros.size() << " intros under " << root << "\n";
  return 0;
}
