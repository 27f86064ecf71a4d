#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Text.h"
#include "game/data/records/InAppModel.h"

namespace game::shop {

class IAPMoneyController;

/// One pack cell of a pack list: the price, the price before the sale, the sale, the short contents,
/// and the buy and details buttons. The grant router pays a pack bought here; the pack popup that
/// shows the same product shows what was paid.
class BonusPackUI : public engine::ComponentOf<BonusPackUI> {
 public:
  /// Put after the sale percent.
  static constexpr const char* kSaleSuffix = "%<sup>OFF";

  void OnEnable() override;

  /// Shows `bonus`: its store price, the price before the sale, the sale and its contents.
  void SetItemBonus(const std::shared_ptr<data::InAppModel>& bonus);
  /// The buy button: buys the pack's store product (nothing without a pack).
  void BuyPackBonus();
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
};

}  // namespace game::shop
