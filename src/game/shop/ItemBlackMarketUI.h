#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/database/BlackMarketDBModel.h"
#include "game/data/records/BlackMarketModel.h"

namespace game::data {
struct PlayerDataModel;
}

namespace game::shop {

class BlackMarket;

/// One cell of the black market: either an offer (its picture, name, amount, rarity frame, price in
/// coins or gems and sale badge) or, after the offers, the face that buys the next extra slot. Its
/// buttons buy the offer, buy the slot or open the offer's detail.
class ItemBlackMarketUI : public engine::ComponentOf<ItemBlackMarketUI> {
 public:
  /// The VIP level from which every offer costs less, and by how much of its base price.
  static constexpr int kVipLevel = 2;
  static constexpr float kVipRate = 0.2f;

  /// The VIP rate of `player`: `kVipRate` from `kVipLevel` up, else 0 (also without a player).
  static float VipRate(const data::PlayerDataModel* player);
  /// What an offer costs, in coins for a coin-only offer, else in gems: the base price less the offer's
  /// reduction less the whole part of `vipRate` times the base price (in single precision, truncated).
  /// The cell's label, the detail popup's labels, the balance checks and the charge all use it, so
  /// what the player reads is what is taken.
  static int32_t OfferPrice(const data::BlackMarketItemModel& entry, float vipRate);
  /// The same for the present player.
  static int32_t OfferPrice(const data::BlackMarketItemModel& entry);

  /// Wires the buttons (copies of a cell come without their listeners).
  void Awake() override;

  /// Shows `entry` as an offer.
  void SetBlackMarketItem(const std::shared_ptr<data::BlackMarketItemModel>& entry);
  /// Shows the buy-a-slot face with the price of the next extra slot of `row`.
  void SetAddSlot(const std::shared_ptr<data::BlackMarketModel>& table,
                  const std::shared_ptr<data::BlackMarketDBModel>& row);
  /// The offer's buy button: asks, then on yes takes the price, grants the offer and refills the cell.
  void BuyItem();
  /// The buy-a-slot button: asks, then on yes takes the price and opens one more slot.
  void UnlockSlot();
  /// The info button: the detail popup of the offer (this cell's own when it has one, else the
  /// app-wide item detail of the reward).
  void ShowItemInfo();
  /// Shows in this cell the entry the black market puts in place of the one bought; hidden when
  /// nothing is left to offer this period. Nothing without the black market.
  void ResetItemAfterBuy();

  // The offer face.
  engine::ObjectRef<engine::GameObject> infoObj;
  engine::ObjectRef<engine::ui::Text> lblName;
  engine::ObjectRef<engine::ui::Image> imgItem;
  engine::ObjectRef<engine::ui::Text> lblNumb;
  engine::ObjectRef<engine::GameObject> gemObj;
  engine::ObjectRef<engine::ui::Text> lblGems;
  engine::ObjectRef<engine::GameObject> coinObj;
  engine::ObjectRef<engine::ui::Text> lblCoins;
  engine::ObjectRef<engine::GameObject> saleObj;
  engine::ObjectRef<engine::ui::Text> lblSale;
  engine::ObjectRef<engine::ui::Image> imgCenter;
  engine::ObjectRef<engine::ui::Image> imgBoder;
  engine::ObjectRef<engine::ui::Image> _imgBG;
  engine::ObjectRef<engine::GameObject> vipSale;
  // The buy-a-slot face.
  engine::ObjectRef<engine::GameObject> exPandObj;
  engine::ObjectRef<engine::GameObject> gemExpand;
  engine::ObjectRef<engine::ui::Text> lblGemsExpand;
  engine::ObjectRef<engine::GameObject> coinExpand;
  engine::ObjectRef<engine::ui::Text> lblCoinsExpand;
  // The buttons, wired when the cell wakes.
  engine::ObjectRef<engine::ui::Button> btnBuy;
  engine::ObjectRef<engine::ui::Button> btnInfo;
  engine::ObjectRef<engine::ui::Button> btnUnlock;
  /// The detail popup to open (its `DetailBlackMarketItem`); optional.
  engine::ObjectRef<engine::GameObject> popupItemDetail;
  /// The black-market screen that lays this cell out.
  engine::ObjectRef<BlackMarket> blackMarket;

  /// The offer shown; null on the buy-a-slot face and before the first offer.
  std::shared_ptr<data::BlackMarketItemModel> curItem;
  /// The content table and the row, given with the buy-a-slot face.
  std::shared_ptr<data::BlackMarketModel> blackMarketModel;
  std::shared_ptr<data::BlackMarketDBModel> blackmarketDBModel;
};

}  // namespace game::shop
