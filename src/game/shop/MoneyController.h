#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Text.h"
#include "game/shop/IapGrantRouter.h"
#include "game/shop/ItemIAPController.h"

namespace game::data {
struct InAppModel;
}

namespace game::shop {

class IAPMoneyController;
class Tariff;

/// The gem shop: the rows of the gem packs, each with its gems, its bonus, its store price and a sale
/// tag, and the badge that promises double gems on the first purchase. It sits in the shop tab and in
/// the gem popup. The grant router pays every purchase; the shop only shows what was paid for the
/// product it asked for itself.
class MoneyController : public engine::ComponentOf<MoneyController> {
 public:
  /// The pack ids of the rows, in display order.
  static constexpr std::array<int32_t, 9> kListItemID{4, 9, 8, 7, 5, 6, 3, 2, 1};
  /// The row of the remove-ads pack, which the shop never shows (its own button sells it).
  static constexpr size_t kRemoveAdsRow = 3;
  /// The sale tags.
  static constexpr const char* kBestSale = "Best Sale";
  static constexpr const char* kRemoveAdsTag = "Remove \nADS";

  /// A row's amount text: the gems in game-money format, and below them the bonus gems when the pack
  /// has any.
  static std::string AmountText(const data::InAppModel& pack);
  /// A price as the shop shows it: the store's localized price once the store answered, else "$" and
  /// the catalogue price with at most two decimals.
  static std::string PriceText(const Tariff& tariff);

  void OnEnable() override;
  void Start() override;
  void OnDestroy() override;

  /// Buys the pack of row `index` (its button); nothing without a purchase layer or for a row that
  /// does not exist.
  void BuyITem(int index);
  /// The purchase layer's success event: shows what the router paid, only for the product this shop
  /// asked for.
  void OnIapSuccess(std::shared_ptr<Tariff> tariff, IapPayout payout);

  /// The badge promising double gems on the first purchase.
  engine::ObjectRef<engine::GameObject> lblX2Gem;
  /// The purchase layer, taken when the shop starts.
  engine::ObjectRef<IAPMoneyController> purchaseService;
  /// The rows, in display order.
  std::vector<engine::ObjectRef<ItemIAPController>> listITemIap;
  /// The store product id of the purchase this shop started last.
  std::string buyProduct;
  std::vector<int32_t> listItemID{kListItemID.begin(), kListItemID.end()};
  /// The badge's caption.
  engine::ObjectRef<engine::ui::Text> langX2Gem;
  /// A purchase of this shop is pending.
  bool isBuyIAP = false;

 private:
  void FillRows();
  engine::EventToken success_;
  bool subscribed_ = false;
};

}  // namespace game::shop
