// Every picture the content names has drawn art in the built atlas: the skeleton kinds and the looks
// their slots show, every item, recipe, box, currency, rarity and class picture, the flags and zone
// maps, every picture of the skill sheets, every zone's battle field and every castle level's look. A name
// missing from the art would be drawn as the engine's placeholder shape, so each one missing is listed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "engine/io/Resources.h"
#include "engine/render/ArtLibrary.h"
#include "game/battle/BattleTemplates.h"
#include "game/data/assets/GamePrefabsManager.h"
#include "game/data/assets/PlaceholderArt.h"
#include "game/data/assets/SpriteData.h"
#include "game/data/assets/SpriteDataByString.h"
#include "game/data/records/ContentEnums.h"
#include "game/services/MPHelper.h"
#include "game/services/SpriteSheets.h"

namespace {

namespace fs = std::filesystem;
using game::data::ItemType;
using game::data::PlaceholderArt;

// An environment variable that is set but empty counts as unset, so the build's own folder is
// used.
fs::path AssetsDir() {
  if (const char* env = std::getenv("STONEWATCH_ASSETS_DIR"); env && *env) return env;
  return fs::path(STONEWATCH_BUILD_DIR) / "assets";
}

// A file that can't be opened gives the parser empty input, and it throws; the test then fails
// rather than passing with nothing checked.
nlohmann::json ReadAsset(const std::string& file) {
  std::ifstream in(AssetsDir() / file);
  return nlohmann::json::parse(in);
}

// The tests collect every gap first and check `missing` once at the end, so a single run lists all
// the absent pictures instead of stopping at the first.
class ArtCoverageTest : public ::testing::Test {
 protected:
  // A fatal failure here skips the test body; without the atlas index every name would be reported
  // as missing and hide the real cause.
  void SetUp() override {
    ASSERT_TRUE(engine::ArtLibrary::LoadFolder((AssetsDir() / "art").string()))
        << "the build's atlas index is missing or malformed";
  }
  // The library is static state shared by the whole test program, so what one test loaded must not
  // reach the next.
  void TearDown() override { engine::ArtLibrary::Clear(); }

  // Keeps `name`, with where the content names it, when the art lacks it.
  void Need(const std::string& name, const std::string& where) {
    // The place is part of the key: a name needed twice by one file gives one line, a name needed
    // by two files gives two. A missing third field reads "field_3  (battle fields)".
    if (!engine::ArtLibrary::Has(name)) missing.insert(name + "  (" + where + ")");
  }

  // The set keeps the lines sorted, so the report has the same order on every run.
  std::string Report() const {
    std::string text;
    for (const std::string& line : missing) text += "\n  " + line;
    return text;
  }

  // Starts empty for each test, since the framework builds a new fixture object every time.
  std::set<std::string> missing;
};

TEST_F(ArtCoverageTest, EverySkeletonKindHasItsBodyAndEveryLookItsSlotsShow) {
  for (const char* list : {"Skeletons/MainHeroes.json", "Skeletons/Allies.json", "Skeletons/Enemies.json"}) {
    // Kept in a variable because `at` returns a reference into it; looping over a temporary's
    // member would leave that reference dangling.
    const nlohmann::json kinds = ReadAsset(list);
    for (const auto& kind : kinds.at("listSkeleton")) {
      const std::string name = kind.at("name").get<std::string>();
      Need(name + "/body", list);
      // Skins and attachments are optional: a kind without them needs only its body.
      for (const auto& skin : kind.value("skins", nlohmann::json::array())) {
        for (const auto& attachment : skin.value("attachments", nlohmann::json::array())) {
          const std::string slot = attachment.at("slot").get<std::string>();
          // Without a label the first name tried ends in a bare underscore, and the slot's plain
          // picture is then the one required. A labelled look the art lacks is likewise accepted
          // when the plain picture exists, and only the plain name is ever reported.
          const std::string look = attachment.value("label", "");
          // A look of its own, else the slot's one picture.
          if (!engine::ArtLibrary::Has(name + "/" + slot + "_" + look)) Need(name + "/" + slot, list);
        }
      }
    }
  }
  EXPECT_TRUE(missing.empty()) << "figures without art:" << Report();
}

TEST_F(ArtCoverageTest, EveryItemAndEveryPictureOfTheRegistryHasArt) {
  const std::vector<std::pair<const char*, ItemType>> itemFiles = {
      {"GameItemsWeapon.json", ItemType::Weapon},
      {"GameItemsArmor.json", ItemType::Armor},
      {"GameItemsArtifact.json", ItemType::Artifact},
      {"GameItemsMaterial.json", ItemType::Material}};
  // The kind goes along with the id because the picture is looked up by both, and each file holds
  // items of one kind.
  for (const auto& [file, kind] : itemFiles) {
    const nlohmann::json items = ReadAsset(file);
    for (const auto& item : items.at("listItemModel"))
      Need(PlaceholderArt::ItemPicture(kind, item.at("itemID").get<int>()).name, file);
  }
  // Takes the length of the file's first member, whatever its key. The JSON object orders its keys
  // by name, so a new top-level key sorting earlier would change this count.
  const size_t heroes = ReadAsset("gameCharacters.json").begin()->size();
  const size_t allies = ReadAsset("gameAllies.json").begin()->size();
  game::data::GamePrefabsManager registry;
  // Must run before the lookups below, which read the lists it fills.
  PlaceholderArt::Fill(registry);
  // Driven by the content's count, not the registry's, so a hero added to the content without a
  // registry entry fails at the checked `at`.
  for (size_t i = 0; i < heroes; ++i) {
    Need(registry.listImgItemMainHero.at(i).name, "gameCharacters.json");
    Need(registry.weaponDefault.at(i).name, "gameCharacters.json");
  }
  for (size_t i = 0; i < allies; ++i) Need(registry.listImgItemAllyHero.at(i).name, "gameAllies.json");
  // Pointers let one loop walk all six lists without copying them.
  for (const auto* list : {&registry.listImgRecipes, &registry.listImgLootBox, &registry.listImgLootBoxOpen,
                           &registry.listImgRareBg, &registry.listImgRareBoder, &registry.listImgMoney}) {
    for (const engine::Sprite& sprite : *list) Need(sprite.name, "picture registry");
  }
  Need(registry.imgRaidTicket.name, "picture registry");
  for (const auto& frame : PlaceholderArt::HeroFrames().Sprites) Need(frame.Image.name, "hero frames");
  for (const auto& named : PlaceholderArt::NamedPictures().Sprites) Need(named.Image.name, "named pictures");
  EXPECT_TRUE(missing.empty()) << "pictures without art:" << Report();
}

TEST_F(ArtCoverageTest, EverySheetPictureEveryBattleFieldAndEveryCastleLookHasArt) {
  // The sheets are static too; clearing first means that only what `RegisterSheets` adds is
  // checked.
  game::services::SpriteSheets::Clear();
  PlaceholderArt::RegisterSheets();
  for (const char* sheet : {"Skills", "BossSkills", "Passives", "Castle"}) {
    for (const engine::Sprite& sprite : game::services::SpriteSheets::LoadAll(sheet))
      Need(sprite.name, sheet);
  }
  // Fields are numbered from 1 and the last is included, so the names run from "field_1" up to the
  // value of `kBackdrops`.
  for (int zone = 1; zone <= game::battle::BattleTemplates::kBackdrops; ++zone)
    Need("field_" + std::to_string(zone), "battle fields");
  const nlohmann::json castles = ReadAsset("gameCastle.json");
  for (const auto& castle : castles.at("listCastle")) {
    // The content stores a resource path, while the art is looked up by the name left after this
    // call.
    Need(game::services::StringExtensions::RemoveRedundantResourceLink(castle.at("spritePath")),
         "gameCastle.json");
    // Each level-up step has a look of its own, needed besides the castle's starting one.
    for (const auto& step : castle.at("listLevelUp")) {
      Need(game::services::StringExtensions::RemoveRedundantResourceLink(step.at("spritePath")),
           "gameCastle.json");
    }
  }
  EXPECT_TRUE(missing.empty()) << "pictures without art:" << Report();
}

}  // namespace
