// The home screen's offline-earnings button: the rate by zone, stage and the modes the last cleared
// zone's final stage was won in, the six-hour cap, and when the button does not show.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/io/PlayerPrefs.h"
#include "game/live/LiveTestSupport.h"
#include "game/live/OfflineCoinManager.h"
#include "game/live/OfflineCoinsClaim.h"
#include "support/ControlSweep.h"

namespace game::live {
namespace {

using engine::PlayerPrefs;

// Shared helpers for the button's tests. Each test stores an absence in OflineMinutes before
// opening the home screen, then checks what the button shows or pays.
class OfflineCoinManagerTest : public test::LiveFixture {
 public:
  // Null both when the scene has no such button and when the object lacks the component, so
  // callers assert on it before reading fields.
  OfflineCoinManager* Button() {
    engine::GameObject* button = host().Find(test::kOfflineButton);
    return button ? button->GetComponent<OfflineCoinManager>() : nullptr;
  }
};

struct RateCase {
  const char* name;
  int zone;
  int stage;
  // The final stage won, in the zone it belongs to (0: none won).
  int wonZone;
  bool normal;
  bool hard;
  int base;
  // Half of base, rounded down: 125 gives 62, 625 gives 312.
  int perMinute;
  const char* total360;  // the button's text for 360 minutes; empty when the button is hidden
};
// GoogleTest finds this by argument lookup and prints the case's name in place of the struct's raw
// bytes.
void PrintTo(const RateCase& c, std::ostream* out) { *out << c.name; }

class OfflineRateTest : public OfflineCoinManagerTest, public ::testing::WithParamInterface<RateCase> {};

TEST_P(OfflineRateTest, TheRateFollowsTheZonesClearedAndTheModesOfTheLastFinalStage) {
  const RateCase& c = GetParam();
  // With wonZone 0 no win is recorded, which is how the Zone4 case gets a zone past 3 with no
  // record of it.
  if (c.wonZone > 0) WonStage(c.wonZone, 10, 3, c.normal, c.hard);
  EXPECT_EQ(OfflineCoinManager::BaseCoins(c.zone, c.stage), c.base);

  // A full six hours away, so a hidden button can only come from a zero rate, not from a lack of
  // minutes.
  PlayerPrefs::SetInt("OflineMinutes", 360);
  OpenHome(c.zone, c.stage);
  OfflineCoinManager* button = Button();
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->bonusCoins, c.perMinute);
  // The zero rate was already checked above; a hidden button has no total worth reading, so the
  // case ends here.
  if (std::string(c.total360).empty()) {
    EXPECT_FALSE(Active(test::kOfflineButton)) << "no offline earnings, no button";
    return;
  }
  ASSERT_TRUE(Active(test::kOfflineButton));
  EXPECT_EQ(host().TextOf(test::kOfflineButton + "/TextCoins"), c.total360);
}

// The bases fit 75 for each cleared zone, plus 25 if the last one was won on normal, or 50 if also
// on hard. Stage 10 counts its own zone as cleared: zone 8 on normal is 8 * 75 + 25 = 625, halved
// to 312 a minute. Over 360 minutes that is 112,320, shown as 112K, while 40,320 is still written
// out.
INSTANTIATE_TEST_SUITE_P(
    Cases, OfflineRateTest,
    ::testing::Values(RateCase{"Zone1Stage10WonHard", 1, 10, 1, true, true, 125, 62, "22,320"},
                      RateCase{"Zone3Stage4WithZone2WonOnlyEasy", 3, 4, 2, false, false, 150, 75, "27,000"},
                      RateCase{"Zone8Stage10WonNormal", 8, 10, 8, true, false, 625, 312, "112K"},
                      RateCase{"Zone10WonHard", 10, 10, 10, true, true, 800, 400, "144K"},
                      RateCase{"Zone4WithoutARecordOfZone3", 4, 2, 0, false, false, 225, 112, "40,320"},
                      RateCase{"Zone1BelowStage10", 1, 9, 0, false, false, 0, 0, ""},
                      RateCase{"ZoneOutsideTheMap", 11, 10, 0, false, false, 0, 0, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(OfflineCoinManagerTest, TheWorkedExampleOpensThePopupWithRateTimeAndTotal) {
  WonStage(1, 10, 3, true, true);
  PlayerPrefs::SetInt("OflineMinutes", 360);
  OpenHome(1, 10);
  ASSERT_TRUE(host().Click(test::kOfflineButton));
  // Gives the popup time to open before its fields are read.
  host().Advance(0.6);
  OfflineCoinsClaim* claim = OfflineClaim();
  ASSERT_NE(claim, nullptr);
  ASSERT_TRUE(ActiveObject(claim->gameObject()));
  EXPECT_EQ(claim->coinsBonus, 62);
  EXPECT_EQ(claim->bonusMinutes, 360);
  EXPECT_EQ(claim->lblCoins->text, "22,320");
  EXPECT_EQ(claim->lblTimes->text, "06:00:00");
  EXPECT_EQ(claim->lblCurCoins->text, "62/Min");
}

TEST_F(OfflineCoinManagerTest, FiveHundredMinutesAwayPayThreeHundredAndSixty) {
  WonStage(1, 10, 3, true, true);
  PlayerPrefs::SetInt("OflineMinutes", 500);
  OpenHome(1, 10);
  ASSERT_NE(Button(), nullptr);
  EXPECT_EQ(Button()->offLineminutes, 360);
  EXPECT_EQ(host().TextOf(test::kOfflineButton + "/TextCoins"), "22,320");
  const int before = player().money;
  ASSERT_TRUE(host().Click(test::kOfflineButton));
  host().Advance(0.6);
  ASSERT_NE(OfflineClaim(), nullptr);
  ASSERT_TRUE(host().Click(stonewatch::test::PathOf(*OfflineClaim()->gameObject()) + "/Panel/ButtonClaim"));
  // Uncapped, 500 minutes would have paid 31,000 coins instead of 22,320.
  EXPECT_EQ(player().money, before + 62 * 360);
  // The default of -1 tells a stored zero from a missing key. The 140 minutes over the cap are not
  // kept for later.
  EXPECT_EQ(PlayerPrefs::GetInt("OflineMinutes", -1), 0);
}

TEST_F(OfflineCoinManagerTest, WithTheRemoteSettingOffTheButtonHidesAndTheMinutesWait) {
  online::RemoteSettingSaveGame::GetInstance()->showOfflineCoins = false;
  PlayerPrefs::SetInt("OflineMinutes", 200);
  // Zone 3 stage 4 earns coins even without a recorded win, so only the setting can hide the
  // button here.
  OpenHome(3, 4);
  EXPECT_FALSE(Active(test::kOfflineButton));
  // Hiding by the setting must not consume the absence, unlike the tutorial case below.
  EXPECT_EQ(PlayerPrefs::GetInt("OflineMinutes"), 200);
}

TEST_F(OfflineCoinManagerTest, NoMinutesAwayNoButton) {
  PlayerPrefs::SetInt("OflineMinutes", 0);
  // The same earning zone as above, so the zero minutes alone decide.
  OpenHome(3, 4);
  EXPECT_FALSE(Active(test::kOfflineButton));
}

TEST_F(OfflineCoinManagerTest, TimeAwayDuringTheTutorialIsDropped) {
  PlayerPrefs::SetInt("OflineMinutes", 200);
  OpenHome(3, 4, [](data::PlayerDataModel& row) { row.Tutorial = 8; });
  // The tutorial keeps the fight tab: show it as its lesson would.
  if (engine::GameObject* tab = host().Find(test::kFightTab)) tab->SetActive(true);
  host().Advance(0.1);
  EXPECT_FALSE(Active(test::kOfflineButton));
  EXPECT_EQ(PlayerPrefs::GetInt("OflineMinutes", -1), 0);
}

}  // namespace
}  // namespace game::live
