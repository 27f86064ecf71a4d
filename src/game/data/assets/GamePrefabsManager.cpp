/*
 * Turns items, recipes and reward entries into pointers to pictures held by a registry that is
 * kept for the run. An entry that carries only an id is first resolved to its content or loot-box
 * record; the record's kind then picks a list and an element, which one shared bounds check reads.
 * Null means there is nothing to draw, while a missing record or an element outside its list
 * throws. The pointers lead into the registry's own members, so they hold only while it lives and
 * its lists stay unchanged.
 */
#include "game/data/assets/GamePrefabsManager.h"

#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectRef.h"
#include "game/data/records/BonusItems.h"
#include "game/data/records/CharacterModel.h"
#include "game/data/records/CraftModel.h"
#include "game/data/records/ItemModel.h"
#include "game/services/SingletonHolder.h"
#include "game/shop/LootBoxManager.h"
#include "game/shop/TreaSureModel.h"

namespace game::data {

namespace {

using Holder = services::ComponentHolder<GamePrefabsManager>;

const engine::Sprite* Element(const std::vector<engine::Sprite>& list, int index, const char* listName,
                              int id) {
  // The sign is tested before the cast below, which would turn −51 (armour id 150 less 201) into a
  // huge element number.
  if (index < 0 || index >= static_cast<int>(list.size())) {
    throw std::out_of_range(std::string("GamePrefabsManager: ") + listName + " has no picture for id " +
                            std::to_string(id) + " (element " + std::to_string(index) + " of " +
                            std::to_string(list.size()) + ")");
  }
  return &list[static_cast<size_t>(index)];
}

std::shared_ptr<ItemModel> RequireItem(int itemID) {
  // An unset hook is a setup error and throws `logic_error`; an id the hook has no item for throws
  // `out_of_range`.
  if (!GamePrefabsManager::findItemWithId) {
    throw std::logic_error("GamePrefabsManager: no content hub to look up item " + std::to_string(itemID));
  }
  auto item = GamePrefabsManager::findItemWithId(itemID);
  if (!item) throw std::out_of_range("GamePrefabsManager: no content item with id " + std::to_string(itemID));
  return item;
}

std::shared_ptr<shop::TreaSureModel> RequireLootBox(int boxID) {
  // A set hook replaces the manager's lookup entirely: a null from it throws below and is not
  // retried with the manager.
  std::shared_ptr<shop::TreaSureModel> box =
      GamePrefabsManager::findLootBoxWithId
          ? GamePrefabsManager::findLootBoxWithId(boxID)
          : shop::LootBoxManager::GetInstance()->GetTreaSureModelWithID(boxID);
  if (!box) throw std::out_of_range("GamePrefabsManager: no loot box with id " + std::to_string(boxID));
  return box;
}

// Raid-ticket rewards carry this id whatever kind they are filed under.
constexpr int kRaidTicketItemId = -1;

}  // namespace

GamePrefabsManager* GamePrefabsManager::GetInstance() { return Holder::Get(); }

void GamePrefabsManager::Start() {
  auto& registered = Holder::Held();
  // Only a different object is destroyed here. The return keeps it from taking the slot of the
  // registry already kept, whose pictures may be in use.
  if (registered && registered.Get() != this) {
    engine::Destroy(gameObject());
    return;
  }
  registered = this;
  engine::DontDestroyOnLoad(gameObject());
}

const engine::Sprite* GamePrefabsManager::GetWeaponDefault(const CharacterModel* hero) const {
  // Hero 3 takes element 2. An id past the list falls back to element 0; id 0 gives −1 and throws
  // in `Element`, as does an empty list.
  int index = hero == nullptr ? 0 : hero->charID - 1;
  if (index >= static_cast<int>(weaponDefault.size())) index = 0;
  return Element(weaponDefault, index, "weaponDefault", hero == nullptr ? 0 : hero->charID);
}

const engine::Sprite* GamePrefabsManager::GetItemSprite(const ItemModel* item) const {
  if (item == nullptr) return nullptr;
  const int id = item->itemID;
  switch (item->itemType) {
    // Each list begins at its kind's first id, so armour 205 reads element 205 − 201 = 4. Kind and
    // id must agree, or the element is wrong or out of range.
    case ItemType::Weapon:
      return Element(listImgItemWeapon, id - kFirstWeaponId, "listImgItemWeapon", id);
    case ItemType::Armor:
      return Element(listImgItemArmor, id - kFirstArmorId, "listImgItemArmor", id);
    case ItemType::Artifact:
      return Element(listImgItemArtifact, id - kFirstArtifactId, "listImgItemArtifact", id);
    case ItemType::Material:
      return Element(listImgItemMaterial, id - kFirstMaterialId, "listImgItemMaterial", id);
    default:
      return nullptr;
  }
}

const engine::Sprite* GamePrefabsManager::GetItemRecipeSprite(const ItemModel* item) const {
  if (item == nullptr) return nullptr;
  // One recipe picture for materials and artifacts; weapons and armour by hero class.
  int index = -1;
  switch (item->itemType) {
    case ItemType::Material:
      index = 0;
      break;
    case ItemType::Armor:
      // A class other than Archer and Knight takes the last picture of its group: Knight armour
      // reads element 2, a Magic weapon element 7. `PlaceholderArt::Fill` appends the pictures in
      // this same order.
      index = item->characterType == CharacterType::Archer   ? 1
              : item->characterType == CharacterType::Knight ? 2
                                                             : 3;
      break;
    case ItemType::Artifact:
      index = 4;
      break;
    case ItemType::Weapon:
      index = item->characterType == CharacterType::Archer   ? 5
              : item->characterType == CharacterType::Knight ? 6
                                                             : 7;
      break;
    default:
      return nullptr;
  }
  return Element(listImgRecipes, index, "listImgRecipes", item->itemID);
}

const engine::Sprite* GamePrefabsManager::GetImageRecipe(const CraftModel& recipe) const {
  // The temporary shared pointer holds the item until the call returns; the result points into the
  // registry, not into the item.
  return GetItemRecipeSprite(RequireItem(recipe.itemID).get());
}

const engine::Sprite* GamePrefabsManager::GetBonusItemSprite(const BonusItems& entry) const {
  // Tested before the kind, because id −1 filed under AllyHero would become element −2 and throw.
  if (entry.itemID == kRaidTicketItemId) return &imgRaidTicket;
  using Kind = BonusItems::BonusItemType;
  const int id = entry.itemID;
  switch (entry.bonusItemTypes) {
    case Kind::ItemWeapon:
    case Kind::ItemArmor:
    case Kind::ItemArtifact:
    case Kind::Material:
      return GetItemSprite(RequireItem(id).get());
    case Kind::AllyHero:
      return Element(listImgItemAllyHero, id - 1, "listImgItemAllyHero", id);
    case Kind::MainHero:
      return Element(listImgItemMainHero, id - 1, "listImgItemMainHero", id);
    case Kind::LootBox:
      // Boxes are pictured by their kind, not their id, so the record has to be found first; two
      // boxes of one kind share a picture.
      return Element(listImgLootBox, static_cast<int>(RequireLootBox(id)->treasureType), "listImgLootBox",
                     id);
    case Kind::Recipe:
      return GetItemRecipeSprite(RequireItem(id).get());
    case Kind::Coins:
      return &imgCoins;
    case Kind::Gem:
      return &imgGem;
    default:
      return nullptr;
  }
}

}  // namespace game::data
