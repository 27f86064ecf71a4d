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
  static constexpr float kViewHeight = 960.0f;
  /// The battle's upgrade popup (`GamePlayController::popupUpgradeTemplate`): the upgrade frame on a
  /// canvas of its own, its Heroes panel holding the heroes list and its Castle panel the castle screen.
  static constexpr const char* kBattleUpgradeTemplate = "PopupUpgradeInGame";
  /// The line-up's scale on the screen: it is drawn for the whole width.
  static constexpr float kLineUpScale = 0.85f;

  /// Fills `panel` (a UI element of the upgrade frame's panel size, built inactive) with the castle
  /// screen and returns its controller.
  static CastleController* BuildCastleScreen(engine::Transform* panel);
  /// The castle view named "ViewCastle" on `parent` at `y`, its parts set on `castle`.
  static engine::GameObject* BuildCastleView(engine::Transform* parent, float y, CastleController* castle);
  /// Fills `tab` (the home screen's Upgrade tab, hidden) with the upgrade frame: its Heroes panel holds
  /// the heroes list (with `inventory`, see `HeroesTabScreens::BuildHeroesList`), its Castle panel the
  /// castle screen.
  static void BuildUpgradeTab(engine::Transform* tab, ListItemTabController* inventory);
  /// Registers the battle's upgrade popup and the castle screen's cell template (registering again
  /// replaces them).
  static void RegisterBattleUpgrade();
};

}  // namespace game::management
