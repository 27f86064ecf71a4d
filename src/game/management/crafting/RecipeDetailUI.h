#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/shell/popups/PopupViews.h"

namespace game::management {

/// The recipe panel of the app-wide item-detail popup: the picture of what the recipe makes, its
/// name, description, the kind of item it makes, and its rarity card and title ("EPIC ITEM").
class RecipeDetailUI : public engine::ComponentOf<RecipeDetailUI>, public shell::RecipeDetailPanel {
 public:
  void SetRecipeDetail(const std::shared_ptr<data::CraftModel>& recipe) override;

  engine::ObjectRef<engine::ui::Image> imgItems;
  engine::ObjectRef<engine::ui::Text> lblItemName;
  engine::ObjectRef<engine::ui::Text> lblItemDes;
  /// The kind of item made: "Weapon", "Armor", "Artifact" or "Material".
  engine::ObjectRef<engine::ui::Text> lblHeroType;
  /// Rarity card face and frame (optional).
  engine::ObjectRef<engine::ui::Image> imgCenter;
  engine::ObjectRef<engine::ui::Image> imgBoder;
  /// "{0} ITEM" with the rarity word in capitals, in the rarity colour.
  engine::ObjectRef<engine::ui::Text> _txtRarity;
  /// The close button's caption (optional).
  engine::ObjectRef<engine::ui::Text> lblClose;
};

}  // namespace game::management
