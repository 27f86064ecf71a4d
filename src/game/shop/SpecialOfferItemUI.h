#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/records/BonusItems.h"
#include "game/data/records/SpecialOfferModel.h"

namespace game::shop {

/// What one special offer costs, in one currency: its list price and its price after the sale. The
/// cell shows and the purchase charges this same price.
struct SpecialOfferPrice {
  /// True when it is paid in gems, else in coins.
  bool gems = false;
  /// The price before the sale.
  int32_t list = 0;
  /// The price after the sale: the price charged.
  int32_t sale = 0;
};

/// One special-offer cell: the reward's picture on its rarity backdrop and frame, its name and count,
/// the sale badge, the list and sale prices in gems or coins, and the buy button. Every purchase asks
/// first, checks the balance again on yes, and takes the price and grants the goods in one database
/// transaction. Main thread only.
class SpecialOfferItemUI : public engine::ComponentOf<SpecialOfferItemUI> {
 public:
  /// The price of `offer`: for a loot box from the box's one-opening prices (each box's sale price
  /// rounded, then times the count), for a black-market entry from the entry's prices less its own
  /// reductions, times the count, else from the reward's own `gemBuy` or `coinBuy`; gems when the
  /// gem price after the sale is above 0 (for a reward, when its `gemBuy` is). Prices after the sale
  /// are rounded to the nearest whole number, halves to the even one. None for a box or black-market
  /// entry that the content lacks.
  static std::optional<SpecialOfferPrice> PriceOf(const data::SpecialOfferModel& offer);
  /// The sale price of `price` less `sale` percent, rounded to the nearest whole number, halves to
  /// the even one.
  static int32_t SalePrice(int32_t price, float sale);
  /// True when the buy button sells `offer`'s kind: loot boxes, black-market entries, items,
  /// materials, allies, main heroes and recipes. Raid tickets (reward id -1, whatever the kind), coins,
  /// gems and in-app packs are not sold here, so the draws leave such entries out rather than show a button
  /// that does nothing.
  static bool IsSold(const data::SpecialOfferModel& offer);

  /// Binds the cell's buttons (the picture shows the reward's detail, "ButtonBuy" buys); a copy of a
  /// cell has its buttons bound again by this.
  static void WireButtons(SpecialOfferItemUI& cell);

  /// Shows `item`: its picture, name, count, sale badge, prices and rarity pictures; nothing when the
  /// entry is already shown. An ally the player's ally rows hold under the ally's own id hides the
  /// whole cell.
  void SetSpecialOfferData(const std::shared_ptr<data::SpecialOfferModel>& item);
  /// The picture's press: the item-detail popup on the offer's reward.
  void ShowItemInfo();
  /// The buy button: a loot box is opened for its price (coins: the results granted here; gems:
  /// opened in the item-detail popup), a black-market entry grants the entry's own reward, items,
  /// materials, allies, main heroes and recipes are the plain purchase; any other kind nothing.
  void BuyItem();
  /// The plain purchase of `item` at its price (`PriceOf` of its own prices), granted with its
  /// reward popup.
  void BuyItem(const data::BonusItems& item);

  /// The entry shown; null before one is set.
  std::shared_ptr<data::SpecialOfferModel> curItem;
  engine::ObjectRef<engine::ui::Text> lblName;
  engine::ObjectRef<engine::ui::Text> lblNumb;
  engine::ObjectRef<engine::ui::Text> lblGems;
  engine::ObjectRef<engine::ui::Text> lblSafeGems;
  engine::ObjectRef<engine::ui::Text> lblCoins;
  engine::ObjectRef<engine::ui::Text> lblSaleCoins;
  engine::ObjectRef<engine::ui::Text> lblSale;
  engine::ObjectRef<engine::ui::Image> imgItem;
  /// The rarity backdrop and frame.
  engine::ObjectRef<engine::ui::Image> imgCenter;
  engine::ObjectRef<engine::ui::Image> imgBoder;
  /// The gem price, the coin price and the sale badge.
  engine::ObjectRef<engine::GameObject> gemObj;
  engine::ObjectRef<engine::GameObject> coinObj;
  engine::ObjectRef<engine::GameObject> saleObj;
  /// The picture's button (`ShowItemInfo`) and the buy button.
  engine::ObjectRef<engine::ui::Button> btnInfo;
  engine::ObjectRef<engine::ui::Button> btnBuy;

 private:
  /// Asks to pay `price` with `question` and `yesLabel`; on yes, with the balance still enough, takes
  /// the price and runs `grant` in one transaction, then `after`. Too little: the matching alert.
  void Purchase(const SpecialOfferPrice& price, const std::string& question, const std::string& yesLabel,
                std::function<void()> grant, std::function<void()> after);
  void BuyLootBox(const data::BonusItems& reward);
  void BuyBlackMarketItem(const data::BonusItems& reward);
  /// The plain purchase with the grant `grant`; a bought ally or main hero hides the cell.
  void BuyPlain(const data::BonusItems& item, std::function<void()> grant);
  /// Hides the cell and lets the row close the gap.
  void HideAfterPurchase();
};

}  // namespace game::shop
