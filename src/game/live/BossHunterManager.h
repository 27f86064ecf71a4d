#pragma once

#include <memory>
#include <vector>

#include "game/data/records/SkillModel.h"
#include "game/services/SingletonHolder.h"

namespace game::data {
class BossHunterModel;
class DataService;
struct BossHunterDBModel;
struct BossHunterDetailModel;
struct ListBossModel;
}  // namespace game::data

namespace game::live {

/// The boss-hunter mode's data: the hunter bosses and their skills, the player's unlock and result
/// rows, and the boss chosen for the next battle. The boss and skill lists are read once from the
/// packed content, the rows once from the player's database; the lists hold the very row objects the
/// screens change and hand back to the two saves. Inserts and updates reach the database at once.
/// Main thread only.
class BossHunterManager {
 public:
  /// Packed content files of the boss skills and of the hunter bosses.
  static constexpr const char* kSkillListFile = "Level/ListSkill";
  static constexpr const char* kBossListFile = "Level/ListAllBoss";
  /// Tables of the unlock rows and of the result rows (also their cloud-save names).
  static constexpr const char* kDetailTable = "BossHunterDetailModel";
  static constexpr const char* kResultTable = "BossHunterDBModel";
  /// The boss level every boss starts unlocked at.
  static constexpr int kFirstStar = 1;

  /// The instance; the first call loads both content files (a missing or broken file throws naming
  /// it), takes the player database and reads the rows (`CheckBossData`). A failure keeps no
  /// instance, so the next call tries again.
  static BossHunterManager* GetInstance();
  /// Drops the instance, so the next `GetInstance` loads anew: a new run, and the launch scene, which
  /// reopens after a cloud download replaced the tables (the rows held before would overwrite it).
  static void ResetInstance();

  /// Reads both tables into the lists. An unlock row with boss level 1 is inserted for every listed
  /// boss that has none (all of them on a first run), and the unlock table is marked once for the
  /// cloud save when any was added. Needs the player database (`ds`); a read error propagates.
  void CheckBossData();
  /// The result row of `bossID` at boss level `bossStar`: the first held one, else a new zeroed row
  /// (inserted at once and its table marked for the cloud save) with the highest id held + 1.
  std::shared_ptr<data::BossHunterDBModel> GetBossHunterDBModel(int bossID, int bossStar);
  /// The first unlock row of that boss, or null.
  std::shared_ptr<data::BossHunterDetailModel> GetBossDetailWithID(int bossid) const;
  /// Writes an unlock row back (by its key; inserted when the table no longer holds it) and marks
  /// "BossHunterDetailModel" for the cloud save. Does nothing without a database.
  void UpgradeBossDetailModel(const data::BossHunterDetailModel& bossDetail);
  /// Writes a result row back (by its key; inserted when the table no longer holds it) and marks
  /// "BossHunterDBModel" for the cloud save. Does nothing without a database.
  void UpgradeBossDBModel(const data::BossHunterDBModel& bossDBModel);

  /// Every boss skill, in file order.
  data::SkillList skillList;
  /// The boss chosen for the next battle: an element of `_listBossModel` itself; null until one is
  /// chosen.
  std::shared_ptr<data::BossHunterModel> curBossHunter;
  /// Every unlock row, in table order.
  std::vector<std::shared_ptr<data::BossHunterDetailModel>> listBossHunterDetailModel;
  /// The hunter bosses, in file order.
  std::shared_ptr<data::ListBossModel> _listBossModel;
  /// Every result row, in table order, then the rows made since.
  std::vector<std::shared_ptr<data::BossHunterDBModel>> listBossHunterDBModel;
  /// The player database; the saves do nothing while it is unset.
  std::shared_ptr<data::DataService> ds;

  /// The singleton's holder; the run's reset drops it.
  using Holder = services::SingletonHolder<BossHunterManager>;
  /// The one instance (the holder's handle).
  static std::unique_ptr<BossHunterManager>& _instance;
};

}  // namespace game::live
