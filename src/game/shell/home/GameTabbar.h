#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/render/Color.h"
#include "game/data/HomeTab.h"

namespace engine::ui {
class Image;
class RectTransform;
class Text;
}  // namespace engine::ui

namespace game::shell {

class TabbarCursor;

/// The home screen's bottom bar of five tab buttons. The open tab's button is wider than the others
/// (a quarter more than an even share) and shows its title, its cursor and the active icon colour;
/// opening a tab tells the home controller to fade in the matching panel. Main thread only.
class GameTabbar : public engine::ComponentOf<GameTabbar> {
 public:
  /// The home tabs in button order.
  using Tabbar = data::HomeTab;

  /// Computes the widths, opens the remembered tab (`GameDataManager::lastTabSelect`) and sets the
  /// titles.
  void Start() override;

  /// Opens tab `index` (an index past the last tab opens the last one): widths, cursors, titles and
  /// icon colours follow, the home controller shows the panel, and the touch effect plays at the
  /// button. The tab already open changes nothing.
  void OpenTab(int index);
  /// `OpenTab(index)` while `canChangeTab`, else nothing (a tab button's click).
  void OnTabButtonClicked(int index);
  /// Moves the bar to `tab` without telling the home controller (a panel chosen elsewhere) and
  /// remembers `tab` as the tab to reopen.
  void ChangeTab(Tabbar tab);
  /// Recomputes the open and closed tab widths from the bar's width.
  void UpdateWidth();
  /// Sets the five titles from "shop", "craft", "battle", "heroes", "castle" when `_arrayTitleText`
  /// has entries.
  void LoadLanguage();

  /// The tab buttons, in tab order; their count is the tab count.
  std::vector<engine::ObjectRef<engine::ui::RectTransform>> _buttonTrans;
  /// Titles, used when `_arrayTitleText` is empty.
  std::vector<engine::ObjectRef<engine::ui::Text>> _arrayTitle;
  /// Titles (preferred).
  std::vector<engine::ObjectRef<engine::ui::Text>> _arrayTitleText;
  /// Tab icons.
  std::vector<engine::ObjectRef<engine::ui::Image>> _arrayIcons;
  /// The remembered tab, copied when the bar starts.
  int _defauftTabIndex = 2;
  /// One cursor per tab.
  std::vector<engine::ObjectRef<TabbarCursor>> _Cursors;
  /// Seconds of the width tween.
  float _timeToChangeTabSize = 0.3f;
  engine::Color _activeColor = engine::Color::White();
  engine::Color _inactiveColor = engine::Color::FromBytes(150, 150, 150);
  /// The open tab (scene data).
  int _currentIndex = -1;
  /// The bar itself.
  engine::ObjectRef<engine::ui::RectTransform> _rectTrans;
  float _tabbarWidth = 0.0f;
  float _tabWidth = 0.0f;
  float _currentTabWidth = 0.0f;
  /// While false the tab buttons do nothing (the map tutorial clears it).
  bool canChangeTab = true;
};

}  // namespace game::shell
