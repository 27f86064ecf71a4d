#pragma once

#include <string>
#include <string_view>

#include "engine/core/Vector2.h"

namespace engine {

/// How one named shake moves the camera.
struct ShakePreset {
  float amplitude = 0.15f;  ///< largest offset in world units
  float duration = 0.25f;   ///< seconds of game time; the offset fades out linearly
  float frequency = 25.0f;  ///< wobbles per second
};

/// The camera-shake service: shakes played by preset name ("CastleTakeHitPreset", "Small",
/// "Medium", "Large"). The offset is added to the main camera at draw time only, so code that reads
/// or moves the camera's transform never sees it. The wobble is a fixed function of time (no random
/// draws), so a seeded battle replays the same with or without shakes.
class CameraShake {
 public:
  /// Starts the shake `preset`, replacing one in progress; an unknown name warns once and does nothing.
  /// Returns false for an unknown name.
  static bool Play(std::string_view preset);
  /// Stops any shake at once.
  static void Stop();
  /// True while a shake is running.
  static bool IsShaking();
  /// Adds or replaces a preset.
  static void SetPreset(const std::string& name, ShakePreset preset);
  /// Advances the running shake by `deltaTime` seconds (the render system calls this each frame).
  static void Advance(float deltaTime);
  /// The current offset in world units.
  static Vector2 Offset();
  /// Forgets the running shake and restores the built-in presets.
  static void Reset();
};

}  // namespace engine
