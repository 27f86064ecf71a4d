#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/data/records/CharacterModel.h"
#include "game/data/records/LevelModel.h"
#include "game/data/records/ListCharacter.h"
#include "game/data/records/SkillModel.h"
#include "game/services/JsonMapping.h"

namespace game::data {
namespace {

using ::testing::HasSubstr;

// Expects `text` mapped onto T to fail at `key` with a message containing `what`.
template <class T>
void ExpectMappingError(const std::string& text, const std::string& key, const std::string& what) {
  try {
    services::MapJsonText<T>(text, "Content/test_file", services::UnknownKeys::Reject);
    ADD_FAILURE() << "no error for " << text;
  } catch (const services::ContentError& e) {
    EXPECT_EQ(e.file(), "Content/test_file") << text;
    EXPECT_EQ(e.key(), key) << text;
    EXPECT_THAT(e.what(), HasSubstr("Content/test_file")) << text;
    EXPECT_THAT(e.what(), HasSubstr(what)) << text;
  }
}

TEST(JsonMappingTest, AbsentKeysKeepTheConstructorDefaults) {
  auto level = services::MapJsonText<LevelModel>(R"({"id":3,"listWaveLevel":[{"listEnemy":[{}]}]})", "lvl");
  EXPECT_EQ(level->id, 3);
  EXPECT_FLOAT_EQ(level->easyFactor, 1);
  EXPECT_FLOAT_EQ(level->normalFactor, 1.5f);
  EXPECT_FLOAT_EQ(level->hardFactor, 2);
  ASSERT_EQ(level->listWaveLevel.size(), 1u);
  EXPECT_FLOAT_EQ(level->listWaveLevel[0].delayTime, 1);
  EXPECT_EQ(level->listWaveLevel[0].listEnemy.size(), 1u);
}

TEST(JsonMappingTest, KeysAreExactAndTypesStrict) {
  ExpectMappingError<LevelModel>(R"({"ID":1})", "ID", "unknown key");
  ExpectMappingError<LevelModel>(R"({"bonusGem1Star":1})", "bonusGem1Star", "unknown key");
  ExpectMappingError<LevelModel>(R"({"id":"1"})", "id", "expected an integer, got a string");
  ExpectMappingError<LevelModel>(R"({"id":1.5})", "id", "expected an integer");
  ExpectMappingError<LevelModel>(R"({"id":4294967296})", "id", "out of range");
  ExpectMappingError<LevelModel>(R"({"easyFactor":"fast"})", "easyFactor", "expected a number");
  ExpectMappingError<LevelModel>(R"({"easyFactor":1e39})", "easyFactor", "out of range");
  ExpectMappingError<LevelModel>(R"({"leveMode":"Hard"})", "leveMode", "expected an integer");
  ExpectMappingError<LevelModel>(R"({"LevelDescription":5})", "LevelDescription", "expected a string");
  ExpectMappingError<LevelModel>(R"({"listWaveLevel":{}})", "listWaveLevel", "expected an array");
  ExpectMappingError<LevelModel>(R"({"listWaveLevel":[{"listEnemy":[{"isBoss":1}]}]})",
                                 "listWaveLevel[0].listEnemy[0].isBoss", "expected a boolean");
  ExpectMappingError<LevelModel>(R"({"listWaveLevel":[null]})", "listWaveLevel[0]", "null in a list");
  ExpectMappingError<LevelModel>(R"([1,2])", "", "expected an object");
  ExpectMappingError<ListCharacter>(R"({"listCharacters":[{"Passive":{"AdditionEffect":{"Typ":1}}}]})",
                                    "listCharacters[0].Passive.AdditionEffect.Typ", "unknown key");
}

// A document from outside the package (a cloud copy, a remote file) may come from a newer version
// with keys this one does not know: a read that ignores unknown keys still maps and checks the known
// ones, while our shipped content is read strictly by default.
TEST(JsonMappingTest, UnknownKeysFailByDefaultAndAreSkippedWhenTheReadIgnoresThem) {
  const char* text = R"({"id":4,"newKey":{"deep":[1,2]},"listWaveLevel":[{"waveID":2,"later":true}]})";
  auto level = services::MapJsonText<LevelModel>(text, "cloud", services::UnknownKeys::Ignore);
  EXPECT_EQ(level->id, 4);
  ASSERT_EQ(level->listWaveLevel.size(), 1u);
  EXPECT_EQ(level->listWaveLevel[0].waveID, 2);
  EXPECT_FLOAT_EQ(level->hardFactor, 2);
  // A known key of the wrong type still fails in the lenient read.
  EXPECT_THROW(
      services::MapJsonText<LevelModel>(R"({"newKey":1,"id":"4"})", "cloud", services::UnknownKeys::Ignore),
      services::ContentError);
  EXPECT_THROW(services::MapJsonText<LevelModel>(text, "content"), services::ContentError);
  ExpectMappingError<LevelModel>(text, "newKey", "unknown key");
  ExpectMappingError<LevelModel>(R"({"listWaveLevel":[{"waveID":2,"later":true}]})", "listWaveLevel[0].later",
                                 "unknown key");
}

// Which error a document with several faults reports, and the key path it names, for faults at
// every depth and at keys that sort before, between and after the record's own keys.
TEST(JsonMappingTest, ReportsTheSameFirstFaultAtTheSameKeyPath) {
  struct Case {
    const char* text;
    const char* key;
    const char* what;
  };
  const Case cases[] = {
      // An unknown key fails before any value is read, wherever it sorts.
      {R"({"id":"1","zz":1})", "zz", "unknown key"},
      {R"({"AAA":1,"id":"1"})", "AAA", "unknown key"},
      {R"({"id":1,"idx":2,"zoneId":"3"})", "idx", "unknown key"},
      {R"({"zoneId":"3","LevelDescriptionX":1})", "LevelDescriptionX", "unknown key"},
      // Of two unknown keys the first in key order is named.
      {R"({"zb":1,"za":1,"id":1})", "za", "unknown key"},
      // Of two bad values the one the record lists first is named ("zoneId" before "LevelDescription").
      {R"({"LevelDescription":5,"zoneId":"3"})", "zoneId", "expected an integer, got a string"},
      // Paths after siblings that mapped cleanly, and deep inside lists.
      {R"({"listWaveLevel":[{"waveID":1},{"listEnemy":[{},{"posX":"left"}]}]})",
       "listWaveLevel[1].listEnemy[1].posX", "expected an integer, got a string"},
      {R"({"listEnemyGoal":[{"enemyID":1}],"listWaveLevel":[{},{},{"listEnemy":[{"what":0}]}]})",
       "listWaveLevel[2].listEnemy[0].what", "unknown key"},
      {R"({"listWaveLevel":[{"listEnemy":[{"posX":1}]},{"listEnemy":null},{"listEnemy":[null]}]})",
       "listWaveLevel[2].listEnemy[0]", "null in a list"},
  };
  for (const Case& c : cases) ExpectMappingError<LevelModel>(c.text, c.key, c.what);

  // A list at the top of the document starts its path with the element.
  try {
    services::MapJsonText<std::vector<SkillModel>>(R"([{"skillID":1},{"skillID":"two"}])", "Level/ListSkill");
    ADD_FAILURE() << "no error for a skill id that is text";
  } catch (const services::ContentError& e) {
    EXPECT_EQ(e.key(), "[1].skillID");
    EXPECT_STREQ(e.what(), "Level/ListSkill: key \"[1].skillID\": expected an integer, got a string");
  }
}

// Every key a record lists is found whatever its place among the document's keys.
TEST(JsonMappingTest, ReadsEveryListedKeyOfAFullDocument) {
  LevelModel level;
  level.id = 7;
  level.zoneId = 3;
  level.LevelDescription = "A long description that does not fit in a short string buffer";
  level.bonusGem1star = 4;
  level.listWaveLevel.resize(2);
  level.listWaveLevel[1].waveID = 9;
  level.listWaveLevel[1].listEnemy.resize(1);
  level.listWaveLevel[1].listEnemy[0].spritePath = "Enemies/Gnoll";
  const services::Json written = services::ToJson(level);
  auto again = services::MapJsonText<LevelModel>(written.dump(), "f");
  EXPECT_EQ(services::ToJson(*again), written);
  EXPECT_EQ(again->LevelDescription, level.LevelDescription);
  EXPECT_EQ(again->listWaveLevel[1].listEnemy[0].spritePath, "Enemies/Gnoll");
}

// A parsed document handed to the mapping stays as it was: only a loader's own throw-away document
// gives up its texts.
TEST(JsonMappingTest, MappingAParsedDocumentLeavesItIntact) {
  const services::Json document = services::Json::parse(
      R"({"listCharacters":[{"name":"A hero's name well past the short-string size","skillList":[{"skillID":1}]}]})");
  const services::Json before = document;
  auto first = services::FromJson<ListCharacter>(document, "f");
  auto second = services::FromJson<ListCharacter>(document, "f");
  EXPECT_EQ(document, before);
  ASSERT_EQ(second.listCharacters.size(), 1u);
  EXPECT_EQ(second.listCharacters[0]->name, "A hero's name well past the short-string size");
  EXPECT_EQ(first.listCharacters[0]->name, second.listCharacters[0]->name);
}

// A record that lists one key for two members fills both from the one value.
struct TwoNamesForOneKey {
  std::string shown;
  std::string kept;
  int32_t id = 0;
  static constexpr auto JsonFields() {
    return std::tuple{services::Field("name", &TwoNamesForOneKey::shown),
                      services::Field("id", &TwoNamesForOneKey::id),
                      services::Field("name", &TwoNamesForOneKey::kept)};
  }
};

TEST(JsonMappingTest, AKeyListedTwiceFillsBothMembers) {
  auto record = services::MapJsonText<TwoNamesForOneKey>(
      R"({"id":2,"name":"Long enough to live outside the string itself"})", "f");
  EXPECT_EQ(record->shown, "Long enough to live outside the string itself");
  EXPECT_EQ(record->kept, record->shown);
  EXPECT_EQ(record->id, 2);
  ExpectMappingError<TwoNamesForOneKey>(R"({"name":1})", "name", "expected a string");
  ExpectMappingError<TwoNamesForOneKey>(R"({"names":"x"})", "names", "unknown key");
}

TEST(JsonMappingTest, TextThatIsNotOneJsonDocumentFails) {
  for (const char* text : {"", "{", "{} {}", "{\"id\":1,}"}) {
    EXPECT_THROW(services::MapJsonText<LevelModel>(text, "f"), services::ContentError) << text;
  }
}

TEST(JsonMappingTest, NumbersFitTheirFields) {
  auto level = services::MapJsonText<LevelModel>(
      R"({"easyFactor":3,"totalBlood":9007199254740993,"leveMode":2})", "f");
  EXPECT_FLOAT_EQ(level->easyFactor, 3);
  EXPECT_EQ(level->totalBlood, 9007199254740993);
  EXPECT_EQ(level->leveMode, LevelMode::Hard);
}

TEST(JsonMappingTest, NullsReadAsEmpty) {
  auto hero = services::MapJsonText<CharacterModel>(R"({"name":null,"Passive":null})", "f");
  EXPECT_EQ(hero->name, "");
  EXPECT_EQ(hero->Passive, nullptr);
  auto level = services::MapJsonText<LevelModel>(R"({"listBonusRecipe":null})", "f");
  EXPECT_TRUE(level->listBonusRecipe.empty());
}

TEST(JsonMappingTest, WritesBackWhatItReads) {
  const char* text =
      R"({"listCharacters":[{"name":"Ánh","charID":7,"damage":0.1,"characterTypes":2,"isSupport":true,
          "skillList":[{"skillID":1,"Kind":1}],"evolutionList":[{"evolutionID":1,"_levelUpModel":{"damage":0.3}}]}]})";
  auto heroes = services::MapJsonText<ListCharacter>(text, "f");
  const services::Json written = services::ToJson(*heroes);
  const services::Json& hero = written["listCharacters"][0];
  EXPECT_EQ(hero["name"], "Ánh");
  EXPECT_EQ(hero["characterTypes"], 2);  // enumerations as numbers
  EXPECT_EQ(hero["damage"].dump(), "0.1");
  EXPECT_EQ(hero["NormalBulletSpeed"].dump(), "0.5");
  EXPECT_EQ(hero["skillList"][0]["Kind"], 1);
  // Every key written is read back to the same record.
  auto again = services::FromJson<ListCharacter>(written, "f");
  EXPECT_EQ(services::ToJson(again), written);
}

TEST(JsonMappingTest, DeepCopyDuplicatesSharedParts) {
  auto source =
      services::MapJsonText<CharacterModel>(R"({"skillList":[{"skillID":1}],"evolutionList":[{}]})", "f");
  CharacterModel copy = services::DeepCopy(*source);
  EXPECT_EQ(services::ToJson(copy), services::ToJson(*source));
  EXPECT_NE(copy.skillList, source->skillList);
  EXPECT_NE((*copy.skillList)[0], (*source->skillList)[0]);
  EXPECT_NE(copy.Passive, source->Passive);
  (*copy.evolutionList)[0]->level = 9;
  EXPECT_EQ((*source->evolutionList)[0]->level, 0);
}

}  // namespace
}  // namespace game::data
