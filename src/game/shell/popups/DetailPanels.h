#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/shell/popups/PopupViews.h"

// The panels of the item-detail popup. The item panel is the item screens' detail panel
// (`management::ItemDetailUIController`, without its buttons and sell price: what the popup shows is a
// reward or an offer, not an owned copy), the loot-box panel is the loot-box popup itself
// (`shop::PopupLootBoxInfo`) and the recipe panel is the recipe screens' (`management::RecipeDetailUI`);
// the hero and ally panels stand in until those screens exist: each shows the record's picture and one
// line naming it, so the popup is legible.
namespace game::shell {

/// Name of the item-detail popup's template in `engine::ui::PopupRegistry`.
inline constexpr const char* kPopupItemDetailTemplate = "PopupItemDetail";

/// Registers the item-detail popup "PopupItemDetail": a `PopupController` and a
/// `DetailGameItemController` on its root, the five panels below it and a close button; and the
/// animations of its loot-box panel.
void RegisterPopupItemDetail();

/// What every placeholder panel has: a picture and a line of text.
class DetailPanelPlaceholder : public engine::Component {
 public:
  /// The record's picture.
  engine::ObjectRef<engine::ui::Image> picture;
  /// The record's name with its level or count.
  engine::ObjectRef<engine::ui::Text> label;

 protected:
  /// Shows `sprite` (none clears the picture) and `line`.
  void Present(const engine::Sprite* sprite, const std::string& line);
};

/// The main-hero panel: the hero's portrait, name and level.
class HeroDetailPlaceholder : public engine::ComponentOf<HeroDetailPlaceholder, DetailPanelPlaceholder>,
                              public HeroDetailPanel {
 public:
  /// Shows `hero`.
  void SetHeroData(const std::shared_ptr<data::CharacterModel>& hero) override;
};

/// The ally panel: the ally's portrait, name and level.
class AllyDetailPlaceholder : public engine::ComponentOf<AllyDetailPlaceholder, DetailPanelPlaceholder>,
                              public AllyDetailPanel {
 public:
  /// Shows `ally`; the evolution view is not drawn yet.
  void SetHeroData(const std::shared_ptr<data::CharacterModel>& ally, int evolution) override;
};

}  // namespace game::shell
