#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/App.h"
#include "engine/input/InputEvent.h"

namespace engine {

class GameObject;
class Scene;

/// A headless app for tests and benchmarks: no window, a virtual clock that moves by a fixed step per
/// frame, a fresh temporary app data folder, a seeded random generator and the null audio back end. Minutes
/// of play pass in milliseconds. One host at a time; it is the current `App` while it exists.
///
///   engine::TestHost host;
///   host.LoadScene("GamePlayScene");
///   host.Advance(30.0f);
///   EXPECT_NE(nullptr, host.Find("Canvas/PopupWin/ButtonClaim"));
///
/// Engine parts (render, UI, input) reach the app through `app()` and its systems to add their own
/// test helpers.
class TestHost {
 public:
  /// Settings of a host.
  struct Options {
    /// Virtual seconds per frame.
    double step = 1.0 / 60.0;
    /// Seed given to `engine::Random::InitState`.
    uint32_t seed = 12345;
    /// Keep the data folder after the host ends (for looking at a failed test's files).
    bool keepDataFolder = false;
    /// Size of the virtual window in pixels (the game's area fits in it, and the UI canvas scales to
    /// that; screenshots have the window's size).
    int screenWidth = 1080;
    /// Height of the virtual window in pixels.
    int screenHeight = 1920;
  };

  /// A host with the default options.
  TestHost();
  /// A host with `options`.
  explicit TestHost(const Options& options);
  /// Destroys the app, removes the temporary data folder and points the data folder back to its default.
  ~TestHost();
  TestHost(const TestHost&) = delete;
  TestHost& operator=(const TestHost&) = delete;

  /// The app being driven.
  App& app() { return *app_; }
  /// The virtual seconds of one frame.
  double step() const { return options_.step; }
  /// The temporary app data folder of this host.
  const std::filesystem::path& dataPath() const { return dataPath_; }

  /// Runs `frames` frames of one step each. Rethrows the first exception game code threw in them.
  void Step(int frames = 1);
  /// Runs frames until `seconds` of virtual (unscaled) time have passed, rounded up to whole steps.
  void Advance(double seconds);
  /// Steps frames until `done` holds or `realSeconds` of real time have passed, waiting briefly between
  /// frames for the network while web requests are in flight (a loopback server's answers take real
  /// time, while the virtual clock runs far ahead). True when `done` held.
  bool StepUntil(const std::function<bool()>& done, double realSeconds = 10.0);
  /// Switches to the registered scene `name` now (outside a frame); its objects get `Start` on the next step.
  Scene& LoadScene(const std::string& name);
  /// Applies pending creations, destructions and scene switches now (outside a frame).
  void Flush();

  /// An object by name or path from a root ("Canvas/Popup/Button") in the active scene, then the kept
  /// objects, inactive ones included; null if none.
  GameObject* Find(std::string_view path) const;
  /// Like `Find`, but throws `std::runtime_error` naming the path when there is none.
  GameObject* Get(std::string_view path) const;

  // ---- Scripted input and what the player sees (UI, render) ----

  /// Presses and releases the pointer at the middle of the UI object at `path`, through the UI's hit
  /// test (so a popup over it takes the press), and runs one frame. Returns true when the object or
  /// one of its children was the top-most element there. Throws `std::runtime_error` naming the path
  /// when there is no such object, it is inactive or it has no rectangle on screen.
  bool Click(std::string_view path);
  /// The pointer goes down at window pixel (x, y) (origin top-left) at the next frame's input phase.
  void PointerDown(float x, float y);
  /// The pointer moves to window pixel (x, y) at the next frame's input phase (a drag while it is down).
  void PointerMove(float x, float y);
  /// The pointer is released at window pixel (x, y) at the next frame's input phase.
  void PointerUp(float x, float y);
  /// Finger `id` touches the screen at window pixel (x, y) at the next frame's input phase (several fingers
  /// can be down at once; the first one down while the pointer is up also presses the pointer).
  void TouchDown(long long id, float x, float y);
  /// Finger `id` moves to pixel (x, y) at the next frame's input phase.
  void TouchMove(long long id, float x, float y);
  /// Finger `id` is lifted at pixel (x, y) at the next frame's input phase.
  void TouchUp(long long id, float x, float y);
  /// The back key (Escape, the Android back key) is pressed and released at the next frame.
  void PressBack();
  /// Clicks the text field at `path` as `Click` does (through the hit test), then types `text` and
  /// Return and runs the frames until the edit has ended (its `onEndEdit` has run). Returns false,
  /// typing nothing, when the click did not reach the field or the field did not take the focus
  /// (inactive ones throw as in `Click`).
  bool Type(std::string_view path, std::string_view text);
  /// Types `text` into whatever has the focus, and runs one frame.
  void TypeText(std::string_view text);
  /// Presses and releases `key`, and runs one frame.
  void PressKey(KeyCode key);
  /// The app goes to the background (`paused`) or comes back, now (outside a frame), as the
  /// platform reports it.
  void SetApplicationPaused(bool paused);
  /// The text of the InputField on the object at `path` (its own `text`), else of the Text on it (or on
  /// its first descendant that has one), tags
  /// included as the game set it; throws `std::runtime_error` naming the path when there is none.
  std::string TextOf(std::string_view path) const;
  /// Writes the current frame as a PNG with the software renderer at the window's size; false on failure.
  bool Screenshot(const std::string& file);
  /// The sprites the last `Screenshot` drew as labelled placeholder shapes (pictures the art lacks).
  std::vector<std::string> ScreenshotPlaceholders() const;

 private:
  Options options_;
  std::filesystem::path dataPath_;
  std::unique_ptr<App> app_;
};

}  // namespace engine
