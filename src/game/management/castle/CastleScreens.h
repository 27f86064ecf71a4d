#pragma once

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game::management {

class CastleController;
class ListItemTabController;

/// The castle screen in the menus' placeholder look. Its panel holds the line-up of the castle at
/// the top and, below it, one of two views: the castle view (name, level, stats, the next level's
/// gains and prices, the two skills and the upgrade button) and the heroes view (the main-hero or
/// ally list of the picked place, with the hero panel or ally panel that puts the pick on the castle).
/// Picking a place opens the heroes view; its back button returns to the castle view.
class CastleScreens {
 public:
  /// Height of the castle view and the heroes view, below the line-up.
  static constexpr float kViewHeight = 860.0f;

  /// Fills `panel` (a UI element of the upgrade frame's panel size) with the castle screen and returns
  /// its controller. `popups` takes the skill detail popup of the hero panel.
  static CastleController* BuildCastleScreen(engine::Transform* panel, engine::Transform* popups);
  /// The castle view named "ViewCastle" on `parent` at `y`, its parts set on `castle`.
  static engine::GameObject* BuildCastleView(engine::Transform* parent, float y, CastleController* castle);
  /// Fills `tab` (the home screen's Upgrade tab, hidden) with the upgrade frame: its Heroes panel holds
  /// the heroes list, its Castle panel the castle screen. `inventory` and `popups` are the heroes
  /// list's (see `HeroesTabScreens::BuildHeroesList`).
  static void BuildUpgradeTab(engine::Transform* tab, ListItemTabController* inventory,
                              engine::Transform* popups);
};

}  // namespace game::management
