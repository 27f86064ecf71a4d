/*
 * Exercises the LineUp class, which holds a main hero, allies and a castle level that may be
 * unset. Parse takes JSON text plus the name that its messages begin with, Load takes a path, and
 * NewPlayer and Saved need no input. Parsing judges form and number ranges, while Check is a
 * separate later step that compares an already parsed line-up with the game's content. Refusals
 * arrive as LineUpError, so the tests catch that type and compare its text with the file name,
 * place and reason they expect.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "battlesim/LineUp.h"
#include "support/FifoWatchdog.h"
#include "support/TempDir.h"

namespace battlesim {
namespace {

TEST(LineUpTest, AFileGivesItsHeroesItemsAndCastleWithTheDefaultsForWhatIsLeftOut) {
  const LineUp lineUp = LineUp::Parse(R"({
    "castle": 4,
    "main": {"id": 2, "level": 20, "tier": 2, "items": [{"id": 1, "level": 5}, {"id": 31}]},
    "allies": [{"id": 7, "level": 15, "tier": 2, "items": [{"id": 21}]}, {"id": 5}]
  })",
                                      "line-up.json");
  EXPECT_FALSE(lineUp.isNew);
  // The check is fatal because the next line dereferences castle, which may hold nothing. The size
  // checks before indexing items and allies are fatal for the same reason.
  ASSERT_TRUE(lineUp.castle);
  EXPECT_EQ(4, *lineUp.castle);
  EXPECT_EQ(2, lineUp.main.id);
  EXPECT_EQ(20, lineUp.main.level);
  EXPECT_EQ(2, lineUp.main.tier);
  ASSERT_EQ(2u, lineUp.main.items.size());
  EXPECT_EQ(1, lineUp.main.items[0].id);
  EXPECT_EQ(5, lineUp.main.items[0].level);
  EXPECT_EQ(31, lineUp.main.items[1].id);
  // Item 31 gives no level in the text and so reads as level 1, while item 1 keeps its written 5.
  EXPECT_EQ(1, lineUp.main.items[1].level);

  ASSERT_EQ(2u, lineUp.allies.size());
  EXPECT_EQ(7, lineUp.allies[0].id);
  EXPECT_EQ(15, lineUp.allies[0].level);
  EXPECT_EQ(2, lineUp.allies[0].tier);
  ASSERT_EQ(1u, lineUp.allies[0].items.size());
  EXPECT_EQ(21, lineUp.allies[0].items[0].id);
  EXPECT_EQ(5, lineUp.allies[1].id);
  EXPECT_EQ(1, lineUp.allies[1].level);
  EXPECT_EQ(1, lineUp.allies[1].tier);
  EXPECT_TRUE(lineUp.allies[1].items.empty());

  // A main hero with an id is all a file has to hold. Level and tier fall back to 1, but castle
  // stays unset instead of getting a number, so a caller can tell "not given" from level 1.
  const LineUp bare = LineUp::Parse(R"({"main": {"id": 3}})", "bare.json");
  EXPECT_FALSE(bare.castle);
  EXPECT_TRUE(bare.allies.empty());
  EXPECT_EQ(3, bare.main.id);
  EXPECT_EQ(1, bare.main.level);
  EXPECT_EQ(1, bare.main.tier);
}

TEST(LineUpTest, TheNewPlayersLineUpIsMainHeroOneAlone) {
  const LineUp lineUp = LineUp::NewPlayer();
  EXPECT_TRUE(lineUp.isNew);
  EXPECT_EQ(1, lineUp.main.id);
  EXPECT_EQ(1, lineUp.main.level);
  EXPECT_EQ(1, lineUp.main.tier);
  EXPECT_TRUE(lineUp.allies.empty());
  EXPECT_FALSE(lineUp.castle);
}

TEST(LineUpTest, AFileTheFormatDoesNotHoldIsRefusedWithItsNameAndThePlace) {
  struct Case {
    const char* text;
    // Searched for as a part of the message, so a row may stop early, as those ending in "must be
    // a whole number" do without the range.
    std::string said;
  };
  // Items and allies are counted from 1 by their position in the list. In [{"id": 7}, {"level":
  // 2}] the second entry has no id to be named by, so the message says "ally 2".
  const Case cases[] = {
      {"{", "f.json: not JSON"},
      {"[1, 2]", "f.json must be a JSON object"},
      {R"({"allies": []})", "f.json needs a \"main\" hero"},
      {R"({"main": {"id": 1}, "heroes": []})", "f.json has no key \"heroes\""},
      {R"({"main": {"level": 3}})", "f.json, main hero needs an \"id\""},
      {R"({"main": {"id": 1, "rank": 3}})", "f.json, main hero has no key \"rank\""},
      {R"({"main": {"id": "one"}})", "f.json, main hero: \"id\" must be a whole number"},
      {R"({"main": {"id": 1.5}})", "f.json, main hero: \"id\" must be a whole number"},
      {R"({"main": {"id": 1, "level": 0}})",
       "f.json, main hero: \"level\" must be a whole number from 1 to 1000000"},
      {R"({"main": {"id": 1, "tier": -2}})",
       "f.json, main hero: \"tier\" must be a whole number from 1 to 1000000"},
      {R"({"main": {"id": 1, "items": {"id": 1}}})", "f.json, main hero: \"items\" must be a list"},
      {R"({"main": {"id": 1, "items": [{"level": 2}]}})", "f.json, main hero, item 1 needs an \"id\""},
      {R"({"main": {"id": 1, "items": [{"id": 1}, {"id": 2, "count": 1}]}})",
       "f.json, main hero, item 2 has no key \"count\""},
      {R"({"main": {"id": 1}, "allies": {"id": 7}})", "f.json: \"allies\" must be a list"},
      {R"({"main": {"id": 1}, "allies": [{"id": 7}, {"level": 2}]})", "f.json, ally 2 needs an \"id\""},
      {R"({"main": {"id": 1}, "allies": [{"id": 7}, {"id": 8}, {"id": 5}, {"id": 9}, {"id": 6}]})",
       "f.json: at most 4 allies stand on the castle"},
      {R"({"main": {"id": 1}, "castle": 0})", "f.json: \"castle\" must be a whole number from 1 to 1000000"},
      {R"({"main": {"id": 1}, "castle": "high"})", "f.json: \"castle\" must be a whole number"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    try {
      LineUp::Parse(c.text, "f.json");
      // Reached only when Parse did not throw. It records a failure without leaving the test, so
      // the remaining cases still run.
      ADD_FAILURE() << "accepted";
    } catch (const LineUpError& e) {
      EXPECT_NE(std::string::npos, std::string(e.what()).find(c.said)) << e.what();
    }
  }
}

TEST(LineUpTest, AFileThatCannotBeReadIsNamed) {
  try {
    LineUp::Load("/nonexistent/line-up.json");
    ADD_FAILURE() << "accepted";
  } catch (const LineUpError& e) {
    EXPECT_NE(std::string::npos, std::string(e.what()).find("/nonexistent/line-up.json: cannot be read"))
        << e.what();
  }
}

// Numbers past what a line-up can hold are refused by the number's place, however the parser reads
// them: a float past every integer, an integer past the signed or the unsigned range, a negative one.
TEST(LineUpTest, ANumberOutOfRangeIsRefusedWhereverItStands) {
  // The numbers are kept as text so that the parser meets this exact spelling. 4294967297 is 2^32
  // + 1 and would turn into an acceptable 1 if it were cut to 32 bits before the range check. 2.0
  // is refused although its value is whole, because it is written as a fraction.
  const char* numbers[] = {"1e30",
                           "-1e30",
                           "18446744073709551616",
                           "18446744073709551615",
                           "9223372036854775808",
                           "4294967297",
                           "1000001",
                           "-5",
                           "0",
                           "2.0"};
  const std::string why = "must be a whole number from 1 to 1000000";
  for (const char* number : numbers) {
    const std::string n = number;
    struct Place {
      std::string text;
      std::string said;
    };
    // Each number is spliced into six places, so the ten numbers make sixty texts. Apart from the
    // spliced number each text is well formed, which leaves one possible reason for the refusal.
    const Place places[] = {
        {R"({"main": {"id": )" + n + "}}", "f.json, main hero: \"id\" " + why},
        {R"({"main": {"id": 1, "level": )" + n + "}}", "f.json, main hero: \"level\" " + why},
        {R"({"main": {"id": 1, "tier": )" + n + "}}", "f.json, main hero: \"tier\" " + why},
        {R"({"main": {"id": 1, "items": [{"id": 1, "level": )" + n + "}]}}",
         "f.json, main hero, item 1: \"level\" " + why},
        {R"({"main": {"id": 1}, "allies": [{"id": )" + n + "}]}", "f.json, ally 1: \"id\" " + why},
        {R"({"main": {"id": 1}, "castle": )" + n + "}", "f.json: \"castle\" " + why},
    };
    for (const Place& p : places) {
      SCOPED_TRACE(p.text);
      try {
        LineUp::Parse(p.text, "f.json");
        ADD_FAILURE() << "accepted";
      } catch (const LineUpError& e) {
        // The whole message has to match here, not just a part of it, so the place and the range
        // are both pinned down.
        EXPECT_EQ(p.said, e.what());
      }
    }
  }
  // The upper limit itself is accepted: 1000000 passes, while 1000001 in the list above does not.
  EXPECT_EQ(1000000, LineUp::Parse(R"({"main": {"id": 1000000}})", "f.json").main.id);

  // Past every double, the reader itself refuses the number, wherever it stands.
  for (const char* text :
       {R"({"main": {"id": 1, "level": 1e400}})", R"({"main": {"id": 1}, "castle": -1e400})",
        R"({"main": {"id": 1}, "note": 1e999})"}) {
    SCOPED_TRACE(text);
    try {
      LineUp::Parse(text, "f.json");
      ADD_FAILURE() << "accepted";
    } catch (const LineUpError& e) {
      // A find result of 0 means that the message starts with this text; more may follow it. The
      // "note" row also has a key the format does not know, yet the number is what gets reported,
      // so reading fails before the keys are judged.
      EXPECT_EQ(0u, std::string(e.what()).find("f.json: holds a number too large to read")) << e.what();
    }
  }
}

class LineUpFileTest : public ::testing::Test {
 protected:
  void SetUp() override { dir_ = stonewatch::test::MakeTempDir("stonewatch-lineup"); }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  // The stream is a temporary that closes at the end of its statement, so the file is complete
  // before its path is returned. Binary mode keeps the byte count equal to the text's length,
  // which the size cap test relies on.
  std::filesystem::path Write(const std::string& name, const std::string& text) {
    std::ofstream(dir_ / name, std::ios::binary) << text;
    return dir_ / name;
  }

  std::filesystem::path dir_;
};

TEST_F(LineUpFileTest, OnlyARegularFileUpToTheCapIsRead) {
  // This text is 19 bytes long. paddedTo subtracts that from an unsigned size, so it must not be
  // asked for less.
  const std::string head = R"({"main": {"id": 4}})";
  // Valid JSON of exactly `size` bytes: the line-up and trailing blanks.
  auto paddedTo = [&](std::size_t size) { return head + std::string(size - head.size(), ' '); };
  // The cap is inclusive: a file of exactly kMaxFileBytes loads, and the first case below adds one
  // byte to be refused.
  EXPECT_EQ(4, LineUp::Load(Write("at-cap.json", paddedTo(LineUp::kMaxFileBytes)).string()).main.id);

  struct Case {
    const char* name;
    // A function rather than a path, so that each file or FIFO is created only when its own case
    // runs.
    std::function<std::filesystem::path()> make;
    std::string reason;
  };
  const Case cases[] = {
      {"one byte past the cap", [&] { return Write("past-cap.json", paddedTo(LineUp::kMaxFileBytes + 1)); },
       "is larger than 1048576 bytes"},
      {"a folder", [&] { return dir_; }, "is a folder, not a regular file"},
      {"the endless zero device", [] { return std::filesystem::path("/dev/zero"); },
       "is a device, not a regular file"},
      {"a FIFO",
       [&] {
         stonewatch::test::MakeFifo(dir_ / "pipe.json");
         return dir_ / "pipe.json";
       },
       "is a FIFO, not a regular file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::filesystem::path path = c.make();
    // Stays empty if Load returns without throwing, so an accepted path fails the final comparison
    // too.
    std::string refusal;
    // A plain read could go on forever for two of these paths: /dev/zero has no end, and opening a
    // FIFO for reading normally waits for a writer. The load therefore runs under a time limit,
    // and a hang becomes a failed test instead of a stuck one.
    const bool ended = stonewatch::test::EndsInTime(
        [&] {
          try {
            LineUp::Load(path.string());
          } catch (const LineUpError& e) {
            refusal = e.what();
          }
        },
        path);
    ASSERT_TRUE(ended) << "the read was still waiting after the watchdog's time";
    EXPECT_EQ(path.string() + ": " + c.reason, refusal);
  }
}

// The check reads the content files alone, as battlesim does before it opens a save folder.
TEST(LineUpTest, TheCheckRefusesWhatTheContentDoesNotHoldAndNamesTheFile) {
  struct Case {
    const char* text;
    std::string said;  // empty: the content can field it
  };
  // The number after "item" or "ally" is an id here, not a position as in the messages of Parse.
  // Limits depend on other fields: ally 7 at level 21 names no tier, so tier 1 and its highest
  // level 20 apply, while the first row has the same ally at level 30 in tier 3 and passes. Item 1
  // is refused for hero 1 but gets past the class rule for hero 2.
  const Case cases[] = {
      {R"({"castle": 10, "main": {"id": 1, "level": 40, "tier": 3, "items": [{"id": 10, "level": 10}]},
           "allies": [{"id": 7, "level": 30, "tier": 3}, {"id": 8}, {"id": 5}, {"id": 9}]})",
       ""},
      {R"({"main": {"id": 999}})", "f.json, main hero 999: no main hero has that id"},
      {R"({"main": {"id": 1}, "allies": [{"id": 7}, {"id": 999}]})", "f.json, ally 999: no ally has that id"},
      {R"({"main": {"id": 1, "tier": 5}})", "f.json, main hero 1: tier 5 is above its 4 tiers"},
      {R"({"main": {"id": 1}, "allies": [{"id": 7, "level": 21}]})",
       "f.json, ally 7: level 21 is above tier 1's highest level 20"},
      {R"({"main": {"id": 1, "items": [{"id": 999}]}})",
       "f.json, main hero 1, item 999: no item has that id"},
      {R"({"main": {"id": 1, "items": [{"id": 601}]}})",
       "f.json, main hero 1, item 601: only a weapon, an armour or an artifact can be worn"},
      {R"({"main": {"id": 1, "items": [{"id": 1}]}})",
       "f.json, main hero 1, item 1: it is made for another class of hero"},
      {R"({"main": {"id": 2, "items": [{"id": 1}, {"id": 2}]}})",
       "f.json, main hero 2, item 2: the hero already wears an item of that kind"},
      {R"({"main": {"id": 2, "items": [{"id": 1, "level": 11}]}})",
       "f.json, main hero 2, item 1: level 11 is above its highest level 10"},
      {R"({"main": {"id": 1}, "castle": 11})", "f.json, castle level 11 is above its 10 levels"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // Parsing stays outside the try block, so a refusal by Parse cannot be mistaken for one by
    // Check.
    const LineUp lineUp = LineUp::Parse(c.text, "f.json");
    try {
      lineUp.Check();
      // Reached when Check accepts the line-up, which is right only for a row with an empty text.
      // A refusal of such a row fails in the handler, where the message is compared with "".
      EXPECT_EQ("", c.said) << "accepted";
    } catch (const LineUpError& e) {
      EXPECT_EQ(c.said, e.what());
    }
  }
  // Line-ups that come from no file have to pass the same check.
  EXPECT_NO_THROW(LineUp::NewPlayer().Check());
  EXPECT_NO_THROW(LineUp::Saved().Check());
}

}  // namespace
}  // namespace battlesim
