// The shop's special-offer section: its draws (seeded), the saved draw shown again after a restart,
// the replacement of a draw that ran out, could not be read or lost its entries, and the countdown.
#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "game/data/database/TimeText.h"
#include "game/services/MPHelper.h"
#include "game/shop/SpecialOfferTestSupport.h"

namespace game::shop {
namespace {

using test::Kind;
using test::Offer;

// Both helpers format through the same call, so a saved start time can be compared as plain text.
// Each reads the clock when it is called, so an expected time must be taken before the clock is
// moved again.
std::string Now() { return data::TimeText::FormatDateTime(engine::Clock::Now()); }
std::string Ago(int seconds) {
  return data::TimeText::FormatDateTime(engine::Clock::Now() - std::chrono::seconds(seconds));
}

// Ids run from 1 to count in content order, and the entries differ in nothing else, so a test can
// tell them apart by id alone. The entry with id count is the last one, which the draw rule below
// treats specially.
std::vector<std::shared_ptr<data::SpecialOfferModel>> Entries(int count) {
  std::vector<std::shared_ptr<data::SpecialOfferModel>> entries;
  for (int id = 1; id <= count; ++id) entries.push_back(Offer(id, Kind::Material, 601, 1, 10, 0, 0));
  return entries;
}

// An entry of raid tickets, which the cells do not sell.
std::shared_ptr<data::SpecialOfferModel> RaidTickets(int id) {
  return Offer(id, Kind::RaidTicket, -1, 10, 0, 15000, 20);
}

// The ids of a stored draw, in order.
std::vector<int> DrawnIds(const std::string& drawn) {
  // Splits at each '#': "4#1#3" gives 4, 1, 3, and an empty text gives no ids. std::stoi throws on
  // a piece that does not start with a number, so this suits draws the section wrote itself, not
  // the damaged rows seeded further down.
  std::vector<int> ids;
  for (size_t start = 0; start < drawn.size();) {
    size_t end = drawn.find('#', start);
    if (end == std::string::npos) end = drawn.size();
    ids.push_back(std::stoi(drawn.substr(start, end - start)));
    start = end + 1;
  }
  return ids;
}

// Keeps the order of the ids, so comparing the result with ShownNames checks the order of the
// cells as well as their content.
std::vector<std::string> Names(const std::vector<int>& ids) {
  std::vector<std::string> names;
  for (const int id : ids) names.push_back("Offer " + std::to_string(id));
  return names;
}

class SpecialOfferControllerTest : public test::SpecialOfferFixture {};

struct DrawCase {
  const char* name;
  int entries;
  // The number of entries asked for. It may exceed what can be drawn, and drawn then holds the
  // smaller count: 6 asked of 4 entries gives 4.
  int numbItem;
  size_t drawn;
  // The ids seen among all draws, and the id every draw ends with (0: no rule).
  std::set<int> seen;
  int alwaysLast;
  // A raid-ticket entry (id entries + 1) first in the content: never drawn.
  bool raidTicketsFirst = false;
};

TEST_F(SpecialOfferControllerTest, ADrawNeverTakesTheLastRemainingEntryWhileOthersRemain) {
  // With two of four, the first pick comes from 1, 2, 3 and the second from the two of those left,
  // as 4 is still last; so 4 is never seen. With all four drawn, 4 is taken only once it is alone,
  // hence always at the end. The raid-ticket case asks for 5 of 5 entries, so a drawn ticket would
  // show as a fifth id.
  const DrawCase cases[] = {
      {"two of four", 4, 2, 2, {1, 2, 3}, 0},
      {"all four of four", 4, 4, 4, {1, 2, 3, 4}, 4},
      {"more asked than there are", 4, 6, 4, {1, 2, 3, 4}, 4},
      {"one of one", 1, 1, 1, {1}, 1},
      {"raid tickets are not drawn", 4, 5, 4, {1, 2, 3, 4}, 4, true},
  };
  for (const DrawCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::shared_ptr<data::SpecialOfferModel>> entries = Entries(c.entries);
    if (c.raidTicketsFirst) entries.insert(entries.begin(), RaidTickets(c.entries + 1));
    SetOffers(c.numbItem, entries);
    SpecialOfferController& section = Show();
    std::set<int> seen;
    // Fixed seeds make the run repeatable, and forty of them give each permitted id the chance to
    // turn up that the comparison of the seen set relies on.
    for (uint32_t seed = 1; seed <= 40; ++seed) {
      engine::Random::InitState(seed);
      // Draws again on the same section without waiting for the countdown. Each draw has to start
      // from the full list, or the counts of drawn and remaining entries would shrink from seed to
      // seed.
      section.loadListNewSepcialOfferItem();
      const std::vector<int> ids = DrawnIds(section.specialOfferDBModel->listItem);
      ASSERT_EQ(c.drawn, ids.size()) << section.specialOfferDBModel->listItem;
      EXPECT_EQ(std::set<int>(ids.begin(), ids.end()).size(), ids.size()) << "an entry drawn twice";
      if (c.alwaysLast) {
        EXPECT_EQ(c.alwaysLast, ids.back());
      }
      seen.insert(ids.begin(), ids.end());
      // The cells show the draw in its order, the rest hidden.
      EXPECT_EQ(Names(ids), ShownNames());
      // The raid-ticket entry is not in c.entries, so this also checks that it is left out of the
      // remaining list: 4 - 4 = 0 in that case.
      EXPECT_EQ(c.entries - static_cast<int>(c.drawn), static_cast<int>(section.listItemsRemain.size()));
    }
    EXPECT_EQ(c.seen, seen);
    Hide();
  }
}

TEST_F(SpecialOfferControllerTest, TheShippedRaidTicketOfferIsNeverDrawn) {
  const data::ListSpecialOfferModel& content = *manager().listSpecialOfferModel;
  std::set<int> raidTickets;
  std::set<int> sold;
  for (const auto& entry : content.listSpecialModel) {
    (entry->items.itemID == -1 ? raidTickets : sold).insert(entry->id);
  }
  // Without a raid-ticket entry the loop over them below would check nothing and still pass.
  ASSERT_FALSE(raidTickets.empty()) << "the shipped content no longer offers raid tickets";
  SpecialOfferController& section = Show();
  std::set<int> seen;
  for (uint32_t seed = 1; seed <= 40; ++seed) {
    engine::Random::InitState(seed);
    section.loadListNewSepcialOfferItem();
    const std::vector<int> ids = DrawnIds(section.specialOfferDBModel->listItem);
    EXPECT_EQ(static_cast<size_t>(content.numbItem), ids.size());
    seen.insert(ids.begin(), ids.end());
  }
  for (const int id : raidTickets) EXPECT_EQ(0u, seen.count(id)) << "entry " << id << " drawn";
  // Every other entry but the last (taken only when alone) turns up.
  sold.erase(content.listSpecialModel.back()->id);
  for (const int id : sold) EXPECT_EQ(1u, seen.count(id)) << "entry " << id << " never drawn";
}

TEST_F(SpecialOfferControllerTest, TheFirstShowingDrawsAndSavesTheDraw) {
  SetOffers(3, Entries(5));
  SpecialOfferController& section = Show();
  EXPECT_EQ(Now(), section.specialOfferDBModel->timeCreate);
  EXPECT_FLOAT_EQ(static_cast<float>(kTimeReset), section._timeCounterReset);
  const data::SpecialOfferDBModel stored = StoredRow();
  EXPECT_EQ(Now(), stored.timeCreate);
  EXPECT_EQ(section.specialOfferDBModel->listItem, stored.listItem);
  EXPECT_EQ(3u, ShownNames().size());
  // The countdown shows the time left a second later.
  host().Advance(1.3);
  EXPECT_EQ("End in " + services::MPHelper::ForMatTimeCounter(kTimeReset - 1) + "s",
            host().TextOf(std::string(kSection) + "/TextResetTime"));
}

TEST_F(SpecialOfferControllerTest, TheSavedDrawIsShownAsSavedAfterARestart) {
  SetOffers(3, Entries(6));
  Show();
  const std::vector<std::string> first = ShownNames();
  const std::string drawn = StoredRow().listItem;
  Hide();
  engine::Clock::Advance(std::chrono::seconds(100));
  // A new start: the managers read the row again; the same section would keep its cells, so a new one.
  DropSection();
  bed_.Restart();
  // The offers are set again after the restart and before the section is shown, since showing it
  // is what matches the saved ids against the content.
  SetOffers(3, Entries(6));
  SpecialOfferController& section = Show();
  EXPECT_EQ(first, ShownNames());
  EXPECT_EQ(drawn, StoredRow().listItem);
  // The time left is counted from the saved start, not from this showing: 100 seconds went by
  // while the section was away.
  EXPECT_FLOAT_EQ(static_cast<float>(kTimeReset - 100), section._timeCounterReset);
}

struct SavedCase {
  const char* name;
  std::string timeCreate;
  std::string listItem;
  // The cells shown, or empty for a new draw started now.
  std::vector<int> shown;
};

TEST_F(SpecialOfferControllerTest, ASavedDrawIsShownWhileItLastsAndReplacedOtherwise) {
  // 599 and 600 seconds sit on either side of the limit: a draw whose age equals the full length
  // already counts as run out. The ages are fixed when the table is built, so the clock must stand
  // still through the loop.
  const SavedCase cases[] = {
      {"within its time, in its order", Ago(599), "4#1#3", {4, 1, 3}},
      {"run out", Ago(600), "4#1#3", {}},
      {"long gone", Ago(86400), "4#1#3", {}},
      {"an unreadable start", "not a time", "4#1#3", {}},
      {"ids the content lost are left out", Ago(10), "9#2#7", {2}},
      {"a piece that is no id is left out", Ago(10), "x#5", {5}},
      {"no id left", Ago(10), "8#9", {}},
      {"nothing saved", Ago(10), "", {}},
      {"raid tickets are left out", Ago(10), "6#2", {2}},
      {"only raid tickets", Ago(10), "6", {}},
  };
  for (const SavedCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A section that lives on keeps its cells and would not show the row seeded next.
    DropSection();
    SeedRow(c.timeCreate, c.listItem);
    std::vector<std::shared_ptr<data::SpecialOfferModel>> entries = Entries(5);
    // Id 6 is therefore in the content but not sold, unlike 7, 8 and 9, which the content does not
    // hold at all.
    entries.push_back(RaidTickets(6));
    SetOffers(3, entries);
    SpecialOfferController& section = Show();
    if (c.shown.empty()) {
      EXPECT_EQ(Now(), StoredRow().timeCreate);
      EXPECT_EQ(3u, ShownNames().size());
      EXPECT_EQ(section.specialOfferDBModel->listItem, StoredRow().listItem);
      EXPECT_FLOAT_EQ(static_cast<float>(kTimeReset), section._timeCounterReset);
    } else {
      EXPECT_EQ(Names(c.shown), ShownNames());
      EXPECT_EQ(c.timeCreate, StoredRow().timeCreate);
      // The row stays as saved even when some ids are not shown: "9#2#7" shows only entry 2 and is
      // still stored whole.
      EXPECT_EQ(c.listItem, StoredRow().listItem);
      EXPECT_TRUE(section.isLoadListItem);
    }
    Hide();
  }
}

TEST_F(SpecialOfferControllerTest, ALaterShowingKeepsTheCellsAsTheyAre) {
  SetOffers(2, Entries(4));
  SpecialOfferController& section = Show();
  const std::vector<std::string> first = ShownNames();
  Hide();
  // A list no draw can produce, since a draw never repeats an id. Cells rebuilt from it would
  // differ from the first showing.
  section.specialOfferDBModel->listItem = "3#3";
  engine::Clock::Advance(std::chrono::seconds(30));
  Show();
  EXPECT_EQ(first, ShownNames());
  // Only the cells are kept; the time left is worked out again and includes the 30 seconds spent
  // hidden.
  EXPECT_FLOAT_EQ(static_cast<float>(kTimeReset - 30), section._timeCounterReset);
}

TEST_F(SpecialOfferControllerTest, TheCountdownStartsANewDrawWhenItRunsOut) {
  // The third argument shortens the draw's length to 3 seconds, so the test can watch it run out.
  SetOffers(2, Entries(4), 3);
  SpecialOfferController& section = Show();
  const std::string label = std::string(kSection) + "/TextResetTime";
  host().Advance(1.3);
  EXPECT_EQ("End in " + services::MPHelper::ForMatTimeCounter(2) + "s", host().TextOf(label));
  host().Advance(1.0);
  EXPECT_EQ("End in " + services::MPHelper::ForMatTimeCounter(1) + "s", host().TextOf(label));
  // Moves the clock past the end of the draw in one jump; the host's next second then lets the
  // countdown notice it.
  engine::Clock::Advance(std::chrono::seconds(3));
  host().Advance(1.0);
  // Run out: the full length again, started now and saved, and the countdown goes on.
  EXPECT_FLOAT_EQ(3.0f, section._timeCounterReset);
  EXPECT_EQ(Now(), StoredRow().timeCreate);
  EXPECT_EQ(2u, ShownNames().size());
  host().Advance(1.0);
  EXPECT_EQ("End in " + services::MPHelper::ForMatTimeCounter(2) + "s", host().TextOf(label));
}

}  // namespace
}  // namespace game::shop
