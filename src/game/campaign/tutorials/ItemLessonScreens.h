#pragma once

#include "game/campaign/tutorials/HomeLessonAnchors.h"

namespace engine::ui {
class Button;
}
namespace game::shop {
class LootBoxItemUI;
class PopupLootBoxInfo;
}  // namespace game::shop

namespace game::campaign {

class TutorialTreasure;

/// The lessons of steps 4 to 8 (and the castle lesson's repeat): the craft guide on the Craft tab,
/// the equip-items guide on the Heroes tab, the treasure guide for the shop's loot boxes and the
/// castle guide on the Upgrade tab.
class ItemLessonScreens {
 public:
  /// Template of the treasure guide (a `TutorialTreasure`, hidden), which the shop's Shop tab places.
  static constexpr const char* kTutorialTreasureTemplate = "TutorialTreasure";
  /// The number in each guide's chat key ("tutorial_" followed by it).
  static constexpr int kCraftChat = 10;
  static constexpr int kEquipItemsChat = 7;
  static constexpr int kTreasureChat = 20;
  static constexpr int kUpgradeCastleChat = 17;

  /// Registers the templates the guides are made from.
  static void Register();
  /// Lays the guides over the home scene's tabs and hooks them to the tabs' lesson hooks (the Upgrade
  /// tab's hook exists once `HostLessonScreens::Build` ran).
  static void Build(const HomeLessonAnchors& anchors);
  /// Puts the treasure guide over the shop's `cell`: its copy opens the cell's box in `popup` with the
  /// tutorial's opening, a hand waits on the popup's open button, and that button ends the lesson.
  /// `freeButton` (may be null) is the shop's free-open button, held during the lesson.
  static void PlaceTreasureGuide(TutorialTreasure& guide, shop::LootBoxItemUI& cell,
                                 shop::PopupLootBoxInfo& popup, engine::ui::Button* freeButton);
};

}  // namespace game::campaign
