#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {
class SkeletonData;
}

namespace game::data {
struct ListBossModel;
}

namespace game::live {

/// One portrait of the boss-hunter battle header: a hunter boss and its skeleton.
struct BossHunterSkeletonWithID {
  int32_t bossID = 0;
  std::shared_ptr<const engine::SkeletonData> bossSkeleton;
};

/// The hunter bosses' portraits by boss id, for the battle header.
class BossHunterAsset {
 public:
  std::vector<BossHunterSkeletonWithID> bossList;

  /// The skeleton of the first entry of `bossID`; throws `std::out_of_range` naming the id when the
  /// asset has none.
  std::shared_ptr<const engine::SkeletonData> GetGameObjectByID(int bossID) const;

  /// The portraits the content gives: for each hunter boss template (`EnemyTemplates::BossHunterAssets`)
  /// the skeleton of that template, and for each boss of `bosses` without one, the skeleton of the enemy
  /// template of the boss's id (a hunter boss's id is the enemy id of its kind). Only skeletons that are
  /// registered make an entry. A broken templates file throws naming it.
  static std::shared_ptr<const BossHunterAsset> FromContent(const data::ListBossModel* bosses);
};

}  // namespace game::live
