/*
 * Checks content text against classes looked up by name. Every listed class must accept empty
 * input and report an unknown key with its file and path, then fixture files are checked, one
 * packed and one with a bad entry. LooksPacked tells packed text from plain JSON, and packed text
 * is decoded before it reaches Check.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "game/data/records/ContentClasses.h"
#include "game/services/JsonMapping.h"
#include "game/services/StringToolbox.h"

namespace game::data {
namespace {

// Reads bytes unchanged, without newline translation. A file that cannot be opened gives an empty
// string.
std::string Fixture(const std::string& name) {
  std::ifstream in(std::filesystem::path(STONEWATCH_TEST_FIXTURES) / name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(ContentClassesTest, EveryClassMapsDefaultsAndNamesAnUnknownKey) {
  const auto names = ContentClasses::Names();
  ASSERT_GE(names.size(), 30u);
  for (const auto& name : names) {
    // A name ending in "[]" stands for a list, so its input has to be an array and the error path
    // begins with the element, as in "[0].zzUnknown".
    const bool isList = name.size() > 2 && name.compare(name.size() - 2, 2, "[]") == 0;
    EXPECT_NO_THROW(ContentClasses::Check(isList ? "[]" : "{}", name, "empty.json")) << name;
    try {
      ContentClasses::Check(isList ? R"([{"zzUnknown":1}])" : R"({"zzUnknown":1})", name, "typo.json");
      // Records the failure and goes on, so one run reports all classes at fault.
      ADD_FAILURE() << name << " took an unknown key";
    } catch (const services::ContentError& e) {
      EXPECT_EQ(e.file(), "typo.json") << name;
      EXPECT_EQ(e.key(), isList ? "[0].zzUnknown" : "zzUnknown") << name;
    }
  }
  EXPECT_THROW(ContentClasses::Check("{}", "NoSuchClass", "f"), std::invalid_argument);
}

TEST(ContentClassesTest, ChecksRealFixtures) {
  EXPECT_NO_THROW(ContentClasses::Check(Fixture("assets/Heroes.json"), "ListCharacter", "Heroes.json"));
  const std::string packed = Fixture("assets/Level/Level_0_0.txt");
  ASSERT_TRUE(ContentClasses::LooksPacked(packed));
  EXPECT_NO_THROW(ContentClasses::Check(services::StringToolbox::Base64ZipDecodeString(packed), "LevelModel",
                                        "Level_0_0"));
  try {
    ContentClasses::Check(Fixture("bad_enemies.json"), "ListEnemy", "bad_enemies.json");
    FAIL() << "a bad enemy table passed";
  } catch (const services::ContentError& e) {
    // The path counts from zero, so this is the second enemy.
    EXPECT_EQ(e.key(), "listEnemy[1].maxcoinRefund");
  }
}

TEST(ContentClassesTest, LooksPacked) {
  EXPECT_FALSE(ContentClasses::LooksPacked("  \n{\"a\":1}"));
  EXPECT_FALSE(ContentClasses::LooksPacked("[1]"));
  // A byte order mark before the brace must not make plain JSON look packed.
  EXPECT_FALSE(ContentClasses::LooksPacked("\xEF\xBB\xBF{}"));
  EXPECT_TRUE(ContentClasses::LooksPacked("eNqrVspL"));
}

}  // namespace
}  // namespace game::data
