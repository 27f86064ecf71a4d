/*
 * Drives the VIP panel through its daily gem gift, its countdown to midnight, its price text and
 * its terms address. Each gift test first sets the player's VIP level, last play and pending flag
 * with Be, then fixes the clock and shows the panel with Open, since the panel decides on opening
 * whether the gift is due. The outcome is read from the panel, the claim button, the
 * VipUserDailyGift preference and the stored player row. The terms tests need no game and work
 * through an environment variable alone.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/core/Clock.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "game/data/database/TimeText.h"
#include "game/services/MPHelper.h"
#include "game/shop/DetailSubscribeControl.h"
#include "game/shop/ShopVipTestSupport.h"

namespace game::shop {
namespace {

using data::TimeText;
using engine::PlayerPrefs;

const std::string kPanel = "MainController/PopupDetailSubscribe/Panel";

// A text that does not parse is recorded as a failure and the test goes on with a default time.
// ASSERT_TRUE cannot be used here because the function returns a value.
engine::Clock::TimePoint At(const std::string& text) {
  const auto when = TimeText::ParseDateTime(text);
  EXPECT_TRUE(when) << text;
  return when.value_or(engine::Clock::TimePoint{});
}

class DetailSubscribeControlTest : public test::ShopVipFixture {
 public:
  // The fixed clock is shared by the whole process, so without this reset the next test would
  // start at this one's date.
  void TearDown() override { engine::Clock::Reset(); }

  /// A player of VIP level `vip` whose last play was `lastPlay`, with today's gift pending or not.
  void Be(int vip, const std::string& lastPlay, int giftPending) {
    player().vipLevel = vip;
    player().lastTimePlay = lastPlay;
    PlayerPrefs::SetInt("VipUserDailyGift", giftPending);
  }

  /// The VIP panel as the home screen's VIP button opens it, at wall-clock time `now`.
  DetailSubscribeControl& Open(const std::string& now) {
    // The time must be fixed before the popup is shown, because the panel compares the date and
    // works out its countdown as it opens.
    engine::Clock::SetFixed(At(now));
    app().ShowPopupDetailSubscribe();
    host().Advance(0.6);
    return *host().Get("MainController/PopupDetailSubscribe")->GetComponent<DetailSubscribeControl>();
  }

  /// Puts the panel and the reward popup away.
  void Close() {
    host().Get("MainController/PopupDetailSubscribe")->SetActive(false);
    host().Get("MainController/PopupAddMoney")->SetActive(false);
    host().Step();
  }

  bool ClaimEnabled() {
    return host().Get(kPanel + "/ButtonClaim")->GetComponent<engine::ui::Button>()->interactable;
  }
  bool MarkShown() { return host().Get(kPanel + "/ButtonClaim/CheckBoxClaim")->activeSelf(); }
  std::string Countdown() { return host().TextOf(kPanel + "/TextTime"); }
};

TEST_F(DetailSubscribeControlTest, APlayerWithoutVipCannotClaimAndSeesNoCountdown) {
  // Level 1 counts as no VIP. The gift is marked pending and the last play was yesterday, so the
  // level alone must block the claim and keep the countdown empty.
  Be(1, "03/14/2024 10:00:00", 1);
  DetailSubscribeControl& panel = Open("03/15/2024 12:00:00");
  EXPECT_FALSE(panel.canClaim);
  EXPECT_FALSE(ClaimEnabled());
  EXPECT_TRUE(MarkShown());
  EXPECT_EQ("", Countdown());
  host().Advance(2.0);
  EXPECT_EQ("", Countdown());
}

TEST_F(DetailSubscribeControlTest, TheClaimPaysOnceAndIsSavedWithItsGems) {
  // The last play is today, so by date nothing is due. The pending flag alone makes the gift
  // claimable, and the claim adds 100 gems: 40 becomes 140.
  Be(2, "03/15/2024 08:00:00", 1);
  player().diamond = 40;
  DetailSubscribeControl& panel = Open("03/15/2024 12:00:00");
  ASSERT_TRUE(ClaimEnabled());
  EXPECT_FALSE(MarkShown());
  ASSERT_TRUE(host().Click(kPanel + "/ButtonClaim"));
  EXPECT_EQ(140, player().diamond);
  EXPECT_EQ(0, PlayerPrefs::GetInt("VipUserDailyGift"));
  EXPECT_TRUE(Shown("PopupAddMoney"));
  EXPECT_EQ(140, Stored().diamond);

  // A second press in the same day finds the gift taken.
  panel.ClaimGem();
  // ClaimGem is called directly, which goes round the button's disabled state and shows that the
  // method itself refuses a second payment.
  EXPECT_EQ(140, player().diamond);
  host().Advance(0.6);
  EXPECT_FALSE(Shown("PopupDetailSubscribe")) << "the panel closes with the claim";
}

TEST_F(DetailSubscribeControlTest, OnTheDayOfTheClaimTheCountdownRunsToMidnightAndThenTheGiftIsDue) {
  Be(2, "03/15/2024 08:00:00", 0);
  DetailSubscribeControl& panel = Open("03/15/2024 23:59:50");
  EXPECT_FALSE(panel.canClaim);
  EXPECT_FALSE(ClaimEnabled());
  EXPECT_TRUE(MarkShown());
  // Ten seconds remain at 23:59:50. The text still shows 10 after the 0.6 s of opening, shows 5
  // after 5.6 s, and midnight has passed after 11.1 s.
  EXPECT_EQ(services::MPHelper::ForMatTimeCounter(10), Countdown());
  host().Advance(5.0);
  EXPECT_EQ(services::MPHelper::ForMatTimeCounter(5), Countdown());
  EXPECT_EQ(0, PlayerPrefs::GetInt("VipUserDailyGift"));

  host().Advance(5.5);
  EXPECT_TRUE(panel.canClaim);
  EXPECT_TRUE(ClaimEnabled());
  EXPECT_FALSE(MarkShown());
  // The end of the countdown also sets the preference, so the gift is stored as pending and not
  // just enabled on the open panel.
  EXPECT_EQ(1, PlayerPrefs::GetInt("VipUserDailyGift"));
}

TEST_F(DetailSubscribeControlTest, TheCountdownStartsFromTheSecondsLeftToMidnight) {
  Be(2, "03/15/2024 08:00:00", 0);
  DetailSubscribeControl& panel = Open("03/15/2024 13:30:00");
  EXPECT_EQ(services::MPHelper::ForMatTimeCounter(10 * 3600 + 30 * 60), Countdown());
  // From 13:30 to midnight is 37800 seconds. The opening has already used part of a second or so,
  // hence a range of 37798 to 37800.
  EXPECT_NEAR(10 * 3600 + 30 * 60 - 1, panel.totalTime, 1.0);
}

struct DayCase {
  const char* name;
  const char* lastPlay;
  const char* now;
  bool due;
};

TEST_F(DetailSubscribeControlTest, TheGiftIsDueOnALaterDateThanTheLastPlay) {
  // Whole dates must be compared. Comparing day numbers alone would miss the gift a month or a
  // year later, and testing for a mere difference would grant it when the clock is put back.
  const DayCase cases[] = {
      {"same day", "03/15/2024 08:00:00", "03/15/2024 22:00:00", false},
      {"next day", "03/15/2024 23:00:00", "03/16/2024 00:00:05", true},
      {"same day number a month later", "02/15/2024 08:00:00", "03/15/2024 09:00:00", true},
      {"same day number a year later", "03/15/2023 08:00:00", "03/15/2024 09:00:00", true},
      {"a bare date of today", "03/15/2024", "03/15/2024 09:00:00", false},
      {"a clock put back", "03/16/2024 08:00:00", "03/15/2024 09:00:00", false},
  };
  for (const DayCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The pending flag starts at 0, so only the dates can make the gift due, and the flag read
    // below was written by the opening panel.
    Be(2, c.lastPlay, 0);
    DetailSubscribeControl& panel = Open(c.now);
    EXPECT_EQ(c.due, panel.canClaim);
    EXPECT_EQ(c.due, ClaimEnabled());
    EXPECT_EQ(c.due ? 1 : 0, PlayerPrefs::GetInt("VipUserDailyGift"));
    Close();
  }
}

TEST_F(DetailSubscribeControlTest, TheNextDaysGiftComesOnceAfterTheClaim) {
  // A run started yesterday: the last play stays yesterday's while the game is open.
  Be(2, "03/15/2024 22:00:00", 0);
  player().diamond = 0;
  Open("03/16/2024 00:10:00");
  ASSERT_TRUE(ClaimEnabled()) << "a later day than the last play";
  ASSERT_TRUE(host().Click(kPanel + "/ButtonClaim"));
  EXPECT_EQ(100, player().diamond);
  host().Advance(0.6);
  Close();

  // Opened again the same day, the gift claimed after midnight is not due a second time.
  DetailSubscribeControl& panel = Open("03/16/2024 09:00:00");
  // By the last play alone, still 03/15, the gift would be due again. The day of the claim has to
  // count as well.
  EXPECT_FALSE(panel.canClaim);
  EXPECT_NE("", Countdown());
  Close();

  // The day after, it is.
  Open("03/17/2024 07:00:00");
  ASSERT_TRUE(ClaimEnabled());
  ASSERT_TRUE(host().Click(kPanel + "/ButtonClaim"));
  EXPECT_EQ(200, player().diamond);
  EXPECT_EQ(200, Stored().diamond);
}

TEST_F(DetailSubscribeControlTest, ThePanelShowsTheMonthlyPrice) {
  Be(1, "03/15/2024 08:00:00", 0);
  Open("03/15/2024 09:00:00");
  const std::string detail = host().TextOf(kPanel + "/TextDetail");
  // A position of 0 means the text starts with this phrase. The amount is left open here and
  // checked below for the catalogue price.
  EXPECT_EQ(0u, detail.find("Subcription time 1 month \nPrice ")) << detail;
  EXPECT_TRUE(detail.ends_with("/month")) << detail;
  // Before the store has answered, the catalogue's price of the VIP pack.
  EXPECT_EQ("$4.99/month", DetailSubscribeControl::MonthlyPrice(nullptr));
}

struct HostCase {
  const char* setting;
  const char* address;
};

TEST(DetailSubscribeControlTermsTest, TheTermsPageIsOnTheConfiguredWebHost) {
  // Only an http or https address with a host and nothing after it but an optional slash is
  // accepted, and that slash is not doubled. Anything else gives an empty address.
  const HostCase cases[] = {
      {"https://stonewatch.example", "https://stonewatch.example/term-of-use.jsp"},
      {"http://127.0.0.1:8080/", "http://127.0.0.1:8080/term-of-use.jsp"},
      {"", ""},
      {"ftp://stonewatch.example", ""},
      {"https://", ""},
      {"https://stonewatch.example/other", ""},
      {"/etc/passwd", ""},
  };
  for (const HostCase& c : cases) {
    SCOPED_TRACE(c.setting);
    ::setenv(DetailSubscribeControl::kWebHostSetting, c.setting, 1);
    EXPECT_EQ(c.address, DetailSubscribeControl::TermOfUseAddress());
  }
  ::unsetenv(DetailSubscribeControl::kWebHostSetting);
  // A variable that is not set gives the same result as an empty one.
  EXPECT_EQ("", DetailSubscribeControl::TermOfUseAddress());
}

}  // namespace
}  // namespace game::shop
