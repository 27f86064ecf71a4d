#pragma once

namespace game::management {

/// The selling screen's scene: the player's equipment and materials as cells to select, the running
/// total, the sell button and the way back home, under the currency bar. The recipe tab shows, disabled,
/// until there is a recipe list.
class ShopScene {
 public:
  static constexpr const char* kSceneName = "ShopScene";
  /// Registers the scene's builder and the cells it makes (replacing a stand-in registered before).
  static void Register();
};

}  // namespace game::management
