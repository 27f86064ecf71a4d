#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Text.h"

namespace game::shop {

/// One row of the gem shop: the price, the amount, the sale tag (its parent object is the tag) and the
/// store product id the row sells. Its buy button calls the list's `MoneyController::BuyITem` with the
/// row's index.
class ItemIAPController : public engine::ComponentOf<ItemIAPController> {
 public:
  /// The price text.
  engine::ObjectRef<engine::ui::Text> lblMoney;
  /// The store product id the row sells.
  std::string ProductID;
  /// The amount text.
  engine::ObjectRef<engine::ui::Text> lblAmount;
  /// The sale tag's text; its parent object is the tag.
  engine::ObjectRef<engine::ui::Text> lblSale;
};

}  // namespace game::shop
