/*
 * Checks how Lang picks a language, looks up texts and recovers from bad files, and that the
 * shipped English texts cover the keys the game asks for. The fixture packs small language files
 * into a temporary assets root; setLanguage then loads them, stores the choice in PlayerPrefs and
 * sets the font's Han forms. A lookup tries the chosen language, then English, then returns the
 * key itself. Lang is one shared instance, so tests that try several files reset it between them.
 * The ShippedEnglishTest cases skip Lang and read the content sources directly as JSON.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/io/PlayerPrefs.h"
#include "engine/io/Resources.h"
#include "engine/render/Fonts.h"
#include "game/services/FileUtils.h"
#include "game/services/Lang.h"
#include "game/services/StringToolbox.h"
#include "support/GameTest.h"

namespace game::shell {
namespace {

namespace fs = std::filesystem;

// A throw-away assets root and data folder; language files are packed into it by the tests.
class LangTest : public stonewatch::test::GameTest {
 protected:
  void SetUp() override {
    // The assets root lies one level below the data folder, which leaves room for files outside it
    // that a test can prove are not read.
    root_ = dataFolder();
    fs::create_directories(root_ / "assets" / "Language");
    engine::Resources::SetRoot(root_ / "assets");
    // English gets exactly three keys, and a later test counts on that number. Tests that need
    // another English file write over this one.
    WritePacked("assets/Language/English.txt",
                R"({"settings":"Settings","battle":"Battle","loading_tip1":"Upgrade your castle"})");
  }
  // Packs the JSON as the loader expects it. The line break after the packed text is optional, and
  // both forms must load. Opening the file for output empties it first, so a second call with the
  // same path replaces the file.
  void WritePacked(const std::string& rel, const std::string& json, bool lineBreak = true) {
    fs::create_directories((root_ / rel).parent_path());
    std::ofstream(root_ / rel, std::ios::binary)
        << services::StringToolbox::Base64ZipEncodeString(json) << (lineBreak ? "\n" : "");
  }
  // Writes the text unpacked, for files that must fail to unpack. Unlike WritePacked it creates no
  // folders, so the parent must exist.
  void WritePlain(const std::string& rel, const std::string& text) {
    std::ofstream(root_ / rel, std::ios::binary) << text;
  }
  fs::path root_;
};

TEST_F(LangTest, StartsEmptyAndAnswersKeysWithThemselves) {
  services::Lang* lang = services::Lang::getInstance();
  EXPECT_EQ(lang, services::Lang::getInstance());
  EXPECT_EQ("", lang->curLanguage);
  EXPECT_TRUE(lang->languageData.empty());
  // Lookups work before any language is set: with no table loaded, the key comes straight back.
  EXPECT_EQ("settings", lang->getString("settings"));
}

TEST_F(LangTest, EnglishTextsAndMissingKeysShowTheKey) {
  services::Lang* lang = services::Lang::getInstance();
  lang->setLanguage("English");
  EXPECT_EQ("English", lang->curLanguage);
  // The choice is stored by setLanguage itself; the caller has nothing to save.
  EXPECT_EQ("English", engine::PlayerPrefs::GetString("save_language"));
  EXPECT_EQ("Settings", lang->getString("settings"));
  EXPECT_EQ("Upgrade your castle", lang->getString("loading_tip1"));
  // Case-sensitive, no formatting.
  EXPECT_EQ("Settings", lang->getString("settings"));
  // Keys match exactly, so this one is missing and is returned as written, not answered with the
  // text of "settings".
  EXPECT_EQ("SETTINGS", lang->getString("SETTINGS"));
  EXPECT_EQ("no_such_key", lang->getString("no_such_key"));
}

TEST_F(LangTest, KeyMissingFromALanguageShowsEnglishAndMissingFromEnglishShowsTheKey) {
  // Leaves out "battle", which English has, and adds a key English lacks, so that each step of the
  // lookup decides one of the checks below.
  WritePacked("assets/Language/German.txt", R"({"settings":"Einstellungen","only_german":"Nur Deutsch"})");
  services::Lang* lang = services::Lang::getInstance();
  lang->setLanguage("German");
  EXPECT_EQ("German", lang->curLanguage);
  EXPECT_EQ("Einstellungen", lang->getString("settings"));
  EXPECT_EQ("Battle", lang->getString("battle"));
  EXPECT_EQ("Nur Deutsch", lang->getString("only_german"));
  EXPECT_EQ("alert_unlock", lang->getString("alert_unlock"));
}

TEST_F(LangTest, SwitchingLanguageReloadsTheTexts) {
  WritePacked("assets/Language/French.txt", R"({"settings":"Paramètres","only_french":"Seulement"})");
  services::Lang* lang = services::Lang::getInstance();
  lang->setLanguage("French");
  EXPECT_EQ("Paramètres", lang->getString("settings"));
  lang->setLanguage("English");
  EXPECT_EQ("Settings", lang->getString("settings"));
  // Nothing of the old language stays behind.
  EXPECT_EQ("only_french", lang->getString("only_french"));
  EXPECT_EQ("English", engine::PlayerPrefs::GetString("save_language"));

  // A file changed on disk is read again by the next switch.
  WritePacked("assets/Language/English.txt", R"({"settings":"Options"})");
  // Choosing the language already in use still reads the file again. The new file has no "battle",
  // so its key comes back and shows that the old table was replaced, not merged.
  lang->setLanguage("English");
  EXPECT_EQ("Options", lang->getString("settings"));
  EXPECT_EQ("battle", lang->getString("battle"));
}

TEST_F(LangTest, LanguageWithoutAUsableFileShowsEnglishButKeepsTheChoice) {
  WritePacked("assets/Language/Thai.txt", "{}");
  WritePacked("assets/Language/Japanese.txt", "null");
  WritePlain("assets/Language/Russian.txt", "this is not packed text");
  WritePacked("assets/Language/Chinese.txt", R"({"settings": 5})");
  // Each name fails differently: Korean has no file, Thai is an empty object, Japanese is null,
  // Russian cannot be unpacked, and Chinese holds a number where a text belongs.
  for (const char* name : {"Korean", "Thai", "Japanese", "Russian", "Chinese"}) {
    SCOPED_TRACE(name);
    // Without a reset, English texts left from the previous name would satisfy the checks even if
    // this load put nothing in the table.
    services::Lang::ResetInstance();
    services::Lang* lang = services::Lang::getInstance();
    lang->setLanguage(name);
    EXPECT_EQ(name, lang->curLanguage);
    EXPECT_EQ(name, engine::PlayerPrefs::GetString("save_language"));
    // Kept on disk too, so the next start asks for the same language.
    engine::PlayerPrefs::Reload();
    EXPECT_EQ(name, engine::PlayerPrefs::GetString("save_language"));
    EXPECT_EQ("Settings", lang->getString("settings"));
    // Three is the size of the English table from SetUp, so nothing of the unusable file was added
    // and no English key was lost.
    EXPECT_EQ(3u, lang->languageData.size());
  }
}

// Han characters are drawn in the forms the chosen language's readers expect, also while the
// language has no file of its own yet.
TEST_F(LangTest, TheTextFontsDrawHanInTheChosenLanguagesForms) {
  // The rows run on one instance, so each starts with the forms the row before it set. Apart from
  // Thai, which follows Chinese, every row after the first must change them; going back to Korean
  // and Japanese shows that a switch works in both directions. Klingon is not a known language and
  // gets the forms of English.
  const std::pair<const char*, engine::CjkGlyphs> cases[] = {
      {"Japanese", engine::CjkGlyphs::Japanese},
      {"Korean", engine::CjkGlyphs::Korean},
      {"Chinese", engine::CjkGlyphs::SimplifiedChinese},
      {"Thai", engine::CjkGlyphs::SimplifiedChinese},
      {"Korean", engine::CjkGlyphs::Korean},
      {"English", engine::CjkGlyphs::SimplifiedChinese},
      {"Japanese", engine::CjkGlyphs::Japanese},
      {"Klingon", engine::CjkGlyphs::SimplifiedChinese},
  };
  services::Lang* lang = services::Lang::getInstance();
  for (const auto& [name, glyphs] : cases) {
    lang->setLanguage(name);
    EXPECT_EQ(engine::Fonts::GetCjkGlyphs(), glyphs) << name;
  }
}

TEST_F(LangTest, UnknownStoredLanguageIsEnglishAndReadsNothingOutsideTheAssets) {
  // Files an unchecked name would reach: beside the assets root, and by an absolute path.
  WritePacked("secret.txt", R"({"settings":"SECRET"})");
  WritePacked("assets/Language/english.txt", R"({"settings":"lower-case file"})");
  // Has no extension because the loader adds it. Joining an absolute path to a folder with
  // std::filesystem discards the folder, so an unchecked name of this kind would leave the assets
  // root. "../../secret" would reach the same file by climbing out of assets/Language.
  const std::string absolute = (root_ / "secret").string();
  for (const std::string& name : {std::string("../../secret"), std::string("../secret"), absolute,
                                  std::string("english"), std::string(""), std::string("Klingon")}) {
    SCOPED_TRACE(name);
    services::Lang::ResetInstance();
    services::Lang* lang = services::Lang::getInstance();
    ASSERT_NO_THROW(lang->setLanguage(name));
    EXPECT_EQ("English", lang->curLanguage);
    // An unknown name is replaced in the stored setting too. This differs from a known language
    // without a usable file, such as Korean, whose name is kept.
    EXPECT_EQ("English", engine::PlayerPrefs::GetString("save_language"));
    // For "english" this shows that the lower-case file written above is not the one read: names
    // are matched with their case.
    EXPECT_EQ("Settings", lang->getString("settings"));
  }
}

// English is the last table to fall back on, so its absence cannot be hidden and the exception
// passes through setLanguage. Callers must be ready for it with any language that has no file of
// its own.
TEST_F(LangTest, MissingEnglishFileReachesTheCallerAndLeavesTheTableEmpty) {
  fs::remove(root_ / "assets/Language/English.txt");
  services::Lang* lang = services::Lang::getInstance();
  EXPECT_THROW(lang->setLanguage("English"), engine::ResourceNotFound);
  EXPECT_TRUE(lang->languageData.empty());
  EXPECT_EQ("settings", lang->getString("settings"));
  EXPECT_THROW(lang->setLanguage("Korean"), engine::ResourceNotFound);
  // The name is already set when the load fails, so after the exception curLanguage names a
  // language whose texts are not there.
  EXPECT_EQ("Korean", lang->curLanguage);
  EXPECT_TRUE(lang->languageData.empty());
}

TEST_F(LangTest, ALanguageStillLoadsWhenEnglishIsUnreadable) {
  // An unreadable English file is tolerated as long as the chosen language has its own; the cost
  // is that keys missing there show as keys.
  WritePlain("assets/Language/English.txt", "!!");
  // Written without the final line break, to cover the other form of a packed file.
  WritePacked("assets/Language/German.txt", R"({"settings":"Einstellungen"})", false);
  services::Lang* lang = services::Lang::getInstance();
  lang->setLanguage("German");
  EXPECT_EQ("Einstellungen", lang->getString("settings"));
  EXPECT_EQ("battle", lang->getString("battle"));
  // The same file is an error once English itself is chosen. It exists, so the type is
  // ContentError and not ResourceNotFound.
  EXPECT_THROW(lang->setLanguage("English"), services::ContentError);
}

// A language file whose JSON is broken anywhere (a number no double holds, bytes that are not UTF-8,
// text cut short, a text that is no string) is a content error naming the file and the key, and the
// game shows English in its place.
TEST_F(LangTest, ABrokenLanguageFileNamesTheKeyAndEnglishShowsInstead) {
  struct Case {
    std::string json;
    const char* key;
  };
  const Case cases[] = {
      {R"({"settings": 1e400})", "settings"},
      {R"({"battle": "Kampf", "settings": -1e400})", "settings"},
      {"{\"settings\": \"\xff\"}", "settings"},
      {R"({"settings": "\ud800"})", "settings"},
      {R"({"settings": "Einstellungen")", "settings"},
      {R"({"settings": "Einstellungen"} {})", ""},
      {"[1e400]", "[0]"},
      {R"({"settings": 7})", "settings"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    WritePacked("assets/Language/German.txt", c.json);
    try {
      // LoadLanguageFile is the strict half: it throws and does not fall back. The same file then
      // goes through setLanguage, which has to absorb the error and show English.
      services::Lang::LoadLanguageFile("German");
      ADD_FAILURE() << "loaded";
    } catch (const services::ContentError& e) {
      // The name is the resource path inside the assets root, without extension.
      EXPECT_EQ("Language/German", e.file());
      EXPECT_EQ(c.key, e.key()) << e.what();
    } catch (const std::exception& e) {
      ADD_FAILURE() << "not a ContentError: " << e.what();
    }
    // Starts from an empty table again, so the English texts checked below come from this call and
    // not from the previous case.
    services::Lang::ResetInstance();
    services::Lang* lang = services::Lang::getInstance();
    ASSERT_NO_THROW(lang->setLanguage("German"));
    EXPECT_EQ("German", lang->curLanguage);
    EXPECT_EQ("Settings", lang->getString("settings"));
    // Matters most for the second case, where "Kampf" is read before the fault in "settings": a
    // broken file must contribute nothing, not even its good entries.
    EXPECT_EQ("Battle", lang->getString("battle"));
  }
}

}  // namespace
}  // namespace game::shell

namespace game::shell {
namespace {

// The highest placeholder index a text uses, or -1.
int HighestPlaceholder(const std::string& text) {
  // -1 stands for no placeholder, which lets the caller compare with an argument count of 0.
  int highest = -1;
  // Adding to i, instead of subtracting 2 from the unsigned size, keeps texts shorter than two
  // characters from wrapping round to a huge limit.
  for (size_t i = 0; i + 2 < text.size(); ++i) {
    // The cast is needed because isdigit is undefined for negative values, and bytes of non-ASCII
    // text can be negative as plain char. A placeholder is one digit between braces, so "{0} of
    // {2}" gives 2 and "{12}" is passed over.
    if (text[i] == '{' && std::isdigit(static_cast<unsigned char>(text[i + 1])) && text[i + 2] == '}') {
      highest = std::max(highest, text[i + 1] - '0');
    }
  }
  return highest;
}

TEST(ShippedEnglishTest, SortedTextsForTheGameKeysWithTheirCallersPlaceholders) {
  std::ifstream in(std::string(STONEWATCH_SOURCE_DIR) + "/content/packed/Language/English.json");
  ASSERT_TRUE(in.good());
  // ordered_json keeps the keys in file order. The plain json type sorts them itself, and the
  // order check below would then pass for any file.
  const auto ordered = nlohmann::ordered_json::parse(in);
  ASSERT_TRUE(ordered.is_object());
  std::string previous;
  for (auto it = ordered.begin(); it != ordered.end(); ++it) {
    // Compares by byte, so capitals come before small letters: "Loading" belongs ahead of
    // "alert_unlock".
    EXPECT_LT(previous, it.key()) << "not sorted at " << it.key();
    previous = it.key();
    // Fatal, because get on the next line throws if the value is not a string.
    ASSERT_TRUE(it->is_string()) << it.key();
    EXPECT_FALSE(it->get<std::string>().empty()) << it.key();
  }
  // Keys the start-up, settings, alerts and battle screens ask for.
  for (const char* key : {"settings",       "battle",
                          "alert_unlock",   "loading_tip1",
                          "loading_tip4",   "Loading",
                          "HEROES",         "alert_no_gem",
                          "alert_no_coins", "sound",
                          "music",          "skill_area",
                          "frame_rate",     "contact_us",
                          "language",       "change",
                          "rewared",        "lose_tip",
                          "start_win",      "easy",
                          "normal",         "hard",
                          "allies_9_name",  "tutorial_12",
                          "quest_name101",  "boss_skill_des_12",
                          "FREE",           "All",
                          "Material",       "open_x1_box"}) {
    EXPECT_TRUE(ordered.contains(key)) << key;
  }
  // A text may use only the arguments its screen passes.
  const std::pair<const char*, int> arguments[] = {{"win_rank_1", 3},
                                                   {"win_rank_5", 3},
                                                   {"win_rank_6", 5},
                                                   {"lose_rank_1", 3},
                                                   {"lose_rank_5", 3},
                                                   {"rate_msg_1", 2},
                                                   {"rate_msg_4", 2},
                                                   {"sub_term", 4},
                                                   {"allies_evo_alert", 1},
                                                   {"skill_request_alert", 2},
                                                   {"allies_skill_alert", 1},
                                                   {"buy_raid_ticket_msg", 2},
                                                   {"buy_coins_msg", 2},
                                                   {"buy_item_coins_msg", 1},
                                                   {"buy_item_gem_msg", 1},
                                                   {"open_lootbox_msg", 3},
                                                   {"level_unlock", 1},
                                                   {"quest_des_kill", 4},
                                                   {"quest_des_complete_stage", 3},
                                                   {"quest_des_gather", 5},
                                                   {"quest_des_using", 5},
                                                   {"quest_des_development", 5},
                                                   {"quest_des_upgrade", 5},
                                                   {"quest_des_chest", 5},
                                                   {"quest_des_shop", 5},
                                                   {"quest_des_lucky_spin", 5},
                                                   {"quest_des_complete_quest", 0},
                                                   {"alert_unlock", 0},
                                                   {"settings", 0}};
  for (const auto& [key, count] : arguments) {
    // The object is const, and operator[] on a const object must not be given a missing key, so
    // the test stops here first.
    ASSERT_TRUE(ordered.contains(key)) << key;
    // Indexes start at 0, so the highest must be below the count: three arguments allow {0} to
    // {2}. A count of 0 passes only when the text has no placeholder, since -1 is below 0.
    EXPECT_LT(HighestPlaceholder(ordered[key].get<std::string>()), count) << key;
  }
}

// Returns a value, so it cannot use the fatal ASSERT macros, which need a void function. If the
// file does not open, the name is reported first and the parse then throws.
nlohmann::json ReadContent(const std::string& name) {
  std::ifstream in(std::string(STONEWATCH_SOURCE_DIR) + "/content/" + name);
  EXPECT_TRUE(in.good()) << name;
  return nlohmann::json::parse(in);
}

// Screens build keys from content: item descriptions by item name, ally and hero skill texts by id,
// quest titles by quest id, boss skills by skill id, ally-pack lines by pack. Each must have a text.
TEST(ShippedEnglishTest, EveryKeyBuiltFromTheContentHasAText) {
  std::ifstream in(std::string(STONEWATCH_SOURCE_DIR) + "/content/packed/Language/English.json");
  const auto english = nlohmann::json::parse(in);
  // Keys are gathered first and checked together at the end, so one run lists all the missing
  // texts.
  std::vector<std::string> keys;
  for (const char* file :
       {"GameItemsWeapon.json", "GameItemsArmor.json", "GameItemsArtifact.json", "GameItemsMaterial.json"}) {
    const nlohmann::json table = ReadContent(file);
    // at throws when a field is absent, so a renamed content field fails the test instead of
    // quietly yielding fewer keys.
    for (const auto& item : table.at("listItemModel")) keys.push_back(item.at("name").get<std::string>());
  }
  const nlohmann::json allies = ReadContent("gameAllies.json");
  for (const auto& ally : allies.at("listCharacters")) {
    const std::string prefix = "allies_" + std::to_string(ally.at("charID").get<int>());
    // An ally needs four texts; charID 9 gives allies_9_name, allies_9_des, allies_9_skill and
    // allies_9_skill_des.
    for (const char* suffix : {"_name", "_des", "_skill", "_skill_des"}) keys.push_back(prefix + suffix);
  }
  const nlohmann::json heroes = ReadContent("gameCharacters.json");
  for (const auto& hero : heroes.at("listCharacters")) {
    for (const auto& skill : hero.at("skillList")) {
      // Skill ids are combined with the hero's id, so two heroes may both have a skill 1: hero 2
      // gives hero_2_skill_1_name and hero_2_skill_1_des.
      const std::string prefix = "hero_" + std::to_string(hero.at("charID").get<int>()) + "_skill_" +
                                 std::to_string(skill.at("skillID").get<int>());
      keys.push_back(prefix + "_name");
      keys.push_back(prefix + "_des");
    }
  }
  for (const char* file : {"ListDailyQuest.json", "ListCompleteQuest.json"}) {
    const nlohmann::json quests = ReadContent(file);
    for (const auto& quest : quests.at("listQuestModel")) {
      keys.push_back("quest_name" + std::to_string(quest.at("id").get<int>()));
    }
  }
  const nlohmann::json bossSkills = ReadContent("packed/Level/ListSkill.json");
  // This file is a bare array of skills, with no enclosing object, so it is walked directly.
  for (const auto& skill : bossSkills) {
    keys.push_back("boss_skill_" + std::to_string(skill.at("skillID").get<int>()));
    keys.push_back("boss_skill_des_" + std::to_string(skill.at("skillID").get<int>()));
  }
  for (const char* pack : {"elf_archer_allies", "monk_allies", "ice_mage_allies", "white_mage_allies",
                           "fire_mage_allies", "ent_epic_allies", "giant_guardian_epic_allies",
                           "green_dragon_epic_allies", "seraph_legendary_allies"}) {
    keys.push_back(pack);
  }
  for (const char* rarity : {"Common", "Rare", "Epic", "Legendary"}) keys.push_back(rarity);
  for (const char* heroClass : {"Knight", "Archer", "Magic", "All", "Material"}) keys.push_back(heroClass);
  for (int tip = 1; tip <= 4; ++tip) keys.push_back("loading_tip" + std::to_string(tip));
  // The fixed lists above supply just 22 keys, so passing 150 needs well over a hundred from the
  // content files. This catches tables that have become empty, which would otherwise leave little
  // to check.
  ASSERT_GT(keys.size(), 150u);
  for (const std::string& key : keys) EXPECT_TRUE(english.contains(key)) << key;
}

}  // namespace
}  // namespace game::shell

namespace game::shell {
namespace {

TEST_F(LangTest, ShippedEnglishFileLoadsOncePacked) {
  std::ifstream in(std::string(STONEWATCH_SOURCE_DIR) + "/content/packed/Language/English.json",
                   std::ios::binary);
  // Copies the file's bytes unparsed, so the text that gets packed is exactly the shipped one.
  std::stringstream json;
  json << in.rdbuf();
  // Takes the place of the three-key file from SetUp; "alert_no_gem" below is not in that file and
  // proves the shipped one was read.
  WritePacked("assets/Language/English.txt", json.str());
  services::Lang* lang = services::Lang::getInstance();
  // Korean has no file here, so the shipped texts are reached through the fallback to English.
  lang->setLanguage("Korean");
  EXPECT_EQ("Settings", lang->getString("settings"));
  EXPECT_EQ("Not enough gems.", lang->getString("alert_no_gem"));
  EXPECT_EQ("Korean", lang->curLanguage);
}

}  // namespace
}  // namespace game::shell
