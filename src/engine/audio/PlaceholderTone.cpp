/*
 * Turns a name and a length into a mono WAV held in a string, and can save it to disk. Write calls
 * Wav, which limits the length, has Samples compute the wave and then puts out header and samples
 * byte by byte. All the variety comes from one 32-bit hash of the name, whose shifted bits pick
 * waveform, pitch, sweep, decay or notes; no random source or stored state takes part.
 */
#include "engine/audio/PlaceholderTone.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <numbers>
#include <stdexcept>
#include <vector>

namespace engine::audio {
namespace {

uint32_t Fnv1a(const std::string& text) {
  uint32_t hash = 2166136261u;
  for (unsigned char c : text) {
    hash ^= c;
    hash *= 16777619u;
  }
  return hash;
}

// Low byte first, as WAV wants on any host: 0x1234 goes out as 34 12.
void Put16(std::string& out, uint16_t value) {
  out += static_cast<char>(value & 0xff);
  out += static_cast<char>(value >> 8);
}

void Put32(std::string& out, uint32_t value) {
  for (int shift = 0; shift < 32; shift += 8) out += static_cast<char>((value >> shift) & 0xff);
}

enum class Wave { Sine, Square, Triangle };

// Each shape stays within -1 to 1, which Samples relies on to keep its products inside 16 bits.
double Shape(Wave wave, double phase) {
  const double s = std::sin(phase);
  switch (wave) {
    case Wave::Sine:
      return s;
    case Wave::Square:
      return std::tanh(4.0 * s);  // a softened square: bright but not harsh
    case Wave::Triangle:
      return 2.0 / std::numbers::pi * std::asin(s);
  }
  return s;
}

// Semitones above 220 Hz: three octaves to choose from.
double Pitch(uint32_t bits) { return 220.0 * std::pow(2.0, static_cast<double>(bits % 36) / 12.0); }

std::vector<int16_t> Samples(const std::string& name, float seconds) {
  const uint32_t hash = Fnv1a(name);
  const Wave wave = static_cast<Wave>((hash >> 8) % 3);
  const size_t count = static_cast<size_t>(std::lround(seconds * PlaceholderTone::kSampleRate));
  std::vector<int16_t> samples(count);
  const double rate = PlaceholderTone::kSampleRate;
  // Phase is summed step by step instead of computed as frequency times time, so a change of
  // frequency bends the wave without a jump that would click.
  double phase = 0.0;

  if (seconds <= 1.0f) {
    const double start = Pitch(hash);
    // The cast to int comes before the subtraction: in unsigned arithmetic 0 - 2 would wrap to a
    // huge number.
    const double sweep = (static_cast<int>((hash >> 12) % 5) - 2) * 0.25;  // -0.5 .. +0.5 octave
    const double decay = 3.0 + static_cast<double>((hash >> 16) % 6);
    for (size_t i = 0; i < count; ++i) {
      const double t = static_cast<double>(i) / rate;
      const double progress = static_cast<double>(i) / static_cast<double>(count);
      const double frequency = start * std::pow(2.0, sweep * progress);
      phase += 2.0 * std::numbers::pi * frequency / rate;
      const double attack = std::min(1.0, t / 0.005);
      // This ramp covers about the last 220 samples, so the clip ends near zero even with the
      // slowest decay, where e^-3 still leaves 5%.
      const double release = std::min(1.0, static_cast<double>(count - i) / (0.01 * rate));
      const double envelope = attack * release * std::exp(-decay * progress);
      samples[i] = static_cast<int16_t>(std::lround(0.45 * envelope * Shape(wave, phase) * 32767.0));
    }
    return samples;
  }

  const double notes[4] = {Pitch(hash), Pitch(hash >> 6), Pitch(hash >> 12), Pitch(hash >> 18)};
  const double noteLength = 0.25 + 0.05 * static_cast<double>((hash >> 24) % 4);
  for (size_t i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / rate;
    const size_t note = static_cast<size_t>(t / noteLength);
    const double inNote = (t - static_cast<double>(note) * noteLength) / noteLength;
    phase += 2.0 * std::numbers::pi * notes[note % 4] / 2.0 / rate;  // an octave down: softer for music
    const double envelope = std::min(1.0, inNote / 0.05) * (1.0 - 0.6 * inNote);
    const double fade = std::min(1.0, static_cast<double>(count - i) / (0.05 * rate));
    samples[i] = static_cast<int16_t>(std::lround(0.3 * envelope * fade * Shape(wave, phase) * 32767.0));
  }
  return samples;
}

}  // namespace

std::string PlaceholderTone::Wav(const std::string& name, float seconds) {
  // std::clamp would hand NaN straight back, since its comparisons are all false, and no sample
  // count can be made from it.
  if (std::isnan(seconds)) seconds = kMinSeconds;
  seconds = std::clamp(seconds, kMinSeconds, kMaxSeconds);
  const std::vector<int16_t> samples = Samples(name, seconds);
  const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);

  std::string out;
  out.reserve(44 + dataBytes);
  out += "RIFF";
  // The RIFF size leaves out its own first 8 bytes: 44 - 8 = 36, plus the samples. One second is
  // 22050 samples, so 44100 data bytes and 44136 here.
  Put32(out, 36 + dataBytes);
  out += "WAVE";
  out += "fmt ";
  Put32(out, 16);  // size of the format block
  Put16(out, 1);   // PCM
  Put16(out, 1);   // mono
  Put32(out, kSampleRate);
  Put32(out, kSampleRate * 2);  // bytes a second
  Put16(out, 2);                // bytes a frame
  Put16(out, 16);               // bits a sample
  out += "data";
  Put32(out, dataBytes);
  for (int16_t sample : samples) Put16(out, static_cast<uint16_t>(sample));
  return out;
}

void PlaceholderTone::Write(const std::filesystem::path& file, const std::string& name, float seconds) {
  const std::string bytes = Wav(name, seconds);
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Closing flushes the buffer, so a full disk shows up in the check below; a failed open also
  // leaves the stream in error.
  out.close();
  if (!out) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace engine::audio
