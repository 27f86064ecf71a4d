#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Text.h"
#include "game/shop/IapGrantRouter.h"

namespace game::shop {

class IAPMoneyController;
class Tariff;

/// The remove-ads pack's button: sells catalogue pack 7 for real money and hides itself for good once
/// the player has removed adverts (by this pack or by most other purchases). The grant router pays the
/// pack; the button shows what was paid.
class RemoteAdsPackUI : public engine::ComponentOf<RemoteAdsPackUI> {
 public:
  /// The tutorial step up to which the button stays hidden.
  static constexpr int kLastHiddenTutorialStep = 8;

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDestroy() override;

  /// Buys the remove-ads pack (the button); nothing without a purchase layer.
  void BuyITem();
  /// The purchase layer's success event: shows what the router paid for this button's product and
  /// hides the button; ignores every other product.
  void OnIapSuccess(std::shared_ptr<Tariff> tariff, IapPayout payout);

  /// The price text.
  engine::ObjectRef<engine::ui::Text> lblMoney;
  engine::ObjectRef<IAPMoneyController> purchaseService;
  std::string buyProduct;
  /// The store's localized price has been shown.
  bool showRealPrice = false;

 private:
  void ShowPrice();
  engine::EventToken success_;
  bool subscribed_ = false;
};

}  // namespace game::shop
