// Screenshots of the guides of the item lessons (craft, equip, weapon upgrade, treasure, castle), each
// at its first hand, on the home scene of the shipped content and database; each file is checked to be
// a picture of the phone's screen.

#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/test/TestHost.h"
#include "game/campaign/tutorials/HomeLesson.h"
#include "game/campaign/tutorials/HostLessonTestSupport.h"
#include "game/campaign/tutorials/TreasureLessonScene.h"
#include "game/campaign/tutorials/TutorialEquipItems.h"
#include "game/data/GameDataManager.h"
#include "game/data/PlayerManager.h"
#include "game/data/PlayerModel.h"
#include "game/data/assets/PlaceholderArt.h"
#include "game/data/database/CastleDBModel.h"
#include "game/data/database/PlayerDataModel.h"
#include "game/data/records/ItemModel.h"
#include "game/management/CastleManager.h"
#include "game/services/Lang.h"
#include "game/services/PlayerPreferDefined.h"
#include "game/shell/app/ShellTemplates.h"
#include "game/smoke/Launch.h"
#include "support/ControlSweep.h"
#include "support/DrawnArt.h"

namespace {

namespace fs = std::filesystem;
using game::campaign::TutorialStep;
using game::campaign::testing::TreasureLessonScene;
using stonewatch::test::Shots;
using stonewatch::test::Shows;

constexpr int kScreenWidth = 1080;
constexpr int kScreenHeight = 1920;
// A bow: the fresh player's hero is an archer.
constexpr int kHuntingBow = 10;
constexpr int kCraftTab = 1;
constexpr int kHeroesTab = 3;
constexpr int kUpgradeTab = 4;

const std::string kCraftGuide = "/Canvas/Panels/CraftTab/TutorialCraft";
const std::string kEquipGuide = "/Canvas/Panels/HeroesTab/TutorialEquipItems";
const std::string kCastleGuide = "/Canvas/Panels/UpgradeTab/TutorialUpgradeCastle";

/// Fails unless `file` is a PNG picture of `width` x `height`: the signature, then the header chunk's
/// size fields (big-endian, at bytes 16 to 23).
void ExpectPng(const fs::path& file, int width, int height) {
  SCOPED_TRACE(file.string());
  ASSERT_TRUE(fs::exists(file)) << "not written";
  ASSERT_GT(fs::file_size(file), 24u);
  std::ifstream in(file, std::ios::binary);
  std::array<unsigned char, 24> head{};
  in.read(reinterpret_cast<char*>(head.data()), head.size());
  ASSERT_EQ(in.gcount(), static_cast<std::streamsize>(head.size()));
  const std::array<unsigned char, 8> signature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  EXPECT_TRUE(std::equal(signature.begin(), signature.end(), head.begin())) << "not a PNG";
  EXPECT_EQ(std::string(head.begin() + 12, head.begin() + 16), "IHDR");
  auto word = [&head](size_t at) {
    return static_cast<int>((uint32_t{head[at]} << 24) | (uint32_t{head[at + 1]} << 16) |
                            (uint32_t{head[at + 2]} << 8) | uint32_t{head[at + 3]});
  };
  EXPECT_EQ(word(16), width);
  EXPECT_EQ(word(20), height);
}

/// The guide at `guide` shows its skip button with its label.
void ExpectSkip(const engine::TestHost& host, const std::string& guide) {
  EXPECT_TRUE(Shows(host, guide + "/ButtonSkip"));
  ASSERT_NE(nullptr, host.Find(guide + "/ButtonSkip/Text")) << "the skip button has no label";
  EXPECT_EQ(host.TextOf(guide + "/ButtonSkip/Text"), game::services::Lang::getInstance()->getString("skip"));
}

/// Takes the screenshot `name` and checks the file.
void Shoot(engine::TestHost& host, const std::string& name) {
  const fs::path file = Shots() / name;
  fs::remove(file);
  EXPECT_TRUE(host.Screenshot(file.string())) << name;
  stonewatch::test::ExpectDrawnArt(host);
  ExpectPng(file, kScreenWidth, kScreenHeight);
}

/// The home of a player past the tutorial, then the lesson's step and "ReadyTutorial" set and tab
/// `tab` pressed, `settle` seconds after the press.
bool OpenTabAt(engine::TestHost& host, int step, int ready, int tab, double settle) {
  stonewatch::test::LessonPlayer who;
  who.step = TutorialStep::Finished;
  if (!stonewatch::test::OpenHomeAt(host, who)) return false;
  game::data::PlayerManager::GetInstance()->_playerdata->Tutorial = step;
  engine::PlayerPrefs::SetInt(game::services::PlayerPreferDefined::ReadyTutorial, ready);
  return stonewatch::test::OpenTab(host, tab, settle);
}

void GiveBow() {
  game::data::GameDataManager* hub = game::data::GameDataManager::GetInstance();
  hub->playerData->AddNewItems(*hub->GetItemWithId(kHuntingBow), 1, 1);
}

void SetCastleLevel(int level) {
  game::management::CastleManager* castle = game::management::CastleManager::GetInstance();
  if (!castle->curCastleDBModel) castle->GetCastleData();
  castle->curCastleDBModel->level = level;
  if (castle->curCastleModel) castle->curCastleModel->level = level;
}

TEST(ItemLessonSmokeTest, ScreenshotsOfTheItemLessonsGuidesAtTheirFirstHand) {
  const fs::path dir =
      fs::temp_directory_path() / ("stonewatch-item-lesson-shots-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  {
    stonewatch::test::Launch launch(dir);
    engine::TestHost& host = launch.host();
    game::shell::ShellTemplates::Register();
    stonewatch::test::PrepareHome(host);
    TreasureLessonScene::Register();

    // The castle first, before the picture registry: its hero preview has no skeletons for the
    // placeholder heroes' looks.
    {
      SCOPED_TRACE("upgrade castle");
      ASSERT_TRUE(OpenTabAt(host, TutorialStep::UpgradeCastle, 0, kCraftTab, 0.8));
      SetCastleLevel(1);
      ASSERT_TRUE(stonewatch::test::OpenTab(host, kUpgradeTab, 1.5));
      ASSERT_TRUE(Shows(host, kCastleGuide + "/HandUpgrade"));
      ExpectSkip(host, kCastleGuide);
      Shoot(host, "guide_upgrade_castle.png");
    }

    // The picture registry the launch scene makes, so the cells show their pictures.
    game::data::PlaceholderArt::RegisterTemplates();
    engine::Instantiate(game::data::PlaceholderArt::kGamePrefabsTemplate);
    {
      SCOPED_TRACE("craft");
      ASSERT_TRUE(OpenTabAt(host, TutorialStep::Craft, 1, kCraftTab, 2.0));
      ASSERT_TRUE(Shows(host, kCraftGuide + "/Hand"));
      EXPECT_TRUE(Shows(host, kCraftGuide + "/ItemRecipe"));
      ExpectSkip(host, kCraftGuide);
      Shoot(host, "guide_craft.png");
    }
    {
      SCOPED_TRACE("equip items");
      GiveBow();
      ASSERT_TRUE(OpenTabAt(host, TutorialStep::EquipItems, 1, kHeroesTab, 2.0));
      ASSERT_TRUE(Shows(host, kEquipGuide + "/Hand"));
      EXPECT_TRUE(Shows(host, kEquipGuide + "/ItemUI"));
      ExpectSkip(host, kEquipGuide);
      Shoot(host, "guide_equip_items.png");

      // The bow put on as the lesson teaches, for the upgrade lesson after it.
      ASSERT_TRUE(host.Click(kEquipGuide + "/ItemUI"));
      host.Advance(1.2);
      auto* guide = host.Get(kEquipGuide)->GetComponent<game::campaign::TutorialEquipItems>();
      ASSERT_TRUE(host.Click(stonewatch::test::PathOf(*guide->equipHand)));
      host.Advance(1.5);
      ASSERT_EQ(TutorialStep::UpgradeItems, stonewatch::test::StepInMemory());
    }
    {
      SCOPED_TRACE("upgrade items");
      ASSERT_TRUE(OpenTabAt(host, TutorialStep::UpgradeItems, 1, kHeroesTab, 2.0));
      ASSERT_TRUE(Shows(host, kEquipGuide + "/Hand2"));
      ExpectSkip(host, kEquipGuide);
      Shoot(host, "guide_upgrade_items.png");
    }
    {
      SCOPED_TRACE("treasure");
      stonewatch::test::LessonPlayer who;
      who.step = TutorialStep::Finished;
      ASSERT_NE(nullptr, stonewatch::test::OpenHomeAt(host, who));
      game::data::PlayerManager::GetInstance()->_playerdata->Tutorial = TutorialStep::Treasure;
      engine::PlayerPrefs::SetInt(game::services::PlayerPreferDefined::ReadyTutorial, 1);
      ASSERT_NE(nullptr, TreasureLessonScene::Open(host));
      ASSERT_TRUE(Shows(host, TreasureLessonScene::kGuide + "/Hand"));
      EXPECT_TRUE(Shows(host, TreasureLessonScene::kGuide + "/ItemTreasureOpen"));
      Shoot(host, "guide_treasure.png");
    }
  }
  fs::remove_all(dir);
}

}  // namespace
