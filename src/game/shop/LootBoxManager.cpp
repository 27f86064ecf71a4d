#include "game/shop/LootBoxManager.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "game/data/records/GameTextAssets.h"
#include "game/services/FileUtils.h"
#include "game/services/MPHelper.h"
#include "game/services/SingletonHolder.h"

namespace game::shop {
namespace {

// A new launch drops the manager.
using Holder = services::SingletonHolder<LootBoxManager, services::ResetScope::Launch>;

// Let go of by the run's reset, after the launch's managers are dropped.
std::shared_ptr<data::DataService>& HandedOverService() {
  static services::ResetOnNewRun<std::shared_ptr<data::DataService>> service;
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
  return Holder::GetOrMake([] {
    auto made = std::make_unique<LootBoxManager>();
    made->Init();
    return made;
  });
}

void LootBoxManager::SetDataService(std::shared_ptr<data::DataService> service) {
  HandedOverService() = std::move(service);
}

void LootBoxManager::ResetInstance() { Holder::Reset(); }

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
