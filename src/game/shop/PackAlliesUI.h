#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Text.h"
#include "game/shop/IapGrantRouter.h"

namespace game::data {
struct InAppModel;
}

namespace game::shop {

class IAPMoneyController;
class Tariff;

/// One ally pack of the ally-pack popup: its goods, the three allies it adds, its store price, a buy
/// button and the ally's detail. The ally pack's kind pays the purchase; the panel only shows what was
/// paid for its own product: the reward counter, and the added ally 2 s later through the popup's
/// `AlliesPackControl`.
class PackAlliesUI : public engine::ComponentOf<PackAlliesUI> {
 public:
  /// Ally packs are this number plus the ally's id.
  static constexpr int32_t kAllyPackBase = 200;
  /// The ally packs that name their ally: 201 to 209.
  static constexpr int32_t kFirstNamedPack = 201;
  static constexpr int32_t kLastNamedPack = 209;

  /// Shows the catalogue pack `packID`; a pack missing from the catalogue shows nothing.
  void Start() override;
  void OnDestroy() override;

  /// Shows `bonus`: the buy caption, the price and the goods text (`DescriptionText`), and listens for
  /// the purchase layer's purchases from the first call on.
  void SetItemBonus(const std::shared_ptr<data::InAppModel>& bonus);
  /// The buy button: asks the store for the pack (the purchase layer logs "BuyIapPack" with the pack id).
  void BuyPackBonus();
  /// The purchase layer's success event: for this panel's product, the reward counter and the added
  /// ally 2 s later; every other product is ignored.
  void OnIapSuccess(std::shared_ptr<Tariff> tariff, IapPayout payout);
  /// The detail button: the ally-detail popup of the pack's ally.
  void ShowAlliesDetail();

  /// The goods text of `pack`: a gem line, a gold line and, for packs 201 to 209, the line of the
  /// three allies with the ally's localized name.
  static std::string DescriptionText(const data::InAppModel& pack);
  /// The ally of ally pack `packID`.
  static int32_t AllyOfPack(int32_t packID) { return packID - kAllyPackBase; }

  /// The ally pack this panel sells, set in the scene.
  int32_t packID = 0;
  /// The pack shown, or null.
  std::shared_ptr<data::InAppModel> bonusModel;
  engine::ObjectRef<IAPMoneyController> purchaseService;
  /// The buy caption, the goods text and the price.
  engine::ObjectRef<engine::ui::Text> langBuyNow;
  engine::ObjectRef<engine::ui::Text> langDes;
  engine::ObjectRef<engine::ui::Text> lblPriceSale;

 private:
  engine::EventToken success_;
  bool subscribed_ = false;
};

}  // namespace game::shop
