#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Image.h"
#include "game/data/records/ContentEnums.h"

namespace game::management {

/// A small rarity card: the rarity's backdrop and frame; a rarity outside Common to Legendary (a fault
/// of content or of a row) shows as Common.
class GameItemTypeUI : public engine::ComponentOf<GameItemTypeUI> {
 public:
  /// `imgCenter` shows the backdrop and `imgBoder` the frame of `rarity`, each tinted white and each
  /// only when present; nothing changes while there is no picture registry.
  void SetItemType(data::GameItemsType rarity);

  engine::ObjectRef<engine::ui::Image> imgCenter;
  engine::ObjectRef<engine::ui::Image> imgBoder;
};

}  // namespace game::management
