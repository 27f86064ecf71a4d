#pragma once

namespace game::management {

/// The selling screen's scene: the player's equipment, materials and recipes as cells to select, one tab
/// each, the running total, the sell button and the way back home, under the currency bar.
class ShopScene {
 public:
  static constexpr const char* kSceneName = "ShopScene";
  /// Registers the scene's builder and the cells it makes (replacing a stand-in registered before).
  static void Register();
};

}  // namespace game::management
