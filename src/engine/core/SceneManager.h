#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/App.h"
#include "engine/core/AsyncOperation.h"
#include "engine/core/Event.h"

namespace engine {

class Scene;

/// Builds a scene's objects (`GameObject::Create`, `Instantiate` go into the scene being built). Set-up
/// done here comes before any `Awake`, as a scene file's data would.
using SceneBuilder = std::function<void(Scene& scene)>;

/// Scene switching for the app that is running (`App::Current()`). One scene is active at a time;
/// switching unloads it (every object not kept with `DontDestroyOnLoad` is destroyed, then the scene's
/// systems) and builds the new one. Switches are applied at the end of the frame (phase 6), one at a
/// time in the order asked; new objects get `Start` in the next frame.
class SceneManager {
 public:
  /// Registers (or replaces) the builder of the scene `name`, for the whole run.
  static void RegisterScene(const std::string& name, SceneBuilder builder);
  /// True when a builder is registered as `name`.
  static bool HasScene(const std::string& name);
  /// Every registered scene name, sorted.
  static std::vector<std::string> SceneNames();

  /// Switches to the scene `name` at the end of this frame. Throws `std::out_of_range` naming the scene
  /// when no builder is registered for it.
  static void LoadScene(const std::string& name);
  /// Switches to `name` over several frames (see `AsyncOperation`); throws like `LoadScene`.
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
  /// Unloads the active scene over the next frame, leaving an empty scene active until a load;
  /// kept objects stay.
  static std::shared_ptr<AsyncOperation> UnloadActiveSceneAsync();
  /// Number of frames an async load spends before reaching 0.9 (default 3; at least 1).
  static void SetAsyncLoadFrames(int frames);

  /// The active scene.
  static Scene& GetActiveScene();
  /// Raised after a scene has been built and made active.
  static Event<Scene&>& sceneLoaded();
  /// Raised after a scene has been unloaded (its objects already destroyed).
  static Event<const std::string&>& sceneUnloaded();

 private:
  friend struct App::State;
  /// The builder of `name`; throws `std::out_of_range` naming it (engine use).
  static const SceneBuilder& Builder(const std::string& name);
};

}  // namespace engine
