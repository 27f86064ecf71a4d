#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Routine.h"
#include "game/campaign/map/RaidRewardCell.h"
#include "game/data/records/LevelModel.h"

namespace engine {
class GameObject;
}

namespace game::campaign {

class RaidRewardShower;

/// The raid reward popup: what a raid request brought, one cell each for the coins and the gems, then
/// one per recipe and per material. The cells open empty; the presenter then lands the rewards in them
/// one by one, and a second after the last one the popup hides itself. It has no buttons and grants
/// nothing: the rewards are granted before it opens.
class PopupRaid : public engine::ComponentOf<PopupRaid> {
 public:
  /// Name of the popup's template in `engine::ui::PopupRegistry`.
  static constexpr const char* kTemplateName = "PopupRaid";
  /// Seconds between the presenter's landing in a cell and the next reward.
  static constexpr float kPauseAfterReward = 0.5f;
  /// Seconds the popup stays up after the last reward.
  static constexpr float kStayAfterLast = 1.0f;

  /// Registers the popup's template and its cell's object template.
  static void RegisterTemplates();

  /// Fills the cells in the order coins (when above 0), gems (when above 0), recipes, materials, opens
  /// the popup and starts the presentation. A show replaces the one before it, also mid-presentation.
  void Show(const std::vector<data::BonusRecipe>& recipes, const std::vector<data::BonusMaterial>& materials,
            int coin, int gem);
  /// Shows or hides the popup object when its state differs.
  void Show(bool show);
  /// The presentation: the wait, then each cell through the presenter, then the popup hides itself.
  /// `amount` is not used.
  engine::Routine DoRewardPresentation(int amount);
  /// Hides every pooled cell and its content and frees it.
  void ResetAllCell();
  /// True once the last reward of the show has been presented (and before any show).
  bool IsDone() const { return _isDone; }

  /// Seconds before the first reward is presented.
  float _burningDuration = 4.0f;
  /// The parent of the cells.
  engine::ObjectRef<engine::GameObject> _rewardGrid;
  /// The cells' object template.
  std::string _cellTemplate = RaidRewardCell::kTemplateName;
  engine::ObjectRef<RaidRewardShower> _raidRewardPresenter;
  /// Every cell made so far, reused between shows.
  std::vector<engine::ObjectRef<RaidRewardCell>> _rewardCells;
  /// The cells of the current show in presentation order.
  std::vector<engine::ObjectRef<RaidRewardCell>> _rewardGridChilds;

 private:
  /// The first pooled cell that is free, else a new one from the template under the grid.
  RaidRewardCell* FreeCell();
  /// Puts a filled cell at the end of the grid and of the show, and shows it empty.
  void Place(RaidRewardCell& cell);

  bool _isDone = true;
  engine::RoutineHandle _presentation;
};

}  // namespace game::campaign
