#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/records/ContentEnums.h"
#include "game/data/records/TreasureItemModel.h"

namespace game::shop {

/// One result cell of the loot-box popup: what one opening gave, with its picture on the backdrop and
/// frame of its rarity, its name and "X" with its amount.
class ItemBonusUI : public engine::ComponentOf<ItemBonusUI> {
 public:
  /// The rarity a result is drawn with: Epic for raid tickets, the item's, hero's or recipe's own
  /// rarity for those kinds (Common for a recipe that does not exist), Common for any other kind.
  static data::GameItemsType RarityOf(const data::TreasureItemModel& item);

  /// Shows `item`. The picture and the rarity are looked up again only when the cell showed another
  /// reward before; `rare` is not used (the rarity comes from the reward itself).
  void SetLootBoxData(const data::TreasureItemModel& item, data::GameItemsType rare);
  /// The cell's press: the app-wide item-detail popup on the result's reward entry, when its id is
  /// above 0 (raid tickets, coins and gems have no detail).
  void SelectItemInfo();

  engine::ObjectRef<engine::ui::Text> lblName;
  engine::ObjectRef<engine::ui::Image> imgItem;
  engine::ObjectRef<engine::ui::Text> lblNumb;
  /// Rarity backdrop and frame.
  engine::ObjectRef<engine::ui::Image> imgCenter;
  engine::ObjectRef<engine::ui::Image> imgBoder;
  /// The result shown; none before the first.
  std::optional<data::TreasureItemModel> _itemBonus;
};

}  // namespace game::shop
