#pragma once

namespace engine::ui {
class Button;
}

namespace game::live {

class BonusStarUI;

/// The star chest's screens: the popup "PopupStarBonus" and the home screen's chest.
class StarChestScreens {
 public:
  /// Registers the popup with the popup registry.
  static void Register();
  /// Makes the home screen's chest button `button` the chest: its stars text, its picture and the
  /// pointing hand, its press the chest's.
  static BonusStarUI* BuildHomeChest(engine::ui::Button* button);
};

}  // namespace game::live
