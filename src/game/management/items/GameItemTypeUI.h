#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/render/Color.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "game/data/records/ContentEnums.h"

namespace game::management {

/// A small rarity card: the rarity's backdrop and frame. Also the rarity look the item screens share,
/// where a rarity outside Common to Legendary (a fault of content or of a row) shows as Common.
class GameItemTypeUI : public engine::ComponentOf<GameItemTypeUI> {
 public:
  /// `imgCenter` shows the backdrop and `imgBoder` the frame of `rarity`, each tinted white and each
  /// only when present; nothing changes while there is no picture registry.
  void SetItemType(data::GameItemsType rarity);

  /// The index of `rarity` in the rarity tables: 0 (Common) to 3 (Legendary); Common for any other.
  static int RarityIndex(data::GameItemsType rarity);
  /// The picture of `rarity` in a list by rarity; null when the list has none for it.
  static const engine::Sprite* RarityPicture(const std::vector<engine::Sprite>& list,
                                             data::GameItemsType rarity);
  /// The rarity's frame colour (`GameConstant::colorItemBoder`); fully transparent black when its text
  /// does not read as a colour.
  static engine::Color RarityColor(data::GameItemsType rarity);
  /// The rarity's name ("Common" to "Legendary"), also its text key.
  static const std::string& RarityName(data::GameItemsType rarity);

  engine::ObjectRef<engine::ui::Image> imgCenter;
  engine::ObjectRef<engine::ui::Image> imgBoder;
};

}  // namespace game::management
