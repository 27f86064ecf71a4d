#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Text.h"

namespace game::shop {

/// One offer row of the exchange popup: what the offer gives and its gem price.
class ExchangeItemUI : public engine::ComponentOf<ExchangeItemUI> {
 public:
  /// Shows "+" and `amount`, and `gem`, both in the game's money format.
  void SetExchangeData(int64_t amount, int64_t gem);

  engine::ObjectRef<engine::ui::Text> lblAmount;
  engine::ObjectRef<engine::ui::Text> lblGem;
};

}  // namespace game::shop
