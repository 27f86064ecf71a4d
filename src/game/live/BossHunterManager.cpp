/*
 * Loads the boss and skill content, mirrors two database tables in memory and writes row changes
 * back. GetInstance loads the content before it calls CheckBossData, which walks the boss list to
 * add unlock rows. Callers receive the held row objects themselves, change them and pass them to
 * an Upgrade method, which saves the row and marks its table for the cloud.
 */
#include "game/live/BossHunterManager.h"

#include <algorithm>
#include <stdexcept>

#include "game/data/PlayerManager.h"
#include "game/data/database/BossHunterDBModel.h"
#include "game/data/database/BossHunterDetailModel.h"
#include "game/data/database/DataService.h"
#include "game/data/database/DatabaseSeams.h"
#include "game/data/records/BossHunterModel.h"
#include "game/services/FileUtils.h"

namespace game::live {

std::unique_ptr<BossHunterManager>& BossHunterManager::_instance = Holder::Held();

BossHunterManager* BossHunterManager::GetInstance() {
  return Holder::GetOrMake([] {
    auto manager = std::make_unique<BossHunterManager>();
    manager->skillList = *services::FileUtils::LoadTextEncodeFile<data::SkillList>(kSkillListFile);
    manager->_listBossModel = services::FileUtils::LoadTextEncodeFile<data::ListBossModel>(kBossListFile);
    manager->ds = data::PlayerManager::GetInstance()->ds;
    manager->CheckBossData();
    return manager;
  });
}

void BossHunterManager::ResetInstance() { Holder::Reset(); }

void BossHunterManager::CheckBossData() {
  ds = data::PlayerManager::GetInstance()->ds;
  if (!ds) throw std::logic_error("BossHunterManager: the player database is not open");

  // Clearing and reading again makes new row objects, so a pointer taken before a second call no
  // longer refers to a row in these lists.
  listBossHunterDetailModel.clear();
  for (auto& row : ds->ReadAll<data::BossHunterDetailModel>())
    listBossHunterDetailModel.push_back(std::make_shared<data::BossHunterDetailModel>(row));

  // Every listed boss needs its unlock row, also one that a later content file added: the lobby and
  // the victory popup read it for each boss they show.
  bool added = false;
  if (_listBossModel) {
    for (const auto& boss : _listBossModel->listBossModel) {
      // The lookup runs on the list being filled, so a boss id listed twice still gets one row:
      // its first turn pushes the row and its second finds it.
      if (!boss || GetBossDetailWithID(boss->bossID)) continue;
      auto row = std::make_shared<data::BossHunterDetailModel>();
      row->bossId = boss->bossID;
      row->star = kFirstStar;
      ds->Insert(*row);
      listBossHunterDetailModel.push_back(row);
      added = true;
    }
  }
  if (added) data::DatabaseSeams::MarkChanged(kDetailTable);

  listBossHunterDBModel.clear();
  for (auto& row : ds->ReadAll<data::BossHunterDBModel>())
    listBossHunterDBModel.push_back(std::make_shared<data::BossHunterDBModel>(row));
}

std::shared_ptr<data::BossHunterDBModel> BossHunterManager::GetBossHunterDBModel(int bossID, int bossStar) {
  for (const auto& row : listBossHunterDBModel)
    if (row->bossID == bossID && row->star == bossStar) return row;

  // One above the highest id held: counting the rows would collide with a held key once the ids have
  // a gap (rows restored from a cloud copy, say).
  int id = 0;
  // With held ids 1, 2 and 5 the new row gets 6; with no rows held it gets 1.
  for (const auto& row : listBossHunterDBModel) id = std::max(id, row->id);
  auto row = std::make_shared<data::BossHunterDBModel>();
  row->id = id + 1;
  row->bossID = bossID;
  row->star = bossStar;
  // The row is held even when there is no database, so a later lookup of the same boss and level
  // returns this object instead of making another.
  listBossHunterDBModel.push_back(row);
  if (ds) ds->Insert(*row);
  data::DatabaseSeams::MarkChanged(kResultTable);
  return row;
}

std::shared_ptr<data::BossHunterDetailModel> BossHunterManager::GetBossDetailWithID(int bossid) const {
  for (const auto& row : listBossHunterDetailModel)
    if (row->bossId == bossid) return row;
  return nullptr;
}

void BossHunterManager::UpgradeBossDetailModel(const data::BossHunterDetailModel& bossDetail) {
  if (!ds) return;
  ds->SaveRow(bossDetail);
  data::DatabaseSeams::MarkChanged(kDetailTable);
}

void BossHunterManager::UpgradeBossDBModel(const data::BossHunterDBModel& bossDBModel) {
  if (!ds) return;
  ds->SaveRow(bossDBModel);
  data::DatabaseSeams::MarkChanged(kResultTable);
}

}  // namespace game::live
