#include "game/shell/home/GameTabbar.h"

#include <algorithm>
#include <array>

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/data/GameDataManager.h"
#include "game/services/Lang.h"
#include "game/shell/components/GameTouchScreen.h"
#include "game/shell/home/HomeController.h"
#include "game/shell/home/TabbarCursor.h"

namespace game::shell {

namespace {

// The open tab takes a quarter more than an even share of the bar.
constexpr float kOpenTabShare = 1.25f;
// Each closed tab takes a quarter of what the open one leaves (the bar has five tabs).
constexpr float kClosedTabShare = 0.25f;

// Title keys in tab order.
constexpr std::array<const char*, 5> kTitleKeys = {"shop", "craft", "battle", "heroes", "castle"};

// Widths, cursors, titles and icon colours of `bar` for tab `index` (past the last: the last one);
// false, changing nothing, when that tab is already open or the index names no tab.
bool MoveTo(GameTabbar& bar, int index) {
  const int count = static_cast<int>(bar._buttonTrans.size());
  // A negative index names no tab; a bar without buttons has none to open.
  if (count == 0 || index < 0) return false;
  if (index >= count) index = count - 1;
  if (index == bar._currentIndex) return false;
  bar._currentIndex = index;

  const std::vector<engine::ObjectRef<engine::ui::Text>>& titles =
      bar._arrayTitleText.empty() ? bar._arrayTitle : bar._arrayTitleText;
  for (int i = 0; i < count; ++i) {
    const auto at = static_cast<size_t>(i);
    const bool open = i == index;
    if (engine::ui::RectTransform* button = bar._buttonTrans[at].Get()) {
      engine::Tween::DOSizeDelta(button, {open ? bar._currentTabWidth : bar._tabWidth, button->sizeDelta().y},
                                 bar._timeToChangeTabSize);
    }
    if (at < bar._Cursors.size()) {
      if (TabbarCursor* cursor = bar._Cursors[at].Get()) cursor->Show(open);
    }
    if (at < titles.size()) {
      if (engine::ui::Text* title = titles[at].Get()) title->gameObject()->SetActive(open);
    }
    if (at < bar._arrayIcons.size()) {
      if (engine::ui::Image* icon = bar._arrayIcons[at].Get())
        icon->color = open ? bar._activeColor : bar._inactiveColor;
    }
  }
  return true;
}

}  // namespace

void GameTabbar::Start() {
  UpdateWidth();
  // The hub is not built here: without one (no start-up ran) the bar opens the default tab.
  const data::GameDataManager* hub = data::GameDataManager::instance.get();
  _defauftTabIndex = static_cast<int>(hub ? hub->lastTabSelect : Tabbar::Fight);
  if (_defauftTabIndex >= 0) {
    if (_defauftTabIndex >= static_cast<int>(_buttonTrans.size())) _defauftTabIndex = 0;
    OpenTab(_defauftTabIndex);
  }
  LoadLanguage();
}

void GameTabbar::OpenTab(int index) {
  if (!MoveTo(*this, index)) return;
  const auto opened = static_cast<size_t>(_currentIndex);
  if (HomeController* home = HomeController::GetInstance()) home->ShowTab(_currentIndex);
  if (GameTouchScreen::Instance) {
    if (engine::ui::RectTransform* button = _buttonTrans[opened].Get()) {
      const engine::Vector2 at = button->transform()->position();
      GameTouchScreen::Instance->ShowButtonFX(at.x, at.y, 0.0f);
    }
  }
}

void GameTabbar::OnTabButtonClicked(int index) {
  if (canChangeTab) OpenTab(index);
}

void GameTabbar::ChangeTab(Tabbar tab) {
  MoveTo(*this, static_cast<int>(tab));
  // The tab is remembered as asked for, even when the bar had to take the last one in its place.
  if (data::GameDataManager* hub = data::GameDataManager::instance.get()) hub->lastTabSelect = tab;
}

void GameTabbar::UpdateWidth() {
  // The bar's rectangle is the last layout's: lay out now, so a bar that has just been built or
  // resized gives its real width.
  engine::ui::Canvas::ForceUpdateCanvases();
  engine::ui::RectTransform* bar = _rectTrans.Get();
  if (!bar) bar = GetComponent<engine::ui::RectTransform>();
  _tabbarWidth = bar ? bar->rect().width : 0.0f;
  const size_t count = _buttonTrans.size();
  if (count == 0) {
    // No buttons to share the bar between.
    _currentTabWidth = 0.0f;
    _tabWidth = 0.0f;
    return;
  }
  _currentTabWidth = _tabbarWidth / static_cast<float>(count) * kOpenTabShare;
  _tabWidth = (_tabbarWidth - _currentTabWidth) * kClosedTabShare;
}

void GameTabbar::LoadLanguage() {
  if (_arrayTitleText.empty()) return;
  const services::Lang* lang = services::Lang::getInstance();
  const size_t count = std::min(_arrayTitleText.size(), kTitleKeys.size());
  for (size_t i = 0; i < count; ++i) {
    if (engine::ui::Text* title = _arrayTitleText[i].Get()) title->text = lang->getString(kTitleKeys[i]);
  }
}

}  // namespace game::shell
