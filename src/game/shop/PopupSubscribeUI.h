#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Text.h"
#include "game/shop/IapGrantRouter.h"

namespace game::shop {

class IAPMoneyController;
class Tariff;

/// The VIP offer popup ("PopupIAPSubscribe"): the gifts of the subscription, its monthly price and
/// the buy button. The purchase is paid by the grant router; this popup only shows what was paid
/// for its own product, and only while it is shown.
class PopupSubscribeUI : public engine::ComponentOf<PopupSubscribeUI> {
 public:
  /// Name of the popup's template (entry 11 of the app-wide popup table).
  static constexpr const char* kTemplateName = "PopupIAPSubscribe";

  /// When the popup is shown: the captions, the price, and listening for the purchase.
  void OnEnable() override;
  /// Stops listening.
  void OnDisable() override;

  /// The buy button: asks the store for the catalogue's VIP pack, or tells the player the store is not
  /// there.
  void BuyAction();
  /// The terms-of-use line's button, as on the VIP panel.
  void TermOfUseAction();
  /// A paid purchase: for the VIP pack, shows what it paid and closes the popup; others are not ours.
  void OnIapSuccess(std::shared_ptr<Tariff> tariff, IapPayout payout);

  engine::ObjectRef<engine::ui::Text> langGift1;
  engine::ObjectRef<engine::ui::Text> langGift2;
  engine::ObjectRef<engine::ui::Text> langGift3;
  engine::ObjectRef<engine::ui::Text> langGift4;
  engine::ObjectRef<engine::ui::Text> langGift5;
  engine::ObjectRef<engine::ui::Text> langGift6;
  engine::ObjectRef<engine::ui::Text> langTerm;
  engine::ObjectRef<engine::ui::Text> langAppleBuyInfo;
  /// The monthly price.
  engine::ObjectRef<engine::ui::Text> lblPrice;

 private:
  engine::ObjectRef<IAPMoneyController> listening_;
  engine::EventToken token_;
};

}  // namespace game::shop
