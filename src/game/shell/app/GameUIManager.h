#pragma once

#include "engine/core/Component.h"

namespace game::shell {

/// The back-key handler of the whole run, kept across scenes, and the holder of the in-battle flag.
/// On each press of the back key it closes the top app-wide popup; outside a stage battle it then
/// closes the scene's current popup, and with nothing left to close it asks whether to quit.
class GameUIManager : public engine::ComponentOf<GameUIManager> {
 public:
  /// The registered handler; when none, a new one on an object "GameUIManager" kept across scenes.
  static GameUIManager* GetInstance();
  /// Forgets the registered handler (tests: a new run).
  static void ResetInstance();

  /// Routes the back key when it went down this frame.
  void Update() override;
  /// Unregisters itself.
  void OnDestroy() override;

  /// True while a stage battle scene is open (the battle controller handles the back key itself).
  bool inGamePlay = false;
};

}  // namespace game::shell
