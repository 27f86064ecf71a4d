#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Text.h"

namespace game::shop {

class LootBoxItemUI;

/// The shop tab's loot-box section: one cell per box definition, in the definitions' order.
class ShopLootBoxController : public engine::ComponentOf<ShopLootBoxController> {
 public:
  /// The i-th box goes to the i-th cell, as many as both lists have; those cells show, the rest hide.
  void Start() override;

  /// The section's caption.
  engine::ObjectRef<engine::ui::Text> lblTitle;
  std::vector<engine::ObjectRef<LootBoxItemUI>> listLootboxItemUI;
};

}  // namespace game::shop
