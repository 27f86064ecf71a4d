/*
 * Checks the JSON files of a content folder against the record classes they are loaded as, and
 * gathers the problems as messages instead of stopping at the first. Run collects the files, finds
 * the class of each by its path in the table Files returns, unpacks packed text and hands the
 * result to RecordClasses. Where the class has sound keys, the file is then searched for sound
 * names missing from the folder's sound list. An empty result means that no problem was found.
 */
#include "ContentFolderCheck.h"

#include <algorithm>
#include <exception>
#include <fstream>
#include <iterator>
#include <optional>
#include <stdexcept>

#include "RecordClasses.h"
#include "SoundList.h"
#include "game/data/records/ContentClasses.h"
#include "game/enemies/EnemyTemplates.h"
#include "game/heroes/allies/AllyTemplates.h"
#include "game/heroes/main/MainHeroTemplates.h"
#include "game/live/BossHunterManager.h"
#include "game/services/FileUtils.h"
#include "game/services/JsonMapping.h"

namespace contentpack {

namespace fs = std::filesystem;

namespace {

using game::services::Json;

constexpr const char* kSoundList = "sounds.txt";

// Folders of the content folder that hold no file the game loads as a record.
constexpr const char* kNotRecords[] = {"levels/", "balance/", "packed/Language/", "art/"};

// A plain file ships as the same JSON under its resource name; a packed one's source sits under packed/.
std::string Plain(const std::string& resource) { return resource + ".json"; }
// "Level/Level_0_0" becomes "packed/Level/Level_0_0.json", the form in which Run writes a file's
// path.
std::string Packed(const std::string& resource) { return "packed/" + resource + ".json"; }

// A text shorter than the prefix compares unequal, so it needs no length check first.
bool StartsWith(const std::string& text, const std::string& prefix) {
  return text.compare(0, prefix.size(), prefix) == 0;
}

// Binary mode keeps the bytes as they are on disk, with no line-end translation on Windows. An
// empty file gives an empty string; one that can't be opened throws.
std::string ReadText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error(file.string() + ": cannot be read");
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Adds an error for every sound name under one of `keys` in `value` that `sounds` lacks; "" names no
// sound. `path` is the key path of `value`, written as the mapping writes it ("a.b[2].c").
void FindUnknownSounds(const Json& value, const std::string& path, const std::vector<std::string>& keys,
                       const SoundList& sounds, const std::string& file, std::vector<std::string>& errors) {
  // Keys match by name at any depth. For {"a": {"b": [{"c": "x"}]}} with "c" among the keys, the
  // path grows from "a" to "a.b", "a.b[0]" and "a.b[0].c", where "x" is looked up. A number or
  // null under a sound key goes to the recursion, which does nothing with it.
  if (value.is_object()) {
    for (const auto& [key, child] : value.items()) {
      const std::string at = path.empty() ? key : path + "." + key;
      const bool isSound = std::find(keys.begin(), keys.end(), key) != keys.end();
      if (isSound && child.is_string()) {
        const std::string& name = child.get_ref<const std::string&>();
        // The ContentError is built only for its message and is not thrown, so the search goes on
        // and one file can report several names.
        if (!name.empty() && !sounds.Has(name))
          errors.push_back(game::services::ContentError(
                               file, at, "sound \"" + name + "\" is not on the sound list " + kSoundList)
                               .what());
      } else {
        FindUnknownSounds(child, at, keys, sounds, file, errors);
      }
    }
  } else if (value.is_array()) {
    for (size_t i = 0; i < value.size(); ++i)
      FindUnknownSounds(value[i], path + "[" + std::to_string(i) + "]", keys, sounds, file, errors);
  }
}

}  // namespace

// The table is built on the first call and the same vector is returned each time, which lets Run
// take begin and end from separate calls. One class may serve several files, as ListItemModel does
// for the four item files.
const std::vector<ContentFolderCheck::File>& ContentFolderCheck::Files() {
  using game::enemies::EnemyTemplates;
  using game::heroes::AllyTemplates;
  using game::heroes::MainHeroTemplates;
  using game::live::BossHunterManager;
  static const std::vector<File> files = {
      {Plain("game_configuration"), "GameConfiguration"},
      {Plain("gameCharacters"), "ListCharacter"},
      {Plain("gameAllies"), "ListCharacter"},
      {Plain("GameItemsWeapon"), "ListItemModel"},
      {Plain("GameItemsArmor"), "ListItemModel"},
      {Plain("GameItemsArtifact"), "ListItemModel"},
      {Plain("GameItemsMaterial"), "ListItemModel"},
      {Plain("gameEnemies"), "ListEnemy"},
      {Plain("ListAllLevel"), "ListLevelSave"},
      {Plain("ListCompleteQuest"), "ListQuestModel"},
      {Plain("ListDailyQuest"), "ListQuestModel"},
      {Plain("game_craft_weapon_recipe"), "ListCraftRecipeModel"},
      {Plain("game_craft_armor_recipe"), "ListCraftRecipeModel"},
      {Plain("game_craft_artifact_recipe"), "ListCraftRecipeModel"},
      {Plain("game_craft_material_recipe"), "ListCraftRecipeModel"},
      {Plain("TreasureBox"), "ListTreaSureModelSave"},
      {Plain("gameCastle"), "ListCastle"},
      {Plain("dailyEvent"), "ListDailyEventModel"},
      {Plain("eventPrize"), "ListPrizeDetailModel"},
      {Plain("BlackMarket"), "BlackMarketModel"},
      {Plain("IAPConfig"), "ListInAppIAPSave"},
      {Plain("SpecialPack"), "ListSpecialOfferModel"},
      {Plain("DailyGift"), "ListDailyGiftModel"},
      {Packed("Level/Level_0_0"), "LevelModel"},
      {Packed("Level/Level_1_0"), "LevelModel"},
      {Packed("Level/MiniWave_1_0"), "LevelModel"},
      {Packed(BossHunterManager::kBossListFile), "ListBossModel"},
      {Packed(BossHunterManager::kSkillListFile), "SkillModel[]"},
      {Plain(EnemyTemplates::kSkeletonsResource), "SkeletonListModel"},
      {Plain(EnemyTemplates::kTemplatesResource), "ListEnemyTemplate"},
      {Plain(MainHeroTemplates::kSkeletonsResource), "SkeletonListModel"},
      {Plain(MainHeroTemplates::kTemplatesResource), "ListMainHeroTemplate"},
      {Plain(AllyTemplates::kSkeletonsResource), "SkeletonListModel"},
      {Plain(AllyTemplates::kTemplatesResource), "ListAllyTemplate"},
  };
  return files;
}

// Problems in the content come back as messages, sorted by file after any about the sound list. A
// filesystem error during the walk itself leaves as an exception.
std::vector<std::string> ContentFolderCheck::Run(const fs::path& dir) {
  std::vector<std::string> errors;
  if (!fs::is_directory(dir)) return {dir.string() + ": not a folder"};

  // Stays empty when the list can't be read. That gives one error and skips the sound search
  // below, while the record checks still run.
  std::optional<SoundList> sounds;
  try {
    sounds = SoundList::Read(dir / kSoundList);
  } catch (const std::exception& e) {
    errors.push_back(std::string(e.what()) + " (the sound list the sound names are checked against)");
  }

  std::vector<std::string> paths;
  for (const auto& entry : fs::recursive_directory_iterator(dir)) {
    if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
    // Relative and with forward slashes on every platform, since it is compared with the table's
    // paths and the folder prefixes.
    const std::string path = fs::relative(entry.path(), dir).generic_string();
    if (std::none_of(std::begin(kNotRecords), std::end(kNotRecords),
                     [&](const char* folder) { return StartsWith(path, folder); }))
      paths.push_back(path);
  }
  // Directory order is unspecified; sorting makes the messages come in the same order on every
  // run.
  std::sort(paths.begin(), paths.end());

  for (const std::string& path : paths) {
    const std::string file = (dir / path).string();
    const auto known =
        std::find_if(Files().begin(), Files().end(), [&](const File& f) { return f.path == path; });
    // The match is exact, case included, so a misspelt file name is reported here.
    if (known == Files().end()) {
      errors.push_back(file + ": not a content file the game loads");
      continue;
    }
    // One try per file: a file that can't be read, unpacked or parsed adds its message and the
    // next one is still checked.
    try {
      std::string text = ReadText(dir / path);
      // The text itself decides, not its folder, so a source under packed/ that is already plain
      // JSON goes through unchanged.
      if (game::data::ContentClasses::LooksPacked(text))
        text = game::services::FileUtils::UnpackText(text, file);
      RecordClasses::Check(text, known->className, file);
      const std::vector<std::string>& keys = RecordClasses::SoundKeys(known->className);
      // The text is parsed again only for a class that has sound keys. When Check throws, this
      // search is skipped for that file.
      if (sounds && !keys.empty())
        FindUnknownSounds(game::services::ParseJsonText(text, file), "", keys, *sounds, file, errors);
    } catch (const std::exception& e) {
      errors.push_back(e.what());
    }
  }
  return errors;
}

}  // namespace contentpack
