// What the reward cells share: the rarity of a reward's record and the pictures chosen by it.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/ObjectRef.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "game/data/GameDataManager.h"
#include "game/data/records/BonusItems.h"
#include "game/management/CraftManager.h"

namespace game::shop::reward {

/// The rarity of a content record, Common when there is none.
template <class Record>
data::GameItemsType RarityOfRecord(const std::shared_ptr<Record>& record) {
  return record ? record->gameItemType : data::GameItemsType::Common;
}

/// The rarity of a reward's record by its kind (items, allies, main heroes, recipes); Common for the
/// kinds without one and for an id the content lacks.
inline data::GameItemsType RarityOfReward(const data::BonusItems& entry) {
  using Kind = data::BonusItems::BonusItemType;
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
      return data::GameItemsType::Common;
  }
}

/// Shows `sprite` on `image` in its own colours, or no picture.
inline void SetPicture(engine::ObjectRef<engine::ui::Image>& image, const engine::Sprite* sprite) {
  if (!image) return;
  image->sprite = sprite ? std::optional<engine::Sprite>(*sprite) : std::nullopt;
  image->color = engine::Color::White();
}

/// The picture of `rarity` in a rarity list, or none when the list does not reach it.
inline const engine::Sprite* ByRarity(const std::vector<engine::Sprite>& list, data::GameItemsType rarity) {
  const auto index = static_cast<std::size_t>(rarity);
  return index < list.size() ? &list[index] : nullptr;
}

}  // namespace game::shop::reward
