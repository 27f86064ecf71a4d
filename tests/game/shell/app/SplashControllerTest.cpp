// The launch scene played headless on the built content: a fresh install, returning players, the
// daily-login reset over several starts with the wall clock moved between them, push messages, and
// damaged saves.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "app/GameRegistration.h"
#include "engine/core/Clock.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/io/AppData.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/Resources.h"
#include "engine/test/TestHost.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "game/campaign/tutorials/TutorialInGameStep1.h"
#include "game/campaign/tutorials/TutorialScene.h"
#include "game/data/GameDataManager.h"
#include "game/data/PlayerManager.h"
#include "game/data/PlayerModel.h"
#include "game/data/database/CastleDBModel.h"
#include "game/data/database/DatabaseTestSupport.h"
#include "game/data/database/GameStageDBModel.h"
#include "game/data/database/SQLiteConnection.h"
#include "game/data/database/TimeText.h"
#include "game/live/DailyEventManager.h"
#include "game/management/CastleManager.h"
#include "game/services/Lang.h"
#include "game/services/PlayerPreferDefined.h"
#include "game/shell/app/MainController.h"
#include "game/shell/app/SplashController.h"
#include "game/shell/home/HomeController.h"
#include "game/shop/SaleOffManager.h"
#include "platform/AnalyticsDouble.h"
#include "platform/DeviceDouble.h"
#include "platform/HostedBackendDouble.h"
#include "platform/PushServiceDouble.h"
#include "platform/SocialNetworkDouble.h"
#include "support/GameReset.h"
#include "support/GameTest.h"

namespace game::shell {
namespace {

namespace fs = std::filesystem;
using engine::PlayerPrefs;
using TimePoint = engine::Clock::TimePoint;

// Long enough for the loading routine with all its pauses and the content routine's own.
constexpr double kLoading = 8.0;
// The loading and then the covered switch to the next scene.
constexpr double kLoadingAndSwitch = 14.0;

using data::testing::LocalTime;

// The services the launch scene talks to, as doubles the test reads and drives.
struct Services {
  // Keeps a plain pointer to each double, then hands the double itself over to the platform's
  // static slot. The slots own the doubles, so the pointers are good for as long as these doubles
  // stay installed.
  Services() {
    auto device = std::make_unique<platform::DeviceDouble>();
    auto analytics = std::make_unique<platform::AnalyticsDouble>();
    auto backend = std::make_unique<platform::HostedBackendDouble>();
    auto push = std::make_unique<platform::PushServiceDouble>();
    auto social = std::make_unique<platform::SocialNetworkDouble>();
    // The locals have the same names as the members, so `this->` is needed to reach the members.
    this->device = device.get();
    this->analytics = analytics.get();
    this->backend = backend.get();
    this->push = push.get();
    this->social = social.get();
    platform::Device::Set(std::move(device));
    platform::Analytics::Set(std::move(analytics));
    platform::HostedBackend::Set(std::move(backend));
    platform::PushService::Set(std::move(push));
    platform::SocialNetwork::Set(std::move(social));
  }
  platform::DeviceDouble* device;
  platform::AnalyticsDouble* analytics;
  platform::HostedBackendDouble* backend;
  platform::PushServiceDouble* push;
  platform::SocialNetworkDouble* social;

  // Compares whole names, so "user_active" does not match "user_active_2". Events pile up over all
  // launches of a test.
  bool Reported(const std::string& event) const {
    for (const auto& e : analytics->events)
      if (e.name == event) return true;
    return false;
  }
};

class SplashControllerTest : public stonewatch::test::GameTest {
 protected:
  // The members are built before this body runs, so the service doubles and the host are in place
  // when the content root, the clock and the game's registrations are set.
  SplashControllerTest() {
    engine::Resources::SetRoot(STONEWATCH_BUILD_DIR "/assets");
    engine::Clock::SetFixed(LocalTime(2026, 3, 3, 10));
    ::app::GameRegistration::RegisterAll();
  }

  /// Opens the launch scene and runs it for `seconds`.
  void Launch(double seconds = kLoadingAndSwitch) {
    // The default time covers loading plus the switch that follows it. `RelaunchAt` defaults to
    // the loading alone, which for a returning player ends at the start button.
    host_.LoadScene(SplashController::kSceneName);
    host_.Advance(seconds);
  }
  /// Starts the game again at `when`, as the next launch would (the launch scene reopened).
  void RelaunchAt(TimePoint when, double seconds = kLoading) {
    // Set before the scene loads, because the day checks compare this time with the stored one.
    // The clock stays fixed while the host advances, so stored times can be compared exactly.
    engine::Clock::SetFixed(when);
    Launch(seconds);
  }

  /// A new player's first launch, made a returning player who left with the row as `change` leaves it.
  void FirstLaunchThen(const std::function<void(data::PlayerDataModel&)>& change) {
    Launch();
    data::PlayerDataModel& player = Player();
    // Step 9 takes the player past the tutorial. It is set before `change` runs, so a test can
    // still choose another step.
    player.Tutorial = 9;
    change(player);
    data::PlayerManager::GetInstance()->SavePlayerData();
    // The save is queued; this frame lets it reach the database before the next launch reads it.
    host_.Step();
  }

  // Looked up afresh on each call, because a relaunch remakes the managers. Don't keep the
  // reference across one.
  data::PlayerDataModel& Player() { return *data::GameDataManager::GetInstance()->playerData->_playerdata; }
  int DayActive() { return data::PlayerManager::GetInstance()->_gameStatsDBModel->dayActive; }
  SplashController* Splash() {
    // Other scenes have a "Canvas" too, so the result is null once the launch scene has been left,
    // and `StartClickable` is then false.
    engine::GameObject* canvas = host_.Find("Canvas");
    return canvas ? canvas->GetComponent<SplashController>() : nullptr;
  }
  bool StartClickable() {
    SplashController* splash = Splash();
    return splash && splash->_btnStart && splash->_btnStart->interactable;
  }
  /// The scene a stand-in shows (its title), or "" when the scene is no stand-in.
  std::string PlaceholderTitle() {
    engine::GameObject* message = host_.Find("Canvas/Message");
    return message ? host_.TextOf("Canvas/Title") : "";
  }
  /// True when the tutorial battle is open, at its intro.
  bool InTutorial() {
    // The scene name is not enough: the intro must also be visible in the hierarchy and carry its
    // component.
    if (engine::SceneManager::GetActiveScene().name() != campaign::TutorialScene::kSceneName) return false;
    engine::GameObject* intro = host_.Find("Canvas/TutorialIntro");
    return intro && intro->activeInHierarchy() && intro->GetComponent<campaign::TutorialInGameStep1>();
  }

  Services services_;
  engine::TestHost host_;
};

TEST_F(SplashControllerTest, AFreshInstallGoesStraightToTheTutorialWithTheFirstDaysCounters) {
  host_.LoadScene(SplashController::kSceneName);
  host_.Advance(4.2);
  // Every pause of the loading routine comes first: nothing has been routed yet.
  EXPECT_FALSE(InTutorial());
  EXPECT_FALSE(MainController::GetInstance()->IsSwitchingScene());
  EXPECT_EQ(host_.TextOf("Canvas/txtLoading"), "Loading");
  // Runs the rest, so the total is the same 14 s as a plain `Launch`.
  host_.Advance(kLoadingAndSwitch - 4.2);

  EXPECT_TRUE(InTutorial());
  data::PlayerDataModel& player = Player();
  EXPECT_EQ(player.loginDay, 1);
  EXPECT_EQ(player.lastTimePlay, data::TimeText::FormatDateTime(LocalTime(2026, 3, 3, 10)));
  EXPECT_EQ(DayActive(), 1);
  for (const char* key :
       {"DailyGiftLogin", "VipUserDailyGift", "Gift7DayLogin", "AdsDailyGift", "DailyEvent"})
    EXPECT_EQ(PlayerPrefs::GetInt(key, -1), 1) << key;
  EXPECT_EQ(PlayerPrefs::GetInt("FreeSpin", -1), 2);
  // The default of -1 tells a key that was never written from one stored as 0.
  EXPECT_EQ(PlayerPrefs::GetInt("totalSpinToday", -1), 0);
  EXPECT_EQ(PlayerPrefs::GetInt("TimeOnline", -1), 0);
  EXPECT_EQ(PlayerPrefs::GetInt("isIphoneX", -1), 1);
  EXPECT_EQ(services::Lang::getInstance()->curLanguage, "English");
  // A new player's row is made with today's start as its last play, so the daily check finds a
  // second start of the same day: it reports nothing.
  EXPECT_FALSE(services_.Reported("user_active"));
  EXPECT_TRUE(services_.device->IsKeptAwake());
  EXPECT_EQ(engine::Time::targetFrameRate(), 60);

  // Started again before the tutorial is won, the game sends the player back to it.
  Launch();
  EXPECT_TRUE(InTutorial()) << "a new player is routed to the tutorial again";
}

TEST_F(SplashControllerTest, AReturningPlayerGetsTheStartButtonAndReachesTheHomeScene) {
  FirstLaunchThen([](data::PlayerDataModel&) {});
  // Fetched before the relaunch, to be compared with the instance found after it.
  MainController* controller = MainController::GetInstance();
  // An hour later on the same day, so the daily reset stays out of this test.
  RelaunchAt(LocalTime(2026, 3, 3, 11));

  ASSERT_TRUE(StartClickable());
  EXPECT_EQ(host_.TextOf("Canvas/txtLoading"), services::Lang::getInstance()->getString("tap_play"));
  EXPECT_EQ(PlayerPrefs::GetInt("ReadyTutorial", -1), 0);
  for (const char* key : {"FirstPlay", "player_happy", "Show_later"})
    EXPECT_EQ(PlayerPrefs::GetInt(key, -1), 0) << key;
  // The second launch's controller gave way to the one kept from the first.
  EXPECT_EQ(MainController::GetInstance(), controller);
  // The status line blinks between full and 0.4.
  auto* group = host_.Get("Canvas/txtLoading")->GetComponent<engine::ui::CanvasGroup>();
  // The two start at the opposite ends, so the first samples replace them.
  float lowest = 1.0f;
  float highest = 0.0f;
  // 90 frames are 1.5 s, in which the blink has to reach both of its ends. Sampling by frame may
  // just miss the exact extremes, hence the tolerance of 0.02.
  for (int frame = 0; frame < 90; ++frame) {
    host_.Step();
    lowest = std::min(lowest, group->alpha);
    highest = std::max(highest, group->alpha);
  }
  EXPECT_NEAR(lowest, 0.4f, 0.02f);
  EXPECT_NEAR(highest, 1.0f, 0.02f);

  EXPECT_TRUE(host_.Click("Canvas/ButtonStart"));
  host_.Advance(kLoadingAndSwitch);
  EXPECT_NE(HomeController::GetInstance(), nullptr) << "the home scene did not open";
  EXPECT_EQ(data::GameDataManager::GetInstance()->trialTestHero, 0);
}

// The managers share one data service by pointer. One left over from the first launch would still
// hold the old service, so comparing the pointers with the player manager's finds it.
TEST_F(SplashControllerTest, AReopenedLaunchSceneRemakesTheManagersOnTheNewConnection) {
  FirstLaunchThen([](data::PlayerDataModel&) {});
  RelaunchAt(LocalTime(2026, 3, 3, 11));
  const std::shared_ptr<data::DataService> ds = data::PlayerManager::GetInstance()->ds;
  ASSERT_NE(ds, nullptr);
  EXPECT_EQ(management::CastleManager::GetInstance()->ds, ds);
  EXPECT_EQ(live::DailyEventManager::GetInstance()->ds, ds);
  EXPECT_EQ(shop::SaleOffManager::GetInstance()->ds, ds);
  EXPECT_NE(management::CastleManager::GetInstance()->curCastleDBModel, nullptr);
}

TEST_F(SplashControllerTest, ASceneToOpenAfterLoadingReplacesTheRouting) {
  // Set before the launch. This is a fresh install, which would go to the tutorial without it.
  SplashController::sceneAfterLoading = "BossScene";
  Launch();
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "BossScene");
  EXPECT_EQ(PlaceholderTitle(), "") << "the boss-hunter lobby is built, not a stand-in";
}

struct LanguageCase {
  const char* name;
  const char* stored;  // null: no "save_language" at all
  const char* system;
  const char* expected;
};
// GoogleTest finds this overload by argument-dependent lookup and prints the case's name in its
// messages instead of the raw bytes of the struct.
void PrintTo(const LanguageCase& c, std::ostream* out) { *out << c.name; }

class SplashLanguageTest : public SplashControllerTest, public ::testing::WithParamInterface<LanguageCase> {};

// A missing key and an empty one are different: with no key the language is English even on a
// Vietnamese system, while an empty name takes the system's. A system language without a match,
// such as German, ends as English.
TEST_P(SplashLanguageTest, TheStoredLanguageElseTheSystemsOnlyWhenTheStoredNameIsEmpty) {
  const LanguageCase& c = GetParam();
  if (c.stored) PlayerPrefs::SetString("save_language", c.stored);
  // Set before the scene loads; a single frame is then enough for the language to be chosen.
  services_.device->systemLanguage = c.system;
  host_.LoadScene(SplashController::kSceneName);
  host_.Step();
  EXPECT_EQ(services::Lang::getInstance()->curLanguage, c.expected);
}

// The generator at the end turns each case's name into part of the test name, so the names must be
// unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, SplashLanguageTest,
    ::testing::Values(LanguageCase{"FreshInstallIsEnglish", nullptr, "Vietnamese", "English"},
                      LanguageCase{"StoredWins", "Japanese", "Vietnamese", "Japanese"},
                      LanguageCase{"EmptyTakesVietnamese", "", "Vietnamese", "Vietnamese"},
                      LanguageCase{"EmptyTakesPortugueseAsBrazilian", "", "Portuguese", "Brazilian"},
                      LanguageCase{"EmptyTakesChinese", "", "Chinese", "Chinese"},
                      LanguageCase{"EmptyTakesIndonesian", "", "Indonesian", "Indonesian"},
                      LanguageCase{"EmptyTakesRussian", "", "Russian", "Russian"},
                      LanguageCase{"EmptyTakesThai", "", "Thai", "Thai"},
                      LanguageCase{"EmptyOtherIsEnglish", "", "German", "English"}),
    [](const auto& info) { return std::string(info.param.name); });

// The limit belongs to the slow side: 2048 MB runs at 30 frames and 2049 MB at 60.
struct FrameRateCase {
  int megabytes;
  int frameRate;
  int storedHighFrameRate;  // -1: not stored
};
void PrintTo(const FrameRateCase& c, std::ostream* out) { *out << std::to_string(c.megabytes) + " MB"; }

class SplashFrameRateTest : public SplashControllerTest,
                            public ::testing::WithParamInterface<FrameRateCase> {};

TEST_P(SplashFrameRateTest, SmallMemoryRunsAtThirtyFramesAndSaysSo) {
  services_.device->systemMemorySize = GetParam().megabytes;
  host_.LoadScene(SplashController::kSceneName);
  host_.Step();
  EXPECT_EQ(engine::Time::targetFrameRate(), GetParam().frameRate);
  // On a larger device the key must stay unwritten, so the default of -1 comes back; on a small
  // one 0 is stored.
  EXPECT_EQ(PlayerPrefs::GetInt("HIGH_FRAME_RATE", -1), GetParam().storedHighFrameRate);
}

INSTANTIATE_TEST_SUITE_P(Cases, SplashFrameRateTest,
                         ::testing::Values(FrameRateCase{2048, 30, 0}, FrameRateCase{2049, 60, -1},
                                           FrameRateCase{1024, 30, 0}));

// Leaves every counter at a used-up value on the first day, so that each value checked after the
// next day's launch must come from the reset.
TEST_F(SplashControllerTest, ANewDayOnlineResetsTheDaysCountersAndReportsTheActiveDay) {
  FirstLaunchThen([](data::PlayerDataModel& player) {
    player.coinLootBox = 0;
    player.gemLootBox = 0;
    player.bossHunterDaily = 4;
    player.numbAdsBossHunter = 2;
    player.DailyQuest = "1.2_3.4";
  });
  PlayerPrefs::SetInt("FreeSpin", 0);
  PlayerPrefs::SetInt("totalSpinToday", 5);
  PlayerPrefs::SetInt("DailyGiftLogin", 0);
  PlayerPrefs::SetInt("DailyEvent", 0);
  PlayerPrefs::SetInt("TimeOnline", 900);
  // The controller outlives the relaunch and holds a count of its own, so the preference and this
  // field are both filled and both have to be cleared.
  MainController::GetInstance()->timeOnline = 900;

  const TimePoint tomorrow = LocalTime(2026, 3, 4, 9);
  RelaunchAt(tomorrow);
  data::PlayerDataModel& player = Player();
  EXPECT_EQ(player.coinLootBox, 5);
  EXPECT_EQ(player.gemLootBox, 1);
  EXPECT_EQ(player.bossHunterDaily, 0);
  EXPECT_EQ(player.numbAdsBossHunter, 0);
  EXPECT_EQ(player.DailyQuest, "");
  EXPECT_EQ(player.lastTimePlay, data::TimeText::FormatDateTime(tomorrow));
  // The first launch counted as active day 1, so the next day is 2, the same number that ends the
  // reported event's name.
  EXPECT_EQ(DayActive(), 2);
  EXPECT_EQ(PlayerPrefs::GetInt("FreeSpin"), 2);
  EXPECT_EQ(PlayerPrefs::GetInt("totalSpinToday"), 0);
  EXPECT_EQ(PlayerPrefs::GetInt("DailyGiftLogin"), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("DailyEvent"), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("TimeOnline", -1), 0);
  // The two launches take 14 s and 8 s, short of the controller's first tick at 30 s, so nothing
  // has been added since the reset.
  EXPECT_EQ(MainController::GetInstance()->timeOnline, 0);
  EXPECT_TRUE(services_.Reported("user_active_2"));
  // The row reached the database as it is in memory.
  data::PlayerManager::_instance = nullptr;
  // With the instance dropped, this call makes a new manager, so the value can't be left over from
  // the old one's memory.
  EXPECT_EQ(data::PlayerManager::GetInstance()->GetSavePlayerDataModel()->coinLootBox, 5);
}

// The whole date counts, not the day of the month. Twelve hours later on the same date nothing is
// reset, whereas the same day number a month later is a new day.
TEST_F(SplashControllerTest, TheSameDayOfAnotherMonthIsANewDayButTheSameDateIsNot) {
  FirstLaunchThen([](data::PlayerDataModel& player) { player.coinLootBox = 0; });
  RelaunchAt(LocalTime(2026, 3, 3, 22));
  EXPECT_EQ(Player().coinLootBox, 0) << "a second start on the same date reset the day";
  EXPECT_EQ(DayActive(), 1);

  RelaunchAt(LocalTime(2026, 4, 3, 8));
  EXPECT_EQ(Player().coinLootBox, 5) << "3 April is a new day after 3 March";
  EXPECT_EQ(DayActive(), 2);
}

TEST_F(SplashControllerTest, AnOfflineNewDayResetsOnceAndItsGiftsWaitForTheFirstOnlineStart) {
  FirstLaunchThen([](data::PlayerDataModel& player) { player.coinLootBox = 0; });
  // Copied as text, since the relaunch may replace the row it came from.
  const std::string lastPlay = Player().lastTimePlay;
  PlayerPrefs::SetInt("DailyGiftLogin", 0);
  PlayerPrefs::SetInt("Gift7DayLogin", 0);
  PlayerPrefs::SetInt("report_active_user", 0);
  services_.device->reachability = platform::NetworkReachability::NotReachable;

  RelaunchAt(LocalTime(2026, 3, 4, 9));
  // Offline, the day's boxes come back but the last-play time stays where it was and the gift
  // flags stay at 0.
  EXPECT_EQ(Player().coinLootBox, 5);
  EXPECT_EQ(Player().lastTimePlay, lastPlay) << "an offline start moved the last-play time";
  EXPECT_EQ(PlayerPrefs::GetInt("DailyGiftLogin"), 0);
  EXPECT_EQ(PlayerPrefs::GetInt("Gift7DayLogin"), 0);
  // The active day is still reported: the backend had answered.
  EXPECT_TRUE(services_.Reported("user_active_2"));

  // Spend the day's boxes, then start again offline the same day: nothing comes back.
  Player().coinLootBox = 0;
  data::PlayerManager::GetInstance()->SavePlayerData();
  host_.Step();
  // The last-play time still names the day before, so by itself it would make this start a new day
  // again. The reset has to be remembered separately for the spent boxes to stay spent.
  RelaunchAt(LocalTime(2026, 3, 4, 12));
  EXPECT_EQ(Player().coinLootBox, 0) << "a second offline start of the day reset it again";
  EXPECT_EQ(DayActive(), 2);

  // Online later that day: the gifts the offline start could not give, and no second reset.
  services_.device->reachability = platform::NetworkReachability::ReachableViaLocalAreaNetwork;
  RelaunchAt(LocalTime(2026, 3, 4, 18));
  EXPECT_EQ(PlayerPrefs::GetInt("DailyGiftLogin"), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("Gift7DayLogin"), 1);
  // Going online releases the gifts that were held back, but neither refills the boxes nor counts
  // another active day.
  EXPECT_EQ(Player().coinLootBox, 0);
  EXPECT_EQ(DayActive(), 2);
  EXPECT_EQ(Player().lastTimePlay, data::TimeText::FormatDateTime(LocalTime(2026, 3, 4, 18)));

  // A later day offline resets again.
  services_.device->reachability = platform::NetworkReachability::NotReachable;
  RelaunchAt(LocalTime(2026, 3, 6, 9));
  EXPECT_EQ(Player().coinLootBox, 5);
  // Two calendar days have passed but the count goes up by one: it counts days with a start, not
  // days elapsed.
  EXPECT_EQ(DayActive(), 3);
}

TEST_F(SplashControllerTest, AClockMovedBackADayResetsNothing) {
  FirstLaunchThen([](data::PlayerDataModel&) {});
  RelaunchAt(LocalTime(2026, 3, 4, 9));
  // Makes sure the later day was really counted before the clock goes back.
  ASSERT_EQ(DayActive(), 2);
  Player().coinLootBox = 0;
  data::PlayerManager::GetInstance()->SavePlayerData();
  host_.Step();
  // A recognisable value, so that any write by the next launch shows. The clock then goes back 24
  // hours, which makes the time away negative.
  PlayerPrefs::SetInt("OflineMinutes", 40);

  RelaunchAt(LocalTime(2026, 3, 3, 9));
  EXPECT_EQ(Player().coinLootBox, 0);
  EXPECT_EQ(DayActive(), 2);
  EXPECT_EQ(PlayerPrefs::GetInt("OflineMinutes"), 40) << "a negative time away changed the stored minutes";
}

// Text that can't be parsed is taken as the present moment, which gives no new day and zero
// minutes away although the clock is two days on.
TEST_F(SplashControllerTest, AnUnreadableLastPlayTimeCountsAsNow) {
  FirstLaunchThen([](data::PlayerDataModel& player) {
    player.lastTimePlay = "not a time";
    player.coinLootBox = 0;
  });
  // Removes the stored reset date, so it can't be what keeps the day from being reset.
  PlayerPrefs::DeleteKey("DailyResetDate");
  PlayerPrefs::SetInt("OflineMinutes", 0);
  RelaunchAt(LocalTime(2026, 3, 5, 9));
  EXPECT_EQ(Player().coinLootBox, 0);
  EXPECT_EQ(PlayerPrefs::GetInt("OflineMinutes"), 0);
}

struct Gift7Case {
  int gift7day;
  int expected;
};
void PrintTo(const Gift7Case& c, std::ostream* out) { *out << "gift7day " + std::to_string(c.gift7day); }

class SplashGift7Test : public SplashControllerTest, public ::testing::WithParamInterface<Gift7Case> {};

// On the next day a player at 6 is due the gift and one at 7 is not, so the series ends at 7.
TEST_P(SplashGift7Test, TheSevenDayGiftIsDueOnANewDayOnlyWhileItHasDaysLeft) {
  FirstLaunchThen([](data::PlayerDataModel& player) { player.gift7day = GetParam().gift7day; });
  PlayerPrefs::SetInt("Gift7DayLogin", 0);
  RelaunchAt(LocalTime(2026, 3, 4, 9));
  EXPECT_EQ(PlayerPrefs::GetInt("Gift7DayLogin"), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, SplashGift7Test, ::testing::Values(Gift7Case{6, 1}, Gift7Case{7, 0}));

struct AwayCase {
  const char* name;
  int storedMinutes;
  // Seconds between the last play and the next start; negative when the clock was put back.
  int secondsAway;
  int expected;
};
void PrintTo(const AwayCase& c, std::ostream* out) { *out << c.name; }

class SplashAwayTest : public SplashControllerTest, public ::testing::WithParamInterface<AwayCase> {};

// Minutes are rounded down and replace the stored number only when they are larger. 5454 s are
// 90.9 minutes, stored as 90 over 0; 5400 s are 90 and leave 500 alone; -3600 s leave 0.
TEST_P(SplashAwayTest, OfflineMinutesKeepTheLongestAbsence) {
  const AwayCase& c = GetParam();
  FirstLaunchThen([](data::PlayerDataModel&) {});
  PlayerPrefs::SetInt("OflineMinutes", c.storedMinutes);
  // The first launch stored its fixed start time as the last play, so adding the seconds to that
  // same time gives the exact absence.
  RelaunchAt(LocalTime(2026, 3, 3, 10) + std::chrono::seconds(c.secondsAway));
  EXPECT_EQ(PlayerPrefs::GetInt("OflineMinutes"), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, SplashAwayTest,
                         ::testing::Values(AwayCase{"ALongerStoredAbsenceStays", 500, 90 * 60, 500},
                                           AwayCase{"WholeMinutesAreStored", 0, 5454, 90},
                                           AwayCase{"AClockPutBackChangesNothing", 0, -3600, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

struct StaminaCase {
  int stamina;
  int zone;
  int expected;
};
void PrintTo(const StaminaCase& c, std::ostream* out) {
  *out << "stamina " + std::to_string(c.stamina) + " zone " + std::to_string(c.zone);
}

class SplashStaminaTest : public SplashControllerTest, public ::testing::WithParamInterface<StaminaCase> {};

// An empty last-play time makes the start count as a first login. The floor is 20 x zone + 80: in
// zone 1 a stamina of 50 becomes 100 and 130 stays, while in zone 3 a stamina of 100 becomes 140.
TEST_P(SplashStaminaTest, TheFirstLoginRaisesStaminaToTheZonesFloor) {
  FirstLaunchThen([](data::PlayerDataModel& player) {
    player.lastTimePlay.clear();
    player.stamina = GetParam().stamina;
    player.zoneID = GetParam().zone;
  });
  RelaunchAt(LocalTime(2026, 3, 3, 12));
  EXPECT_EQ(Player().stamina, GetParam().expected);
  EXPECT_EQ(Player().loginDay, 1);
  // With no last play there is no absence to measure, so the minutes stand at 0.
  EXPECT_EQ(PlayerPrefs::GetInt("OflineMinutes", -1), 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, SplashStaminaTest,
                         ::testing::Values(StaminaCase{50, 1, 100}, StaminaCase{130, 1, 130},
                                           StaminaCase{100, 3, 140}));

struct RepairCase {
  const char* name;
  // The login day decides whether an unfinished tutorial is skipped: step 5 becomes 9 on day 3 but
  // stays 5 on day 2.
  int loginDay;
  int tutorial;
  int gems;
  int expectedTutorial;
  int expectedReadyTutorial;
  int expectedGems;
};
void PrintTo(const RepairCase& c, std::ostream* out) { *out << c.name; }

class SplashRepairTest : public SplashControllerTest, public ::testing::WithParamInterface<RepairCase> {};

// Two repairs made while loading. An unfinished tutorial is closed from the third login day on,
// and a negative gem count is replaced by 100, so -7 becomes 100 while 10 is left alone.
TEST_P(SplashRepairTest, AReturningPlayersTutorialStepAndGemsAreRepaired) {
  const RepairCase& c = GetParam();
  FirstLaunchThen([&c](data::PlayerDataModel& player) {
    player.loginDay = c.loginDay;
    player.Tutorial = c.tutorial;
    player.diamond = c.gems;
  });
  // Starts at 1 so that clearing it can be seen. It ends at 0 in both cases that finish with step
  // 9 and stays 1 where step 5 is kept.
  PlayerPrefs::SetInt("ReadyTutorial", 1);
  RelaunchAt(LocalTime(2026, 3, 3, 11));
  ASSERT_TRUE(StartClickable());
  EXPECT_EQ(Player().Tutorial, c.expectedTutorial);
  EXPECT_EQ(PlayerPrefs::GetInt("ReadyTutorial"), c.expectedReadyTutorial);
  EXPECT_EQ(Player().diamond, c.expectedGems);
}

INSTANTIATE_TEST_SUITE_P(Cases, SplashRepairTest,
                         ::testing::Values(RepairCase{"ThirdLoginDaySkipsTheTutorial", 3, 5, 10, 9, 0, 10},
                                           RepairCase{"SecondLoginDayKeepsTheStep", 2, 5, 10, 5, 1, 10},
                                           RepairCase{"NegativeGemsBecomeAHundred", 2, 9, -7, 9, 0, 100}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SplashControllerTest, ACastleThatCannotBeReadIsLoggedAndTheGameStillStarts) {
  FirstLaunchThen([](data::PlayerDataModel&) {});
  // Empties the table through the open connection, so the castle manager made by the next launch
  // finds no row to read.
  data::PlayerManager::GetInstance()->ds->_connection.DeleteAll<data::CastleDBModel>();
  ::testing::internal::CaptureStderr();
  RelaunchAt(LocalTime(2026, 3, 3, 11));
  const std::string log = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(log.find("CastleManager error"), std::string::npos) << log;
  EXPECT_TRUE(StartClickable());
}

TEST_F(SplashControllerTest, PushMessagesKeepEachValidRewardOnItsOwn) {
  Launch();
  // The messages below need a subscriber; without one they would reach nobody.
  ASSERT_EQ(services_.push->SubscriberCount(), 1);
  services_.push->SendToken("token-1");
  EXPECT_EQ(PlayerPrefs::GetString("PushToken"), "token-1");

  // Each known key is stored under a preference of its own, and the two rewards that were not sent
  // must leave no key behind.
  services_.push->SendMessage({{"Gem", "50"}, {"Allies", "3"}});
  EXPECT_EQ(PlayerPrefs::GetInt("GemsBonusFromPushMsg", -1), 50);
  EXPECT_EQ(PlayerPrefs::GetInt("UnlockHeroFromPushMsg", -1), 3);
  EXPECT_FALSE(PlayerPrefs::HasKey("StaminasBonusFromPushMsg"));
  EXPECT_FALSE(PlayerPrefs::HasKey("CoinBonusFromPushMsg"));

  // A bad value skips its own key only; an ally the table lacks is not kept.
  ::testing::internal::CaptureStderr();
  // Three of the four values are refused: a word, a negative amount and an unknown ally. The coins
  // still arrive, and the 50 gems and ally 3 of the first message are not overwritten.
  services_.push->SendMessage({{"Gem", "lots"}, {"Stamina", "-5"}, {"Coins", "70"}, {"Allies", "999"}});
  ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(PlayerPrefs::GetInt("GemsBonusFromPushMsg"), 50);
  EXPECT_FALSE(PlayerPrefs::HasKey("StaminasBonusFromPushMsg"));
  EXPECT_EQ(PlayerPrefs::GetInt("CoinBonusFromPushMsg"), 70);
  EXPECT_EQ(PlayerPrefs::GetInt("UnlockHeroFromPushMsg"), 3);

  // A reopened launch scene keeps one subscription, not two.
  RelaunchAt(LocalTime(2026, 3, 3, 11));
  EXPECT_EQ(services_.push->SubscriberCount(), 1);
}

TEST_F(SplashControllerTest, AMissingBackendSubscribesNoPushButTheActiveDayIsStillReported) {
  // Set before the first launch, because the backend is asked while the launch scene runs.
  services_.backend->status = platform::DependencyStatus::UnavailableMissing;
  ::testing::internal::CaptureStderr();
  FirstLaunchThen([](data::PlayerDataModel&) {});
  RelaunchAt(LocalTime(2026, 3, 4, 9));
  const std::string log = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(log.find("UnavailableMissing"), std::string::npos) << log;
  EXPECT_EQ(services_.push->SubscriberCount(), 0);
  EXPECT_TRUE(services_.Reported("user_active_2"));
  // Nothing is left for later: a backend that answered "missing" has still answered. One that has
  // not answered leaves 1 here.
  EXPECT_EQ(PlayerPrefs::GetInt("report_active_user", -1), 0);
}

TEST_F(SplashControllerTest, ABackendThatHasNotAnsweredLeavesTheActiveDayForTheHomeScreen) {
  // Both launches below ask the backend and get no answer until `Answer` is called.
  services_.backend->holdAnswers = true;
  FirstLaunchThen([](data::PlayerDataModel&) {});
  RelaunchAt(LocalTime(2026, 3, 4, 9));
  EXPECT_FALSE(services_.Reported("user_active"));
  // The 1 marks a report still owed, and the event itself has not been sent.
  EXPECT_EQ(PlayerPrefs::GetInt("report_active_user", -1), 1);
  EXPECT_EQ(services_.push->SubscriberCount(), 0);
  services_.backend->Answer();
  // Two launches were waiting for the answer, yet they end in one subscription.
  EXPECT_EQ(services_.push->SubscriberCount(), 1);
}

TEST_F(SplashControllerTest, DamagedSavesAreSetAsideAndTheGameStartsFromWhatIsReadable) {
  const fs::path database = host_.dataPath() / "gamedata2.sqlite";
  const fs::path prefs = host_.dataPath() / "prefs.json";
  { std::ofstream(database) << "this is no database"; }
  { std::ofstream(prefs) << "{ not json"; }
  ::testing::internal::CaptureStderr();
  // Set again after the files were damaged and with the capture running, so what is logged on
  // reopening the folder is in `log`.
  engine::AppData::SetPath(host_.dataPath());
  Launch();
  const std::string log = ::testing::internal::GetCapturedStderr();

  EXPECT_TRUE(InTutorial());
  int damagedDatabases = 0;
  for (const auto& entry : fs::directory_iterator(host_.dataPath())) {
    const std::string name = entry.path().filename().string();
    // SQLite's "-wal" and "-shm" files may lie beside a database under the same prefix. Counting
    // them would make one damaged save look like several.
    if (name.rfind("gamedata2.sqlite.damaged-", 0) == 0 && name.find("-wal") == std::string::npos &&
        name.find("-shm") == std::string::npos) {
      ++damagedDatabases;
      std::ifstream in(entry.path());
      // The extra parentheses keep this from being parsed as a function declaration. The content
      // must be unchanged, as the file is set aside for the player and not repaired.
      std::string kept((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      EXPECT_EQ(kept, "this is no database");
      EXPECT_NE(log.find(name), std::string::npos) << "the player was not told where it went: " << log;
    }
  }
  EXPECT_EQ(damagedDatabases, 1) << log;
  EXPECT_NE(log.find("prefs.json"), std::string::npos) << log;
}

// What may sit in the place of the player's save that the game can't play on: another program's
// database, one that lost the game's tables, stages played with the player gone, a folder.
struct ForeignSaveCase {
  const char* name;
  // Puts the bad save at `database`, where nothing exists yet. `packaged` is the database that
  // comes with the built content, for cases that need a nearly right one.
  std::function<void(const fs::path& database, const fs::path& packaged)> make;
};

class SplashForeignSaveTest : public SplashControllerTest,
                              public ::testing::WithParamInterface<ForeignSaveCase> {};

// Each of these saves must be moved away exactly once and named in the log, and the start must
// then end in the tutorial like a fresh install.
TEST_P(SplashForeignSaveTest, ItIsSetAsideAndTheStartGoesOnAsANewPlayer) {
  const fs::path database = host_.dataPath() / "gamedata2.sqlite";
  GetParam().make(database, fs::path(STONEWATCH_BUILD_DIR "/assets") / "gamedata2.sqlite");
  ::testing::internal::CaptureStderr();
  Launch();
  const std::string log = ::testing::internal::GetCapturedStderr();

  EXPECT_TRUE(InTutorial()) << log;
  int aside = 0;
  for (const auto& entry : fs::directory_iterator(host_.dataPath())) {
    const std::string name = entry.path().filename().string();
    if (name.rfind("gamedata2.sqlite.damaged-", 0) != 0 || name.ends_with("-wal") || name.ends_with("-shm"))
      continue;
    ++aside;
    EXPECT_NE(log.find(name), std::string::npos) << "the player was not told where it went: " << log;
  }
  EXPECT_EQ(aside, 1) << log;
  // The new player starts on no one else's stages.
  EXPECT_TRUE(data::PlayerManager::GetInstance()->ds->ReadAll<data::GameStageDBModel>().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SplashForeignSaveTest,
    ::testing::Values(ForeignSaveCase{"AnotherProgramsDatabase",
                                      [](const fs::path& database, const fs::path&) {
                                        // A valid SQLite file with none of the game's tables. The
                                        // connection is a local, so it goes out of scope before
                                        // the launch opens the file.
                                        data::SQLiteConnection db(database.string());
                                        db.Execute("create table notes(body text)");
                                      }},
                      ForeignSaveCase{"TheGamesTablesDropped",
                                      [](const fs::path& database, const fs::path& packaged) {
                                        // Complete apart from one table, so a check that the file
                                        // opens, or that some of the game's tables exist, would
                                        // not notice.
                                        fs::copy_file(packaged, database);
                                        data::SQLiteConnection db(database.string());
                                        db.Execute("drop table ZoneDBModel");
                                      }},
                      ForeignSaveCase{"StagesPlayedWithThePlayerGone",
                                      [](const fs::path& database, const fs::path& packaged) {
                                        // Every table is there, but only a stage row is added and
                                        // no player row with it. Were this file kept, the new
                                        // player would begin with someone else's three stars.
                                        fs::copy_file(packaged, database);
                                        data::SQLiteConnection db(database.string());
                                        data::GameStageDBModel stage;
                                        stage.id = 1;
                                        stage.stageID = 4;
                                        stage.zoneID = 1;
                                        stage.numbStar = 3;
                                        db.Insert(stage);
                                      }},
                      ForeignSaveCase{"AFolder", [](const fs::path& database,
                                                    const fs::path&) { fs::create_directory(database); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SplashControllerTest, ADataFolderThatCannotBeWrittenIsNamedOnTheLaunchScreenAndNothingLoads) {
  const fs::path folder = host_.dataPath();
  // Mode 0500 lets the owner read and enter the folder but not create files in it.
  ASSERT_EQ(::chmod(folder.c_str(), 0500), 0);
  std::string probe = (folder / "probe-XXXXXX").string();
  // The superuser is not bound by the mode bits, so a real file is tried first. If it can be made,
  // the test undoes everything and is skipped. `mkstemp` writes the chosen name into its argument,
  // hence the writable buffer.
  if (const int fd = ::mkstemp(probe.data()); fd >= 0) {
    ::close(fd);
    fs::remove(probe);
    ::chmod(folder.c_str(), 0700);
    GTEST_SKIP() << "this user (the superuser) writes in a read-only folder";
  }
  // The setter reports the folder by throwing; the launch scene below has to show it instead of
  // failing.
  EXPECT_THROW(engine::AppData::SetPath(folder), std::runtime_error);
  ::testing::internal::CaptureStderr();
  Launch(kLoadingAndSwitch);
  const std::string log = ::testing::internal::GetCapturedStderr();
  ::chmod(folder.c_str(), 0700);

  // After the full 14 s the launch scene is still open, with the folder's path in the status line,
  // no start button and no app-wide controller.
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), SplashController::kSceneName);
  EXPECT_NE(host_.TextOf("Canvas/txtLoading").find(folder.string()), std::string::npos)
      << host_.TextOf("Canvas/txtLoading");
  EXPECT_FALSE(StartClickable());
  EXPECT_FALSE(MainController::Exists());
  // Nothing tried the folder frame after frame.
  EXPECT_EQ(log, "");
}

TEST_F(SplashControllerTest, TheSocialNetworkStartsOnceAndItsScreensPauseTheGame) {
  host_.LoadScene(SplashController::kSceneName);
  host_.Step();
  // One frame brings one start, one activation report and one request for an app link.
  EXPECT_EQ(services_.social->inits, 1);
  EXPECT_EQ(services_.social->activations, 1);
  EXPECT_EQ(services_.social->appLinkRequests, 1);
  // The network calls back with false when it covers the game and with true when the game shows
  // again; the time scale goes to 0 and back to 1.
  services_.social->ShowGame(false);
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  services_.social->ShowGame(true);
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);

  // Already started: a reopened launch scene only reports the activation.
  host_.LoadScene(SplashController::kSceneName);
  host_.Step();
  EXPECT_EQ(services_.social->inits, 1);
  EXPECT_EQ(services_.social->activations, 2);
}

// The activation is reported only after a successful start, so a failed one leaves a log line and
// a count of 0.
TEST_F(SplashControllerTest, ASocialNetworkThatFailsToStartIsOnlyLogged) {
  services_.social->initSucceeds = false;
  ::testing::internal::CaptureStderr();
  host_.LoadScene(SplashController::kSceneName);
  host_.Step();
  const std::string log = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(log.find("Failed to Initialize"), std::string::npos) << log;
  EXPECT_EQ(services_.social->activations, 0);
}

// ---- An account reset the game was closed in the middle of ----

TEST_F(SplashControllerTest, AStartThatFindsAResetCutShortFinishesItAndStartsOverAsANewPlayer) {
  // These values all differ from a new player's, so the ones checked at the end can't be
  // leftovers.
  FirstLaunchThen([](data::PlayerDataModel& player) {
    player.money = 5000;
    player.raidTicket = 3;
    player.zoneID = 3;
  });
  data::GameStageDBModel stage;
  stage.zoneID = 1;
  stage.stageID = 1;
  stage.numbStar = 3;
  data::PlayerManager::GetInstance()->ds->_connection.Insert(stage);
  PlayerPrefs::SetString("save_language", "Japanese");
  PlayerPrefs::SetInt("totalCoins", 9000);
  // The flag together with the old data is the state left when the game closes during a reset.
  PlayerPrefs::SetInt(services::PlayerPreferDefined::DataResetPending, 1);
  PlayerPrefs::Save();

  // 8 + 14 = 22 s, because the launch scene runs twice: once to finish the reset and reopen
  // itself, then again through loading and the switch to the tutorial.
  RelaunchAt(LocalTime(2026, 3, 3, 11), kLoading + kLoadingAndSwitch);
  EXPECT_FALSE(data::GameDataManager::IsResetPending());
  EXPECT_FALSE(PlayerPrefs::HasKey("totalCoins"));
  // The reset clears the preferences selectively: the coin total is gone, but the chosen language
  // stays.
  EXPECT_EQ(PlayerPrefs::GetString("save_language"), "Japanese");
  // The launch scene started again from the reset data: a new player, sent to the tutorial.
  EXPECT_TRUE(InTutorial());
  data::SQLiteConnection& db = data::PlayerManager::GetInstance()->ds->_connection;
  // Read from the table, so the reset is checked in the database and not only in memory.
  const data::PlayerDataModel saved = db.Table<data::PlayerDataModel>().First();
  EXPECT_EQ(saved.raidTicket, 100);
  EXPECT_EQ(saved.zoneID, 1);
  EXPECT_EQ(saved.Tutorial, 0);
  EXPECT_FALSE(db.Table<data::GameStageDBModel>().Any());
}

TEST_F(SplashControllerTest, APendingResetThatCannotBeDoneIsReportedAndTheGameStartsOnItsData) {
  FirstLaunchThen([](data::PlayerDataModel& player) { player.money = 5000; });
  PlayerPrefs::SetInt(services::PlayerPreferDefined::DataResetPending, 1);
  PlayerPrefs::Save();
  // The trigger makes SQLite refuse every update of a castle row, so the reset fails on that table
  // while the rest of the database still works.
  data::PlayerManager::GetInstance()->ds->_connection.Execute(
      "create trigger refuse_castle before update on \"CastleDBModel\" begin select raise(abort, 'no'); end");

  engine::Clock::SetFixed(LocalTime(2026, 3, 3, 11));
  host_.LoadScene(SplashController::kSceneName);
  ::testing::internal::CaptureStderr();
  // The failed reset comes out of the host's frame as an exception. Advancing again afterwards
  // must carry the loading on to the start button.
  EXPECT_ANY_THROW(host_.Advance(kLoading));
  ::testing::internal::GetCapturedStderr();
  host_.Advance(kLoading);
  EXPECT_TRUE(StartClickable());
  // The money is untouched: a failed reset leaves the player's row as it was, not half cleared.
  EXPECT_EQ(Player().money, 5000);
  EXPECT_TRUE(data::GameDataManager::IsResetPending()) << "the next start is to try again";
}

}  // namespace
}  // namespace game::shell
