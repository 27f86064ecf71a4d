#include "battlesim/LineUp.h"

#include <algorithm>
#include <array>
#include <functional>
#include <initializer_list>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <vector>

#include "engine/io/BoundedFile.h"
#include "game/data/GameDataManager.h"
#include "game/data/GameItemManager.h"
#include "game/data/PlayerManager.h"
#include "game/data/PlayerModel.h"
#include "game/data/records/CastleModel.h"
#include "game/data/records/CharacterModel.h"
#include "game/data/records/ContentEnums.h"
#include "game/data/records/ItemModel.h"
#include "game/management/CastleManager.h"
#include "game/services/FileUtils.h"

namespace battlesim {

namespace {

using nlohmann::json;

constexpr size_t kMaxAllies = 4;

void OnlyKeys(const json& object, std::initializer_list<const char*> keys, const std::string& where) {
  if (!object.is_object()) throw LineUpError(where + " must be a JSON object");
  for (const auto& [key, value] : object.items()) {
    bool known = false;
    for (const char* name : keys) known = known || key == name;
    if (!known) throw LineUpError(where + " has no key \"" + key + "\"");
  }
}

int32_t WholeNumber(const json& object, const char* key, int32_t fallback, const std::string& where) {
  if (!object.contains(key)) return fallback;
  const json& value = object.at(key);
  // A number too large for any integer (1e400, 1e30) is read as a float and stays 0, as does one past
  // the cap read as unsigned, so nothing can wrap into range on the way to 32 bits.
  int64_t number = 0;
  if (value.is_number_unsigned()) {
    const uint64_t read = value.get<uint64_t>();
    if (read <= static_cast<uint64_t>(LineUp::kLargestNumber)) number = static_cast<int64_t>(read);
  } else if (value.is_number_integer()) {
    number = value.get<int64_t>();
  }
  if (number < 1 || number > LineUp::kLargestNumber) {
    throw LineUpError(where + ": \"" + key + "\" must be a whole number from 1 to " +
                      std::to_string(LineUp::kLargestNumber));
  }
  return static_cast<int32_t>(number);
}

LineUpHero ParseHero(const json& object, const std::string& where) {
  OnlyKeys(object, {"id", "level", "tier", "items"}, where);
  if (!object.contains("id")) throw LineUpError(where + " needs an \"id\"");
  LineUpHero hero;
  hero.id = WholeNumber(object, "id", 0, where);
  hero.level = WholeNumber(object, "level", 1, where);
  hero.tier = WholeNumber(object, "tier", 1, where);
  if (object.contains("items")) {
    const json& items = object.at("items");
    if (!items.is_array()) throw LineUpError(where + ": \"items\" must be a list");
    for (size_t i = 0; i < items.size(); ++i) {
      const std::string at = where + ", item " + std::to_string(i + 1);
      OnlyKeys(items[i], {"id", "level"}, at);
      if (!items[i].contains("id")) throw LineUpError(at + " needs an \"id\"");
      hero.items.push_back({WholeNumber(items[i], "id", 0, at), WholeNumber(items[i], "level", 1, at)});
    }
  }
  return hero;
}

std::string HeroName(const char* role, const LineUpHero& hero) {
  return std::string(role) + " " + std::to_string(hero.id);
}

// What a line-up is checked against: the content's heroes and items, and the castle's levels.
struct Content {
  std::function<std::shared_ptr<game::data::CharacterModel>(int32_t)> mainHero;
  std::function<std::shared_ptr<game::data::CharacterModel>(int32_t)> ally;
  std::function<std::shared_ptr<game::data::ItemModel>(int32_t)> item;
  size_t castleLevels = 0;

  // The running game's tables and the player's castle.
  static Content OfGame() {
    const game::data::GameDataManager* hub = game::data::GameDataManager::GetInstance();
    const auto* castles = game::management::CastleManager::GetInstance();
    Content content;
    content.mainHero = [hub](int32_t id) { return hub->GetMainHeroWithId(id); };
    content.ally = [hub](int32_t id) { return hub->GetAlliesHeroWithID(id); };
    content.item = [hub](int32_t id) { return hub->GetItemWithId(id); };
    const auto& levels = castles->curCastleModel->listLevelUp;
    content.castleLevels = levels ? levels->size() : 0;
    return content;
  }

  // The built content files, read as the game reads them but without starting it, so no data folder
  // is opened. Which castle a player has is known only from its save, so a castle level is checked
  // against the content's castle with the most levels (the game checks the player's own once loaded).
  static Content OfFiles() {
    using game::data::ListCharacter;
    using game::data::ListItemModel;
    using game::services::FileUtils;
    const auto mains = FileUtils::LoadJsonFile<ListCharacter>("gameCharacters");
    const auto allies = FileUtils::LoadJsonFile<ListCharacter>("gameAllies");
    const std::vector<std::shared_ptr<ListItemModel>> items = {
        FileUtils::LoadJsonFile<ListItemModel>("GameItemsWeapon"),
        FileUtils::LoadJsonFile<ListItemModel>("GameItemsArmor"),
        FileUtils::LoadJsonFile<ListItemModel>("GameItemsArtifact"),
        FileUtils::LoadJsonFile<ListItemModel>("GameItemsMaterial")};
    const auto castles =
        FileUtils::LoadJsonFile<game::data::ListCastle>(game::management::CastleManager::kCastleAsset);
    auto byCharId = [](std::shared_ptr<ListCharacter> list) {
      return [list](int32_t id) -> std::shared_ptr<game::data::CharacterModel> {
        for (const auto& hero : list->listCharacters)
          if (hero && hero->charID == id) return hero;
        return nullptr;
      };
    };
    Content content;
    content.mainHero = byCharId(mains);
    content.ally = byCharId(allies);
    content.item = [items](int32_t id) -> std::shared_ptr<game::data::ItemModel> {
      for (const auto& table : items)
        for (const auto& item : table->listItemModel)
          if (item && item->itemID == id) return item;
      return nullptr;
    };
    for (const auto& castle : castles->listCastle) {
      if (castle && castle->listLevelUp)
        content.castleLevels = std::max(content.castleLevels, castle->listLevelUp->size());
    }
    return content;
  }
};

// Throws when the content can't field `hero` as `record`: a tier or level it lacks, an item it lacks,
// that can't be worn, is for another class, doubles a kind or is above its highest level.
void Check(const game::data::CharacterModel& record, const LineUpHero& hero, const std::string& name,
           const Content& content) {
  using game::data::CharacterType;
  using game::data::ItemType;
  const size_t tiers = record.evolutionList ? record.evolutionList->size() : 0;
  if (static_cast<size_t>(hero.tier) > tiers) {
    throw LineUpError(name + ": tier " + std::to_string(hero.tier) + " is above its " +
                      std::to_string(tiers) + " tiers");
  }
  // A level counts within the tier, as the hero screens raise it.
  const auto& tier = (*record.evolutionList)[static_cast<size_t>(hero.tier - 1)];
  if (tier && tier->maxLevel > 0 && hero.level > tier->maxLevel) {
    throw LineUpError(name + ": level " + std::to_string(hero.level) + " is above tier " +
                      std::to_string(hero.tier) + "'s highest level " + std::to_string(tier->maxLevel));
  }
  std::set<ItemType> kinds;
  for (const WornItem& item : hero.items) {
    const std::string itemName = name + ", item " + std::to_string(item.id);
    std::shared_ptr<game::data::ItemModel> found = content.item(item.id);
    if (!found) throw LineUpError(itemName + ": no item has that id");
    const game::data::ItemModel& worn = *found;
    if (worn.itemType != ItemType::Weapon && worn.itemType != ItemType::Armor &&
        worn.itemType != ItemType::Artifact) {
      throw LineUpError(itemName + ": only a weapon, an armour or an artifact can be worn");
    }
    if (worn.characterType != CharacterType::All && worn.characterType != record.characterTypes) {
      throw LineUpError(itemName + ": it is made for another class of hero");
    }
    if (!kinds.insert(worn.itemType).second) {
      throw LineUpError(itemName + ": the hero already wears an item of that kind");
    }
    if (worn.maxLevelUpgrade > 0 && item.level > worn.maxLevelUpgrade) {
      throw LineUpError(itemName + ": level " + std::to_string(item.level) + " is above its highest level " +
                        std::to_string(worn.maxLevelUpgrade));
    }
  }
}

// Throws when the content can't field the whole line-up; every error names the line-up's file.
void CheckAll(const LineUp& lineUp, const Content& content) {
  const std::string file = lineUp.source.empty() ? "" : lineUp.source + ", ";
  const std::string mainName = file + HeroName("main hero", lineUp.main);
  const auto mainRecord = content.mainHero(lineUp.main.id);
  if (!mainRecord) throw LineUpError(mainName + ": no main hero has that id");
  Check(*mainRecord, lineUp.main, mainName, content);
  for (const LineUpHero& ally : lineUp.allies) {
    const std::string allyName = file + HeroName("ally", ally);
    const auto record = content.ally(ally.id);
    if (!record) throw LineUpError(allyName + ": no ally has that id");
    Check(*record, ally, allyName, content);
  }
  if (lineUp.castle && static_cast<size_t>(*lineUp.castle) > content.castleLevels) {
    throw LineUpError(file + "castle level " + std::to_string(*lineUp.castle) + " is above its " +
                      std::to_string(content.castleLevels) + " levels");
  }
}

// The counter id of the item a row wears in the slot of `kind`; 0 for none.
template <class Row>
int32_t WornIn(const Row& row, game::data::ItemType kind) {
  switch (kind) {
    case game::data::ItemType::Weapon:
      return row.itemWeapon;
    case game::data::ItemType::Armor:
      return row.itemArmor;
    default:
      return row.itemArtifact;
  }
}

// Sets the checked levels on the record and its row, and puts each item on the row: the copy it
// already wears when that is the same item at the same level, else a new copy granted at that level
// (which takes the slot's old item off).
template <class Row>
void Raise(game::data::CharacterModel& record, Row& row, const LineUpHero& hero, const std::string& name) {
  record.level = row.level = hero.level;
  record.evolutionLevel = row.evolutionLevel = hero.tier;
  game::data::GameDataManager* hub = game::data::GameDataManager::GetInstance();
  game::data::PlayerModel& model = *hub->playerData;
  for (const WornItem& item : hero.items) {
    std::shared_ptr<game::data::ItemModel> content = hub->GetItemWithId(item.id);
    std::shared_ptr<game::data::ItemModel> current;
    auto worn = model.listAllItemsDB.find(WornIn(row, content->itemType));
    if (worn != model.listAllItemsDB.end() && worn->second) current = worn->second->_itemModel;
    if (current && current->itemID == item.id && current->level == item.level) continue;
    std::shared_ptr<game::data::ItemsDBModel> copy = model.AddNewItems(*content, 1, item.level);
    if (!copy || !copy->_itemModel) {
      throw LineUpError(name + ", item " + std::to_string(item.id) + ": the item could not be granted");
    }
    row.EquipItem(copy->_itemModel, current);
  }
}

// The castle row's columns of slots 1 to 4: left front, right front, left back and right back.
std::array<int*, 4> SlotColumns(game::data::CastleDBModel& row) {
  return {&row.leftHero1, &row.rightHero1, &row.leftHero2, &row.rightHero2};
}

}  // namespace

LineUp LineUp::NewPlayer() {
  LineUp lineUp;
  lineUp.isNew = true;
  lineUp.main.id = 1;
  return lineUp;
}

LineUp LineUp::Saved() {
  LineUp lineUp;
  lineUp.isSaved = true;
  return lineUp;
}

LineUp LineUp::Parse(const std::string& text, const std::string& source) {
  json document;
  try {
    document = json::parse(text);
  } catch (const json::parse_error& e) {
    throw LineUpError(source + ": not JSON: " + e.what());
  } catch (const json::out_of_range& e) {
    // The reader refuses a number past every double (1e400) while it reads, before its place is known.
    throw LineUpError(source + ": holds a number too large to read: " + e.what());
  }
  OnlyKeys(document, {"castle", "main", "allies"}, source);
  if (!document.contains("main")) throw LineUpError(source + " needs a \"main\" hero");
  LineUp lineUp;
  lineUp.source = source;
  lineUp.main = ParseHero(document.at("main"), source + ", main hero");
  if (document.contains("allies")) {
    const json& allies = document.at("allies");
    if (!allies.is_array()) throw LineUpError(source + ": \"allies\" must be a list");
    if (allies.size() > kMaxAllies) throw LineUpError(source + ": at most 4 allies stand on the castle");
    for (size_t i = 0; i < allies.size(); ++i)
      lineUp.allies.push_back(ParseHero(allies[i], source + ", ally " + std::to_string(i + 1)));
  }
  if (document.contains("castle")) lineUp.castle = WholeNumber(document, "castle", 1, source);
  return lineUp;
}

LineUp LineUp::Load(const std::string& path) {
  std::string text;
  try {
    text = engine::BoundedFile::Read(path, kMaxFileBytes);
  } catch (const engine::BoundedFileError& e) {
    throw LineUpError(e.what());
  }
  return Parse(text, path);
}

void LineUp::Check() const {
  if (isNew || isSaved) return;
  CheckAll(*this, Content::OfFiles());
}

void LineUp::Field() const {
  if (isNew || isSaved) return;
  using game::data::GameDataManager;
  GameDataManager* hub = GameDataManager::GetInstance();
  game::data::PlayerModel& model = *hub->playerData;
  game::data::PlayerManager* manager = game::data::PlayerManager::GetInstance();
  auto* castles = game::management::CastleManager::GetInstance();
  castles->GetCastleData();

  // Everything the content must hold is checked before anything is granted, against the player's own
  // castle now that it is known.
  CheckAll(*this, Content::OfGame());
  const std::string mainName = HeroName("main hero", main);

  game::data::PlayerManager::SaveBatch batch(*manager);
  game::data::GameItemManager::GetInstance()->UnlockMainHero(main.id);
  model._playerdata->mainHero = main.id;
  manager->SavePlayerData();
  std::shared_ptr<game::data::CharacterModel> hero = hub->GetMainHero();
  std::shared_ptr<game::data::MainHeroesDBModel> heroRow = manager->GetMainHeroWithID(main.id);
  if (!hero || !heroRow) throw LineUpError(mainName + ": the hero could not be unlocked");
  Raise(*hero, *heroRow, main, mainName);
  manager->SaveMainHeroes(heroRow);

  // An ally the player owns already is fielded as it is (raised to the line-up); only a missing one is
  // granted, so a data folder played on again keeps one copy of each.
  castles->listSupportHero.clear();
  game::data::CastleDBModel& castleRow = *castles->curCastleDBModel;
  const std::array<int*, 4> slotColumns = SlotColumns(castleRow);
  for (int* column : slotColumns) *column = 0;
  std::set<int32_t> fielded;
  for (size_t i = 0; i < allies.size(); ++i) {
    const std::string name = HeroName("ally", allies[i]);
    int32_t index = 0;
    for (const auto& [owned, row] : model.listAllyHeroesDB) {
      if (row && row->charID == allies[i].id && !fielded.count(owned) && model.GetAlliesHeroWithID(owned)) {
        index = owned;
        break;
      }
    }
    if (index == 0) {
      index = model.GetNewAllyIndex();
      game::data::GameItemManager::GetInstance()->GrantAlly(allies[i].id);
    }
    fielded.insert(index);
    std::shared_ptr<game::data::CharacterModel> ally = model.GetAlliesHeroWithID(index);
    auto row = model.listAllyHeroesDB.find(index);
    if (!ally || row == model.listAllyHeroesDB.end() || !row->second) {
      throw LineUpError(name + ": the ally could not be granted");
    }
    Raise(*ally, *row->second, allies[i], name);
    manager->SaveAllyHeroes(row->second);
    ally->equip = true;
    castles->listSupportHero[static_cast<int>(i) + 1] = ally;
    *slotColumns[i] = index;
  }
  if (castle) castleRow.level = castles->curCastleModel->level = *castle;
  castles->UpdateCastle(castleRow);
}

bool LineUp::PlaceOnFreeSlot(int32_t index) {
  game::data::PlayerModel& model = *game::data::GameDataManager::GetInstance()->playerData;
  std::shared_ptr<game::data::CharacterModel> ally = model.GetAlliesHeroWithID(index);
  if (!ally) return false;
  auto* castles = game::management::CastleManager::GetInstance();
  castles->GetCastleData();
  game::data::CastleDBModel& row = *castles->curCastleDBModel;
  const std::array<int*, 4> slotColumns = SlotColumns(row);
  for (const int* column : slotColumns)
    if (*column == index) return false;
  // The castle's level opens its first slots only; the castle screen keeps the rest locked.
  const int open = castles->curCastleModel->GetCurrentLevelUp().slot;
  for (int slot = 1; slot <= open && slot <= static_cast<int>(slotColumns.size()); ++slot) {
    int& column = *slotColumns[static_cast<size_t>(slot - 1)];
    if (column > 0 && model.GetAlliesHeroWithID(column)) continue;
    column = index;
    ally->equip = true;
    castles->listSupportHero[slot] = ally;
    castles->UpdateCastle(row);
    return true;
  }
  return false;
}

}  // namespace battlesim
