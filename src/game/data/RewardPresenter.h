#pragma once

#include <cstdint>
#include <memory>

namespace game::data {
class BonusItems;
class CharacterModel;
class ItemModel;
}  // namespace game::data

namespace game::shop {
class TreaSureModel;
}

namespace game::data {

/// The popups that granting a reward opens (`GameItemManager`). The data layer knows no screen: the
/// app shell sets the one presenter when it registers its templates, and while none is set a grant
/// pays without showing anything. The screens' refreshes after a grant are `ScreenRefresh`'s.
class RewardPresenter {
 public:
  virtual ~RewardPresenter() = default;

  /// The scene's crafted-item reward popup for a granted item or material, when the scene has one.
  virtual void ShowPopupCraftReward(const std::shared_ptr<ItemModel>& item) = 0;
  /// The scene's ally reward popup for a granted ally, when the scene has one.
  virtual void ShowPopupAlliesReward(const std::shared_ptr<CharacterModel>& ally) = 0;
  /// Opens `count` loot boxes of the record.
  virtual void OpenLootBox(const std::shared_ptr<shop::TreaSureModel>& box, int count) = 0;
  /// The item-detail popup of a granted recipe.
  virtual void ShowPopupItemDetail(const BonusItems& entry) = 0;
  /// The reward counter for granted coins and gems.
  virtual void ShowPopupAddMoney(int64_t coins, int64_t gems) = 0;

  /// The presenter set, or null.
  static RewardPresenter* Get() { return current; }
  /// Sets the presenter (null: grants show nothing). The presenter outlives its use.
  static void Set(RewardPresenter* presenter) { current = presenter; }

 private:
  static inline RewardPresenter* current = nullptr;
};

}  // namespace game::data
