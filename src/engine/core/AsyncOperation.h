#pragma once

#include "engine/core/Event.h"

namespace engine {

/// A scene load or unload running over several frames (`SceneManager::LoadSceneAsync`).
/// A load's progress climbs to 0.9 while loading; with `allowSceneActivation` false it stays at 0.9
/// until it is set true; activation then happens at the end of that frame (phase 6), after which
/// progress is 1 and `isDone` is true. In a routine (the lambda named first, as it holds a shared
/// pointer): `auto loaded = [op] { return op->isDone(); }; co_await engine::WaitUntil(loaded);`
class AsyncOperation {
 public:
  /// 0 to 1; a held load stops at 0.9.
  float progress() const { return progress_; }
  /// True once the operation has completed.
  bool isDone() const { return done_; }
  /// When false, a load holds at 0.9 and does not replace the current scene.
  bool allowSceneActivation = true;
  /// Raised once when the operation completes.
  Event<AsyncOperation&> completed;

 private:
  friend class App;
  float progress_ = 0.0f;
  bool done_ = false;
};

}  // namespace engine
