#pragma once

#include "game/data/RewardPresenter.h"

namespace game::shell {

/// The shell's presenter of granted rewards: the crafted-item and ally popups on the scene's popup
/// host (when the scene has one), the loot-box opening, recipe detail and reward counter on the
/// app-wide controller. Set by `ShellTemplates::Register`.
class RewardPopups : public data::RewardPresenter {
 public:
  void ShowPopupCraftReward(const std::shared_ptr<data::ItemModel>& item) override;
  void ShowPopupAlliesReward(const std::shared_ptr<data::CharacterModel>& ally) override;
  void OpenLootBox(const std::shared_ptr<shop::TreaSureModel>& box, int count) override;
  void ShowPopupItemDetail(const data::BonusItems& entry) override;
  void ShowPopupAddMoney(int64_t coins, int64_t gems) override;

  /// The one presenter of the run.
  static RewardPopups& Get();
};

}  // namespace game::shell
