#include "game/management/CastleManager.h"

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "game/data/GameDataManager.h"
#include "game/data/PlayerManager.h"
#include "game/data/PlayerModel.h"
#include "game/data/records/GameTextAssets.h"
#include "game/online/SaveGameTavrelManager.h"
#include "game/services/FileUtils.h"
#include "game/services/SingletonHolder.h"

namespace game::management {
namespace {

// A new launch drops the manager.
using Holder = services::SingletonHolder<CastleManager, services::ResetScope::Launch>;

// The allies the tutorial battle lends the player, by slot: they are content records, so a new
// player who owns no ally still fights the lesson with a full castle.
struct TutorialAlly {
  int slot;
  int32_t charID;
};
constexpr std::array<TutorialAlly, 4> kTutorialLineUp = {{{CastleManager::kSlotLeftHero1, 9},
                                                          {CastleManager::kSlotRightHero1, 6},
                                                          {CastleManager::kSlotLeftHero2, 7},
                                                          {CastleManager::kSlotRightHero2, 8}}};

// The castle table as the content holder carries it. Without a holder (the tools, tests, or after the
// covered scene switch destroyed it) the resource the holder fills its `gameCastle` field from is read
// instead, so the text is the same either way, and an unknown key fails the load in both.
std::shared_ptr<data::ListCastle> LoadCastles() {
  if (const data::GameTextAssets* holder = data::GameTextAssets::GetInstance()) {
    return services::FileUtils::LoadJsonFileWithtextAsset<data::ListCastle>(holder->GetGameCastle());
  }
  return services::FileUtils::LoadJsonFile<data::ListCastle>(CastleManager::kCastleAsset);
}

const std::string& CastleTable() { return data::CastleDBModel::Mapping().TableName(); }

}  // namespace

CastleManager* CastleManager::GetInstance() {
  return Holder::GetOrMake([] {
    auto made = std::make_unique<CastleManager>();
    made->listCastle = LoadCastles();
    made->ds = data::PlayerManager::GetInstance()->ds;
    return made;
  });
}

void CastleManager::ResetInstance() { Holder::Reset(); }

void CastleManager::GetCastleData() {
  if (curCastleDBModel) return;
  ds = data::PlayerManager::GetInstance()->ds;
  if (!ds) throw std::logic_error(CastleTable() + ": the player database is not open");

  // Everything that can fail is settled before anything is kept, so a failed load leaves the castle
  // unloaded (and the next call tries again) rather than holding a row without its castle.
  const std::vector<data::CastleDBModel> rows = ds->ReadAll<data::CastleDBModel>();
  if (rows.empty()) throw std::runtime_error(CastleTable() + ": the player database holds no castle row");
  // The player's castle is the row read last.
  auto row = std::make_shared<data::CastleDBModel>(rows.back());
  std::shared_ptr<data::CastleModel> castle;
  if (listCastle) {
    for (const std::shared_ptr<data::CastleModel>& definition : listCastle->listCastle) {
      if (definition && definition->castleId == row->id) {
        castle = definition;
        break;
      }
    }
  }
  if (!castle) {
    throw std::runtime_error(CastleTable() + ": castle row id " + std::to_string(row->id) +
                             " names no castle of " + kCastleAsset);
  }
  const data::GameDataManager* hub = data::GameDataManager::GetInstance();
  if (!hub->playerData) throw std::logic_error(CastleTable() + ": the player model is not loaded");

  castle->level = row->level;
  const std::array<std::pair<int, int32_t>, 4> stored = {{{kSlotLeftHero1, row->leftHero1},
                                                          {kSlotRightHero1, row->rightHero1},
                                                          {kSlotLeftHero2, row->leftHero2},
                                                          {kSlotRightHero2, row->rightHero2}}};
  for (const TutorialAlly& lent : kTutorialLineUp) {
    // A content table without the ally lends none in that slot rather than a slot holding nothing.
    if (auto ally = hub->GetAlliesHeroWithID(lent.charID)) listSupportHeroTutorial[lent.slot] = ally;
  }
  for (const auto& [slot, indexHero] : stored) {
    if (indexHero <= 0) continue;
    // An ally that was since given up (an evolution's material) keeps its number in the row until
    // the castle screen clears the slot; it stands nowhere meanwhile.
    std::shared_ptr<data::CharacterModel> ally = hub->playerData->GetAlliesHeroWithID(indexHero);
    if (!ally) continue;
    ally->equip = true;
    listSupportHero[slot] = ally;
  }
  curCastleModel = castle;
  curCastleDBModel = row;
}

void CastleManager::UpdateCastle(const data::CastleDBModel& _Castle) {
  if (!ds) return;
  ds->Update(_Castle);
  if (online::SaveGameTavrelManager* cloudSave = online::SaveGameTavrelManager::Instance) {
    cloudSave->ChangeDataOnDB(CastleTable());
  }
}

void CastleManager::ResetData() {
  if (!curCastleDBModel) throw std::logic_error(CastleTable() + ": reset before the castle row was loaded");
  data::CastleDBModel& row = *curCastleDBModel;
  row.level = 1;
  row.heroes.clear();
  row.rightHero2 = 0;
  row.rightHero1 = 0;
  row.leftHero2 = 0;
  row.leftHero1 = 0;
  listSupportHero.clear();
  UpdateCastle(row);
  // Last: this destroys the manager when it is the singleton.
  ResetInstance();
}

}  // namespace game::management
