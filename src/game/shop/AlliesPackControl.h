#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Text.h"

namespace game::management {
class PopupCraftReward;
}

namespace game::shop {

/// The ally-pack popup's one ally keeper: it makes the rows of bought allies and, 2 s later, shows the
/// ally that was added in the ally reward popup and refreshes the ally lists. The popup is made once
/// and reused, so the instance that started first stays registered while the popup exists.
class AlliesPackControl : public engine::ComponentOf<AlliesPackControl> {
 public:
  /// Copies of the ally one ally pack adds.
  static constexpr int kAlliesPerPack = 3;
  /// Seconds between adding allies and showing them.
  static constexpr float kRewardDelay = 2.0f;

  /// Registers this as the instance and hides the reward popup.
  void Start() override;
  /// Captions the popup's title.
  void OnEnable() override;
  void OnDestroy() override;

  /// The registered instance; null until one has started.
  static AlliesPackControl* GetInstance();

  /// Adds `numb` copies of ally `heroUnlock` (`AddAllies`) and shows the ally 2 s later.
  void BuyAllies(int32_t heroUnlock, int numb);
  /// Keeps `heroUnlock` as the ally to show and shows it 2 s later: for allies already added (by the
  /// ally pack's grant).
  void ShowBoughtAllies(int32_t heroUnlock);
  /// Shows the reward popup with ally `heroUnlock` and refreshes the ally lists that are open.
  void ReloadAllies();

  /// Adds `numb` level-1 rows of ally `allyID`, each under the next free ally index, to the player's
  /// model and the player manager, queues their saves and marks them new. Returns the indexes, in
  /// order. Throws, adding nothing, for an id no ally has or before the player is loaded.
  static std::vector<int32_t> AddAllies(int32_t allyID, int numb);

  /// The ally being added.
  int32_t heroUnlock = 0;
  /// The ally reward popup.
  engine::ObjectRef<management::PopupCraftReward> popupAlliesClaim;
  /// The popup's title.
  engine::ObjectRef<engine::ui::Text> langTitle;
};

}  // namespace game::shop
