#include "game/shop/LootBoxItemUI.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/PlayerPrefs.h"
#include "game/data/assets/GamePrefabsManager.h"
#include "game/services/PlayerPreferDefined.h"
#include "game/shell/popups/GamePopupController.h"
#include "game/shop/PopupLootBoxInfo.h"
#include "game/shop/TreaSureModel.h"
#include "platform/Analytics.h"

namespace game::shop {
namespace {

const engine::Sprite* ByKind(const std::vector<engine::Sprite>& list, TreaSureModel::TreasureType kind) {
  const auto index = static_cast<size_t>(kind);
  return index < list.size() ? &list[index] : nullptr;
}

/// The popup the tutorial's opening shows in: the cell's own, else the popup host's.
PopupLootBoxInfo* TutorialPopup(const engine::ObjectRef<PopupLootBoxInfo>& own) {
  if (own) return own.Get();
  shell::GamePopupController* host = shell::GamePopupController::GetInstance();
  engine::GameObject* popup = host ? host->popupLootBoxInfo.Get() : nullptr;
  return popup ? popup->GetComponentInChildren<PopupLootBoxInfo>(true) : nullptr;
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

void LootBoxItemUI::OpenLootBoxTutorial() {
  if (!treasureModel) {
    engine::Log::Error("LootBoxItemUI: the tutorial's opening has no box; nothing opened");
    return;
  }
  PopupLootBoxInfo* popup = TutorialPopup(popupLootBoxInfo);
  if (!popup) {
    engine::Log::Error("LootBoxItemUI: no loot-box popup for the tutorial's opening; nothing opened");
    return;
  }
  shell::GamePopupController* host = shell::GamePopupController::GetInstance();
  engine::GameObject* hosted = host ? host->popupLootBoxInfo.Get() : nullptr;
  if (hosted && popup->transform()->IsChildOf(hosted->transform())) {
    host->ShowPopupLootBoxInfo(treasureModel, 1, true);
  } else {
    popup->gameObject()->SetActive(true);
  }
  popup->SetLootBoxData(treasureModel, 1, true);
  const std::string id = std::to_string(treasureModel->id);
  platform::Analytics::Get().LogEvent("open_treasure_" + id + "_success", {});
  const std::string counted = std::string(services::PlayerPreferDefined::open_lootBox_) + id;
  engine::PlayerPrefs::SetInt(counted, engine::PlayerPrefs::GetInt(counted) + 1);
}

}  // namespace game::shop
