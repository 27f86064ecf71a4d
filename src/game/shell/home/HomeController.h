#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Routine.h"
#include "engine/tween/Tween.h"
#include "game/shell/app/BaseGameController.h"
#include "game/shell/home/GameTabbar.h"

namespace engine::ui {
class Button;
class Image;
}  // namespace engine::ui

namespace game::live {
class BonusStarUI;
}

namespace game::shell {

/// The controller of the home scene "Home_scene_2": its five panels (heroes, craft, fight, shop,
/// castle upgrade) switched with a short fade in answer to the tab bar, the popups that greet an
/// arriving player, the home buttons' badges, the 30 s look for push-message rewards, and the
/// reset of all player data. One at a time; other screens reach it through `GetInstance`.
class HomeController : public engine::ComponentOf<HomeController, BaseGameController> {
 public:
  /// The panels, by their own numbering (the tab bar numbers its tabs differently).
  enum class HomeTab : int32_t { Heroes = 0, Craft = 1, Fight = 2, Shop = 3, Upgrade = 4, Nothing = 5 };

  /// Seconds between two looks for push-message rewards.
  static constexpr float kPushCheckSeconds = 30.0f;

  /// The registered controller; null before the home scene first opens and once it is gone.
  static HomeController* GetInstance();

  /// Registers itself and applies the frame-rate preference ("HIGH_FRAME_RATE", default 1).
  void Awake() override;
  /// The scene start: home music, castle row, arrival routine and push check, craft count.
  void Start() override;
  /// Empties the lists of ids marked new.
  void OnDisable() override;
  void OnDestroy() override;

  /// The tab bar's call: shows the panel of that `GameTabbar::Tabbar` value and remembers the tab;
  /// any other value changes nothing.
  void ShowTab(int index);
  /// Shows the panel of `tab`; with `updateTabbar` also moves the bar to it.
  void ShowTab(GameTabbar::Tabbar tab, bool updateTabbar);
  /// The panel fade; callers first compare with `curHomeTab`.
  void ShowTab(HomeTab tab);
  void SelectTabShop();
  void SelectTabCraft();
  void SelectTabFight();
  void SelectTabHeroes();
  void SelectTabUpgrade();
  /// Hides the five panels, then shows `curTab` again.
  void HideAllTabs();
  /// From tutorial step 9 on: shows the remembered tab's panel and moves the bar to it.
  void ShowLastTab();
  /// The shop panel at its gem packs.
  void ShowShopGemAction();
  void ShowPopupVip();
  /// The daily events from level 10, else the "Feature unlock at level 10" alert.
  void EventAction();
  void ShowPopup7DayGift();
  /// The daily gift of the scene popup host, 0.25 s later.
  void ShowPopupDailyGift();
  void ShowNotifiVipUser(bool show);
  /// Shows or hides the lucky-spin badge, with the free turns ("FreeSpin") in its label.
  void ShowNotifiLuckySpin(bool show);
  /// The craft badge with the count of recipes craftable now, from tutorial step 9.
  void CheckNotifiCraftITem();
  /// Resets all player data (`GameDataManager::ResetData`) and restarts in "Splash".
  void ResetData();

  /// The arrival routine, 1 s after the start.
  engine::Routine LoadDataOnStart();
  /// The look for push-message rewards every 30 s, until one was shown.
  engine::Routine CheckPushData();
  /// Gives the ally announced by a push message ("UnlockHeroFromPushMsg") once the popup host exists.
  engine::Routine UnlockAllies();
  /// Sets every stage row's daily plays to 0, all rows in one transaction.
  void ResetDailyPlay();
  /// The arrival's reset of the day's plays: `ResetDailyPlay` on the first arrival of a calendar day
  /// later than the last one that reset ("DailyPlayResetDate"), never twice on one day.
  void ResetDailyPlayOncePerDay();

  // The five panels, the one shown, and the panel id shown or being faded in.
  engine::ObjectRef<engine::GameObject> heroesTab;
  engine::ObjectRef<engine::GameObject> craftTab;
  engine::ObjectRef<engine::GameObject> fightTab;
  engine::ObjectRef<engine::GameObject> shopTab;
  engine::ObjectRef<engine::GameObject> upgradeTab;
  engine::ObjectRef<engine::GameObject> curTab;
  HomeTab curHomeTab = HomeTab::Nothing;
  /// The quest button (may be absent).
  engine::ObjectRef<engine::ui::Button> _btnQuest;
  /// The tab bar.
  engine::ObjectRef<GameTabbar> _tabbar;
  /// The full-screen cover of the panel fade (with a canvas group).
  engine::ObjectRef<engine::ui::Image> imgBg;
  /// Whether the high frame rate is on (the settings read it).
  bool HighFrameRate = true;
  // Badges; each may be absent.
  engine::ObjectRef<engine::GameObject> notifiVipUser;
  engine::ObjectRef<engine::GameObject> notifi7dayBonus;
  engine::ObjectRef<engine::GameObject> notifiFreeSpin;
  engine::ObjectRef<engine::GameObject> notifiCraftItem;
  /// The star chest of the fight tab.
  engine::ObjectRef<live::BonusStarUI> _bonusStar;
  /// Set once the push check showed a push reward; ends the check.
  bool isShowPush = false;

 private:
  engine::Routine ShowDailyGift();
  /// The daily gift as the arrival's greeting: like `ShowDailyGift`, but the game's own offer, so a
  /// gift screen not built yet is only logged.
  engine::Routine GreetWithDailyGift();
  engine::Routine ShowTutorial();
  /// Starts the ally grant unless one is under way (two would give the ally twice).
  void StartUnlockAllies();
  /// Shows `tab`'s panel unless it is the one shown or being faded in.
  void ShowPanel(HomeTab tab);
  /// The end of the fade-in: `target` replaces the panel shown.
  void SwapPanels(engine::GameObject* target);
  /// Sends the active-day events once when asked ("report_active_user") and counts the day.
  void ReportActiveDay();
  /// The greeting offer of an arrival that makes one.
  void ShowArrivalOffer();
  /// The badges an arrival sets.
  void SetArrivalBadges();
  /// Tells the player what the purchases paid while no shop was open (delivered again at start) gave.
  void ShowRedeliveredPurchases();

  /// The cover's fade under way; a new panel request takes over from it.
  engine::Tween fade_;
  /// The ally grant under way, if any.
  engine::RoutineHandle unlockAllies_;
};

}  // namespace game::shell
