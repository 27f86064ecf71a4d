#pragma once

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game::battle {

class GamePlayController;

/// The templates of the battle's loss popups and the builder of its pause popup.
class LossPopupTemplates {
 public:
  /// Popup-registry names of the stage loss popup (`PopupLoseController`) and the boss-hunter loss
  /// popup (`PopupLoseBossController`).
  static constexpr const char* kPopupLose = "PopupLose";
  static constexpr const char* kPopupLoseBoss = "PopupLoseBoss";

  /// Registers both loss templates (registering again replaces them).
  static void Register();
  /// Builds the pause popup "PopupPause" standing in the battle scene under `parent`, hidden, with
  /// its `PopupController` and `PopupPauseUI`; its buttons resume, replay and go home through `game`.
  static engine::GameObject* BuildPopupPause(engine::Transform* parent, GamePlayController* game);
};

}  // namespace game::battle
