#pragma once

#include <memory>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/render/Sprite.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui
namespace game::data {
struct QuestModel;
struct QuestTypeModel;
}  // namespace game::data

namespace game::campaign {

class QuestProgressionGroup;
class RewardGroup;

/// One quest of the quest window: the task on show (the first one not claimed, else the last) with
/// its title, progress text, dots, rewards and one button that claims the rewards or leads to where
/// the task is done. A refresh moves a claimable cell to the top of its list and a finished one to the
/// bottom.
class QuestCell : public engine::ComponentOf<QuestCell> {
 public:
  std::shared_ptr<data::QuestModel> _quest;
  /// The task on show.
  std::shared_ptr<data::QuestTypeModel> _currentQuest;
  /// The task on show has reached its target.
  bool _canClaim = false;
  /// Every task is claimed.
  bool _questIsDone = false;
  /// A refresh has finished at least once (false while one runs).
  bool _updatedData = false;
  /// Progress of the task on show as a fraction of its target; not clamped.
  float _currentProgression = 0.0f;

  // Parts; each may be absent.
  engine::ObjectRef<engine::ui::Text> _txtTitle;
  engine::ObjectRef<engine::ui::Text> _txtContent;
  engine::ObjectRef<QuestProgressionGroup> _progressionGroup;
  engine::ObjectRef<RewardGroup> _rewardGroup;
  engine::ObjectRef<engine::ui::Button> _btnClaim;
  engine::ObjectRef<engine::ui::Text> _txtClaimButton;
  /// The button's picture when the quest is done, when the task can be claimed, and when it leads away.
  std::optional<engine::Sprite> _spriteDone;
  std::optional<engine::Sprite> _spriteClaimable;
  std::optional<engine::Sprite> _spriteNavigation;

  /// Keeps the quest, makes the button not pressable and refreshes the cell.
  void Init(std::shared_ptr<data::QuestModel> quest);
  /// Shows the quest's current task and where the quest stands.
  void UpdateData();
  /// Shows `quest` (a task of this cell's quest) with its progress text, target check, rewards and
  /// button; `claimed` shows it as done. A task type the game does not know reads "???", cannot be
  /// claimed and its button only closes the window.
  void UpdateCurrentProgressionContent(const std::shared_ptr<data::QuestTypeModel>& quest, bool claimed);
  bool CheckUpdatedData() const { return _updatedData; }
  bool CheckIsDone() const { return _questIsDone; }
  /// Whether the task on show can be claimed; refreshes the cell first when `updateData`.
  bool CheckClaimable(bool updateData);
  /// A daily quest whose last task asks for every other daily quest.
  bool IsTheLastDailyQuest() const;
  std::shared_ptr<data::QuestTypeModel> GetCurrentChildQuest() const { return _currentQuest; }
  /// Draws the task's rewards in the reward row.
  void UpdateRewardInfo(const data::QuestTypeModel& quest);
  /// Grants the task on show and records it; the window then lowers its counts and refreshes.
  void ClaimReward();
  /// Leads to the home tab (or popup) where the task is done, then closes the window; before the home
  /// lessons reach the shop (tutorial step 7 or less) it only closes the window.
  void NavigateTo();

 private:
  void ShowButton(bool claimed);
  bool IsDaily() const;
};

}  // namespace game::campaign
