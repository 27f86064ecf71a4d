#include "game/shop/LootBoxItemUI.h"

#include <vector>

#include "game/data/assets/GamePrefabsManager.h"
#include "game/shop/TreaSureModel.h"

namespace game::shop {
namespace {

const engine::Sprite* ByKind(const std::vector<engine::Sprite>& list, TreaSureModel::TreasureType kind) {
  const auto index = static_cast<size_t>(kind);
  return index < list.size() ? &list[index] : nullptr;
}

}  // namespace

const engine::Sprite* LootBoxItemUI::ClosedPicture(const TreaSureModel& box) {
  const data::GamePrefabsManager* art = data::GamePrefabsManager::GetInstance();
  return art ? ByKind(art->GetlistImgLootBoxes(), box.treasureType) : nullptr;
}

const engine::Sprite* LootBoxItemUI::OpenedPicture(const TreaSureModel& box) {
  const data::GamePrefabsManager* art = data::GamePrefabsManager::GetInstance();
  return art ? ByKind(art->GetlistImgLootBoxesOpen(), box.treasureType) : nullptr;
}

void LootBoxItemUI::SetLootBoxData(const std::shared_ptr<TreaSureModel>& lootBox) {
  treasureModel = lootBox;
  ReloadData();
}

void LootBoxItemUI::ReloadData() {
  if (lblName) lblName->text = treasureModel ? treasureModel->name : "";
  if (imgLootBox) {
    const engine::Sprite* picture = treasureModel ? ClosedPicture(*treasureModel) : nullptr;
    imgLootBox->sprite = picture ? std::optional<engine::Sprite>(*picture) : std::nullopt;
  }
}

}  // namespace game::shop
