#include "game/shop/ItemBonusUI.h"

#include <memory>
#include <string>
#include <vector>

#include "game/data/GameDataManager.h"
#include "game/data/assets/GamePrefabsManager.h"
#include "game/data/records/BonusItems.h"
#include "game/data/records/CharacterModel.h"
#include "game/data/records/CraftModel.h"
#include "game/data/records/ItemModel.h"
#include "game/management/CraftManager.h"

namespace game::shop {
namespace {

using Kind = data::BonusItems::BonusItemType;
using data::GameItemsType;

// A result with this reward id is raid tickets, whatever its kind says.
constexpr int32_t kRaidTicketItemId = -1;

template <class Record>
GameItemsType RarityOfRecord(const std::shared_ptr<Record>& record) {
  return record ? record->gameItemType : GameItemsType::Common;
}

void SetPicture(engine::ObjectRef<engine::ui::Image>& image, const engine::Sprite* sprite) {
  if (!image) return;
  image->sprite = sprite ? std::optional<engine::Sprite>(*sprite) : std::nullopt;
  image->color = engine::Color::White();
}

/// The picture of `rarity` in a rarity list, or none when the list does not reach it.
const engine::Sprite* ByRarity(const std::vector<engine::Sprite>& list, GameItemsType rarity) {
  const auto index = static_cast<size_t>(rarity);
  return index < list.size() ? &list[index] : nullptr;
}

bool SameReward(const data::BonusItems& a, const data::BonusItems& b) {
  return a.itemID == b.itemID && a.bonusItemTypes == b.bonusItemTypes;
}

}  // namespace

GameItemsType ItemBonusUI::RarityOf(const data::TreasureItemModel& item) {
  const data::BonusItems& entry = item.items;
  if (entry.itemID == kRaidTicketItemId) return GameItemsType::Epic;
  const data::GameDataManager* hub = data::GameDataManager::GetInstance();
  switch (entry.bonusItemTypes) {
    case Kind::ItemWeapon:
    case Kind::ItemArmor:
    case Kind::ItemArtifact:
    case Kind::Material:
      return RarityOfRecord(hub->GetItemWithId(entry.itemID));
    case Kind::AllyHero:
      return RarityOfRecord(hub->GetAlliesHeroWithID(entry.itemID));
    case Kind::MainHero:
      return RarityOfRecord(hub->GetMainHeroWithId(entry.itemID));
    case Kind::Recipe:
      return RarityOfRecord(management::CraftManager::GetInstance()->GetCraftModelByID(entry.itemID));
    default:
      return GameItemsType::Common;
  }
}

void ItemBonusUI::SetLootBoxData(const data::TreasureItemModel& item, data::GameItemsType /*rare*/) {
  if (!_itemBonus || !SameReward(_itemBonus->items, item.items)) {
    if (const data::GamePrefabsManager* art = data::GamePrefabsManager::GetInstance()) {
      SetPicture(imgItem, art->GetBonusItemSprite(item.items));
      const GameItemsType rarity = RarityOf(item);
      SetPicture(imgCenter, ByRarity(art->GetListImgRareBg(), rarity));
      SetPicture(imgBoder, ByRarity(art->GetListImgRareBoder(), rarity));
    }
  }
  _itemBonus = item;
  if (lblName) lblName->text = item.items.itemName;
  if (lblNumb) lblNumb->text = "X" + std::to_string(item.numb);
}

}  // namespace game::shop
