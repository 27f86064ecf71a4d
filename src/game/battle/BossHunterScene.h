#pragma once

namespace game::battle {

/// The boss-hunter battle scene "BossHunterScene": the battle scene's field, castle and heroes with
/// the boss-hunter director on the enemy side, its HUD (wave number, boss name and level, the boss's
/// hit-point panel, the rage bar, the skill banner), the battle header and the boss-hunter popups.
class BossHunterScene {
 public:
  static constexpr const char* kSceneName = "BossHunterScene";
  /// The summons' egg; its first child is its hatching burst.
  static constexpr const char* kEggTemplate = "BossHunterEgg";

  /// Registers the scene's builder (replacing the placeholder scene of that name) and the egg.
  static void Register();
};

}  // namespace game::battle
