#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battlesim/LineUp.h"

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
  ASSERT_TRUE(lineUp.castle);
  EXPECT_EQ(4, *lineUp.castle);
  EXPECT_EQ(2, lineUp.main.id);
  EXPECT_EQ(20, lineUp.main.level);
  EXPECT_EQ(2, lineUp.main.tier);
  ASSERT_EQ(2u, lineUp.main.items.size());
  EXPECT_EQ(1, lineUp.main.items[0].id);
  EXPECT_EQ(5, lineUp.main.items[0].level);
  EXPECT_EQ(31, lineUp.main.items[1].id);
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
    std::string said;
  };
  const Case cases[] = {
      {"{", "f.json: not JSON"},
      {"[1, 2]", "f.json must be a JSON object"},
      {R"({"allies": []})", "f.json needs a \"main\" hero"},
      {R"({"main": {"id": 1}, "heroes": []})", "f.json has no key \"heroes\""},
      {R"({"main": {"level": 3}})", "f.json, main hero needs an \"id\""},
      {R"({"main": {"id": 1, "rank": 3}})", "f.json, main hero has no key \"rank\""},
      {R"({"main": {"id": "one"}})", "f.json, main hero: \"id\" must be a whole number"},
      {R"({"main": {"id": 1.5}})", "f.json, main hero: \"id\" must be a whole number"},
      {R"({"main": {"id": 1, "level": 0}})", "f.json, main hero: \"level\" must be 1 or more"},
      {R"({"main": {"id": 1, "tier": -2}})", "f.json, main hero: \"tier\" must be 1 or more"},
      {R"({"main": {"id": 1, "items": {"id": 1}}})", "f.json, main hero: \"items\" must be a list"},
      {R"({"main": {"id": 1, "items": [{"level": 2}]}})", "f.json, main hero, item 1 needs an \"id\""},
      {R"({"main": {"id": 1, "items": [{"id": 1}, {"id": 2, "count": 1}]}})",
       "f.json, main hero, item 2 has no key \"count\""},
      {R"({"main": {"id": 1}, "allies": {"id": 7}})", "f.json: \"allies\" must be a list"},
      {R"({"main": {"id": 1}, "allies": [{"id": 7}, {"level": 2}]})", "f.json, ally 2 needs an \"id\""},
      {R"({"main": {"id": 1}, "allies": [{"id": 7}, {"id": 8}, {"id": 5}, {"id": 9}, {"id": 6}]})",
       "f.json: at most 4 allies stand on the castle"},
      {R"({"main": {"id": 1}, "castle": 0})", "f.json: \"castle\" must be 1 or more"},
      {R"({"main": {"id": 1}, "castle": "high"})", "f.json: \"castle\" must be a whole number"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    try {
      LineUp::Parse(c.text, "f.json");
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

}  // namespace
}  // namespace battlesim
