#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace game::data {
class ItemModel;
}

namespace game::management {

class ItemDetailUIController;

/// The upgrade panel of an owned equipment item: the coin and gem price of the next level (going from
/// level L to L + 1 costs `lvUpGold` × L coins and `lvUpGem` × L gems), the one-level upgrade, and
/// the upgrade to the highest level the coins pay for (coins only, offered for two levels or more).
/// An upgrade is charged, saved with the item's row in the same frame, counted once for the quests,
/// and shown on this panel, the detail panel and the hero panel that wears the item. Main thread only.
class ItemUpgradeController : public engine::ComponentOf<ItemUpgradeController> {
 public:
  /// Seconds the level-up effect stays.
  static constexpr float kEffectSeconds = 2.0f;
  /// The alert text at the highest level.
  static constexpr const char* kMaxLevelText = "Max Level Upgrade";

  /// Shows the prices of the next level of `item` and the upgrade-to-highest offer; `detail` (may be
  /// null) is the panel refreshed after an upgrade. A null item only logs.
  void SetItemDetail(const std::shared_ptr<data::ItemModel>& item, ItemDetailUIController* detail);
  /// Counts the levels the player's coins reach (each running total strictly below the coins) into
  /// `numbMaxLevelCanUpgrade` and `coinsLvUpMax`, and shows the upgrade-to-highest button for two
  /// levels or more at a price of at least 1. Nothing without that button.
  void CaculatorUpgradeLevel();
  /// The upgrade button: one level, or the alert saying why not (highest level, then coins, then
  /// gems); nothing changes on an alert.
  void UpgradeAction();
  /// The upgrade-to-highest button: the counted levels for their coins. When the count no longer
  /// holds (fewer than two levels, or coins short of the total after a recount) nothing is spent,
  /// reported or counted.
  void UpgradeMaxLevel();

  /// The one-level button (its child caption reads "upgrade", or "max_level" at the highest level).
  engine::ObjectRef<engine::ui::Button> btnUpgrade;
  /// The coin and gem price groups, each with a child label.
  engine::ObjectRef<engine::GameObject> goldUpgrade;
  engine::ObjectRef<engine::GameObject> gemUpgrade;
  /// Where the level-up effect shows.
  engine::ObjectRef<engine::GameObject> upgradeParticle;
  /// The upgrade-to-highest button and its coin price.
  engine::ObjectRef<engine::ui::Button> btnUpgradeMax;
  engine::ObjectRef<engine::ui::Text> lblUpgradeMaxPrice;

  /// The item shown, and the detail panel to refresh.
  std::shared_ptr<data::ItemModel> curItem;
  engine::ObjectRef<ItemDetailUIController> _itemDetail;
  /// Levels the upgrade-to-highest adds, and what it costs.
  int32_t numbMaxLevelCanUpgrade = 0;
  int64_t coinsLvUpMax = 0;

 private:
  /// Saves the upgraded item and the player, counts the upgrade and refreshes every screen showing
  /// it; the level-up effect and sound close it.
  void FinishUpgrade();
  /// The level-up effect at `upgradeParticle`, for a moment.
  void PlayUpgradeEffect();
};

}  // namespace game::management
