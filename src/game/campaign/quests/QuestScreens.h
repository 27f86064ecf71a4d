#pragma once

namespace engine {
class Transform;
}
namespace engine::ui {
class Button;
}

namespace game::campaign {

class QuestPanel;

/// The quest window of the home scene, with its cell and reward-cell templates and the badges on the
/// quest button.
class QuestScreens {
 public:
  /// Registers the window's templates.
  static void Register();
  /// Builds the window, hidden, under `canvas`, and the badges on `questButton` (may be null).
  static QuestPanel* BuildQuestWindow(engine::Transform* canvas, engine::ui::Button* questButton);
};

}  // namespace game::campaign
