#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/App.h"
#include "engine/core/System.h"

namespace engine {

class App;
class GameObject;

/// A loaded scene: its root objects in order and its systems (physics world, UI, ...). Scenes are
/// made by `SceneManager` from registered builders; the kept objects (`DontDestroyOnLoad`) live in a
/// scene of their own named "DontDestroyOnLoad".
class Scene {
 public:
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;
  ~Scene();

  /// The scene's name ("Home_scene_2").
  const std::string& name() const { return name_; }
  /// True while the scene is loaded (false once unloading began).
  bool isLoaded() const { return loaded_; }
  /// The root objects, in order (destroyed ones excluded once removed at the end of the frame).
  const std::vector<GameObject*>& GetRootGameObjects() const { return roots_; }
  /// Number of root objects.
  int rootCount() const { return static_cast<int>(roots_.size()); }
  /// An object by name or by path from a root ("Canvas/Popup/Button"), inactive ones included; null if none.
  GameObject* Find(std::string_view path) const;

  /// The scene's system of type S, made on first call (`S(Scene&, args...)` or `S(args...)`); it is
  /// destroyed after the scene's objects when the scene unloads.
  template <class S, class... A>
  S& GetOrAddSystem(A&&... args) {
    return systems_.GetOrAdd<S>(*this, std::forward<A>(args)...);
  }
  /// The scene's system of type S, or null.
  template <class S>
  S* GetSystem() const {
    return systems_.Get<S>();
  }
  /// The scene's systems in the order added.
  const SystemList<Scene>& systems() const { return systems_; }

 private:
  friend class App;
  friend struct App::State;
  friend class Transform;
  friend class GameObject;
  explicit Scene(std::string sceneName) : name_(std::move(sceneName)) {}

  std::string name_;
  bool loaded_ = true;
  std::vector<GameObject*> roots_;
  SystemList<Scene> systems_;
};

}  // namespace engine
