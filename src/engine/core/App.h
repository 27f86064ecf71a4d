#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/System.h"
#include "engine/core/Vector2.h"

namespace engine {

class Component;
class GameObject;
class Object;
class Scene;
class Transform;
class AsyncOperation;
namespace detail {
class RoutineScheduler;
}

/// The running game: owns every scene, object and component, the routines and delayed calls, the
/// app-wide systems, and runs the frame (order in `System`). Exactly one app is current at a time (the
/// last one made that still exists); the game's free calls (`Instantiate`, `Destroy`, `SceneManager`,
/// `Time`) act on it. A window runs it with `RunRealtime`; `TestHost` drives it with a virtual clock.
class App {
 public:
  /// Makes a fresh app with an empty active scene and makes it current; resets `Time`.
  App();
  /// Destroys every object (with `OnDisable`/`OnDestroy`), writes what they saved (`SaveNow`), then
  /// destroys the systems.
  ~App();
  App(const App&) = delete;
  App& operator=(const App&) = delete;

  /// The current app; throws `std::logic_error` when there is none.
  static App& Current();
  /// The current app, or null.
  static App* TryCurrent();

  /// Runs one frame that lasted `unscaledSeconds` by the host's clock (the phases listed in `System`).
  void Frame(double unscaledSeconds);
  /// Runs frames on the real clock until `Quit()` or until `keepRunning` returns false, pacing to
  /// `Time::targetFrameRate()` and capping each step at `Time::maximumDeltaTime()`; then `SaveNow()`.
  void RunRealtime(const std::function<bool()>& keepRunning = {});
  /// Asks `RunRealtime` to stop after this frame.
  void Quit() { quitRequested_ = true; }
  /// True after `Quit()`.
  bool quitRequested() const { return quitRequested_; }
  /// Outside a frame, applies what is waiting for the end of a frame (creations, destructions due now,
  /// a scene switch) at once; hosts call it so a test's set-up takes effect before the next step.
  void ApplyPending();
  /// True while `Frame` runs.
  bool inFrame() const { return inFrame_; }

  /// Raised when what the game holds unsaved must reach the disk: at the end of every frame (after the
  /// end-of-frame routines), from `SaveNow` and when the app closes. The game's database commits the
  /// frame's transaction here. Not raised from inside a raise.
  Event<> onSave;
  /// True while saves wait for the next `onSave`: during a frame and while the app closes its objects,
  /// on the thread that runs the app. Elsewhere (set-up before the first frame, tests between frames,
  /// other threads) saves are written at once.
  bool savesDeferred() const;
  /// Writes at once what waits for the end of the frame: raises `onSave`, then writes the preferences
  /// when they hold any change. Called when the app pauses, goes to the background or quits; callable
  /// during a frame (the rest of the frame's saves wait for its end as usual).
  void SaveNow();

  /// The app-wide system of type S (input, render, audio), made on first call (`S(App&, args...)` or
  /// `S(args...)`); app-wide systems live until the app is destroyed.
  template <class S, class... A>
  S& GetOrAddSystem(A&&... args) {
    return systems_.GetOrAdd<S>(*this, std::forward<A>(args)...);
  }
  /// The app-wide system of type S, or null.
  template <class S>
  S* GetSystem() const {
    return systems_.Get<S>();
  }
  /// The app-wide systems in the order added.
  const SystemList<App>& systems() const { return systems_; }

  /// The active scene.
  Scene& activeScene() const;
  /// The scene that holds the objects kept across switches ("DontDestroyOnLoad").
  Scene& keptScene() const;
  /// The loaded scenes: the active one, then the kept objects' scene.
  std::vector<Scene*> loadedScenes() const;

  /// The live object (game object or component) with this instance id, or null once destroyed.
  Object* FindObject(uint64_t instanceId) const;
  /// The live object with this id if it is a T, else null.
  template <class T>
  T* FindObject(uint64_t instanceId) const {
    return dynamic_cast<T*>(FindObject(instanceId));
  }
  /// Number of live game objects (all scenes).
  int objectCount() const;

  /// Number of exceptions caught from game code (component calls, routines, delayed calls) so far.
  int errorCount() const { return errorCount_; }
  /// The first caught exception not yet taken, or null; taking it clears it.
  std::exception_ptr TakeFirstError();
  /// Raised with a one-line description each time an exception is caught from game code.
  Event<const std::string&> onError;
  /// Raised when the platform warns that memory is low (the window back end on SDL_APP_LOWMEMORY);
  /// listeners drop what they can do without. Tests raise it themselves.
  Event<> onLowMemory;
  /// Raised with true when the app goes to the background (on the desktop: the window is minimised)
  /// and with false when it comes back.
  Event<bool> onApplicationPause;
  /// Raised once when the app is about to quit (`RunRealtime` ends: the window closed or `Quit()`),
  /// before the last save: the last moment to hand work to the system. Tests raise it themselves.
  Event<> onApplicationQuit;
  /// Records an exception thrown by game code during `where` (logged to stderr, counted, kept).
  void ReportError(std::string_view where, std::exception_ptr error);

  // Engine use: the inner state, defined in core/AppState.h, which game code never includes.
  struct State;
  State& state() const { return *state_; }

 private:
  /// Raises `onSave` (reporting what it throws), then writes the preferences: every change when
  /// `everything`, else only a save asked for during the frame.
  void WriteSaves(bool everything, std::string_view when);

  std::unique_ptr<State> state_;
  SystemList<App> systems_;
  std::thread::id thread_ = std::this_thread::get_id();
  bool inFrame_ = false;
  bool closing_ = false;
  bool saving_ = false;
  bool quitRequested_ = false;
  int errorCount_ = 0;
  std::exception_ptr firstError_;
  App* previous_ = nullptr;
};

}  // namespace engine
