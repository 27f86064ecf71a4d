#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/records/BonusItems.h"
#include "game/data/records/ContentEnums.h"

namespace game::shop {

/// The one cell that shows a single reward wherever goods are listed (a pack's goods, a gift's, a
/// prize's): its picture on the backdrop and frame of its rarity, its name and its count or level.
class ItemBonusPackUI : public engine::ComponentOf<ItemBonusPackUI> {
 public:
  /// The reward id that means raid tickets, whatever the entry's kind says.
  static constexpr int32_t kRaidTicketItemID = -1;

  /// The rarity a reward is drawn with: Epic for raid tickets; the item record's for weapons, armour,
  /// artifacts and materials, the ally's or hero's for heroes, the recipe's for recipes (Common, with
  /// a log line, for a recipe that does not exist); Common for every other kind.
  static data::GameItemsType RarityOf(const data::BonusItems& entry);

  /// `lblNumb` reads "+" and the coins in game-money format.
  void SetBonusCoins(int64_t coins);
  /// `lblNumb` reads "+" and the gems in game-money format.
  void SetBonusGem(int64_t gems);
  /// Shows one reward: its picture, its name (when the cell has a name label), "X" and its count, or
  /// "Lv " and `level` when `level` is above 1, and the rarity backdrop and frame tinted white.
  void SetItemBonus(const data::BonusItems& itemBonusItem, int level);

  /// Opens the item-detail popup on item `itemID`; on a copy at the reward's level when the cell's
  /// reward has a level above 1.
  void ShowItemID(int32_t itemID);
  /// Opens the item-detail popup on the cell's reward (nothing before a reward was shown).
  void ShowItemInfo();

  /// The reward shown; none before the first.
  std::optional<data::BonusItems> bonusItems;
  engine::ObjectRef<engine::ui::Text> lblNumb;
  /// Optional.
  engine::ObjectRef<engine::ui::Text> lblName;
  engine::ObjectRef<engine::ui::Image> imgItem;
  /// Rarity backdrop and frame.
  engine::ObjectRef<engine::ui::Image> imgCenter;
  engine::ObjectRef<engine::ui::Image> imgBoder;
};

}  // namespace game::shop
