#pragma once

#include "engine/core/ObjectRef.h"
#include "game/campaign/tutorials/HomeLesson.h"

namespace engine::ui {
class Button;
}
namespace game::shop {
class LootBoxItemUI;
}

namespace game::campaign {

/// The treasure lesson (step 7) on the shop's Shop tab: a copy of a loot-box cell under a pulsing
/// hand, then a hand on the loot-box popup's open control. Opening the box moves the step to 8 and
/// raises "ReadyTutorial"; the box's results, once closed, bring the host's ally panel. It has no skip
/// button.
class TutorialTreasure : public engine::ComponentOf<TutorialTreasure, HomeGuide> {
 public:
  /// Hides the hand and the copy and starts the bubble's glide.
  void OnEnable() override;

  /// The copy: the hand moves to the popup's open control; the free-open button is held.
  void showLootBoxInfo();
  /// The popup's open control: step 8 saved, "ReadyTutorial" 1, the guide hidden.
  void OpenLootBox();

  /// The shop's loot-box cell, and the guide's copy of one.
  engine::ObjectRef<shop::LootBoxItemUI> itemTreasure;
  engine::ObjectRef<shop::LootBoxItemUI> itemTreasureOpen;
  /// The hand on the loot-box popup's open control.
  engine::ObjectRef<engine::GameObject> handOpenLootBox;
  /// The shop's free-open button (optional).
  engine::ObjectRef<engine::ui::Button> btnOpenFree;

 protected:
  void ChatArrived() override;
};

}  // namespace game::campaign
