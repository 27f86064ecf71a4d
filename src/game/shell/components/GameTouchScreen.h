#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Vector3.h"
#include "game/services/SingletonHolder.h"

namespace engine {
class Camera;
class GameObject;
class SpawnPool;
}  // namespace engine

namespace game::shell {

/// The touch-effect layer: shows a tap effect where a single finger leaves the screen and a button
/// effect where a button is pressed. One lives for the whole run, kept across scenes; a copy carried by
/// a later scene removes itself. While it is the instance, `ButtonSound` shows its button effect
/// through it. The effects are expected to go back to their pool by themselves (`AutoDestroy`).
class GameTouchScreen : public engine::ComponentOf<GameTouchScreen> {
 public:
  /// The registration's holder: the layer registers itself; the run's reset forgets it.
  using Holder = services::SingletonHolder<GameTouchScreen, services::ResetScope::Run, GameTouchScreen*>;
  /// The one instance (the holder's handle), or null.
  static GameTouchScreen*& Instance;

  /// The scene object holding the effect pool (switched on when the layer starts).
  engine::ObjectRef<engine::GameObject> _touchFXPool;
  /// Template name of the tap effect.
  std::string _touchFXPrefab;
  /// Template name of the button effect.
  std::string _buttonTouchFXPrefab;
  /// The pool the effects come from.
  engine::ObjectRef<engine::SpawnPool> _spawnPool;
  /// The camera that turns a touch into a world point; the main camera when not set.
  engine::ObjectRef<engine::Camera> _camera;
  /// Set to zero when the layer starts; nothing reads it.
  engine::Vector3 position;

  /// Becomes the instance and keeps its object across scenes, or removes itself when there is one.
  void Start() override;
  /// Shows the tap effect where the only finger on the screen was just lifted.
  void Update() override;
  /// Lets go of the instance and of the button-effect hook when it is the instance.
  void OnDestroy() override;

  /// Shows the button effect at the world position (x, y); `z` is depth, which the 2D world does not use.
  void ShowButtonFX(float x, float y, float z);
};

}  // namespace game::shell
