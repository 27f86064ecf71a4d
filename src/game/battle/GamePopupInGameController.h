#pragma once

#include "engine/core/Component.h"

namespace game::battle {

/// The host of the popups that open during and at the end of a battle. For now it carries the
/// battle's end: the win sets the status and hands the kills to the quests, the loss hands them too;
/// the win and loss popups themselves are not built yet, so nothing opens.
class GamePopupInGameController : public engine::ComponentOf<GamePopupInGameController> {
 public:
  /// The running battle's host; null outside a battle.
  static GamePopupInGameController* GetInstance();

  /// Becomes the running battle's host.
  void Start() override;
  /// Forgets the instance when it is this host.
  void OnDestroy() override;

  /// The stage win: status Win, the castle's warning cleared, the kills handed over (not in the
  /// tutorial).
  void ShowPopupWin();
  /// The loss: the kills handed over; the status is already GameOver.
  void ShowPopupLose();
};

}  // namespace game::battle
