#pragma once

namespace game::live {

/// The boss-hunter lobby, the scene "BossScene": the boss figures, the level selector, the info panel,
/// the speech bubbles, the skill window, the heroes on the castle and the daily-limit popup.
class BossSceneScreens {
 public:
  static constexpr const char* kSceneName = "BossScene";
  /// The skill window's name in the popup registry.
  static constexpr const char* kSkillWindow = "PopupListBossSkill";

  /// Registers the scene's builder (replacing the placeholder scene of that name) and its two popups.
  static void Register();
};

}  // namespace game::live
