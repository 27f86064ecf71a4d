/*
 * Checks the generated pictures and sheets against the JSON files under content/. One test fills a
 * fresh registry, looks up a picture for each item row and compares hero and ally ids with the
 * sizes of the picture lists. Another gathers the sheet references of four content files and loads
 * them through MPHelper, which works only after RegisterSheets has filled the shared SpriteSheets
 * state. The remaining test compares colours and labels and reads no content.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "game/data/assets/GamePrefabsManager.h"
#include "game/data/assets/PlaceholderArt.h"
#include "game/data/records/ItemModel.h"
#include "game/services/MPHelper.h"
#include "game/services/SpriteSheets.h"

namespace game::data {
namespace {

// Every "Sheet+picture" text below `json`.
void CollectSheetPictures(const nlohmann::json& json, std::set<std::string>& out) {
  // The text is kept whole and the set drops repeats. For an object only the values are visited,
  // so a '+' in a key does not count.
  if (json.is_string() && json.get<std::string>().find('+') != std::string::npos)
    out.insert(json.get<std::string>());
  if (!json.is_structured()) return;
  for (const auto& child : json) CollectSheetPictures(child, out);
}

nlohmann::json ReadContent(const std::string& name) {
  std::ifstream in(std::string(STONEWATCH_SOURCE_DIR) + "/content/" + name);
  // A file that cannot be opened is reported by name without stopping here; the parse that follows
  // then throws, which ends the test.
  EXPECT_TRUE(in.good()) << name;
  return nlohmann::json::parse(in);
}

// Every id the shipped content uses must have its picture, or a screen would throw.
TEST(PlaceholderArtTest, PicturesCoverEveryIdOfTheContent) {
  GamePrefabsManager registry;
  PlaceholderArt::Fill(registry);
  ASSERT_EQ(4u, registry.listImgRareBg.size());
  ASSERT_EQ(4u, registry.listImgRareBoder.size());
  ASSERT_EQ(8u, registry.listImgRecipes.size());
  ASSERT_EQ(5u, registry.listImgLootBox.size());
  ASSERT_EQ(5u, registry.listImgLootBoxOpen.size());

  for (const char* file :
       {"GameItemsWeapon.json", "GameItemsArmor.json", "GameItemsArtifact.json", "GameItemsMaterial.json"}) {
    const nlohmann::json table = ReadContent(file);
    for (const auto& row : table.at("listItemModel")) {
      ItemModel item;
      item.itemID = row.at("itemID").get<int>();
      item.itemType = static_cast<ItemType>(row.at("itemType").get<int>());
      const engine::Sprite* picture = registry.GetItemSprite(&item);
      ASSERT_NE(nullptr, picture) << file << " " << item.itemID;
      EXPECT_NE(std::string::npos, picture->label.find(std::to_string(item.itemID)));
    }
  }
  const nlohmann::json heroes = ReadContent("gameCharacters.json");
  for (const auto& row : heroes.at("listCharacters")) {
    const int id = row.at("charID").get<int>();
    // An id may equal the size, because ids count from one: a list of three entries serves ids 1
    // to 3.
    EXPECT_LE(id, static_cast<int>(registry.listImgItemMainHero.size()));
    EXPECT_LE(id, static_cast<int>(registry.weaponDefault.size()));
    EXPECT_LE(id, static_cast<int>(registry.listMainDataAssets.size()));
  }
  const nlohmann::json allies = ReadContent("gameAllies.json");
  for (const auto& row : allies.at("listCharacters")) {
    const int id = row.at("charID").get<int>();
    EXPECT_LE(id, static_cast<int>(registry.listImgItemAllyHero.size()));
    EXPECT_LE(id, static_cast<int>(registry.idleAlliesAnim.size()));
  }
}

TEST(PlaceholderArtTest, RaritiesAndKindsLookDifferent) {
  std::set<std::string> fills;
  for (int rarity = 0; rarity < 4; ++rarity) {
    const engine::Color c = PlaceholderArt::RarityFrame(static_cast<GameItemsType>(rarity));
    // Four entries in the set mean that no two rarities share a colour. Alpha is left out, so a
    // difference in alpha alone would not count.
    fills.insert(std::to_string(c.r) + std::to_string(c.g) + std::to_string(c.b));
  }
  EXPECT_EQ(4u, fills.size());
  EXPECT_NE(PlaceholderArt::ItemPicture(ItemType::Weapon, 1).color,
            PlaceholderArt::ItemPicture(ItemType::Armor, 201).color);
  EXPECT_EQ("W1", PlaceholderArt::ItemPicture(ItemType::Weapon, 1).label);
}

// Skill, passive and castle icons are named "Sheet+picture" in the content; each must be drawable.
TEST(PlaceholderArtTest, SheetsHoldEveryPictureTheContentNames) {
  // The sheets are static state, so they are emptied first: a picture found below must come from
  // RegisterSheets.
  services::SpriteSheets::Clear();
  PlaceholderArt::RegisterSheets();
  std::set<std::string> references;
  for (const char* file :
       {"gameCharacters.json", "gameAllies.json", "gameCastle.json", "packed/Level/ListSkill.json"}) {
    CollectSheetPictures(ReadContent(file), references);
  }
  // An empty set would let the loop below pass without checking anything.
  ASSERT_FALSE(references.empty());
  for (const std::string& reference : references) {
    // "Passives+" names no picture: its icon stays empty.
    if (reference.back() == '+') continue;
    const auto picture = services::MPHelper::LoadSkillImage(reference);
    ASSERT_TRUE(picture.has_value()) << reference;
    // The picture's name is the part after the '+': for "Skills+no_such_skill" the sign is at 6
    // and the name starts at 7.
    EXPECT_EQ(reference.substr(reference.find('+') + 1), picture->name);
  }
  EXPECT_FALSE(services::MPHelper::LoadSkillImage("Skills+no_such_skill").has_value());
  services::SpriteSheets::Clear();
}

}  // namespace
}  // namespace game::data
