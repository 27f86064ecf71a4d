#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "game/shell/app/BaseGameController.h"

namespace engine {
class GameObject;
}

namespace game::campaign {

/// The Upgrade tab's lesson hook: each time the tab shows, the equip-hero guide at step 1, the castle
/// guide at step 8, and the castle guide again at step 9 for a player whose castle is still at level
/// 1 once stage 5 is reached.
class UpgradeTabController : public engine::ComponentOf<UpgradeTabController, shell::BaseGameController> {
 public:
  /// The castle level and the stage from which a finished tutorial teaches the castle again.
  static constexpr int kRepeatCastleLevel = 1;
  static constexpr int kRepeatStage = 5;

  void OnEnable() override;
  /// Activates the equip-hero guide.
  void ShowTutorialEquipHero();

  /// The equip-hero guide's object and the castle guide's object (each may be absent).
  engine::ObjectRef<engine::GameObject> tutorialEquipHero;
  engine::ObjectRef<engine::GameObject> tutorialUpgradeCastle;
};

}  // namespace game::campaign
