#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Text.h"
#include "game/data/records/InAppModel.h"
#include "game/shop/IapGrantRouter.h"

namespace game::shop {

class IAPMoneyController;
class Tariff;

/// One pack cell of a pack list: the price, the price before the sale, the sale, the short contents,
/// and the buy and details buttons. The grant router pays a pack bought here; the cell shows what was
/// paid in the added-goods popup.
class BonusPackUI : public engine::ComponentOf<BonusPackUI> {
 public:
  /// Put after the sale percent.
  static constexpr const char* kSaleSuffix = "%<sup>OFF";

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  /// Shows `bonus`: its store price, the price before the sale, the sale and its contents.
  void SetItemBonus(const std::shared_ptr<data::InAppModel>& bonus);
  /// The buy button: buys the pack's store product (nothing without a pack).
  void BuyPackBonus();
  /// A purchase was paid: shows what it paid when it is the one this cell asked for.
  void OnIapSuccess(std::shared_ptr<Tariff> tariff, IapPayout payout);
  /// The details button: the pack popup on this pack.
  void ShowPackInfo();

  /// The contents text of `pack`: its gems, its coins and how many equipments it adds.
  static std::string ContentsText(const data::InAppModel& pack);

  std::shared_ptr<data::InAppModel> bonusModel;
  engine::ObjectRef<IAPMoneyController> purchaseService;
  engine::ObjectRef<engine::ui::Text> lblDes;
  /// The price before the sale.
  engine::ObjectRef<engine::ui::Text> lblPrice;
  /// The price asked.
  engine::ObjectRef<engine::ui::Text> lblPriceSale;
  engine::ObjectRef<engine::ui::Text> lblSales;
  engine::ObjectRef<engine::ui::Text> langDescription;
  engine::ObjectRef<engine::ui::Text> langMoreDetail;

 private:
  void Show();
  void Listen();
  void StopListening();

  /// The store product of the purchase this cell asked for, until it is paid.
  std::string buyProduct_;
  engine::ObjectRef<IAPMoneyController> listening_;
  engine::EventToken success_;
};

}  // namespace game::shop
