#pragma once

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game::management {

class HeroHomeTab;
class ListHeroesController;
class ListItemTabController;

/// The heroes tab of the home screen in the menus' placeholder look: the sub-tab switches, the row of
/// main-hero icons, the hero panel with its preview and skill row, the auto-equip button and the
/// button that opens the inventory.
class HeroesTabScreens {
 public:
  /// Icons of the heroes row, one per main hero of the content.
  static constexpr int kHeroIcons = 4;
  /// The hero panel's scale in the tab: the panel is drawn for a whole screen, the tab leaves room
  /// above it for the switches and the icons.
  static constexpr float kPanelScale = 0.72f;

  /// Fills `tab` (the tab's panel, hidden) with the heroes tab and returns it. `inventory` is the
  /// inventory the tab's equips keep in step and its button opens; `popups` is where the skill detail
  /// popup goes, over the tabs; `alliesEvolution`, when given, is the ally evolution screen the ally
  /// side's evolution button shows.
  static HeroHomeTab* BuildHeroesTab(engine::Transform* tab, ListItemTabController* inventory,
                                     engine::Transform* popups,
                                     engine::GameObject* alliesEvolution = nullptr);
  /// The heroes list on `at`: the hero icons in a row at `iconsY` and the hero panel at `panelY`
  /// scaled by `panelScale`, with its preview and skill row; the skill detail popup goes to `popups`.
  static ListHeroesController* BuildHeroesList(engine::Transform* at, ListItemTabController* inventory,
                                               engine::Transform* popups, float iconsY, float panelY,
                                               float panelScale);
};

}  // namespace game::management
