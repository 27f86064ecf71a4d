/*
 * Tests the single manager that loads packed level files, caches them by file name and holds the
 * table of stages where materials drop. The fixture gives each test an asset folder with one real
 * level in it and points the resource root there. The manager is one object for the whole process,
 * so records are shared between callers, and a change made through one pointer is seen through the
 * others until the instance is reset.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/io/Resources.h"
#include "game/data/records/LevelModel.h"
#include "game/data/records/MapManager.h"
#include "game/services/StringToolbox.h"
#include "support/GameTest.h"

namespace game::data {
namespace {

namespace fs = std::filesystem;

class MapManagerTest : public stonewatch::test::GameTest {
 protected:
  void SetUp() override {
    root_ = dataFolder() / "assets";
    fs::create_directories(root_ / "Level");
    // The test works on a copy because it may delete the level file; the fixture's original has to
    // survive for other tests.
    fs::copy_file(fs::path(STONEWATCH_TEST_FIXTURES) / "assets/Level/Level_0_0.txt",
                  root_ / "Level/Level_0_0.txt", fs::copy_options::overwrite_existing);
    engine::Resources::SetRoot(root_);
  }

  // Only the path is filled in, since the tests identify a level by its file name alone.
  static std::shared_ptr<LevelSaveModel> Entry(const std::string& path) {
    auto entry = std::make_shared<LevelSaveModel>();
    entry->levelJsonPath = path;
    return entry;
  }

  fs::path root_;
};

TEST_F(MapManagerTest, LoadsOncePerFileNameAndSharesTheRecord) {
  MapManager& maps = MapManager::GetInstance();
  // The entry names a .json file, but the content is read from the .txt resource of the same stem
  // under Level.
  auto first = maps.GetLevel(Entry("Level_0_0.json"));
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->LevelDescription, "The first gate");
  auto second = maps.GetLevel(Entry("Level_0_0.json"));
  EXPECT_EQ(first, second);
  first->leveMode = LevelMode::Hard;
  EXPECT_EQ(second->leveMode, LevelMode::Hard);
  EXPECT_EQ(&MapManager::GetInstance(), &maps);

  // The cache answers even when the file has gone since.
  fs::remove(root_ / "Level/Level_0_0.txt");
  EXPECT_EQ(maps.GetLevel(Entry("Level_0_0.json")), first);
  EXPECT_EQ(maps.GetLevel(static_cast<const LevelSaveModel*>(nullptr)), nullptr);
}

TEST_F(MapManagerTest, AFailedLoadStoresNothingSoALaterCallRetries) {
  MapManager& maps = MapManager::GetInstance();
  // The process id keeps this name apart from those of other test processes running at the same
  // time.
  const std::string name = "Level_retry_" + std::to_string(::getpid());
  EXPECT_THROW(maps.GetLevel(Entry(name + ".json")), engine::ResourceNotFound);
  // The cache is keyed by the full name including .json. A failed load must leave no entry, or
  // later calls would never reach the file again.
  EXPECT_EQ(maps.dictAllLevel.count(name + ".json"), 0u);

  std::ofstream(root_ / "Level" / (name + ".txt"))
      << "eNqrVspLzE1VslLyyHy4u71AofjISoVHDVMUXq7oe7p4tcKjOZOVdJTylKwMawGO5RKi";
  // A packed document that is not a level names the file and the key.
  try {
    maps.GetLevel(Entry(name + ".json"));
    FAIL() << "a foreign document mapped onto a level";
  } catch (const services::ContentError& e) {
    EXPECT_EQ(e.file(), "Level/" + name);
    EXPECT_EQ(e.key(), "n");  // keys are checked in sorted order
  }
  std::ofstream(root_ / "Level" / (name + ".txt"))
      << services::StringToolbox::Base64ZipEncodeString(R"({"id":7})");
  // The third attempt succeeds after a missing file and a foreign document, so neither failure was
  // remembered.
  EXPECT_EQ(maps.GetLevel(Entry(name + ".json"))->id, 7);
}

TEST_F(MapManagerTest, ResetInstanceForgetsWhatTheRunLoadedAndChanged) {
  MapManager& maps = MapManager::GetInstance();
  auto before = maps.GetLevel(Entry("Level_0_0.json"));
  ASSERT_NE(before, nullptr);
  // Makes sure the file's own mode is not Hard, without which the check after the reset would
  // prove nothing.
  ASSERT_NE(before->leveMode, LevelMode::Hard);
  before->leveMode = LevelMode::Hard;
  maps.listMaterialDrop[0].push_back(99);

  MapManager::ResetInstance();
  // The reset clears the manager in place, so a reference taken earlier stays valid.
  EXPECT_EQ(&MapManager::GetInstance(), &maps);
  EXPECT_TRUE(maps.dictAllLevel.empty());
  auto after = maps.GetLevel(Entry("Level_0_0.json"));
  // The old record is still held by the test, so the reloaded one cannot happen to reuse its
  // address.
  EXPECT_NE(after, before);
  EXPECT_NE(after->leveMode, LevelMode::Hard);  // read from the file again
  EXPECT_EQ(maps.listMaterialDrop[0], (std::vector<int32_t>{4, 11}));
}

TEST_F(MapManagerTest, MaterialDropTable) {
  const MapManager& maps = MapManager::GetInstance();
  ASSERT_EQ(maps.listMaterialDrop.size(), 40u);
  EXPECT_EQ(maps.listMaterialDrop[3], (std::vector<int32_t>{1, 6, 16}));
  // Material ids run from 601 to 640 and the table holds one entry for each, so id 604 matches
  // index 3. Ids on either side throw.
  EXPECT_EQ(maps.GetMaterialDropStages(640), (std::vector<int32_t>{59, 93, 99}));
  EXPECT_EQ(maps.GetMaterialDropStages(601), maps.material_601);
  EXPECT_THROW(maps.GetMaterialDropStages(600), std::out_of_range);
  EXPECT_THROW(maps.GetMaterialDropStages(641), std::out_of_range);

  // Material 604 drops on zone 1 stage 1, zone 1 stage 6 and zone 2 stage 6.
  const std::pair<int32_t, int32_t> expected[] = {{1, 1}, {1, 6}, {2, 6}};
  for (size_t i = 0; i < 3; ++i) {
    // The stored values are level numbers: 16 splits into zone 2 stage 6.
    const int32_t n = maps.GetMaterialDropStages(604)[i];
    EXPECT_EQ(ZoneOfLevelNumber(n), expected[i].first);
    EXPECT_EQ(StageOfLevelNumber(n), expected[i].second);
  }
}

}  // namespace
}  // namespace game::data
