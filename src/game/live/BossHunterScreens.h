#pragma once

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game::live {

/// The boss-hunter battle's own screens: the victory popup's template and the battle header.
class BossHunterScreens {
 public:
  /// The victory popup's template name (the battle's popup host makes it by this name).
  static constexpr const char* kPopupWinBossHunter = "PopupWinBossHunter";

  /// Registers the victory popup's template in the popup registry.
  static void Register();
  /// Builds the battle header (`BossInGameUI`: name, portrait, stars, skill slots) under `parent`, the
  /// battle HUD's canvas, and returns its root. Its component draws the battle's boss skills when it
  /// starts, before the boss enters.
  static engine::GameObject* BuildBattleHeader(engine::Transform* parent);
};

}  // namespace game::live
