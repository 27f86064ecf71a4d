#pragma once

namespace engine {

/// Frame timing, read by the game from anywhere. Every value comes from the host's clock: real time in
/// a window, a virtual clock in tests and headless runs (`TestHost`), so minutes of play can be
/// fast-forwarded in milliseconds. All routines and components of a frame see the same values.
/// The wall-clock date that daily resets read is `engine::Clock`, not this.
class Time {
 public:
  /// Scaled seconds since the previous frame (unscaledDeltaTime * timeScale).
  static float deltaTime();
  /// Real seconds since the previous frame, unaffected by timeScale.
  static float unscaledDeltaTime();
  /// Factor applied to game time: 1 normal, 0.5 slow motion, 0 paused.
  static float timeScale();
  /// Sets the factor applied to game time; negative or non-finite values are rejected with
  /// `std::invalid_argument`.
  static void SetTimeScale(float scale);
  /// Scaled seconds since the app started, at the start of this frame.
  static float time();
  /// `time()` at full precision (the engine compares waits against this).
  static double timeAsDouble();
  /// Scaled seconds since the active scene was loaded, at the start of this frame: counted up from 0 by
  /// the same frame steps in every scene, so a scene's timings don't depend on how long the app ran
  /// before it (0 until the first frame of the scene).
  static float timeSinceLevelLoad();
  /// Unscaled seconds since the app started, at the start of this frame.
  static float unscaledTime();
  /// `unscaledTime()` at full precision.
  static double unscaledTimeAsDouble();
  /// Seconds since the app started by the host's clock (virtual in tests).
  static float realtimeSinceStartup();
  /// Number of frames begun since the app started (1 during the first frame).
  static int frameCount();
  /// Frames per second the window loop aims for; -1 means as fast as possible.
  static int targetFrameRate();
  /// Sets the frame rate the window loop aims for (headless hosts keep their fixed step).
  static void SetTargetFrameRate(int framesPerSecond);
  /// Longest frame the window loop reports (seconds): a stall is not turned into one huge step.
  static float maximumDeltaTime();
  /// Sets the longest frame the window loop reports.
  static void SetMaximumDeltaTime(float seconds);

 private:
  friend class App;
  /// Starts a frame that lasted `unscaledSeconds` by the host's clock (engine use).
  static void BeginFrame(double unscaledSeconds, double realtimeSinceStartup);
  /// Starts counting `timeSinceLevelLoad` again from 0 (engine use, when a scene is loaded).
  static void BeginLevel();
  /// Back to the values of a fresh start (engine use, when an app is created).
  static void Reset();
};

}  // namespace engine
