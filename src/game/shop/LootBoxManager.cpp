#include "game/shop/LootBoxManager.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "game/data/records/GameTextAssets.h"
#include "game/services/FileUtils.h"
#include "game/services/MPHelper.h"

namespace game::shop {
namespace {

std::unique_ptr<LootBoxManager>& Held() {
  static std::unique_ptr<LootBoxManager> manager;
  return manager;
}

std::shared_ptr<data::DataService>& HandedOverService() {
  static std::shared_ptr<data::DataService> service;
  return service;
}

// The definitions as the content holder carries them. Without a holder (the tools, tests, or after the
// covered scene switch destroyed it) the resource the holder fills its `TreasureBox` field from is read
// instead, so the text is the same either way. Both go through the content loaders, so an unknown key
// fails the load like in every shipped file: a misspelt rate would otherwise silently read as 0 and
// change every roll of the box.
std::shared_ptr<ListTreaSureModelSave> LoadDefinitions() {
  if (const data::GameTextAssets* holder = data::GameTextAssets::GetInstance()) {
    return services::FileUtils::LoadJsonFileWithtextAsset<ListTreaSureModelSave>(holder->GetTreasureBox());
  }
  return services::FileUtils::LoadJsonFile<ListTreaSureModelSave>(LootBoxManager::kTreasureBoxAsset);
}

}  // namespace

LootBoxManager* LootBoxManager::GetInstance() {
  std::unique_ptr<LootBoxManager>& held = Held();
  if (!held) {
    auto made = std::make_unique<LootBoxManager>();
    made->Init();
    held = std::move(made);
  }
  return held.get();
}

void LootBoxManager::SetDataService(std::shared_ptr<data::DataService> service) {
  HandedOverService() = std::move(service);
}

void LootBoxManager::ResetInstance() { Held().reset(); }

void LootBoxManager::Init() {
  listLootBoxes = *LoadDefinitions();
  services::MPHelper::DebugLog("Number lootboxes: " + std::to_string(listLootBoxes.listTreaSureModel.size()));
  GetlistLootBoxDbModel();
}

void LootBoxManager::GetlistLootBoxDbModel() {
  ds = HandedOverService();
  if (!ds) throw std::logic_error("loot boxes: the player database is not open");
  listLootBoxDBModel.clear();
  for (data::LootBoxDBModel& row : ds->ReadAll<data::LootBoxDBModel>()) {
    listLootBoxDBModel[row.id] = std::make_shared<data::LootBoxDBModel>(row);
  }
}

std::shared_ptr<TreaSureModel> LootBoxManager::GetTreaSureModelWithID(int id) const {
  for (const std::shared_ptr<TreaSureModel>& box : listLootBoxes.listTreaSureModel) {
    if (box && box->id == id) return box;
  }
  return nullptr;
}

int LootBoxManager::SaveLootBoxDbModel(const data::LootBoxDBModel& row) {
  ds->SaveRow(row);
  return 0;
}

void LootBoxManager::ResetData() {
  for (auto& [id, row] : listLootBoxDBModel) {
    row->numbOpen = 0;
    row->numbMediumOpen = 0;
    row->numbHardOpen = 0;
    row->numbSuperHardOpen = 0;
    SaveLootBoxDbModel(*row);
  }
}

}  // namespace game::shop
