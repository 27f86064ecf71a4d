#pragma once

#include <memory>
#include <string>

#include "engine/core/Vector2.h"
#include "game/data/records/ContentEnums.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game::data {
class SpriteData;
}

namespace game::management {

class HeroUIController;
class ItemEquipController;

/// The hero screens' templates in the menus' placeholder look: the hero panel (with its level-up
/// panel, evolution button, buy group and use button), the small hero view the evolution popup shows
/// twice, an equipment slot, and the evolution popup. The panel's animated preview and skill row are
/// the widgets' own: the templates leave the places for them and the fields unset, and the screen that
/// holds a panel sets them.
class HeroScreens {
 public:
  /// The evolution popup (`EvolutionHeroUI`) in `engine::ui::PopupRegistry`; the scene popup host
  /// makes it on first use.
  static constexpr const char* kPopupEvolutionHeroTemplate = "PopupEvolutionHero";
  /// Size of the hero panel.
  static constexpr float kPanelWidth = 1000.0f;
  static constexpr float kPanelHeight = 1760.0f;

  /// Registers the evolution popup (registering again replaces it).
  static void Register();

  /// The hero panel "PanelHero" under `parent` at its middle, shown.
  static HeroUIController* BuildHeroPanel(engine::Transform* parent);
  /// A hero view of `width` named `name` under `parent` at `position`: name, level, stars, combat
  /// power, stats and the three slots, nothing to press but the slots.
  static HeroUIController* BuildHeroView(const std::string& name, engine::Transform* parent,
                                         engine::Vector2 position, float width);
  /// An equipment slot of `kind`, `side` wide, named `name` under `parent` at `position`; its tap
  /// opens the worn item.
  static ItemEquipController* BuildSlot(const std::string& name, engine::Transform* parent,
                                        data::ItemType kind, engine::Vector2 position, float side);
  /// The popup itself, hidden until the host shows it.
  static engine::GameObject* BuildPopupEvolutionHero(engine::Transform* parent);

  /// The empty-slot pictures: one per hero class and slot kind.
  static std::shared_ptr<const data::SpriteData> EmptySlotPictures();
};

}  // namespace game::management
