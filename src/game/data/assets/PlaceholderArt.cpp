#include "game/data/assets/PlaceholderArt.h"

#include <algorithm>
#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "game/data/assets/GamePrefabsManager.h"
#include "game/data/assets/SpriteData.h"
#include "game/data/assets/SpriteDataByString.h"
#include "game/services/SpriteSheets.h"

namespace game::data {

namespace {

using engine::Color;
using engine::Sprite;
using engine::SpriteShape;

// The item cell colours of the rarity table, so a cell reads as its rarity at a glance.
const std::array<const char*, 4> kRarityFill = {"#B3B3B3", "#2C58DB90", "#C700FF8B", "#FF64008B"};
// The three rarity tables run in parallel and are indexed by the number of `GameItemsType`, so a
// new rarity needs an entry in each, and the loops that count to 4 need raising.
const std::array<const char*, 4> kRarityFrame = {"#B3B3B3", "#3E6FFFFF", "#C558FFFF", "#FFD858FF"};
// These become part of picture names such as "RareBg_Epic" and "Frame_Knight_Epic", so changing
// one renames the pictures. They are read with an unchecked index that must stay below 4.
const std::array<const char*, 4> kRarityName = {"Common", "Rare", "Epic", "Legendary"};

// Text that does not parse as a colour gives gray instead of failing.
Color Hex(const char* text) { return Color::Parse(text).value_or(Color::Gray()); }

Sprite Named(std::string name, SpriteShape shape, Color color, std::string label) {
  return PlaceholderArt::Picture(std::move(name), shape, color, std::move(label));
}

// Element i gets id firstId + i, which is what the lookups by id − 1 rely on. With prefix "Ally_",
// count 20 and first id 1, ally 20 is element 19, named "Ally_20" and labelled "AL20".
std::vector<Sprite> Numbered(const std::string& prefix, int count, int firstId, SpriteShape shape,
                             Color color, const std::string& label) {
  std::vector<Sprite> list;
  list.reserve(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    const std::string id = std::to_string(firstId + i);
    list.push_back(Named(prefix + id, shape, color, label + id));
  }
  return list;
}

}  // namespace

Color PlaceholderArt::RarityFill(GameItemsType rarity) {
  // `at` throws `std::out_of_range` for a rarity outside the table; a negative value becomes a
  // huge index in the cast and throws too.
  return Hex(kRarityFill.at(static_cast<size_t>(rarity)));
}

Color PlaceholderArt::RarityFrame(GameItemsType rarity) {
  return Hex(kRarityFrame.at(static_cast<size_t>(rarity)));
}

Sprite PlaceholderArt::ItemPicture(ItemType kind, int itemID) {
  const std::string id = std::to_string(itemID);
  // The label's letter tells the kind: A marks armour and R an artifact, so armour 205 reads
  // "A205" and artifact 405 reads "R405". Another kind gets a gray "?" picture and does not fail.
  switch (kind) {
    case ItemType::Weapon:
      return Named("Weapon_" + id, SpriteShape::Diamond, Color::FromBytes(170, 190, 215), "W" + id);
    case ItemType::Armor:
      return Named("Armor_" + id, SpriteShape::RoundedRect, Color::FromBytes(170, 120, 80), "A" + id);
    case ItemType::Artifact:
      return Named("Artifact_" + id, SpriteShape::Star, Color::FromBytes(190, 120, 230), "R" + id);
    case ItemType::Material:
      return Named("Material_" + id, SpriteShape::Circle, Color::FromBytes(120, 190, 110), "M" + id);
    default:
      return Named("Item_" + id, SpriteShape::Rect, Color::Gray(), "?" + id);
  }
}

void PlaceholderArt::Fill(GamePrefabsManager& r) {
  auto items = [](ItemType kind, int firstId) {
    std::vector<Sprite> list;
    // With 200 pictures per kind the blocks meet without overlapping: weapons 1–200, armour
    // 201–400, artifacts 401–600, materials 601–800. The count has to change together with the
    // registry's first ids.
    for (int i = 0; i < kItemsPerKind; ++i) list.push_back(ItemPicture(kind, firstId + i));
    return list;
  };
  r.listImgItemWeapon = items(ItemType::Weapon, GamePrefabsManager::kFirstWeaponId);
  r.listImgItemArmor = items(ItemType::Armor, GamePrefabsManager::kFirstArmorId);
  r.listImgItemArtifact = items(ItemType::Artifact, GamePrefabsManager::kFirstArtifactId);
  r.listImgItemMaterial = items(ItemType::Material, GamePrefabsManager::kFirstMaterialId);
  r.listImgItemMainHero =
      Numbered("MainHero_", kMainHeroes, 1, SpriteShape::Circle, Color::FromBytes(80, 160, 230), "H");
  r.listImgItemAllyHero =
      Numbered("Ally_", kAllies, 1, SpriteShape::Circle, Color::FromBytes(90, 200, 170), "AL");
  r.weaponDefault =
      Numbered("DefaultWeapon_", kMainHeroes, 1, SpriteShape::Diamond, Color::FromBytes(200, 200, 200), "DW");
  // Lists that are appended to are cleared first and the others are assigned whole, so filling the
  // same registry again replaces its pictures and does not add duplicates.
  r.listImgRecipes.clear();
  // The order is the index that `GetItemRecipeSprite` computes: 0 material, 1–3 armour for Archer,
  // Knight and other classes, 4 artifact, 5–7 weapons by the same classes. Moving a label shows
  // the wrong recipe without any error.
  const std::array<const char*, 8> recipeLabels = {"Rc Mat", "Rc Arm A", "Rc Arm K", "Rc Arm",
                                                   "Rc Art", "Rc Wpn A", "Rc Wpn K", "Rc Wpn"};
  for (size_t i = 0; i < recipeLabels.size(); ++i) {
    r.listImgRecipes.push_back(Named("Recipe_" + std::to_string(i), SpriteShape::Rect,
                                     Color::FromBytes(235, 220, 170), recipeLabels[i]));
  }
  // The position is the number of the box's `treasureType`, by which the registry reads these
  // lists. Raising `kLootBoxKinds` needs a name and a colour added here: a name left out would be
  // a null pointer, which the string building below cannot take.
  const std::array<const char*, kLootBoxKinds> boxNames = {"Wooden", "Silver", "Gold", "Platium", "Diamond"};
  const std::array<Color, kLootBoxKinds> boxColors = {
      Color::FromBytes(150, 100, 60), Color::FromBytes(190, 190, 200), Color::FromBytes(240, 200, 60),
      Color::FromBytes(120, 220, 230), Color::FromBytes(160, 200, 255)};
  r.listImgLootBox.clear();
  r.listImgLootBoxOpen.clear();
  for (size_t i = 0; i < boxNames.size(); ++i) {
    r.listImgLootBox.push_back(
        Named(std::string("LootBox_") + boxNames[i], SpriteShape::Rect, boxColors[i], boxNames[i]));
    // The open box keeps the colour and label of the closed one; the triangle in place of the
    // rectangle tells them apart.
    r.listImgLootBoxOpen.push_back(
        Named(std::string("LootBoxOpen_") + boxNames[i], SpriteShape::Triangle, boxColors[i], boxNames[i]));
  }
  r.imgRaidTicket = Named("RaidTicket", SpriteShape::Rect, Color::FromBytes(230, 120, 60), "Ticket");
  r.imgCoins = Named("Coins", SpriteShape::Circle, Color::FromBytes(250, 210, 50), "Coin");
  r.imgGem = Named("Gem", SpriteShape::Diamond, Color::FromBytes(230, 60, 130), "Gem");
  // The list takes copies, so it must come after both pictures are made; a later change to
  // `imgCoins` or `imgGem` does not reach it.
  r.listImgMoney = {r.imgCoins, r.imgGem};
  r.listImgRareBg.clear();
  r.listImgRareBoder.clear();
  for (int rarity = 0; rarity < 4; ++rarity) {
    const auto type = static_cast<GameItemsType>(rarity);
    r.listImgRareBg.push_back(Named(std::string("RareBg_") + kRarityName[static_cast<size_t>(rarity)],
                                    SpriteShape::RoundedRect, RarityFill(type), ""));
    // The frame has a clear fill and only an outline, so the backdrop and the item drawn in the
    // same cell are not covered by it.
    Sprite frame = Named(std::string("RareBoder_") + kRarityName[static_cast<size_t>(rarity)],
                         SpriteShape::RoundedRect, Color::Clear(), "");
    frame.outlineColor = RarityFrame(type);
    frame.outline = 6.0f;
    r.listImgRareBoder.push_back(frame);
  }
  r.leveUpPrefab = "LevelUpEffect";
  // The skeleton kinds the hero skeleton lists register, by content id; the previews build them.
  r.listMainDataAssets = {"Ranger", "Paladin", "IcePriest", "CrimsonKnight"};
  // The position is the ally's id − 1, so "GreenDragon" at element 7 belongs to ally 8. A new ally
  // goes at the end, or the ids after it shift to other skeletons.
  r.listHeroSupportDataAssets = {"ElfArcher", "Monk",          "IceMage",     "WhiteMage", "FireMage",
                                 "Ent",       "GiantGuardian", "GreenDragon", "Seraph"};
  // Every ally skeleton names its idle animation "Idle".
  r.idleAlliesAnim.fill("Idle");
}

void PlaceholderArt::RegisterTemplates() {
  // `Fill` is called inside the builder, so it works on the component just added to the object
  // being built; the sheets need no object and are registered at once.
  engine::Templates::Register(
      kGamePrefabsTemplate, [](engine::GameObject& root) { Fill(*root.AddComponent<GamePrefabsManager>()); });
  RegisterSheets();
}

void PlaceholderArt::RegisterSheets() {
  // One sheet to register: its pictures share a shape and a colour and differ only in name and
  // label.
  struct Sheet {
    const char* path;
    SpriteShape shape;
    Color color;
    std::vector<const char*> pictures;
  };
  // The picture names the skill, passive and castle records of the content use.
  const std::vector<Sheet> sheets = {
      {"Skills",
       SpriteShape::Circle,
       Color::FromBytes(90, 150, 240),
       {"ranger_skill_1",  "ranger_skill_2",  "ranger_skill_3", "paladin_skill_1", "paladin_skill_2",
        "paladin_skill_3", "priest_skill_1",  "priest_skill_2", "priest_skill_3",  "crimson_skill_1",
        "crimson_skill_2", "crimson_skill_3", "elf_skill",      "monk_skill",      "icemage_skill",
        "whitemage_skill", "firemage_skill",  "ent_skill",      "guardian_skill",  "dragon_skill",
        "seraph_skill"}},
      {"BossSkills",
       SpriteShape::Circle,
       Color::FromBytes(220, 80, 70),
       {"boss_skill_1", "boss_skill_2", "boss_skill_3", "boss_skill_4", "boss_skill_5", "boss_skill_6",
        "boss_skill_7", "boss_skill_8", "boss_skill_9", "boss_skill_10", "boss_skill_11", "boss_skill_12"}},
      {"Passives",
       SpriteShape::Star,
       Color::FromBytes(180, 110, 230),
       {"ranger_volley", "paladin_knockback", "priest_frost", "crimson_burn"}},
      {"Castle", SpriteShape::RoundedRect, Color::FromBytes(150, 150, 160), {"shield", "lava"}},
  };
  // The sheets are constant and reused for nothing else, so each pass builds its own list of
  // sprites and hands it over whole.
  for (const Sheet& sheet : sheets) {
    std::vector<Sprite> pictures;
    for (const char* picture : sheet.pictures) {
      // Only the label loses its underscores: "boss_skill_10" is shown as "boss skill 10". The
      // name keeps them, since content refers to the picture by it.
      std::string label = picture;
      std::replace(label.begin(), label.end(), '_', ' ');
      pictures.push_back(Named(picture, sheet.shape, sheet.color, std::move(label)));
    }
    services::SpriteSheets::Register(sheet.path, std::move(pictures));
  }
}

Sprite PlaceholderArt::Picture(std::string name, SpriteShape shape, Color color, std::string label) {
  Sprite sprite = Sprite::Make(shape, color, std::move(label));
  // The name is set apart from the label: it identifies the picture, while the label is the text
  // on the shape, and either can change without the other.
  sprite.name = std::move(name);
  return sprite;
}

SpriteData PlaceholderArt::HeroFrames() {
  SpriteData data;
  const std::array<std::pair<CharacterType, const char*>, 3> classes = {{{CharacterType::Knight, "Knight"},
                                                                         {CharacterType::Archer, "Archer"},
                                                                         {CharacterType::Magic, "Magic"}}};
  for (const auto& [type, className] : classes) {
    // Three classes by four rarities give twelve frames. The fill and outline show the rarity and
    // the label shows the class.
    for (int rarity = 0; rarity < 4; ++rarity) {
      Sprite frame =
          Named(std::string("Frame_") + className + "_" + kRarityName[static_cast<size_t>(rarity)],
                SpriteShape::RoundedRect, RarityFill(static_cast<GameItemsType>(rarity)), className);
      frame.outlineColor = RarityFrame(static_cast<GameItemsType>(rarity));
      // The rarity is stored as the `ItemType` of the same number, so this field of a frame's
      // entry is to be read as a rarity.
      data.Sprites.push_back({type, static_cast<ItemType>(rarity), frame});
    }
  }
  return data;
}

SpriteDataByString PlaceholderArt::NamedPictures() {
  // Languages, zones and classes share one table, so a key must be unique across all three groups;
  // the 11, 10 and 3 entries here are.
  SpriteDataByString data;
  // Flags carry the language's own short code, so the settings screen shows which one is chosen.
  const std::array<std::pair<const char*, const char*>, 11> languages = {{{"English", "EN"},
                                                                          {"Vietnamese", "VI"},
                                                                          {"Brazilian", "PT"},
                                                                          {"Chinese", "ZH"},
                                                                          {"Indonesian", "ID"},
                                                                          {"Japanese", "JA"},
                                                                          {"Russian", "RU"},
                                                                          {"Thai", "TH"},
                                                                          {"German", "DE"},
                                                                          {"French", "FR"},
                                                                          {"Korean", "KO"}}};
  for (const auto& [name, code] : languages) {
    data.Sprites.push_back(
        {name, Named(std::string("Flag_") + name, SpriteShape::Rect, Color::FromBytes(240, 240, 240), code)});
  }
  const std::array<const char*, 10> zones = {
      "Mirkwood",       "Dead Swamp",  "Plateau of Gorgoroth", "Last Desert", "Misty Mountains",
      "Ices Mountains", "Dead Desert", "Plateau Wind",         "Dark Forest", "Dead Swamp II"};
  for (size_t i = 0; i < zones.size(); ++i) {
    // The key is the zone's full name, but the label is its position counted from 1: "Dead Swamp"
    // reads "Zone 2" and "Dead Swamp II" reads "Zone 10". Reordering the zones changes the labels
    // and leaves the keys as they are.
    data.Sprites.push_back({zones[i], Named(std::string("Zone_") + zones[i], SpriteShape::RoundedRect,
                                            Color::FromBytes(90, 140, 90), "Zone " + std::to_string(i + 1))});
  }
  // These keys are the class names that `HeroFrames` also uses as labels; here each class has one
  // picture, whatever the rarity.
  for (const char* className : {"Knight", "Archer", "Magic"}) {
    data.Sprites.push_back({className, Named(std::string("Class_") + className, SpriteShape::Circle,
                                             Color::FromBytes(200, 180, 120), className)});
  }
  return data;
}

}  // namespace game::data
