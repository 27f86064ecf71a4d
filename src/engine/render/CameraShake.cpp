/*
 * Plays one camera shake at a time from a table of named presets. Play copies the preset into
 * shared state, Advance moves its clock on and ends it, and Offset computes the displacement from
 * that clock without changing anything. Because the preset is copied, SetPreset does not alter a
 * shake already running.
 */
#include "engine/render/CameraShake.h"

#include <cmath>
#include <map>
#include <set>

#include "engine/core/Log.h"

namespace engine {

namespace {

struct ShakeState {
  std::map<std::string, ShakePreset, std::less<>> presets;
  std::set<std::string, std::less<>> warned;
  ShakePreset current;
  float elapsed = 0.0f;
  bool running = false;

  ShakeState() { Defaults(); }
  void Defaults() {
    presets.clear();
    presets["CastleTakeHitPreset"] = {0.12f, 0.22f, 28.0f};
    presets["Small"] = {0.06f, 0.15f, 30.0f};
    presets["Medium"] = {0.15f, 0.3f, 25.0f};
    presets["Large"] = {0.3f, 0.5f, 20.0f};
  }
};

ShakeState& S() {
  static ShakeState s;
  return s;
}

}  // namespace

bool CameraShake::Play(std::string_view preset) {
  ShakeState& s = S();
  auto it = s.presets.find(preset);
  if (it == s.presets.end()) {
    // The insert succeeds only for a name not seen before, which limits the error to one per name
    // until Reset.
    if (s.warned.insert(std::string(preset)).second) {
      engine::Log::Error("Stonewatch: no camera shake preset named \"" + std::string(preset) + "\"");
    }
    return false;
  }
  s.current = it->second;
  s.elapsed = 0.0f;
  // A preset without a positive duration never runs, so Offset never divides by zero.
  s.running = s.current.duration > 0.0f;
  return true;
}

void CameraShake::Stop() { S().running = false; }

bool CameraShake::IsShaking() { return S().running; }

void CameraShake::SetPreset(const std::string& name, ShakePreset preset) { S().presets[name] = preset; }

void CameraShake::Advance(float deltaTime) {
  ShakeState& s = S();
  if (!s.running) return;
  s.elapsed += deltaTime;
  if (s.elapsed >= s.current.duration) s.running = false;
}

Vector2 CameraShake::Offset() {
  const ShakeState& s = S();
  if (!s.running) return {};
  // Falls from 1 to 0 over the shake: "Medium" at 0.15 s of its 0.3 s gives 0.5.
  float fade = 1.0f - s.elapsed / s.current.duration;
  float t = s.elapsed * s.current.frequency * 6.2831853f;
  // Two incommensurate sines per axis read as an irregular shudder.
  float x = std::sin(t) * 0.6f + std::sin(t * 1.73f + 1.1f) * 0.4f;
  // The weights 0.6 and 0.4 add up to 1, so neither axis exceeds the amplitude times the fade.
  float y = std::sin(t * 1.31f + 0.5f) * 0.6f + std::sin(t * 2.11f + 2.3f) * 0.4f;
  return {x * s.current.amplitude * fade, y * s.current.amplitude * fade};
}

void CameraShake::Reset() {
  ShakeState& s = S();
  s.running = false;
  s.elapsed = 0.0f;
  s.warned.clear();
  s.Defaults();
}

}  // namespace engine
