#pragma once

#include <cstdint>

namespace game::data {

/// The home screen's tabs in button order. The run remembers the last one opened
/// (`GameDataManager::lastTabSelect`), so the tab bar (`shell::GameTabbar::Tabbar`) names them here.
enum class HomeTab : int32_t { Shop = 0, Craft = 1, Fight = 2, Heroes = 3, Upgrade = 4 };

}  // namespace game::data
