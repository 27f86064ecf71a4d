// The event reader must give exactly what the document reader gives for every document it maps, and
// must stop at every fault, so that the document reader can name it.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/io/Resources.h"
#include "game/data/GameConfiguration.h"
#include "game/data/records/BlackMarketModel.h"
#include "game/data/records/BossHunterModel.h"
#include "game/data/records/CastleModel.h"
#include "game/data/records/DailyBonusModel.h"
#include "game/data/records/EnemyModel.h"
#include "game/data/records/EventModel.h"
#include "game/data/records/InAppModel.h"
#include "game/data/records/LevelModel.h"
#include "game/data/records/ListCharacter.h"
#include "game/data/records/ListCraftRecipeModel.h"
#include "game/data/records/ListItemModel.h"
#include "game/data/records/ListLevelSave.h"
#include "game/data/records/ListPrizeDetailModel.h"
#include "game/data/records/QuestModel.h"
#include "game/data/records/SkillModel.h"
#include "game/data/records/SpecialOfferModel.h"
#include "game/services/FileUtils.h"
#include "game/services/JsonMapping.h"
#include "game/services/JsonSaxMapper.h"
#include "game/shop/ListTreaSureModelSave.h"

namespace game::data {
namespace {

// Stored in eight bits, so a number is checked against that range: 2 maps to Blue, while 300 is a
// fault. The name "Red" as text is a fault too, since enumerations travel as numbers.
enum class Colour : int8_t { Red = 1, Blue = 2 };

// Both defaults differ from zero and from an empty text, so a key left out of an object shows in
// the result: {"s":"c"} in a list must give a = 5, not 0.
struct Inner {
  int32_t a = 5;
  std::string s = "default";
  static constexpr auto JsonFields() {
    return std::tuple{services::Field("a", &Inner::a), services::Field("s", &Inner::s)};
  }
};

// One member of every kind a record may hold, with defaults that differ from a fresh value.
struct Every {
  bool flag = true;
  // The narrow integers have faults tested just past their limits: 128 and -129 here, -1 and 65536
  // for the port. The limits themselves, except 0 for the port's lower end, are -128, 127 and
  // 65535, and all must map.
  int8_t small = 3;
  uint16_t port = 4;
  // 9007199254740993 is 2^53 + 1, which a double cannot hold. A reader that passed integers
  // through a double would store a neighbouring value, and the comparison would show it.
  int64_t big = 0;
  uint64_t huge = 0;
  Colour colour = Colour::Red;
  // 1e39 is finite as a double but beyond the largest float, about 3.4e38, so it is a fault here
  // while the double member below takes 1e300.
  float f = 1.5f;
  double d = 2.5;
  std::string text = "keep";
  // Starts with two elements, so a reader that appended to the old list and one that replaced it
  // would give different results.
  std::vector<int32_t> numbers{7, 8};
  std::vector<std::string> words;
  std::vector<Inner> inners;
  // The null rules differ by level: null for this whole member is accepted, but null as an element
  // is a fault, as it is for lists of plain values.
  std::vector<std::shared_ptr<Inner>> shared;
  // Holds an object that is neither null nor equal to a new Inner, so reusing it and making a new
  // one give different results when a key is absent. The event reader must choose as the document
  // reader does.
  std::shared_ptr<Inner> one = std::make_shared<Inner>(Inner{9, "old"});
  std::shared_ptr<std::vector<Inner>> sharedList;
  // Held by value, so it has no way to be absent: null is a fault here, although it is accepted
  // for the shared record above. Keys left out keep 6 and "nested", not the defaults of Inner.
  Inner nested{6, "nested"};
  // Each element must itself be a list, so [1] is a fault, while the empty row in [[1,2],[],[3]]
  // has to survive.
  std::vector<std::vector<int32_t>> grid;

  static constexpr auto JsonFields() {
    using E = Every;
    // Pairs each key with its member. A member added to the struct needs an entry here as well, or
    // a text that names it is refused as an unknown key.
    return std::tuple{services::Field("flag", &E::flag),
                      services::Field("small", &E::small),
                      services::Field("port", &E::port),
                      services::Field("big", &E::big),
                      services::Field("huge", &E::huge),
                      services::Field("colour", &E::colour),
                      services::Field("f", &E::f),
                      services::Field("d", &E::d),
                      services::Field("text", &E::text),
                      services::Field("numbers", &E::numbers),
                      services::Field("words", &E::words),
                      services::Field("inners", &E::inners),
                      services::Field("shared", &E::shared),
                      services::Field("one", &E::one),
                      services::Field("sharedList", &E::sharedList),
                      services::Field("nested", &E::nested),
                      services::Field("grid", &E::grid)};
  }
};

// The document reader's result for `text`.
template <class T>
services::Json ByDocument(const std::string& text, services::UnknownKeys unknownKeys) {
  // Going back to Json lets two records be compared without an equality operator of their own. The
  // parse throws on malformed text, so pass valid documents only; "f" merely stands in for a file
  // name in errors.
  return services::ToJson(services::FromJson<T>(services::Json::parse(text), "f", unknownKeys));
}

TEST(JsonSaxMapperTest, MapsEveryMemberKindAsTheDocumentReaderDoes) {
  struct Case {
    const char* text;
    services::UnknownKeys unknownKeys;
  };
  const Case cases[] = {
      {"{}", services::UnknownKeys::Reject},
      {R"({"flag":false,"small":-128,"port":65535,"big":-9223372036854775808,"huge":18446744073709551615,
           "colour":2,"f":-3,"d":1e300,"text":"a text well past the size of a short string","numbers":[],
           "words":["x",""],"inners":[{},{"a":-1,"s":"b"}],"shared":[{"s":"c"},{}],"one":{"s":"x"},
           "sharedList":[{"a":2}],"nested":{"s":"only s"},"grid":[[1,2],[],[3]]})",
       services::UnknownKeys::Reject},
      // Keys in another order than the record lists them.
      {R"({"grid":[[4]],"nested":{"a":0},"text":"t","small":127,"flag":true,"d":-0,"f":0.1})",
       services::UnknownKeys::Reject},
      // Nulls empty texts and lists and drop shared records.
      {R"({"text":null,"numbers":null,"one":null,"sharedList":null,"shared":null})",
       services::UnknownKeys::Reject},
      {R"({"numbers":[1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17],"port":0,"huge":0,"big":9007199254740993})",
       services::UnknownKeys::Reject},
      // Keys the record does not know are skipped with everything inside them.
      {R"({"later":{"deep":[1,{"x":[{}]}],"k":null},"small":1,"also":[[],{}],"more":"x","nested":{"new":1,"a":3}})",
       services::UnknownKeys::Ignore},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // A new record for each case, so that its defaults are the starting point and nothing of the
    // previous text remains.
    Every direct;
    // The direct reader is asserted by itself because MapJsonText can succeed without it, as the
    // repeated keys in the next test show. Comparing the loader's result alone would not reveal
    // that the direct read had given up.
    ASSERT_TRUE(services::json_detail::MapTextDirectly(c.text, direct, c.unknownKeys));
    EXPECT_EQ(services::ToJson(direct), ByDocument<Every>(c.text, c.unknownKeys));
    EXPECT_EQ(services::ToJson(*services::MapJsonText<Every>(c.text, "f", c.unknownKeys)),
              ByDocument<Every>(c.text, c.unknownKeys));
  }
}

// The direct reader answers a fault with false and gives no reason. Some of these texts are faults
// for it alone: with a repeated key it stops, because mapping in place would mix the two values.
// For "nested" given as {"a":1} and then {"s":"x"}, it would leave a = 1 where the document reader
// gives 6.
TEST(JsonSaxMapperTest, StopsAtEveryFault) {
  const char* faults[] = {
      // Text that is not one document.
      "",
      "{",
      "{} {}",
      R"({"small":1,})",
      "[1]]",
      // Values of the wrong type for each kind of member.
      R"({"flag":1})",
      R"({"small":"1"})",
      R"({"small":1.0})",
      R"({"colour":"Red"})",
      R"({"f":"1"})",
      R"({"text":5})",
      R"({"numbers":{}})",
      R"({"numbers":[true]})",
      R"({"nested":null})",
      R"({"nested":[]})",
      R"({"one":"x"})",
      R"({"sharedList":{}})",
      R"({"grid":[1]})",
      R"([])",
      "null",
      // Numbers out of range.
      R"({"small":128})",
      R"({"small":-129})",
      R"({"port":-1})",
      R"({"port":65536})",
      R"({"huge":-1})",
      R"({"big":9223372036854775808})",
      R"({"colour":300})",
      R"({"f":1e39})",
      // Nulls in lists.
      R"({"numbers":[1,null]})",
      R"({"inners":[null]})",
      R"({"shared":[null]})",
      R"({"words":["x",null]})",
      // Keys: unknown, deep inside and at the top, and given twice.
      R"({"nested":{"b":1}})",
      R"({"zz":1})",
      R"({"small":1,"small":2})",
      R"({"nested":{"a":1,"a":1}})",
  };
  for (const char* text : faults) {
    SCOPED_TRACE(text);
    Every direct;
    // Nothing is checked about the record after a false: members before the fault may already be
    // filled, so its contents must not be used.
    EXPECT_FALSE(services::json_detail::MapTextDirectly(text, direct, services::UnknownKeys::Reject));
  }
  // A key given twice is no error for the document reader: the last value counts, and the loaders agree.
  EXPECT_EQ(services::MapJsonText<Every>(R"({"small":1,"small":2,"nested":{"a":1},"nested":{"s":"x"}})", "f")
                ->small,
            2);
  // The last object alone is read onto the member, which keeps its default for the key it lacks.
  EXPECT_EQ(services::MapJsonText<Every>(R"({"nested":{"a":1},"nested":{"s":"x"}})", "f")->nested.a, 6);
}

// What the loaders map for every content file the game ships, compared with the document reader.
template <class T>
std::function<void()> SameBothWays(std::string resource, bool packed) {
  // Captured by value, since the check runs later from a list, when the arguments of this call are
  // gone.
  return [resource, packed] {
    SCOPED_TRACE(resource);
    // Both readers get the same unpacked text, so a difference between their results can only come
    // from the mapping.
    const std::string text = packed ? services::FileUtils::LoadPackedResourceText(resource)
                                    : engine::Resources::LoadText(resource);
    T direct{};
    // A false here need not mean wrong data, as the loader has another way to read the text; it
    // means a shipped file misses the direct path. The check is not fatal, so the comparison below
    // still runs.
    EXPECT_TRUE(services::json_detail::MapTextDirectly(text, direct, services::UnknownKeys::Reject))
        << "not read as it is parsed";
    EXPECT_EQ(services::ToJson(*services::MapJsonText<T>(text, resource)),
              services::ToJson(services::FromJson<T>(services::ParseJsonText(text, resource), resource)));
  };
}

TEST(JsonSaxMapperTest, ShippedContentMapsAsTheDocumentReaderMapsIt) {
  const std::function<void()> files[] = {
      SameBothWays<GameConfiguration>("game_configuration", false),
      SameBothWays<ListCharacter>("gameCharacters", false),
      SameBothWays<ListCharacter>("gameAllies", false),
      SameBothWays<ListItemModel>("GameItemsWeapon", false),
      SameBothWays<ListItemModel>("GameItemsArmor", false),
      SameBothWays<ListItemModel>("GameItemsArtifact", false),
      SameBothWays<ListItemModel>("GameItemsMaterial", false),
      SameBothWays<ListEnemy>("gameEnemies", false),
      SameBothWays<ListLevelSave>("ListAllLevel", false),
      SameBothWays<ListQuestModel>("ListCompleteQuest", false),
      SameBothWays<ListQuestModel>("ListDailyQuest", false),
      SameBothWays<ListCraftRecipeModel>("game_craft_weapon_recipe", false),
      SameBothWays<ListCraftRecipeModel>("game_craft_armor_recipe", false),
      SameBothWays<ListCraftRecipeModel>("game_craft_artifact_recipe", false),
      SameBothWays<ListCraftRecipeModel>("game_craft_material_recipe", false),
      SameBothWays<shop::ListTreaSureModelSave>("TreasureBox", false),
      SameBothWays<ListCastle>("gameCastle", false),
      SameBothWays<ListDailyEventModel>("dailyEvent", false),
      SameBothWays<ListPrizeDetailModel>("eventPrize", false),
      SameBothWays<BlackMarketModel>("BlackMarket", false),
      SameBothWays<ListInAppIAPSave>("IAPConfig", false),
      SameBothWays<ListSpecialOfferModel>("SpecialPack", false),
      SameBothWays<ListDailyGiftModel>("DailyGift", false),
      SameBothWays<LevelModel>("Level/Level_0_0", true),
      SameBothWays<LevelModel>("Level/Level_1_0", true),
      SameBothWays<LevelModel>("Level/MiniWave_1_0", true),
      SameBothWays<ListBossModel>("Level/ListAllBoss", true),
      SameBothWays<std::vector<SkillModel>>("Level/ListSkill", true),
  };
  for (const auto& check : files) check();
  const auto index = services::FileUtils::LoadJsonFile<ListLevelSave>("ListAllLevel");
  // With an empty index the loop below would run zero times and the test would pass without
  // reading a level.
  ASSERT_FALSE(index->listLevelSaveModel.empty());
  for (const auto& entry : index->listLevelSaveModel) {
    std::string file = entry->levelJsonPath;
    // Resource names carry no extension, but the index may write one. For "Level_0_0.json" the
    // match is at 9, and erasing five characters leaves "Level_0_0"; a name without it stays as it
    // is.
    if (const size_t at = file.find(".json"); at != std::string::npos) file.erase(at, 5);
    // The last parentheses run the check at once; without them the function would be built and
    // dropped.
    SameBothWays<LevelModel>("Level/" + file, true)();
  }
}

}  // namespace
}  // namespace game::data
