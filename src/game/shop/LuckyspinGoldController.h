#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/ObjectRef.h"
#include "game/shop/IapGrantRouter.h"

namespace engine::ui {
class Text;
}

namespace game::shop {

class IAPMoneyController;
class LuckySpinWheel;
class Tariff;

/// The golden wheel's popup: sells golden spins for the store and shows each bought one on its wheel.
/// The purchase's grant has chosen and paid the spin already; the popup only turns the wheel to it.
class LuckyspinGoldController : public engine::ComponentOf<LuckyspinGoldController> {
 public:
  /// Writes the price.
  void Start() override;
  /// Listens for purchases while shown.
  void OnEnable() override;
  void OnDisable() override;

  /// The buy button: buys the golden pack's store product unless the wheel turns; logs "golden_spin_buy".
  void BuyluckyspinGold();
  /// A paid purchase: for the golden pack, the wheel shows the spin the purchase paid.
  void OnIapSuccess(std::shared_ptr<Tariff> tariff, IapPayout payout);
  /// The close button: back to the normal wheel, unless the wheel turns.
  void ClosePopup();

  /// The localized store price, or "$" and the catalogue price until the store answers; empty without
  /// the pack in the catalogue.
  static std::string PriceText(const IAPMoneyController* layer);

  engine::ObjectRef<LuckySpinWheel> luckySpinWheel;
  engine::ObjectRef<engine::ui::Text> lblPrice;

 private:
  engine::ObjectRef<IAPMoneyController> listening_;
  engine::EventToken token_;
};

}  // namespace game::shop
