#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Text.h"
#include "game/data/records/BlackMarketModel.h"

namespace game::shop {

class ItemBlackMarketUI;

/// The black market's detail popup: the reward of one offer in full (item, hero, ally, loot box or
/// recipe panel, exactly one shown), its price and its reward's sale, and a buy button that sells the
/// offer like its cell does and refills that cell.
class DetailBlackMarketItem : public engine::ComponentOf<DetailBlackMarketItem> {
 public:
  /// Name of the popup's template in `engine::ui::PopupRegistry`.
  static constexpr const char* kTemplateName = "PopupDetailBlackMarket";

  /// Shows `entry`, opened from `cell` (which a purchase refills).
  void ShowGameItemDetail(const std::shared_ptr<data::BlackMarketItemModel>& entry, ItemBlackMarketUI* cell);
  /// The buy button: asks, then on yes takes the price, grants the offer, closes the popup and refills
  /// the cell that opened it.
  void BuyItem();

  engine::ObjectRef<engine::GameObject> itemDetailObj;
  engine::ObjectRef<engine::GameObject> heroDetailObj;
  engine::ObjectRef<engine::GameObject> alliesDetailObj;
  engine::ObjectRef<engine::GameObject> lootBoxDetail;
  engine::ObjectRef<engine::GameObject> recipeDetail;
  /// The price and sale faces, each possibly in several places.
  std::vector<engine::ObjectRef<engine::GameObject>> gemObj;
  std::vector<engine::ObjectRef<engine::GameObject>> coinObj;
  std::vector<engine::ObjectRef<engine::GameObject>> saleObj;
  std::vector<engine::ObjectRef<engine::ui::Text>> lblGems;
  std::vector<engine::ObjectRef<engine::ui::Text>> lblCoins;
  std::vector<engine::ObjectRef<engine::ui::Text>> lblSale;
  /// The cell that opened the popup.
  engine::ObjectRef<ItemBlackMarketUI> itemSelect;
  /// The offer shown.
  std::shared_ptr<data::BlackMarketItemModel> curItem;
};

}  // namespace game::shop
