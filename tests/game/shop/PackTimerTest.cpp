// The period check the timed pack screens share, over the bonus-pack rows of the packaged database,
// and the whole-id test of the bought-pack lists.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Clock.h"
#include "game/data/database/TimeText.h"
#include "game/shop/ListBonusPackUI.h"
#include "game/shop/PackBadgeTestSupport.h"
#include "game/shop/PackTimer.h"
#include "game/shop/StartPackUI.h"

namespace game::shop {
namespace {

using testing::PackBadgeBed;

// Ids count only as whole entries between separators: "146#460" holds the digits 46 twice but not
// pack 46. A repeated id or a separator at either end does no harm.
TEST(PackTimerBoughtTest, ComparesWholeIds) {
  struct Case {
    const char* list;
    int packID;
    bool bought;
  };
  const Case cases[] = {
      {"", 46, false},        {"46", 46, true},      {"146", 46, false},    {"33#46", 46, true},
      {"146#460", 46, false}, {"4#6", 46, false},    {"33#33", 33, true},   {"46#", 46, true},
      {"#30", 30, true},      {"300#31", 30, false}, {"31#300", 300, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.list) + " / " + std::to_string(c.packID));
    EXPECT_EQ(PackTimer::IsPackBought(c.list, c.packID), c.bought);
  }
}

class PackTimerTest : public ::testing::Test {
 protected:
  PackBadgeBed bed_;
};

// Each case prepares the row, runs one check and compares the seconds left, the step counter and
// the start text.
TEST_F(PackTimerTest, ThePeriodLeftAndTheStepAtItsEnd) {
  constexpr int kAway = -1;  // the row's start left empty
  struct Case {
    const char* name;
    // The first period, at numbOpen 0, can differ from the later ones: 259200 s and then 18000 s
    // for the starter badge, 1800 s and then 300 s for the bonus badge.
    PackPeriods periods;
    double startedAgo;  // kAway: no start yet
    int numbOpen;
    const char* unreadable;  // a start text that is no date, instead of startedAgo
    float remaining;
    int numbOpenAfter;
    bool expired;
  };
  // Four days away is 345600 s, past the first 259200, so the counter goes from 0 to 1 and the
  // next period starts at its full 18000 s. The overrun is not taken off it, and a long absence
  // still moves only one step. Reaching the exact end, 300 s of 300, already counts as expired. An
  // empty start sets the counter back, here from 5 to 0.
  const Case cases[] = {
      {"a new player's starter badge starts now", StartPackUI::kStarterPeriods, kAway, 5, nullptr, 259200, 0,
       false},
      {"an hour into the first starter period", StartPackUI::kStarterPeriods, 3600, 0, nullptr, 255600, 0,
       false},
      {"back after four days: one step", StartPackUI::kStarterPeriods, 4 * 86400, 0, nullptr, 18000, 1, true},
      {"a later starter period", StartPackUI::kStarterPeriods, 1000, 3, nullptr, 17000, 3, false},
      {"a first bonus period on a badge", StartPackUI::kBonusPeriods, 100, 0, nullptr, 1700, 0, false},
      {"a later bonus period on a badge", StartPackUI::kBonusPeriods, 100, 2, nullptr, 200, 2, false},
      {"a bonus badge's period just ended", StartPackUI::kBonusPeriods, 300, 2, nullptr, 300, 3, true},
      {"a later bonus period on a list", ListBonusPackUI::kSpecialPeriods, 301, 2, nullptr, 1499, 2, false},
      {"a rotating list's period ended", ListBonusPackUI::kBonusPeriods, 1800, 2, nullptr, 1800, 3, true},
      {"months away still one step", ListBonusPackUI::kSpecialPeriods, 90 * 86400.0, 7, nullptr, 1800, 8,
       true},
      {"a start that is no date", StartPackUI::kBonusPeriods, 0, 4, "yesterday", 300, 5, true},
      {"a start that is no date, first period", StartPackUI::kStarterPeriods, 0, 0, "13/45/2026 99:00:00",
       18000, 1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    data::BonusPackDBModel& row = bed_.bonusRow();
    // Asked first, because these cases leave startedAgo at 0, which would otherwise read as a
    // period begun just now.
    if (c.unreadable) {
      row.timeOpen = c.unreadable;
      row.numbOpen = c.numbOpen;
    } else if (c.startedAgo == kAway) {
      row.timeOpen.clear();
      row.numbOpen = c.numbOpen;
    } else {
      PackBadgeBed::Started(row, c.startedAgo, c.numbOpen);
    }
    // Copied before the check, which may overwrite the start text.
    const std::string before = row.timeOpen;
    const PackTimer::Check check = PackTimer::CounterTimeReset(row, c.periods);
    EXPECT_FLOAT_EQ(check.remaining, c.remaining);
    EXPECT_EQ(check.expired, c.expired);
    EXPECT_EQ(row.numbOpen, c.numbOpenAfter);
    // An empty start also begins a period but is not reported as expired.
    const bool restarted = c.expired || c.startedAgo == kAway;
    // A running period must keep its start text; rewriting it would begin the countdown again.
    EXPECT_EQ(row.timeOpen, restarted ? PackBadgeBed::Ago(0) : before);
    if (restarted) {
      // What changed is in the database too.
      const data::BonusPackDBModel stored = PackBadgeBed::Stored(row.id);
      EXPECT_EQ(stored.numbOpen, row.numbOpen);
      EXPECT_EQ(stored.timeOpen, row.timeOpen);
    }
  }
}

TEST_F(PackTimerTest, AStartInTheOlderDefaultFormIsRead) {
  data::BonusPackDBModel& row = bed_.starterRow();
  // The en-US default text of a moment an hour ago (older saves hold it).
  const auto started = engine::Clock::Now() - std::chrono::hours(1);
  std::time_t seconds = std::chrono::system_clock::to_time_t(started);
  std::tm local{};
  // The text is written in local time and on a 12-hour clock, so the reader has to take it as
  // local and heed AM or PM to find one hour gone.
  localtime_r(&seconds, &local);
  char text[40];
  std::strftime(text, sizeof text, "%m/%d/%Y %I:%M:%S %p", &local);
  row.timeOpen = text;
  row.numbOpen = 0;
  const PackTimer::Check check = PackTimer::CounterTimeReset(row, StartPackUI::kStarterPeriods);
  EXPECT_FLOAT_EQ(check.remaining, 259200 - 3600);
  EXPECT_FALSE(check.expired);
}

}  // namespace
}  // namespace game::shop
