#pragma once

#include "game/shell/app/NotAvailableYet.h"

namespace game::shell {

/// The home scene "Home_scene_2", where a returning player lands and every other screen is reached:
/// the currency bar at the top, five panels in the middle switched by the tab bar at the bottom,
/// the scene's popup canvas above everything, and the home controller wired to them.
///
///   Main Camera
///   Canvas                       HomeController, SwipeDirection over the panels
///     Background
///     Panels/ShopTab, CraftTab, FightTab, HeroesTab, UpgradeTab
///                                each panel's frame and title; the fight tab carries FightTabController,
///                                the campaign's map scroller "Map" in its middle column, its shortcut
///                                buttons (ButtonQuest, ButtonStarterPack, ...) and ButtonWorldMap at
///                                the bottom; the craft tab its recipe and material sub-tabs (see
///                                `management::CraftTabScreens`), the heroes and upgrade tabs their
///                                screens; the shop's screens come later, and its buttons say so
///     TopBar                     PlayerController: coins, gems, stamina and their buttons
///     Tabbar                     GameTabbar; Tab0..Tab4 in tab order, each with Icon, Title, Cursor
///                                (TabbarCursor), a FeatureLock and its Lock image; Craft and Castle
///                                open from the stages named by `kCraftUnlock` and `kCastleUnlock`
///     WorldMap                   the zone list, zone map and stage list over the tabs (hidden; opened
///                                by ButtonWorldMap), see `campaign::CampaignMapScreens`
///     Cover                      the panel fade's full-screen cover (hidden)
///   GamePopupController          the scene's popup canvas (settings, daily gift, ...)
class HomeScene {
 public:
  /// The scene's name.
  static constexpr const char* kSceneName = "Home_scene_2";
  /// The text of a button whose screen is not built yet (the app-wide alert's).
  static constexpr const char* kNotAvailableKey = kNotAvailableYetKey;

  /// The zone and stage from which the craft and castle tabs open.
  struct Unlock {
    int zoneID;
    int stageID;
  };
  static constexpr Unlock kCraftUnlock{1, 3};
  static constexpr Unlock kCastleUnlock{1, 2};

  /// Registers the scene's builder (replacing a stand-in registered before).
  static void Register();
};

}  // namespace game::shell
