#pragma once

#include <filesystem>
#include <string>

namespace engine::audio {

/// Short placeholder sounds made from their names, standing in until real recordings exist: each
/// name gives its own pitch, timbre and sweep, and the same name and length always give the same
/// bytes. Clips up to a second are one tone with a quick decay; longer ones (music) are a slow
/// four-note figure repeated. Mono 16-bit PCM WAV at `kSampleRate`.
class PlaceholderTone {
 public:
  static constexpr int kSampleRate = 22050;
  /// The shortest and longest lengths a tone can have, in seconds.
  static constexpr float kMinSeconds = 0.05f;
  static constexpr float kMaxSeconds = 600.0f;

  /// The bytes of the WAV file for `name`, `seconds` long (clamped to the limits above).
  static std::string Wav(const std::string& name, float seconds);
  /// Writes `Wav(name, seconds)` to `file`; throws std::runtime_error naming the file on failure.
  static void Write(const std::filesystem::path& file, const std::string& name, float seconds);
};

}  // namespace engine::audio
