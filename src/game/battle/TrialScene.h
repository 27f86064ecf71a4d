#pragma once

namespace game::battle {

/// The trial battle "TrialScene": the battle scene in tutorial mode with the trial setting on, where
/// the player tries the main hero a hero pack offers (`GameDataManager::trialTestHero`, lent for the
/// battle only). It plays the second tutorial level file with automatic skills on; its win puts the
/// player's own main hero back and pays nothing.
class TrialScene {
 public:
  /// The scene's name.
  static constexpr const char* kSceneName = "TrialScene";

  /// Registers the scene's builder (replacing a stand-in registered before). The battle's templates
  /// come from `GamePlayScene::Register`.
  static void Register();
};

}  // namespace game::battle
