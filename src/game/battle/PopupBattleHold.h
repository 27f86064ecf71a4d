#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"

namespace engine {
class GameObject;
}

namespace game::shell {
class PopupController;
}

namespace game::battle {

/// Holds the battle still while a popup the player reads is shown over it (a skill's details, an
/// alert from the battle's buttons): a popup opened while the battle plays pauses it as the pause
/// popup does (status Pause, time scale 0, the music paused), and when the last such popup is
/// dismissed the battle plays on at the speed it had. A popup opened while the battle is not playing
/// (won, lost, paused by the pause popup, in slow motion) changes nothing, unless another popup holds
/// the battle already: then it joins the hold. Lives on the in-battle popup host. Main thread only.
class PopupBattleHold : public engine::ComponentOf<PopupBattleHold> {
 public:
  /// The running battle's hold; null outside a battle.
  static PopupBattleHold* GetInstance();

  /// Becomes the running battle's hold.
  void Awake() override;
  /// Forgets the instance when it is this hold.
  void OnDestroy() override;
  /// Lets go of the popups that were dismissed and resumes the battle when none is left; hides a
  /// dismissed popup whose hide waits on the stopped clock.
  void Update() override;

  /// `popup` has just been shown: it holds the battle until it is dismissed (see the class). A null
  /// popup is ignored.
  void Hold(engine::GameObject* popup);
  /// True while a popup holds the battle.
  bool IsHolding() const { return !held_.empty(); }
  /// The back key while a popup holds the battle: dismisses the popup shown last, unless it is being
  /// dismissed already (the app's back key got to it first). False when no popup holds the battle.
  bool CloseTop();

 private:
  /// Plays the battle on at `resumeScale_`, when the hold's pause is still the battle's status.
  void Resume();

  /// A popup dismissed while another still holds the battle: its hide waits on the game clock, which
  /// stands still, so the hold hides it after the same delay in real time.
  struct Dismissed {
    engine::ObjectRef<shell::PopupController> popup;
    float since = 0.0f;  // real time of the dismissal
  };
  /// Hides the dismissed popups whose delay has passed while the clock stands still.
  void HideDismissed();

  std::vector<engine::ObjectRef<engine::GameObject>> held_;
  std::vector<Dismissed> dismissed_;
  // The time scale the battle had when the first popup stopped it (the speed-up's included).
  float resumeScale_ = 1.0f;
};

}  // namespace game::battle
