#pragma once

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game::management {

class AlliesDetailControl;
class AlliesItemUI;
class HeroUIController;

/// The ally screens' templates in the menus' placeholder look: the ally side of the heroes tab (its
/// row of ally cells; the tab gives it the hero panel and the inventory), one ally cell, the changes
/// that make a hero panel an ally's, and the app-wide ally detail popup with its star tabs.
class AlliesScreens {
 public:
  /// The ally detail popup (`PopupAlliesDetailControl`) in `engine::ui::PopupRegistry`: entry 16 of
  /// the app-wide popup table.
  static constexpr const char* kPopupAlliesDetail = "PopupAlliesDetail";
  /// Star tabs of the popup: one per evolution step an ally can have.
  static constexpr int kStarTabs = 5;
  /// Size of a cell of the ally row.
  static constexpr float kCellWidth = 140.0f;
  static constexpr float kCellHeight = 160.0f;

  /// The cells of the ally row are this name and their position from 1 ("AllyCell1", ...).
  static constexpr const char* kCellName = "AllyCell";

  /// Registers the ally detail popup (registering again replaces it).
  static void Register();

  /// The ally side "AlliesDetail" filling `parent`, hidden until its sub-tab shows: the ally row
  /// "ListAllies" (a scrolling row, its cells under "Content", the first one made here) centred at
  /// `listY`. Its hero panel and
  /// inventory are set by the caller, which also gives the panel to the first cell.
  static AlliesDetailControl* BuildAlliesDetail(engine::Transform* parent, float listY);
  /// One ally cell named `kCellName` under `parent`: portrait, step name, level, "new" badge and its switch.
  static AlliesItemUI* BuildAllyCell(engine::Transform* parent);
  /// Makes `panel` an ally's: no use button (allies do not lead the battle) and no evolution button
  /// (the ally evolution screen has its own way in), and an info button "ButtonInfo" that opens the
  /// ally detail popup.
  static void FitAllyPanel(HeroUIController& panel);
  /// The popup, hidden until shown.
  static engine::GameObject* BuildPopupAlliesDetail(engine::Transform* parent);
};

}  // namespace game::management
