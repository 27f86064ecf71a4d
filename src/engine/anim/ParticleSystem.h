#pragma once

#include <vector>

#include "engine/core/Vector2.h"
#include "engine/render/Color.h"
#include "engine/render/Drawable2D.h"

namespace engine {

/// A simple particle emitter: while playing it emits `rateOverTime` particles a second (and any
/// `Emit` asks for) from a disc of `shapeRadius` round its object; each flies straight out at
/// `startSpeed` and fades over `startLifetime` seconds. A non-looping emitter stops emitting after
/// `duration` seconds and its particles die out. Directions follow a fixed spiral, so effects never
/// draw on the game's random numbers. Drawn as small dots.
class ParticleSystem : public ComponentOf<ParticleSystem, Drawable2D> {
 public:
  /// How particles pick their picture from a sheet of `numTilesX` x `numTilesY` frames, counted row by
  /// row from the top left. `startFrame` is where a new particle starts, as a fraction of the whole
  /// sheet: 0 the first frame, 0.5 the middle one of the sheet.
  struct TextureSheetAnimationModule {
    /// Whether particles take their picture from the sheet.
    bool enabled = false;
    /// Frames across the sheet.
    int numTilesX = 1;
    /// Frames down the sheet.
    int numTilesY = 1;
    /// The start frame as a fraction of the sheet, 0 to 1.
    float startFrame = 0.0f;
    /// Number of frames of the sheet (at least 1).
    int frameCount() const;
    /// The frame a new particle starts on: `startFrame` times the frame count, rounded down and kept
    /// within the sheet.
    int StartFrameIndex() const;
  };

  /// A burst: `count` particles at `time` seconds into a play, then again every `repeatInterval`
  /// seconds (0: once) while the emitter plays.
  struct Burst {
    float time = 0.0f;
    int count = 1;
    float repeatInterval = 0.0f;
  };

  /// Seconds of emission of one play.
  float duration = 1.0f;
  /// Whether a play starts over when its duration ends.
  bool loop = true;
  /// Starts playing whenever the object switches on.
  bool playOnAwake = true;
  /// Seconds each particle lives.
  float startLifetime = 1.0f;
  /// Speed of new particles, world units a second.
  float startSpeed = 2.0f;
  /// Diameter of new particles, world units.
  float startSize = 0.2f;
  /// Colour of new particles.
  Color startColor = Color::White();
  /// Particles emitted a second while playing.
  float rateOverTime = 10.0f;
  /// Radius of the disc particles start from.
  float shapeRadius = 0.0f;
  /// Most particles alive at once; more are not emitted.
  int maxParticles = 200;
  /// Speed of the whole simulation.
  float simulationSpeed = 1.0f;
  /// Advances by real time instead of game time.
  bool useUnscaledTime = false;
  /// The picture sheet of the particles.
  TextureSheetAnimationModule textureSheetAnimation;
  /// Bursts emitted besides the steady rate.
  std::vector<Burst> bursts;

  /// Starts (or restarts) emitting from the beginning of a play.
  void Play();
  /// Stops emitting; particles alive go on until they die (with `clear`, they vanish at once).
  void Stop(bool clear = false);
  /// Removes every particle alive.
  void Clear();
  /// Emits `count` particles now (playing or not).
  void Emit(int count);
  /// True while emitting.
  bool isPlaying() const { return playing_; }
  /// True when neither emitting nor showing particles.
  bool isStopped() const { return !playing_ && particles_.empty(); }
  /// Number of particles alive.
  int particleCount() const { return static_cast<int>(particles_.size()); }
  /// Seconds into the current play.
  float time() const { return time_; }

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void Draw(Renderer& renderer, const Camera& camera) const override;

 private:
  struct Particle {
    Vector2 position;
    Vector2 velocity;
    float age = 0.0f;
    float lifetime = 1.0f;
    float size = 0.2f;
    Color color;
  };
  void EmitOne();
  /// Emits every burst due up to play time `until`.
  void EmitBursts(float until);

  std::vector<Particle> particles_;
  bool playing_ = false;
  float time_ = 0.0f;
  float emitDebt_ = 0.0f;         // fraction of a particle owed by the rate
  float playTime_ = 0.0f;         // seconds since Play, across loops
  std::vector<float> burstLast_;  // play time of each burst's last emission, -1 before the first
  unsigned emitted_ = 0;          // position along the direction spiral
};

}  // namespace engine
