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
///
///   QuestWindow                      QuestPanel, CanvasGroup; hidden (alpha 0, no touches, scale 0)
///     TextTitle, ButtonClose
///     TabStory, TabDaily             the tabs, each with Badge/Count (story and daily counts)
///     ScrollStory/Viewport/Content   the story cells, named after their quests
///     ScrollDaily/Viewport/Content   the daily cells
///   a cell (template "QuestCell"):   TextTitle, TextContent, Progression/Dot0..Dot10 (each with Fill),
///                                    Rewards/Reward0.., ButtonClaim/Text
///   a reward (template "QuestRewardCell"): ImgItem, TextAmount
///   questButton/BadgeQuest/Count     shown while any quest can be claimed, with the total
class QuestScreens {
 public:
  static constexpr const char* kQuestCellTemplate = "QuestCell";
  static constexpr const char* kRewardCellTemplate = "QuestRewardCell";
  /// The window's name, in the scene and in the popup registry.
  static constexpr const char* kWindowName = "QuestWindow";
  /// Dots per cell: one per task of the longest quest the game ships.
  static constexpr int kDotCount = 11;

  /// Registers the window's templates, and the window itself in the popup registry.
  static void Register();
  /// Builds the window, hidden, under `canvas`, and the badges on `questButton` (may be null).
  static QuestPanel* BuildQuestWindow(engine::Transform* canvas, engine::ui::Button* questButton);
};

}  // namespace game::campaign
