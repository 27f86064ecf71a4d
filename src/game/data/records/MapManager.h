#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/data/records/LevelModel.h"
#include "game/data/records/ListLevelSave.h"
#include "game/services/SingletonHolder.h"

namespace game::data {

/// The level cache and the table of the stages on which each crafting material drops.
/// A stage is given by its global number n = 10 × (zone − 1) + stage (`LevelNumber`).
class MapManager {
 public:
  /// The one cache, built on first use.
  static MapManager& GetInstance();

  /// The level record of an index entry: null for null, else loaded once from "Level/<file without
  /// .json>" and shared by every later caller. A load failure stores nothing, so a later call retries.
  std::shared_ptr<LevelModel> GetLevel(const LevelSaveModel* entry);
  /// As above, for a shared entry.
  std::shared_ptr<LevelModel> GetLevel(const std::shared_ptr<LevelSaveModel>& entry) {
    return GetLevel(entry.get());
  }

  /// The stages on which material `materialId` (601 to 640) drops; throws `std::out_of_range` otherwise.
  const std::vector<int32_t>& GetMaterialDropStages(int32_t materialId) const;

  /// First material id of the drop table.
  static constexpr int32_t kFirstDropMaterial = 601;

  std::vector<int32_t> material_601{4, 11};
  std::vector<int32_t> material_602{9, 12};
  std::vector<int32_t> material_603{7, 13};
  std::vector<int32_t> material_604{1, 6, 16};
  std::vector<int32_t> material_605{2, 17};
  std::vector<int32_t> material_606{8, 19};
  std::vector<int32_t> material_607{22, 23};
  std::vector<int32_t> material_608{23, 28, 29};
  std::vector<int32_t> material_609{22, 28};
  std::vector<int32_t> material_610{11, 18};
  std::vector<int32_t> material_611{21, 26, 27};
  std::vector<int32_t> material_612{24, 28};
  std::vector<int32_t> material_613{24, 26, 29};
  std::vector<int32_t> material_614{21, 27};
  std::vector<int32_t> material_615{23, 26, 29};
  std::vector<int32_t> material_616{33, 38, 42, 49};
  std::vector<int32_t> material_617{32, 38, 42};
  std::vector<int32_t> material_618{31, 39};
  std::vector<int32_t> material_619{32, 37, 44};
  std::vector<int32_t> material_620{33, 36};
  std::vector<int32_t> material_621{31, 41};
  std::vector<int32_t> material_622{32, 39, 43, 46};
  std::vector<int32_t> material_623{31, 41, 47};
  std::vector<int32_t> material_624{34, 36, 43};
  std::vector<int32_t> material_625{34, 37, 44, 48};
  std::vector<int32_t> material_626{51, 77, 86};
  std::vector<int32_t> material_627{53, 58, 61, 76, 91};
  std::vector<int32_t> material_628{56, 87};
  std::vector<int32_t> material_629{66, 73, 88};
  std::vector<int32_t> material_630{57, 92, 96};
  std::vector<int32_t> material_631{54, 63};
  std::vector<int32_t> material_632{67, 79};
  std::vector<int32_t> material_633{62, 71, 84, 97};
  std::vector<int32_t> material_634{52, 64, 72, 83, 94};
  std::vector<int32_t> material_635{68, 74, 82};
  std::vector<int32_t> material_636{69, 78, 81, 89, 98};
  std::vector<int32_t> material_637{6, 18};
  std::vector<int32_t> material_638{7, 14};
  std::vector<int32_t> material_639{24, 27};
  std::vector<int32_t> material_640{59, 93, 99};

  /// Element k is the stage list of material 601 + k.
  std::vector<std::vector<int32_t>> listMaterialDrop;
  /// Loaded level records by the index entry's `levelJsonPath`; only grows.
  std::map<std::string, std::shared_ptr<LevelModel>> dictAllLevel;

  /// Puts the one cache back as a new run starts it: no level loaded, the drop table as built (tests).
  static void ResetInstance();

 private:
  /// The cache's holder: made on first use and kept at its address for the run; the run's reset (and
  /// `ResetInstance`) puts a new cache in its place.
  using Holder = services::SingletonHolder<MapManager, services::ResetScope::Run, MapManager>;
  friend Holder;

  MapManager();
  /// Fills `listMaterialDrop` with material_601 to material_640 in order.
  void InitizingData();
};

}  // namespace game::data
