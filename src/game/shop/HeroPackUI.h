#pragma once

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
class PopupClaimIAPUI;
class Tariff;

/// The hero-pack panel of the hero panel's buy group: sells the pack of a main hero the player does not
/// own yet at its store price, and lets the player try the hero in a trial battle. The hero packs lie
/// in the bonus range, whose kind the grant router pays; the panel only shows what was paid for its
/// own product: the reward counter, then either the close of the popup it sits on (a pack without
/// items) or, 2.4 s later, the claim popup with the pack's items and the hero view reloaded.
class HeroPackUI : public engine::ComponentOf<HeroPackUI> {
 public:
  /// Seconds between a purchase of a pack with items and its claim popup.
  static constexpr float kClaimDelay = 2.4f;

  /// Takes the purchase layer, listens for its purchases and captions the buy button.
  void OnEnable() override;
  /// Stops listening.
  void OnDisable() override;

  /// Binds the panel to `pack` and shows its price: the store's localized price when the store gives
  /// one, else "$" and the price with up to two decimals. With no pack it only unbinds, and the price
  /// label keeps what it read.
  void SetHeroPack(const std::shared_ptr<data::InAppModel>& pack);
  /// The buy button: asks the store for the bound pack; nothing without a pack or a purchase layer.
  void BuyHeroPack();
  /// The trial button: the hero on show on the hero screen becomes the trial hero and the game leaves
  /// for the trial battle behind the cover screen. Nothing when no hero is on show.
  void TrialAction();
  /// The purchase layer's success event: shows what the router paid for the bound pack (see the class
  /// comment); every other product is ignored.
  void OnIapSuccess(std::shared_ptr<Tariff> tariff, IapPayout payout);
  /// Fills the claim popup with the bound pack and shows it; reloads the hero view of the hero screen's
  /// current tab and the item list when one is in the scene.
  void ShowPopupClaim();

  /// The list price as the panel shows it without a store price: "$" and `priceUSD` rounded to cents,
  /// without trailing zeros ("$9.99", "$4.5", "$5").
  static std::string ListPriceText(float priceUSD);

  /// The pack shown, or null.
  std::shared_ptr<data::InAppModel> bonusModel;
  /// The purchase layer, taken when the panel shows.
  engine::ObjectRef<IAPMoneyController> purchaseService;
  /// The claim popup; made under the scene's canvas on first use when the scene gives none.
  engine::ObjectRef<PopupClaimIAPUI> popupClaim;
  /// The price label.
  engine::ObjectRef<engine::ui::Text> lblPrice;
  /// The buy button's caption.
  engine::ObjectRef<engine::ui::Text> langBuy;

 private:
  /// The claim popup, made on first use; null when it cannot be made.
  PopupClaimIAPUI* ClaimPopup();

  engine::EventToken success_;
  bool subscribed_ = false;
};

}  // namespace game::shop
