/*
 * Checks the home screen's controller from its creation to the data reset: panel fades, buttons,
 * badges, the arrival routine with the one popup it greets the player with, push rewards and the
 * announced ally. Arrival tests set stored prefs and player data, then MakeHome builds the scene
 * and runs a frame, and Arrive lets the routine that begins a second later finish along with the
 * popups it delays. Results are read from the app-wide popup table, the scene's popup host, the
 * analytics double and the database file. Destroying a home and stepping a frame clears the way
 * for another in the same test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioManager.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/PopupRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "game/campaign/quests/QuestPanel.h"
#include "game/campaign/quests/QuestScreens.h"
#include "game/data/GameDataManager.h"
#include "game/data/GameItemManager.h"
#include "game/data/GameItemManagerTestSupport.h"
#include "game/data/GameStageManager.h"
#include "game/data/HubTestSupport.h"
#include "game/data/PlayerManager.h"
#include "game/data/PlayerModel.h"
#include "game/data/ScreenRefresh.h"
#include "game/data/database/AllyHeroesDBModel.h"
#include "game/data/database/DatabaseTestSupport.h"
#include "game/data/database/GameStageDBModel.h"
#include "game/data/database/GameStatsDBModel.h"
#include "game/management/CraftManager.h"
#include "game/management/PopupCraftReward.h"
#include "game/services/SoundManager.h"
#include "game/shell/app/GameUIManager.h"
#include "game/shell/app/MainController.h"
#include "game/shell/app/MainControllerTemplate.h"
#include "game/shell/app/MainControllerTestSupport.h"
#include "game/shell/home/HomeController.h"
#include "game/shell/popups/GamePopupController.h"
#include "game/shell/popups/PopupController.h"
#include "game/shell/popups/ScenePopupTemplates.h"
#include "platform/Analytics.h"
#include "platform/AnalyticsDouble.h"

namespace game::shell {
namespace {

using engine::GameObject;
using engine::PlayerPrefs;
using engine::ui::PopupRegistry;
using HomeTab = HomeController::HomeTab;
using Tabbar = GameTabbar::Tabbar;
using Names = std::vector<std::string>;

constexpr int kElfArcher = 1;  // an ally of the test content
// Has to stay absent from the granted content: the unknown-ally test depends on this number
// finding nobody.
constexpr int kNoAlly = 77;

// The app-wide popups the home screen opens, stood in by plain popups of the same names.
const Names kAppPopups = {"PopupBonusStartPack",  "PopupBonusSpecialPack",  "PopupRate",
                          "Popup7DayGift",        "PopupNotificationMoney", "PopupIAPSubscribe",
                          "PopupDetailSubscribe", "PopupPackAllies",        "PopupEvent"};
// The scene popups it opens through the popup host.
constexpr const char* kDailyGift = "TestDailyGift";
constexpr const char* kTutorial = "TestTutorialHome";

/// Counts how often a panel was switched on.
class EnableCounter : public engine::ComponentOf<EnableCounter> {
 public:
  void OnEnable() override { ++enables; }
  int enables = 0;
};

GameObject* BuildAppPopup(const std::string& name, engine::Transform* parent) {
  GameObject* popup = GameObject::Create(name, parent);
  // Off from the beginning, because Opened() goes by the active flag and would otherwise list a
  // popup nobody opened.
  popup->SetActive(false);
  engine::ui::EnsureRectTransform(popup)->SetSizeDelta({600, 400});
  popup->AddComponent<engine::Animator>()->controllerName = PopupController::kAnimatorController;
  popup->AddComponent<PopupController>();
  return popup;
}

GameObject* Badge(const std::string& name, engine::Transform* parent) {
  GameObject* badge = engine::ui::UIFactory::CreateRect(name, parent)->gameObject();
  engine::ui::UIFactory::CreateText("Count", badge->transform(), "", 30, {}, {60, 60});
  badge->SetActive(false);
  return badge;
}

std::string LabelOf(const engine::ObjectRef<GameObject>& badge) {
  return badge->GetComponentInChildren<engine::ui::Text>(true)->text;
}

/// The home scene as its builder makes it, on a game with a new player's data: the five panels (off),
/// the cover with its canvas group (off, transparent), the four badges (off), the quest button and
/// window, the app-wide controller with stand-ins of the popups the screen opens, and the scene popup
/// host. Nothing of the test content stands in the way of an arrival until a test sets it.
class HomeControllerTest : public ::testing::Test {
 protected:
  HomeControllerTest() : bed_(data::testing::GrantContent()) {
    auto analytics = std::make_unique<platform::AnalyticsDouble>();
    analytics_ = analytics.get();
    platform::Analytics::Set(std::move(analytics));
    MainControllerTemplate::Register();
    ScenePopupTemplates::Register();
    management::PopupCraftReward::RegisterTemplate();
    for (const std::string& name : kAppPopups)
      PopupRegistry::Register(name,
                              [name](engine::Transform* parent) { return BuildAppPopup(name, parent); });
    for (const char* name : {kDailyGift, kTutorial}) {
      PopupRegistry::Register(name, [name = std::string(name)](engine::Transform* parent) {
        return engine::ui::UIFactory::CreatePanel(name, parent, engine::Color::White())->gameObject();
      });
    }
    app_ = engine::Instantiate(MainController::kTemplateName)->GetComponent<MainController>();
    hub_ = data::GameDataManager::GetInstance();
    // A baseline that tests depart from one value at a time. Step 9 is past the tutorial, level 0
    // is no VIP, and zone 1 with the first login day rules out the rating question, which needs
    // zone 2 and three days.
    data::PlayerDataModel& p = player();
    p.Tutorial = 9;
    p.vipLevel = 0;
    p.zoneID = 1;
    p.stageID = 0;
    p.loginDay = 1;
    host().Step();
  }

  ~HomeControllerTest() override {
    // PopupRegistry is reached through static calls and would keep these factories after the test,
    // so each name from the constructor is taken out again.
    for (const std::string& name : kAppPopups) PopupRegistry::Unregister(name);
    PopupRegistry::Unregister(kDailyGift);
    PopupRegistry::Unregister(kTutorial);
  }

  engine::TestHost& host() { return bed_.host(); }
  data::PlayerDataModel& player() { return *hub_->playerData->_playerdata; }

  /// Builds the home scene's objects; the controller starts at the next frame, which this runs.
  HomeController& MakeHome(bool withPopupHost = true) {
    GameObject* canvas = engine::ui::UIFactory::CreateCanvas("Canvas");
    auto panel = [&](const char* name) {
      GameObject* object =
          engine::ui::UIFactory::CreatePanel(name, canvas->transform(), engine::Color::White())->gameObject();
      // Added while the panel is still on, so its count need not be zero when a test begins. Tests
      // take a reading first and compare with that.
      object->AddComponent<EnableCounter>();
      object->SetActive(false);
      return object;
    };
    GameObject* heroes = panel("HeroesTab");
    GameObject* craft = panel("CraftTab");
    GameObject* fight = panel("FightTab");
    GameObject* shop = panel("ShopTab");
    GameObject* upgrade = panel("UpgradeTab");
    engine::ui::Image* cover =
        engine::ui::UIFactory::CreatePanel("Cover", canvas->transform(), engine::Color::Black());
    cover->gameObject()->AddComponent<engine::ui::CanvasGroup>()->alpha = 0.0f;
    cover->gameObject()->SetActive(false);
    engine::ui::Button* quest =
        engine::ui::UIFactory::CreateButton("ButtonQuest", canvas->transform(), "Quests", {0, 0}, {100, 100});

    GameObject* object = GameObject::Create("HomeController");
    // The references are filled in after the component is added, which works because its start
    // waits for the Step at the end. What the controller does on creation, such as setting the
    // frame rate, has already happened by then and cannot use them.
    home_ = object->AddComponent<HomeController>();
    home_->heroesTab = heroes;
    home_->craftTab = craft;
    home_->fightTab = fight;
    home_->shopTab = shop;
    home_->upgradeTab = upgrade;
    home_->imgBg = cover;
    home_->_btnQuest = quest;
    home_->notifiVipUser = Badge("NotifiVip", canvas->transform());
    home_->notifi7dayBonus = Badge("Notifi7Day", canvas->transform());
    home_->notifiFreeSpin = Badge("NotifiFreeSpin", canvas->transform());
    home_->notifiCraftItem = Badge("NotifiCraft", canvas->transform());
    // Made before the frame below, so the controller finds the host from its first frame. The ally
    // tests pass false and bring the host in later.
    if (withPopupHost) MakePopupHost();
    host().Step();
    return *home_;
  }

  void MakePopupHost() {
    GameObject* canvas = engine::Instantiate(ScenePopupTemplates::kPopupCanvasTemplate);
    popupHost_ = canvas->GetComponent<GamePopupController>();
    // Points the host at the plain panels registered in the constructor, so a test can see which
    // popup opened without building the real screens.
    popupHost_->popupDailyGiftTemplate = kDailyGift;
    popupHost_->popupTutorialEquipHeroTemplate = kTutorial;
  }

  /// Runs the arrival routine (1 s after the start) and the popups it delays (0.25 s).
  void Arrive() { host().Advance(1.4); }

  /// Runs the arrival with the generator seeded just before its draws.
  void ArriveSeeded(uint32_t seed) {
    // Stops 0.1 s short of the arrival, so the draws made by earlier frames cannot use up the
    // seeded ones. The total is the same 1.4 s as in Arrive.
    host().Advance(0.9);
    engine::Random::InitState(seed);
    host().Advance(0.5);
  }

  /// Runs the arrival and closes the popup it greeted the player with.
  void ArriveAndClose() {
    Arrive();
    CloseAll();
  }
  void CloseAll() {
    // Slots of the table can be empty, hence the check. The alert is not reached through the table
    // and has to be closed on its own.
    for (auto& popup : app_->popupByIDs) {
      if (popup) popup->SetActive(false);
    }
    app_->popupAlert->SetActive(false);
  }

  /// The app-wide popups of the table shown now.
  Names Opened() const {
    Names names;
    for (const auto& popup : app_->popupByIDs) {
      if (popup && popup->activeSelf()) names.push_back(popup->name);
    }
    return names;
  }
  /// The names of the analytics events sent.
  Names Events() const {
    Names names;
    for (const auto& event : analytics_->events) names.push_back(event.name);
    return names;
  }
  bool DailyGiftShown() const {
    // An empty reference counts as not shown, since the popup may not have been made yet. The host
    // itself is not checked, so this needs MakePopupHost to have run.
    return popupHost_->popupDailyGift && popupHost_->popupDailyGift->activeSelf();
  }
  bool TutorialShown() const {
    return popupHost_->popupTutorialEquipHero && popupHost_->popupTutorialEquipHero->activeSelf();
  }
  /// Which of the 7-day, lucky-spin and craft badges show.
  std::vector<bool> Badges() const {
    return {home_->notifi7dayBonus->activeSelf(), home_->notifiFreeSpin->activeSelf(),
            home_->notifiCraftItem->activeSelf()};
  }
  std::string AlertText() { return host().TextOf("MainController/PopupAlert/Panel/TextContent"); }
  bool AlertShown() const { return app_->popupAlert->activeSelf(); }
  static int Clicks() {
    // The log covers everything played so far, so tests take the count before an action and look
    // at the difference.
    const auto played = engine::audio::AudioManager::Null()->PlayedClips();
    return static_cast<int>(std::count(played.begin(), played.end(), services::SoundManager::ButtonClick));
  }
  /// The ally rows the database file holds, by copy number.
  std::map<int, int> StoredAllies() const {
    std::map<int, int> allies;
    // Opens the database file instead of asking the game, so a row appears here only once its
    // write has landed. That is why callers run two more frames before they look.
    for (const auto& row : bed_.OpenDatabase()->Table<data::AllyHeroesDBModel>().ToList())
      allies[row.indexHero] = row.charID;
    return allies;
  }
  /// The panel objects in `HomeTab` order.
  std::vector<GameObject*> Panels() const {
    return {home_->heroesTab.Get(), home_->craftTab.Get(), home_->fightTab.Get(), home_->shopTab.Get(),
            home_->upgradeTab.Get()};
  }
  /// Which panels are on, in `HomeTab` order.
  std::vector<bool> PanelsOn() const {
    std::vector<bool> on;
    for (GameObject* panel : Panels()) on.push_back(panel->activeSelf());
    return on;
  }
  static std::vector<bool> Only(HomeTab tab) {
    std::vector<bool> on(5, false);
    // Relies on the HomeTab values running from 0 to 4 in the order Panels() lists them.
    on[static_cast<size_t>(tab)] = true;
    return on;
  }
  /// Shows `tab` as the first panel and lets its fade end.
  void Settle(HomeTab tab) {
    // Records the tab by hand because this overload does not stop when the tab equals curHomeTab,
    // unlike the ones that take a bar tab. The 0.7 s covers the whole fade of 0.6 s.
    home_->curHomeTab = tab;
    home_->ShowTab(tab);
    host().Advance(0.7);
  }

  /// A seed whose next two draws from 1 to 9 satisfy `wanted`.
  static uint32_t SeedWith(const std::function<bool(int, int)>& wanted) {
    // Tries seeds in order until the predicate accepts the first two draws. Range leaves out its
    // upper bound, so 10 gives draws up to 9. The search leaves the generator in another state, so
    // the caller has to seed again right before the draws that matter, as ArriveSeeded does.
    for (uint32_t seed = 1; seed < 100000; ++seed) {
      engine::Random::InitState(seed);
      const int first = engine::Random::Range(1, 10);
      const int second = engine::Random::Range(1, 10);
      if (wanted(first, second)) return seed;
    }
    ADD_FAILURE() << "no seed gives the draws wanted";
    // Only gives the function a value to return; the test is already marked as failed.
    return 0;
  }

  data::testing::HubTestBed bed_;  // first: the game is reset around everything below
  platform::AnalyticsDouble* analytics_ = nullptr;
  MainController* app_ = nullptr;
  data::GameDataManager* hub_ = nullptr;
  HomeController* home_ = nullptr;
  GamePopupController* popupHost_ = nullptr;
};

// ---- Creation and the scene start ----

TEST_F(HomeControllerTest, RegistersWhileAliveAndHooksTheCraftBadgeForOtherScreens) {
  EXPECT_EQ(nullptr, HomeController::GetInstance()) << "none before the home scene opens";
  HomeController& home = MakeHome();
  EXPECT_EQ(&home, HomeController::GetInstance());

  // The player stands at step 9, which the craft badge needs as well, so a count of 2 is enough to
  // turn it on.
  management::CraftManager::GetInstance()->numbCanCraft = 2;
  ASSERT_TRUE(data::ScreenRefresh::checkNotifiCraftItem);
  // Called the way another screen would, through the hook alone and without a reference to the
  // home controller.
  data::ScreenRefresh::checkNotifiCraftItem();
  EXPECT_TRUE(home.notifiCraftItem->activeSelf());

  engine::Destroy(home.gameObject());
  host().Step();
  EXPECT_EQ(nullptr, HomeController::GetInstance()) << "the destroyed controller reads as absent";
  EXPECT_FALSE(data::ScreenRefresh::checkNotifiCraftItem);
}

TEST_F(HomeControllerTest, AnOlderControllerGoingLeavesTheNewerOnesCraftHook) {
  HomeController& older = MakeHome();
  GameObject* newerObject = GameObject::Create("NewerHome");
  HomeController* newer = newerObject->AddComponent<HomeController>();
  // The newer controller has no panels and has not run a frame yet, but being created is enough to
  // take over. The older one's teardown must then leave the instance and the hook alone, because
  // both now belong to its successor.
  engine::Destroy(older.gameObject());
  host().Step();
  EXPECT_EQ(newer, HomeController::GetInstance());
  EXPECT_TRUE(data::ScreenRefresh::checkNotifiCraftItem);
}

TEST_F(HomeControllerTest, TheFrameRateFollowsTheHighFrameRateSetting) {
  struct Case {
    const char* name;
    int stored;  // -1: not stored
    bool high;
    int framesPerSecond;
  };
  // Only a stored 1 gives 60 frames, with a missing key read as 1. A 2 counts as off, just like 0.
  const Case cases[] = {
      {"not stored", -1, true, 60}, {"1", 1, true, 60}, {"0", 0, false, 30}, {"2", 2, false, 30}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlayerPrefs::DeleteKey("HIGH_FRAME_RATE");
    if (c.stored >= 0) PlayerPrefs::SetInt("HIGH_FRAME_RATE", c.stored);
    // 45 is neither of the two results, so the rate read below must come from the controller. No
    // frame runs in between, which places the setting at creation and not at the start.
    engine::Time::SetTargetFrameRate(45);
    HomeController* home = GameObject::Create("Home")->AddComponent<HomeController>();
    EXPECT_EQ(c.high, home->HighFrameRate);
    EXPECT_EQ(c.framesPerSecond, engine::Time::targetFrameRate());
    engine::Destroy(home->gameObject());
    host().Step();
  }
}

TEST_F(HomeControllerTest, TheStartLeavesBattleModeAndShowsTheMapAtThePlayersZoneOnlyBeforeAnyOffer) {
  for (const int firstPlay : {0, 1}) {
    SCOPED_TRACE(firstPlay);
    PlayerPrefs::SetInt("FirstPlay", firstPlay);
    player().zoneID = 4;
    // Zone 2 differs from the player's zone 4, so the result tells which one was kept: with
    // FirstPlay 0 the map moves to 4, with 1 it stays on 2.
    data::GameStageManager::GetInstance()->curZonePlay = 2;
    GameUIManager::GetInstance()->inGamePlay = true;
    HomeController& home = MakeHome();
    EXPECT_FALSE(GameUIManager::GetInstance()->inGamePlay);
    EXPECT_EQ(firstPlay == 0 ? 4 : 2, data::GameStageManager::GetInstance()->curZonePlay);
    engine::Destroy(home.gameObject());
    host().Step();
  }
}

TEST_F(HomeControllerTest, LeavingTheHomeScreenForgetsWhatWasMarkedNew) {
  // Three ways out of the screen: the component disabled, its object switched off, and its object
  // destroyed. The lists are filled after MakeHome, so the start cannot be what empties them.
  const std::vector<std::function<void(HomeController&)>> leaves = {
      [](HomeController& home) { home.enabled = false; },
      [](HomeController& home) { home.gameObject()->SetActive(false); },
      [](HomeController& home) { engine::Destroy(home.gameObject()); }};
  for (size_t i = 0; i < leaves.size(); ++i) {
    SCOPED_TRACE(i);
    HomeController& home = MakeHome();
    hub_->listNewItemID = {3};
    hub_->listNewAlliesID = {1, 2};
    hub_->listNewRecipeID = {4};
    leaves[i](home);
    host().Step();
    EXPECT_TRUE(hub_->listNewItemID.empty());
    EXPECT_TRUE(hub_->listNewAlliesID.empty());
    EXPECT_TRUE(hub_->listNewRecipeID.empty());
  }
}

// ---- Panels ----

TEST_F(HomeControllerTest, EachTabOfTheBarShowsItsPanelAndIsRemembered) {
  struct Case {
    Tabbar tab;
    HomeTab panel;
  };
  // The two enums number the tabs differently, so a value cannot simply be cast across. Bar index
  // 0 is Shop, while HomeTab 0 is Heroes and its Shop stands at 3.
  const Case cases[] = {{Tabbar::Shop, HomeTab::Shop},
                        {Tabbar::Craft, HomeTab::Craft},
                        {Tabbar::Fight, HomeTab::Fight},
                        {Tabbar::Heroes, HomeTab::Heroes},
                        {Tabbar::Upgrade, HomeTab::Upgrade}};
  HomeController& home = MakeHome();
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.tab));
    // From another panel, so every row fades.
    Settle(c.panel == HomeTab::Fight ? HomeTab::Heroes : HomeTab::Fight);
    home.ShowTab(static_cast<int>(c.tab));
    EXPECT_EQ(c.panel, home.curHomeTab);
    EXPECT_EQ(c.tab, hub_->lastTabSelect);
    host().Advance(0.7);
    EXPECT_EQ(Only(c.panel), PanelsOn());
    EXPECT_EQ(Panels()[static_cast<size_t>(c.panel)], home.curTab.Get());
  }
}

TEST_F(HomeControllerTest, AValueThatIsNoTabChangesNothing) {
  HomeController& home = MakeHome();
  Settle(HomeTab::Craft);
  // The remembered tab differs from the panel shown, so a write to either one from the other would
  // be noticed.
  hub_->lastTabSelect = Tabbar::Heroes;
  const int clicks = Clicks();
  for (const int index : {-1, 5, 7}) {
    SCOPED_TRACE(index);
    home.ShowTab(index);
    // The overload for a bar tab is tried with the same number, because a cast can carry a value
    // the enum does not name.
    home.ShowTab(static_cast<Tabbar>(index), true);
    host().Advance(0.7);
    EXPECT_EQ(HomeTab::Craft, home.curHomeTab);
    EXPECT_EQ(Tabbar::Heroes, hub_->lastTabSelect);
    EXPECT_EQ(Only(HomeTab::Craft), PanelsOn());
    EXPECT_EQ(clicks, Clicks());
  }
}

TEST_F(HomeControllerTest, AskingForThePanelShownStartsNoFadeAndPlaysNoClick) {
  HomeController& home = MakeHome();
  Settle(HomeTab::Fight);
  const int clicks = Clicks();
  // Three ways of asking for the panel that is already up: by index, by bar tab and by select
  // button. Each has to stop before the cover is switched on, or the screen would blink for
  // nothing.
  home.ShowTab(static_cast<int>(Tabbar::Fight));
  home.ShowTab(Tabbar::Fight, false);
  home.SelectTabFight();
  EXPECT_FALSE(home.imgBg->gameObject()->activeSelf());
  EXPECT_EQ(clicks, Clicks());
  EXPECT_EQ(Only(HomeTab::Fight), PanelsOn());
}

TEST_F(HomeControllerTest, ThePanelFadesInBehindTheCoverInTwoStepsOfAThirdOfASecond) {
  HomeController& home = MakeHome();
  Settle(HomeTab::Fight);
  auto* shopCounter = home.shopTab->GetComponent<EnableCounter>();
  const int shopEnables = shopCounter->enables;
  const int clicks = Clicks();
  auto* group = home.imgBg->GetComponent<engine::ui::CanvasGroup>();

  // The next checks run without a frame in between, so they show what the call itself does. The
  // shop panel has been switched on and off again within it, which is why its counter rises
  // although only the fight panel is on.
  home.ShowTab(static_cast<int>(Tabbar::Shop));
  EXPECT_TRUE(home.imgBg->gameObject()->activeSelf());
  EXPECT_EQ(clicks + 1, Clicks());
  EXPECT_EQ(shopEnables + 1, shopCounter->enables) << "the panel's on-show code runs once before the fade";
  EXPECT_EQ(Only(HomeTab::Fight), PanelsOn()) << "the panel shown stays while the cover comes";

  // The readings fall at 0.25, 0.35, 0.55 and 0.65 s, on either side of the two turning points at
  // 0.3 s and 0.6 s.
  host().Advance(0.25);
  EXPECT_EQ(Only(HomeTab::Fight), PanelsOn());
  EXPECT_GT(group->alpha, 0.5f);
  host().Advance(0.1);
  EXPECT_EQ(Only(HomeTab::Shop), PanelsOn()) << "at 0.3 s the panels change behind the full cover";
  EXPECT_EQ(home.shopTab.Get(), home.curTab.Get());
  EXPECT_TRUE(home.imgBg->gameObject()->activeSelf());
  host().Advance(0.2);
  EXPECT_TRUE(home.imgBg->gameObject()->activeSelf());
  host().Advance(0.1);
  EXPECT_FALSE(home.imgBg->gameObject()->activeSelf()) << "the cover goes at 0.6 s";
  // The cover ends transparent as well as off, the same state in which the scene builds it.
  EXPECT_EQ(0.0f, group->alpha);
}

TEST_F(HomeControllerTest, APanelAskedForDuringAFadeTakesOverFromIt) {
  HomeController& home = MakeHome();
  Settle(HomeTab::Fight);
  home.SelectTabShop();
  // At 0.1 s the shop fade has not swapped the panels yet. The craft fade then needs 0.6 s of the
  // 0.8 s that follow. If the first fade kept running, its swap could still put the shop panel up.
  host().Advance(0.1);
  home.SelectTabCraft();
  host().Advance(0.8);
  EXPECT_EQ(Only(HomeTab::Craft), PanelsOn());
  EXPECT_EQ(HomeTab::Craft, home.curHomeTab);
  EXPECT_FALSE(home.imgBg->gameObject()->activeSelf());
}

TEST_F(HomeControllerTest, TheFirstPanelHasNoneToReplaceAndAValueOutsideThePanelsFadesInTheFightPanel) {
  HomeController& home = MakeHome();
  const int enables = home.fightTab->GetComponent<EnableCounter>()->enables;
  // With no current panel and a value that names none, the fight panel serves as the fallback.
  home.curHomeTab = HomeTab::Nothing;
  home.ShowTab(HomeTab::Nothing);
  host().Advance(0.7);
  EXPECT_EQ(Only(HomeTab::Fight), PanelsOn());
  // The count rises by one only. Replacing a shown panel would raise it by two, once for the
  // on-and-off inside the call and once for the swap behind the cover.
  EXPECT_EQ(enables + 1, home.fightTab->GetComponent<EnableCounter>()->enables)
      << "no on-and-off before its fade";
}

TEST_F(HomeControllerTest, HideAllTabsKeepsOnlyThePanelShown) {
  HomeController& home = MakeHome();
  Settle(HomeTab::Heroes);
  // Switches all five on without telling the controller, so HideAllTabs has to go by its own
  // record of the panel shown and not by which objects are active.
  for (GameObject* panel : Panels()) panel->SetActive(true);
  home.HideAllTabs();
  EXPECT_EQ(Only(HomeTab::Heroes), PanelsOn());
}

TEST_F(HomeControllerTest, TheSelectButtonsShowTheirPanelAndLeaveTheRememberedTab) {
  struct Case {
    void (HomeController::*select)();
    HomeTab panel;
  };
  const Case cases[] = {{&HomeController::SelectTabShop, HomeTab::Shop},
                        {&HomeController::SelectTabCraft, HomeTab::Craft},
                        {&HomeController::SelectTabFight, HomeTab::Fight},
                        {&HomeController::SelectTabHeroes, HomeTab::Heroes},
                        {&HomeController::SelectTabUpgrade, HomeTab::Upgrade}};
  HomeController& home = MakeHome();
  // Unlike ShowTab with a bar tab, the select methods must not write lastTabSelect. Starting from
  // Craft, four of the five rows would reveal such a write.
  hub_->lastTabSelect = Tabbar::Craft;
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.panel));
    (home.*c.select)();
    host().Advance(0.7);
    EXPECT_EQ(Only(c.panel), PanelsOn());
    EXPECT_EQ(Tabbar::Craft, hub_->lastTabSelect);
  }
}

TEST_F(HomeControllerTest, TheLastTabReopensOnlyAfterTheTutorial) {
  // Steps 8 and 9 are the two sides of the tutorial's end. At 8 the fight panel stays up although
  // Heroes is remembered.
  for (const int step : {8, 9}) {
    SCOPED_TRACE(step);
    HomeController& home = MakeHome();
    Settle(HomeTab::Fight);
    player().Tutorial = step;
    hub_->lastTabSelect = Tabbar::Heroes;
    home.ShowLastTab();
    host().Advance(0.7);
    EXPECT_EQ(Only(step == 8 ? HomeTab::Fight : HomeTab::Heroes), PanelsOn());
    engine::Destroy(home.gameObject());
    host().Step();
  }
}

TEST_F(HomeControllerTest, TheGemShortcutShowsTheShopPanel) {
  HomeController& home = MakeHome();
  Settle(HomeTab::Fight);
  home.ShowShopGemAction();
  host().Advance(0.7);
  EXPECT_EQ(Only(HomeTab::Shop), PanelsOn());
  EXPECT_EQ(HomeTab::Shop, home.curHomeTab);
}

// ---- Home buttons ----

TEST_F(HomeControllerTest, TheEventButtonOpensTheDailyEventsFromLevelTen) {
  struct Case {
    int zone, stage;
    bool events;
  };
  // Level ten corresponds to zone 2 stage 0 here: {1, 9} is still refused, and {2, 0} gets in
  // although its stage number is lower.
  const Case cases[] = {{1, 9, false}, {2, 0, true}, {1, 0, false}, {3, 4, true}};
  HomeController& home = MakeHome();
  // The arrival makes an offer of its own. Running it first and closing the result keeps that
  // popup out of the Opened() checks below.
  ArriveAndClose();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.zone) + "-" + std::to_string(c.stage));
    CloseAll();
    player().zoneID = c.zone;
    player().stageID = c.stage;
    home.EventAction();
    host().Advance(0.5);
    EXPECT_EQ(c.events ? Names{"PopupEvent"} : Names{}, Opened());
    EXPECT_EQ(!c.events, AlertShown());
    if (!c.events) {
      EXPECT_EQ("Feature unlock at level 10", AlertText());
    }
  }
}

TEST_F(HomeControllerTest, TheVipButtonShowsTheSubscriptionToVipsAndOffersItToOthers) {
  struct Case {
    int vip;
    Names popups;
    Names events;
  };
  // Level 2 is where a player counts as a VIP, and level 1 still gets the offer. Only the offer is
  // reported; looking at one's own subscription sends no event.
  const Case cases[] = {{0, {"PopupIAPSubscribe"}, {"vip_pack_acvite"}},
                        {1, {"PopupIAPSubscribe"}, {"vip_pack_acvite"}},
                        {2, {"PopupDetailSubscribe"}, {}}};
  HomeController& home = MakeHome();
  ArriveAndClose();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.vip);
    CloseAll();
    analytics_->events.clear();
    player().vipLevel = c.vip;
    home.ShowPopupVip();
    EXPECT_EQ(c.popups, Opened());
    EXPECT_EQ(c.events, Events());
  }
}

TEST_F(HomeControllerTest, TheGiftButtonsOpenTheirPopups) {
  HomeController& home = MakeHome();
  ArriveAndClose();
  home.ShowPopup7DayGift();
  // This popup is open as soon as the call returns, whereas the daily gift goes through the
  // scene's popup host after a delay.
  EXPECT_EQ(Names{"Popup7DayGift"}, Opened());
  home.ShowPopupDailyGift();
  host().Advance(0.2);
  EXPECT_FALSE(DailyGiftShown()) << "the daily gift waits a quarter of a second";
  host().Advance(0.1);
  EXPECT_TRUE(DailyGiftShown());
}

TEST_F(HomeControllerTest, TheQuestButtonOpensTheQuestWindowOnceThePlayerHasArrived) {
  campaign::QuestScreens::Register();
  HomeController& home = MakeHome();
  campaign::QuestPanel* window =
      campaign::QuestScreens::BuildQuestWindow(home._btnQuest->transform()->parent(), home._btnQuest.Get());
  host().Step();
  // The window counts as closed by a scale of 0 and not by its active flag, which is why the scale
  // is read again after the press.
  EXPECT_EQ(window->transform()->localScale().x, 0.0f);
  Arrive();
  EXPECT_TRUE(home._btnQuest->Press());
  EXPECT_EQ(window->transform()->localScale().x, 1.0f);
}

// ---- Badges ----

TEST_F(HomeControllerTest, TheLuckySpinBadgeShowsTheFreeTurns) {
  HomeController& home = MakeHome();
  // The number on the badge is read from this key and not passed in; the argument only says
  // whether the badge shows.
  PlayerPrefs::SetInt("FreeSpin", 4);
  home.ShowNotifiLuckySpin(true);
  EXPECT_TRUE(home.notifiFreeSpin->activeSelf());
  EXPECT_EQ("4", LabelOf(home.notifiFreeSpin));
  home.ShowNotifiLuckySpin(false);
  EXPECT_FALSE(home.notifiFreeSpin->activeSelf());
  home.ShowNotifiVipUser(true);
  EXPECT_TRUE(home.notifiVipUser->activeSelf());
  home.ShowNotifiVipUser(false);
  EXPECT_FALSE(home.notifiVipUser->activeSelf());
}

TEST_F(HomeControllerTest, TheCraftBadgeCountsCraftableRecipesAfterTheTutorial) {
  struct Case {
    int craftable, step;
    bool shown;
  };
  // Both conditions are needed: {3, 8} has recipes but is one step short of 9, and {0, 9} is past
  // the tutorial with nothing to craft. Step 12 shows that 9 is a minimum.
  const Case cases[] = {{3, 9, true}, {3, 8, false}, {0, 9, false}, {1, 12, true}};
  HomeController& home = MakeHome();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.craftable) + " at step " + std::to_string(c.step));
    management::CraftManager::GetInstance()->numbCanCraft = c.craftable;
    player().Tutorial = c.step;
    home.CheckNotifiCraftITem();
    EXPECT_EQ(c.shown, home.notifiCraftItem->activeSelf());
    if (c.shown) {
      EXPECT_EQ(std::to_string(c.craftable), LabelOf(home.notifiCraftItem));
    }
  }
}

TEST_F(HomeControllerTest, MissingBadgesAreSkipped) {
  HomeController& home = MakeHome();
  // The references are emptied after the start, and the prefs below then make the badges due, so
  // the direct calls and the arrival both meet empty ones.
  home.notifiVipUser = nullptr;
  home.notifi7dayBonus = nullptr;
  home.notifiFreeSpin = nullptr;
  home.notifiCraftItem = nullptr;
  home._btnQuest = nullptr;
  PlayerPrefs::SetInt("FreeSpin", 2);
  PlayerPrefs::SetInt("Gift7DayLogin", 1);
  PlayerPrefs::SetInt("VipUserDailyGift", 1);
  management::CraftManager::GetInstance()->numbCanCraft = 1;
  home.ShowNotifiLuckySpin(true);
  home.ShowNotifiVipUser(true);
  home.CheckNotifiCraftITem();
  // The offer comes from the same routine as the badges, so finding one shows that it was not cut
  // short by a missing badge or quest button.
  Arrive();
  EXPECT_FALSE(Opened().empty()) << "the arrival still made its offer";
}

// ---- Arrival ----

TEST_F(HomeControllerTest, AnActiveDayIsReportedOnceWhenAskedAndCounted) {
  auto* players = data::PlayerManager::GetInstance();
  players->_gameStatsDBModel = players->GetGameStatsDBModel();
  // The events carry the count before it is raised: 4 goes into the parameter and into the second
  // event's name, and the row is then stored with 5.
  players->_gameStatsDBModel->dayActive = 4;
  PlayerPrefs::SetInt("report_active_user", 1);
  // FirstPlay 1 means the launch has already had its certain offer, and isShowRating 1 rules out
  // the rating question. Together they keep the arrival from opening a popup of its own.
  PlayerPrefs::SetInt("FirstPlay", 1);
  PlayerPrefs::SetInt("isShowRating", 1);
  MakeHome();
  Arrive();
  // Two more frames give the stats row time to reach the file, which is read at the end.
  host().Step(2);
  ASSERT_GE(analytics_->events.size(), 2u);
  EXPECT_EQ((platform::AnalyticsDouble::Event{"user_active", {{"day", "4"}}}), analytics_->events[0]);
  EXPECT_EQ((platform::AnalyticsDouble::Event{"user_active_4", {}}), analytics_->events[1]);
  // Clearing the key is what limits the report to once for each time it is asked for.
  EXPECT_EQ(0, PlayerPrefs::GetInt("report_active_user"));
  EXPECT_EQ(5, bed_.OpenDatabase()->Table<data::GameStatsDBModel>().First().dayActive);
}

TEST_F(HomeControllerTest, NoActiveDayIsReportedUnlessAsked) {
  // The same quiet setup as in the test above, with the report key left unset, so the event list
  // has to stay empty.
  PlayerPrefs::SetInt("FirstPlay", 1);
  PlayerPrefs::SetInt("isShowRating", 1);
  MakeHome();
  Arrive();
  EXPECT_EQ(Names{}, Events());
}

TEST_F(HomeControllerTest, GemsGivenBackAreAnnouncedOnceWithTheirNumber) {
  PlayerPrefs::SetInt("gemFixBugUpgrade", 150);
  // While this key is 1 the arrival makes no offer, which leaves the alert as the one thing to
  // look for.
  PlayerPrefs::SetInt("ReadyTutorial", 1);
  player().Tutorial = 9;
  MakeHome();
  host().Advance(0.9);
  // At 0.9 s the arrival has not run yet, so the alert below is its work and not that of the
  // start.
  EXPECT_FALSE(AlertShown());
  Arrive();
  EXPECT_TRUE(AlertShown());
  EXPECT_EQ(
      "We had send back 150 Gem and bonus 200 Gem to you from bug upgrade hero. We are apologize and hope "
      "you "
      "continue support our game",
      AlertText());
  // With the key back at 0 the next arrival has nothing to announce. The 150 in the text came from
  // it.
  EXPECT_EQ(0, PlayerPrefs::GetInt("gemFixBugUpgrade"));
}

TEST_F(HomeControllerTest, TheVipBadgeShowsForAVipWithTheDailyGiftDue) {
  struct Case {
    int due, vip;
    bool shown;
  };
  // The badge needs both a gift that is due and a level of at least 2: level 1 with a gift due and
  // level 3 without one show nothing.
  const Case cases[] = {{1, 2, true}, {1, 1, false}, {0, 3, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.due) + " vip " + std::to_string(c.vip));
    PlayerPrefs::SetInt("VipUserDailyGift", c.due);
    PlayerPrefs::SetInt("ReadyTutorial", 1);
    player().vipLevel = c.vip;
    HomeController& home = MakeHome();
    // Starts as the opposite of what is expected, so a row fails if the arrival leaves the badge
    // untouched.
    home.notifiVipUser->SetActive(!c.shown);
    Arrive();
    EXPECT_EQ(c.shown, home.notifiVipUser->activeSelf());
    engine::Destroy(home.gameObject());
    host().Step();
  }
}

TEST_F(HomeControllerTest, APendingHomeTutorialShowsItsPanelAndNothingElse) {
  struct Case {
    int ready, step;
    bool tutorial;
  };
  // With ReadyTutorial 1 the panel comes at steps 0, 2, 4, 6 and 7. Steps 3, 5, 8 and 11 show
  // none, and still no offer, gift or badge takes its place. With the key at 0, a player at step
  // 5, inside the tutorial, gets the panel all the same.
  const Case cases[] = {{1, 0, true}, {1, 2, true}, {1, 3, false}, {1, 4, true},   {1, 5, false},
                        {1, 6, true}, {1, 7, true}, {1, 8, false}, {1, 11, false}, {0, 5, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE("ReadyTutorial " + std::to_string(c.ready) + " step " + std::to_string(c.step));
    PlayerPrefs::SetInt("ReadyTutorial", c.ready);
    // From here on everything the arrival could show instead is made due, so its absence can be
    // put down to the tutorial check coming first.
    PlayerPrefs::SetInt("FirstPlay", 0);
    PlayerPrefs::SetInt("DailyGiftLogin", 1);
    PlayerPrefs::SetInt("FreeSpin", 2);
    PlayerPrefs::SetInt("Gift7DayLogin", 1);
    player().Tutorial = c.step;
    HomeController& home = MakeHome();
    Arrive();
    EXPECT_EQ(c.tutorial, TutorialShown());
    EXPECT_EQ(Names{}, Opened()) << "no offer";
    EXPECT_FALSE(DailyGiftShown());
    EXPECT_EQ((std::vector<bool>{false, false, false}), Badges());
    EXPECT_EQ(0, PlayerPrefs::GetInt("FirstPlay"));
    if (popupHost_->popupTutorialEquipHero) popupHost_->popupTutorialEquipHero->SetActive(false);
    engine::Destroy(home.gameObject());
    // MakeHome builds a popup host each time, so the old one has to go with the home or the next
    // row would have two.
    engine::Destroy(popupHost_->gameObject());
    host().Step();
  }
}

TEST_F(HomeControllerTest, TheDailyGiftOpensAtOneAndAQuarterSecondsInsteadOfAnyOfferWithTheBadgesSet) {
  PlayerPrefs::SetInt("DailyGiftLogin", 1);
  PlayerPrefs::SetInt("FirstPlay", 0);
  PlayerPrefs::SetInt("FreeSpin", 2);
  PlayerPrefs::SetInt("Gift7DayLogin", 1);
  MakeHome();
  // The arrival at 1 s plus the popup's quarter second gives 1.25 s, which the readings at 1.2 s
  // and 1.32 s enclose.
  host().Advance(1.2);
  EXPECT_FALSE(DailyGiftShown());
  host().Advance(0.12);
  EXPECT_TRUE(DailyGiftShown());
  // A further second leaves room for an offer to turn up late, and none may.
  host().Advance(1);
  EXPECT_EQ(Names{}, Opened());
  EXPECT_EQ((std::vector<bool>{true, true, false}), Badges());
  EXPECT_EQ("2", LabelOf(home_->notifiFreeSpin));
  EXPECT_EQ(0, PlayerPrefs::GetInt("FirstPlay")) << "no offer was made";
}

TEST_F(HomeControllerTest, TheDailyGiftResetsTodaysPlaysOfEveryStageInOneWrite) {
  auto& db = data::PlayerManager::GetInstance()->ds->_connection;
  struct Stage {
    int zone, stage, plays;
  };
  // The stages lie in three zones, and the player is in zone 1. A reset that covered only the
  // current zone or a single stage would leave plays behind.
  for (const Stage& s : {Stage{1, 1, 3}, Stage{1, 2, 1}, Stage{4, 7, 2}, Stage{10, 10, 5}}) {
    data::GameStageDBModel row;
    row.zoneID = s.zone;
    row.stageID = s.stage;
    row.numbStar = 1;
    row.dailyPlay = s.plays;
    db.Insert(row);
  }
  data::GameStageManager::_instance = nullptr;  // loads the rows above
  PlayerPrefs::SetInt("DailyGiftLogin", 1);
  MakeHome();
  Arrive();
  // The reset changes the loaded rows and has them written. These frames let the write finish
  // before the file is opened.
  host().Step(2);
  const auto stored = bed_.OpenDatabase()->Table<data::GameStageDBModel>().ToList();
  ASSERT_EQ(4u, stored.size());
  for (const auto& row : stored) EXPECT_EQ(0, row.dailyPlay) << row.zoneID << "-" << row.stageID;
  // The loaded rows are checked as well as the file, because the game goes on reading the ones in
  // memory.
  for (int zone : {1, 4, 10}) {
    for (const auto& [stage, row] : *data::GameStageManager::GetInstance()->GetStageMap(zone))
      EXPECT_EQ(0, row->dailyPlay) << zone << "-" << stage;
  }
}

// The gift's key stays 1 until the gift is claimed, and says nothing of a new day reached offline:
// the plays are given back on the first arrival of each later day, once, whatever the key says.
TEST_F(HomeControllerTest, TodaysPlaysAreGivenBackOnceADayWhateverTheDailyGiftKeySays) {
  data::GameStageDBModel row;
  row.zoneID = 1;
  row.stageID = 1;
  row.numbStar = 1;
  row.dailyPlay = 4;
  data::PlayerManager::GetInstance()->ds->_connection.Insert(row);
  data::GameStageManager::_instance = nullptr;  // loads the row above
  // Reads the row the game holds in memory, while the next lambda opens the file. Both are
  // functions because each visit needs a new reading.
  auto plays = [] { return data::GameStageManager::GetInstance()->GetGameStage(1, 1)->dailyPlay; };
  auto stored = [&] { return bed_.OpenDatabase()->Table<data::GameStageDBModel>().ToList().at(0).dailyPlay; };

  struct Visit {
    const char* what;
    engine::Clock::TimePoint when;
    int giftKey;
    int playsBefore;
    int playsAfter;
  };
  // What counts is a later calendar day and not the hours gone by: 23:59 keeps its 5 plays, and
  // two minutes later they drop to 0 even with the key at 0. A clock put back is not a later day,
  // so those 2 plays stay. The last visit, weeks on, resets them again.
  const Visit visits[] = {
      {"the first arrival of the day", data::testing::LocalTime(2026, 5, 10, 9), 1, 4, 0},
      {"back home the same day, the gift unclaimed", data::testing::LocalTime(2026, 5, 10, 18), 1, 3, 3},
      {"the same day with the gift claimed", data::testing::LocalTime(2026, 5, 10, 23, 59), 0, 5, 5},
      {"the next day, offline (the key left at 0)", data::testing::LocalTime(2026, 5, 11, 0, 1), 0, 5, 0},
      {"the clock put back a day", data::testing::LocalTime(2026, 5, 10, 12), 1, 2, 2},
      {"a later day again", data::testing::LocalTime(2026, 6, 2, 8), 1, 2, 0},
  };
  for (const Visit& v : visits) {
    SCOPED_TRACE(v.what);
    // The clock is set before the home is built, so the visit's start and arrival both see the
    // intended day.
    engine::Clock::SetFixed(v.when);
    std::shared_ptr<data::GameStageDBModel> held = data::GameStageManager::GetInstance()->GetGameStage(1, 1);
    // The plays go in through the manager's own save, so a difference found after the visit can be
    // laid to the arrival.
    held->dailyPlay = v.playsBefore;
    data::GameStageManager::GetInstance()->SaveGameStage(held);
    PlayerPrefs::SetInt("DailyGiftLogin", v.giftKey);
    HomeController& home = MakeHome();
    Arrive();
    host().Step(2);
    EXPECT_EQ(v.playsAfter, plays());
    EXPECT_EQ(v.playsAfter, stored());
    engine::Destroy(home.gameObject());
    engine::Destroy(popupHost_->gameObject());
    host().Step();
  }
}

TEST_F(HomeControllerTest, AnyPushRewardOnItsOwnIsTheGreetingAndTheBadgesStillShow) {
  for (const char* key : {"GemsBonusFromPushMsg", "CoinBonusFromPushMsg", "StaminasBonusFromPushMsg"}) {
    SCOPED_TRACE(key);
    // The reward is still unclaimed at the end of a row, so its key would carry over. Clearing all
    // three leaves just the one under test.
    for (const char* other : {"GemsBonusFromPushMsg", "CoinBonusFromPushMsg", "StaminasBonusFromPushMsg"})
      PlayerPrefs::SetInt(other, 0);
    PlayerPrefs::SetInt(key, 5);
    // FirstPlay 0 with NewUserPlay 1 would bring the new player's starter pack, so the reward
    // popup appearing shows that push rewards are looked at first.
    PlayerPrefs::SetInt("FirstPlay", 0);
    PlayerPrefs::SetInt("NewUserPlay", 1);
    PlayerPrefs::SetInt("FreeSpin", 1);
    PlayerPrefs::SetInt("Gift7DayLogin", 1);
    HomeController& home = MakeHome();
    Arrive();
    EXPECT_EQ(Names{"PopupNotificationMoney"}, Opened());
    EXPECT_EQ((std::vector<bool>{true, true, false}), Badges());
    EXPECT_EQ(0, PlayerPrefs::GetInt("FirstPlay"));
    EXPECT_EQ(5, PlayerPrefs::GetInt(key)) << "the popup's claim clears it";
    // Slot 9 holds the popup just opened. It belongs to the app controller and outlives the home,
    // so it has to be closed by hand before the next row.
    app_->popupByIDs[9]->SetActive(false);
    engine::Destroy(home.gameObject());
    host().Step();
  }
}

TEST_F(HomeControllerTest, ANegativePushRewardIsNoRewardAndIsCleared) {
  PlayerPrefs::SetInt("GemsBonusFromPushMsg", -5);
  PlayerPrefs::SetInt("VipUserDailyGift", 0);
  // The draws are not seeded here. A VIP gets neither the subscription nor the ally pack, so level
  // 2 makes the starter pack the offer whatever is drawn.
  player().vipLevel = 2;
  MakeHome();
  Arrive();
  EXPECT_EQ(Names{"PopupBonusStartPack"}, Opened()) << "the arrival's offer instead";
  // The key is cleared although nothing was given, so the push check does not meet the same value
  // again.
  EXPECT_EQ(0, PlayerPrefs::GetInt("GemsBonusFromPushMsg"));
}

TEST_F(HomeControllerTest, ANewPlayersFirstBattleIsFollowedByTheStarterPackAndNoBadges) {
  // Both keys are needed for this greeting: NewUserPlay marks the player as new, and FirstPlay 0
  // says that no offer has been made since the launch. No seed is set, because this pack is not
  // drawn.
  PlayerPrefs::SetInt("NewUserPlay", 1);
  PlayerPrefs::SetInt("FirstPlay", 0);
  PlayerPrefs::SetInt("FreeSpin", 1);
  PlayerPrefs::SetInt("Gift7DayLogin", 1);
  MakeHome();
  Arrive();
  EXPECT_EQ(Names{"PopupBonusStartPack"}, Opened());
  // This name sets the greeting apart from the same popup coming up by draw, which is reported as
  // starter_pack_proactive.
  EXPECT_EQ(Names{"starter_pack_first"}, Events());
  EXPECT_EQ(1, PlayerPrefs::GetInt("FirstPlay"));
  // Unlike a push reward, this greeting leaves the badges off, although a free spin and the 7-day
  // gift are both due.
  EXPECT_EQ((std::vector<bool>{false, false, false}), Badges());
  // It greets once: the next launch does not take the player for new again.
  EXPECT_EQ(0, PlayerPrefs::GetInt("NewUserPlay"));
}

TEST_F(HomeControllerTest, TheFirstArrivalOfALaunchAlwaysMakesAnOffer) {
  struct Case {
    const char* name;
    int vip;
    int boughtStarter;
    std::function<bool(int, int)> draws;
    Names popups;
    Names events;
  };
  // The first draw decides the subscription and the second the ally pack. The two later predicates
  // also have to rule out a first draw of 3, 6 or 9, because with 6 and 4 the subscription would
  // win before the 4 was looked at.
  auto third = [](int r, int) { return r % 3 == 0; };
  auto fourth = [](int r1, int r2) { return r1 % 3 != 0 && (r2 == 4 || r2 == 8); };
  auto neither = [](int r1, int r2) { return r1 % 3 != 0 && r2 != 4 && r2 != 8; };
  // Level 1 still gets the ally pack, while levels 2 and 3 skip both drawn offers even with
  // matching draws. They end at the last resort, which is the starter pack or, once that is
  // bought, the special pack.
  const Case cases[] = {
      {"a draw of 3, 6 or 9: the subscription", 0, 0, third, {"PopupIAPSubscribe"}, {"vip_pack_proactive"}},
      {"then a draw of 4 or 8: the ally pack", 1, 0, fourth, {"PopupPackAllies"}, {"hero_pack_proactive"}},
      {"else the starter pack", 0, 0, neither, {"PopupBonusStartPack"}, {"starter_pack_proactive"}},
      {"else, starter bought, the special pack",
       0,
       1,
       neither,
       {"PopupBonusSpecialPack"},
       {"bonus_pack_proacvite"}},
      {"a VIP never gets the subscription", 2, 0, third, {"PopupBonusStartPack"}, {"starter_pack_proactive"}},
      {"nor the ally pack", 3, 1, fourth, {"PopupBonusSpecialPack"}, {"bonus_pack_proacvite"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const uint32_t seed = SeedWith(c.draws);
    PlayerPrefs::SetInt("FirstPlay", 0);
    PlayerPrefs::SetInt("BuyStarterPack", c.boughtStarter);
    player().vipLevel = c.vip;
    // The analytics double lives through all the rows, so the events of the previous one have to
    // be dropped.
    analytics_->events.clear();
    HomeController& home = MakeHome();
    ArriveSeeded(seed);
    EXPECT_EQ(c.popups, Opened());
    EXPECT_EQ(c.events, Events());
    // The offer marks the launch as greeted, and later arrivals then follow the rarer rules. That
    // is why each row sets the key back to 0.
    EXPECT_EQ(1, PlayerPrefs::GetInt("FirstPlay"));
    CloseAll();
    engine::Destroy(home.gameObject());
    host().Step();
  }
}

TEST_F(HomeControllerTest, LaterArrivalsAskForARatingUnlessTheDrawGivesFive) {
  for (const bool five : {false, true}) {
    SCOPED_TRACE(five ? "draw 5" : "another draw");
    // Asks for a first draw of 5 when five is set and for another number when it is not. The
    // second draw does not matter.
    const uint32_t seed = SeedWith([five](int r, int) { return (r == 5) == five; });
    PlayerPrefs::SetInt("FirstPlay", 1);
    // The conditions for the rating are met in both passes, and VIP level 2 fixes the offer to the
    // starter pack, so the draw alone decides between the two popups.
    PlayerPrefs::SetInt("player_happy", 1);
    player().zoneID = 2;
    player().loginDay = 3;
    player().vipLevel = 2;
    HomeController& home = MakeHome();
    ArriveSeeded(seed);
    EXPECT_EQ(five ? Names{"PopupBonusStartPack"} : Names{"PopupRate"}, Opened());
    CloseAll();
    engine::Destroy(home.gameObject());
    host().Step();
  }
}

TEST_F(HomeControllerTest, TheRatingIsAskedOnlyOfAHappyPlayerOfTheSecondZoneOnTheThirdDay) {
  struct Case {
    const char* name;
    int rated, happy, zone, later, days;
    bool asked;
  };
  // After the row that passes, five rows break one condition each. The last shows that zone 2 and
  // day 3 are minimums and not exact values.
  const Case cases[] = {{"all met", 0, 1, 2, 0, 3, true},
                        {"rated already", 1, 1, 2, 0, 3, false},
                        {"not happy", 0, 0, 2, 0, 3, false},
                        {"first zone", 0, 1, 1, 0, 3, false},
                        {"asked for later", 0, 1, 2, 1, 3, false},
                        {"second day", 0, 1, 2, 0, 2, false},
                        {"later zone, more days", 0, 1, 5, 0, 9, true}};
  // A draw of 5 would lead to an offer and never reach the rating, so the rows would say nothing
  // about its conditions.
  const uint32_t seed = SeedWith([](int r, int) { return r != 5; });
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlayerPrefs::SetInt("FirstPlay", 1);
    PlayerPrefs::SetInt("isShowRating", c.rated);
    PlayerPrefs::SetInt("player_happy", c.happy);
    PlayerPrefs::SetInt("Show_later", c.later);
    player().zoneID = c.zone;
    player().loginDay = c.days;
    HomeController& home = MakeHome();
    ArriveSeeded(seed);
    // A rating that may not be asked for is not replaced by an offer, so the other rows expect no
    // popup.
    EXPECT_EQ(c.asked ? Names{"PopupRate"} : Names{}, Opened());
    CloseAll();
    engine::Destroy(home.gameObject());
    host().Step();
  }
}

// ---- Push rewards ----

TEST_F(HomeControllerTest, ThePushCheckLooksEveryThirtySecondsAndStopsOnceItShowedOne) {
  // This setup leaves the arrival nothing to open, so a popup seen later must come from the
  // repeating check.
  PlayerPrefs::SetInt("FirstPlay", 1);
  PlayerPrefs::SetInt("isShowRating", 1);
  HomeController& home = MakeHome();
  host().Advance(2);
  EXPECT_EQ(Names{}, Opened());
  // Stored only after the arrival has had its own look at the push keys. The waits then add up to
  // 29.8 s, just before the first check, and to 30.1 s, just after it.
  PlayerPrefs::SetInt("CoinBonusFromPushMsg", 100);
  host().Advance(27.8);
  EXPECT_EQ(Names{}, Opened()) << "not before 30 s";
  host().Advance(0.3);
  EXPECT_EQ(Names{"PopupNotificationMoney"}, Opened());
  EXPECT_TRUE(home.isShowPush);

  app_->popupByIDs[9]->SetActive(false);
  // 65 s spans two more periods of 30 s, so a check still running would have opened the popup
  // again.
  host().Advance(65);
  EXPECT_EQ(Names{}, Opened()) << "the check has ended, though the reward is still unclaimed";
}

TEST_F(HomeControllerTest, ThePushCheckAlsoGivesAnAnnouncedAlly) {
  PlayerPrefs::SetInt("FirstPlay", 1);
  PlayerPrefs::SetInt("isShowRating", 1);
  HomeController& home = MakeHome();
  host().Advance(2);
  PlayerPrefs::SetInt("UnlockHeroFromPushMsg", kElfArcher);
  // This makes 30.5 s, past the first check. The extra frames let the grant finish.
  host().Advance(28.5);
  host().Step(2);
  EXPECT_TRUE(home.isShowPush);
  EXPECT_EQ(1u, hub_->listNewAlliesID.size());
  EXPECT_EQ(0, PlayerPrefs::GetInt("UnlockHeroFromPushMsg"));
}

// ---- The ally grant ----

TEST_F(HomeControllerTest, AnAnnouncedAllyIsGivenOnceThePopupHostExists) {
  PlayerPrefs::SetInt("UnlockHeroFromPushMsg", kElfArcher);
  PlayerPrefs::SetInt("ReadyTutorial", 1);
  const auto before = StoredAllies();
  MakeHome(false);
  // Far past the arrival, so the grant has been asked for and is waiting. The key keeps its value
  // meanwhile, and the announcement is not lost if the game closes before the host appears.
  host().Advance(4);
  EXPECT_TRUE(hub_->listNewAlliesID.empty()) << "no ally without the popup host";
  EXPECT_EQ(kElfArcher, PlayerPrefs::GetInt("UnlockHeroFromPushMsg"));

  MakePopupHost();
  // The waiting grant has to notice the new host by itself within this time, since nothing here
  // calls it.
  host().Advance(0.2);
  host().Step(2);
  ASSERT_EQ(1u, hub_->listNewAlliesID.size());
  // The list holds the number of this one copy and not the kind of ally. The kind, 1, is found in
  // the row stored under that number.
  const int index = hub_->listNewAlliesID.front();
  auto expected = before;
  expected[index] = kElfArcher;
  EXPECT_EQ(expected, StoredAllies());
  ASSERT_TRUE(hub_->playerData->GetAlliesHeroWithID(index));
  EXPECT_EQ(kElfArcher, hub_->playerData->GetAlliesHeroWithID(index)->charID);
  ASSERT_TRUE(popupHost_->_alliesReward);
  EXPECT_TRUE(popupHost_->_alliesReward->gameObject()->activeSelf());
  EXPECT_EQ("Elf Archer", popupHost_->_alliesReward->_txtItemName->text);
  EXPECT_EQ(0, PlayerPrefs::GetInt("UnlockHeroFromPushMsg"));
  // The copy's number is kept only until its row is known to be stored, so it has to be gone once
  // the announcement is settled.
  EXPECT_FALSE(PlayerPrefs::HasKey("UnlockHeroFromPushMsgRow"));
}

TEST_F(HomeControllerTest, AnAllyWhoseRowWasWrittenBeforeTheGameStoppedIsNotGivenAgain) {
  // A real grant writes the row. The keys set further down then recreate a game that stopped after
  // that write but before it cleared them.
  data::GameItemManager::GetInstance()->GrantAlly(kElfArcher);
  host().Step(2);
  const int index = hub_->listNewAlliesID.back();
  // Emptied, so an entry found at the end could only come from a second grant.
  hub_->listNewAlliesID.clear();
  const auto before = StoredAllies();
  // The key was still set when the game stopped, with the copy's number beside it.
  PlayerPrefs::SetInt("UnlockHeroFromPushMsg", kElfArcher);
  PlayerPrefs::SetInt("UnlockHeroFromPushMsgRow", index);
  PlayerPrefs::SetInt("ReadyTutorial", 1);
  MakeHome();
  Arrive();
  host().Step(2);
  EXPECT_EQ(before, StoredAllies());
  EXPECT_TRUE(hub_->listNewAlliesID.empty());
  // The reward window stays away too: finding the row settles the announcement without showing it
  // again.
  EXPECT_FALSE(popupHost_->_alliesReward);
  EXPECT_EQ(0, PlayerPrefs::GetInt("UnlockHeroFromPushMsg"));
  EXPECT_FALSE(PlayerPrefs::HasKey("UnlockHeroFromPushMsgRow"));
}

TEST_F(HomeControllerTest, AnAllyWhoseRowNeverReachedTheDatabaseIsGivenAtTheNextStart) {
  const auto before = StoredAllies();
  PlayerPrefs::SetInt("UnlockHeroFromPushMsg", kElfArcher);
  PlayerPrefs::SetInt("UnlockHeroFromPushMsgRow", 40);  // taken, but its row never written
  PlayerPrefs::SetInt("ReadyTutorial", 1);
  MakeHome();
  Arrive();
  host().Step(2);
  ASSERT_EQ(1u, hub_->listNewAlliesID.size());
  // The noted number alone does not count as a grant. As no stored row answers to it, the ally is
  // given, and the table grows by exactly one.
  EXPECT_EQ(before.size() + 1, StoredAllies().size());
  EXPECT_EQ(0, PlayerPrefs::GetInt("UnlockHeroFromPushMsg"));
}

TEST_F(HomeControllerTest, AnUnknownAnnouncedAllyIsClearedAndNothingIsGiven) {
  const auto before = StoredAllies();
  PlayerPrefs::SetInt("UnlockHeroFromPushMsg", kNoAlly);
  PlayerPrefs::SetInt("ReadyTutorial", 1);
  HomeController& home = MakeHome();
  Arrive();
  host().Step(2);
  EXPECT_EQ(before, StoredAllies());
  EXPECT_TRUE(hub_->listNewAlliesID.empty());
  EXPECT_FALSE(popupHost_->_alliesReward);
  // An unknown ally has to clear the key as well, or each later check would look up the same
  // number again. The 30 s below reach the first of those checks.
  EXPECT_EQ(0, PlayerPrefs::GetInt("UnlockHeroFromPushMsg"));
  host().Advance(30);
  EXPECT_FALSE(home.isShowPush) << "nothing left for the push check either";
}

TEST_F(HomeControllerTest, AnAllyAnnouncedBeforeTheHostExistsIsGivenOnceThoughBothChecksSawIt) {
  PlayerPrefs::SetInt("UnlockHeroFromPushMsg", kElfArcher);
  PlayerPrefs::SetInt("ReadyTutorial", 1);
  MakeHome(false);
  host().Advance(31);  // the arrival and the first push check both found it
  MakePopupHost();
  host().Advance(0.2);
  host().Step(2);
  // Two waiting checks share one announcement. After the first has given the ally, the other must
  // not add a second copy.
  EXPECT_EQ(1u, hub_->listNewAlliesID.size());
}

// ---- Data reset ----

TEST_F(HomeControllerTest, TheDataResetRestartsTheGameInTheLaunchScene) {
  // The reset loads the launch scene by this name, so a plain one has to be registered for the
  // change of scene to succeed.
  testing::RegisterPlainScene("Splash");
  HomeController& home = MakeHome();
  // Any value other than 1 would do, so that the check after the reset shows the time scale really
  // being put back.
  engine::Time::SetTimeScale(0.3f);
  home.ResetData();
  EXPECT_EQ(1.0f, engine::Time::timeScale());
  host().Advance(5);
  EXPECT_EQ("Splash", engine::SceneManager::GetActiveScene().name());
}

}  // namespace
}  // namespace game::shell
