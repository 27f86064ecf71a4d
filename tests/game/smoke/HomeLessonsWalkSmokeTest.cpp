// The home lessons walked one after the other over the real home screens, as a player taps through
// them: from a stored step 1 to step 7 in one run of the game, and from a stored step 8 to step 9.
// Each lesson is entered the way the game enters it (the host's panel on arrival and its go button, or
// the tab's own hook), and after each one a second process reads the step from the data folder.
//
// Nothing in the game raises "ReadyTutorial" again after the lessons that lower it (the fight they
// send the player to ends the tutorial when it is won in zone 1), so where the next lesson waits for it
// the walk raises it before the next arrival, as a stored preference would have it.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "engine/io/PlayerPrefs.h"
#include "engine/test/TestHost.h"
#include "engine/ui/Button.h"
#include "game/campaign/tutorials/HomeLesson.h"
#include "game/campaign/tutorials/HostLessonTestSupport.h"
#include "game/campaign/tutorials/TutorialEquipItems.h"
#include "game/campaign/tutorials/TutorialUpgradeCastle.h"
#include "game/data/PlayerManager.h"
#include "game/data/database/CastleDBModel.h"
#include "game/data/database/PlayerDataModel.h"
#include "game/data/database/SQLiteConnection.h"
#include "game/management/CastleManager.h"
#include "game/management/PopupCraftReward.h"
#include "game/management/castle/CastleSlotUI.h"
#include "game/management/castle/HeroInCastleUI.h"
#include "game/management/heroes/SkillDetailUI.h"
#include "game/management/heroes/SkillUIController.h"
#include "game/services/PlayerPreferDefined.h"
#include "game/shell/app/ShellTemplates.h"
#include "game/smoke/Launch.h"
#include "support/ControlSweep.h"

namespace {

namespace fs = std::filesystem;
using game::campaign::TutorialStep;
using stonewatch::test::HostPanel;
using stonewatch::test::Launch;
using stonewatch::test::LessonPaths;
using stonewatch::test::LessonPlayer;
using stonewatch::test::PathOf;
using stonewatch::test::PressGo;
using stonewatch::test::Shows;

// Set for the reading process only: the data folder and the step the walk has reached.
constexpr const char* kDirEnv = "STONEWATCH_WALK_DIR";
constexpr const char* kStepEnv = "STONEWATCH_WALK_STEP";
constexpr const char* kReadBackMark = "walk-read-back-ok";

// The host's panels.
constexpr int kPanelEquipHero = 0;
constexpr int kPanelUpgradeHero = 1;
constexpr int kPanelCraft = 2;
constexpr int kPanelGoFight = 3;
constexpr int kPanelEquipItems = 4;

const std::string kCraftGuide = "/Canvas/Panels/CraftTab/TutorialCraft";
const std::string kEquipItemsGuide = "/Canvas/Panels/HeroesTab/TutorialEquipItems";
const std::string kCastleGuide = "/Canvas/Panels/UpgradeTab/TutorialUpgradeCastle";

fs::path FreshDir(const std::string& name) {
  const fs::path dir =
      fs::temp_directory_path() / ("stonewatch-walk-" + std::to_string(::getpid()) + "-" + name);
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir;
}

/// The next arrival at the home scene, for the player as the walk has left them (only the preferences
/// `ready` and, through `who`, the coins and heroes are set again).
void Arrive(engine::TestHost& host, int ready) {
  LessonPlayer who;
  who.step = stonewatch::test::StepInMemory();
  who.ready = ready;
  ASSERT_NE(nullptr, stonewatch::test::OpenHomeAt(host, who));
}

/// A second process reads the step from the data folder, as the next launch would find it.
void ReadBack(engine::TestHost& host, const fs::path& dir, int step) {
  host.Step(2);  // the queued row writes
  fs::remove(dir / kReadBackMark);
  const std::string command = std::string(kDirEnv) + "='" + dir.string() + "' " + kStepEnv + "=" +
                              std::to_string(step) + " '" + stonewatch::test::ThisProgram().string() +
                              "' --gtest_filter=HomeLessonsWalkSmokeTest.ReadBack";
  EXPECT_EQ(std::system(command.c_str()), 0) << command;
  EXPECT_TRUE(fs::exists(dir / kReadBackMark)) << "step " << step << " was not read back";
}

void ExpectGoFight() { EXPECT_EQ(kPanelGoFight, HostPanel()) << "the go-fight panel"; }

// ---- The lessons ----

void EquipHero(engine::TestHost& host) {
  ASSERT_EQ(kPanelEquipHero, HostPanel());
  ASSERT_TRUE(PressGo(host, 1.5));
  auto* lineUp =
      host.Get(LessonPaths::Castle())->GetComponentInChildren<game::management::CastleSlotUI>(true);
  ASSERT_TRUE(host.Click(PathOf(*lineUp->mainHero->gameObject())));
  host.Advance(0.3);
  ASSERT_TRUE(host.Click(LessonPaths::EquipGuide() + "/HeroSelect"));
  host.Advance(0.2);
  ASSERT_TRUE(host.Click(LessonPaths::Castle() + "/ViewHeroes/HeroView/ButtonUseHero"));
  host.Advance(0.5);
  ExpectGoFight();
}

void UpgradeHero(engine::TestHost& host) {
  ASSERT_EQ(kPanelUpgradeHero, HostPanel());
  ASSERT_TRUE(PressGo(host));
  ASSERT_TRUE(host.Click(LessonPaths::UpgradeGuide() + "/ButtonUpgrade"));
  host.Advance(0.8);
  ASSERT_TRUE(host.Click(LessonPaths::UpgradeGuide() + "/ButtonSkill"));
  host.Advance(0.6);
  auto* icon = host.Get(LessonPaths::HeroPanel() + "/ListSkill/Skill1")
                   ->GetComponent<game::management::SkillUIController>();
  auto* popup = icon->popupSkillDetail->GetComponent<game::management::SkillDetailUI>();
  ASSERT_TRUE(host.Click(PathOf(*popup->btnUpgrade)));
  host.Advance(0.5);
  ExpectGoFight();
}

void UnlockQuests(engine::TestHost& host) {
  // No panel at this step: the fight tab, where the player arrives, teaches it.
  ASSERT_EQ(-1, HostPanel());
  ASSERT_TRUE(Shows(host, LessonPaths::QuestGuide()));
  ASSERT_TRUE(host.Click(LessonPaths::QuestGuide() + "/ButtonMap"));
  host.Advance(1.0);
  ASSERT_TRUE(host.Click(LessonPaths::QuestGuide() + "/ButtonQuest"));
  host.Advance(0.5);
}

void Craft(engine::TestHost& host) {
  ASSERT_EQ(kPanelCraft, HostPanel());
  ASSERT_TRUE(PressGo(host, 2.0));
  ASSERT_TRUE(Shows(host, kCraftGuide + "/Hand"));
  ASSERT_TRUE(host.Click(kCraftGuide + "/ItemRecipe"));
  host.Advance(0.6);
  ASSERT_TRUE(host.Click(kCraftGuide + "/ButtonCraftGuide"));
  // The equip-items panel 4 s after the craft, then the craft's result after its animation, which the
  // player claims.
  host.Advance(4.5);
  EXPECT_EQ(kPanelEquipItems, HostPanel());
  host.Advance(2.5);
  auto* reward = game::shell::GamePopupController::GetInstance()
                     ->GetComponentInChildren<game::management::PopupCraftReward>();
  ASSERT_NE(nullptr, reward) << "the crafted item's reward popup";
  ASSERT_TRUE(host.Click(PathOf(*reward->_btnClaim->gameObject())));
  host.Advance(1.0);
}

void EquipItems(engine::TestHost& host) {
  ASSERT_EQ(kPanelEquipItems, HostPanel());
  ASSERT_TRUE(PressGo(host, 2.0));
  auto* guide = host.Get(kEquipItemsGuide)->GetComponent<game::campaign::TutorialEquipItems>();
  ASSERT_TRUE(Shows(host, kEquipItemsGuide + "/ItemUI")) << "the copy of the crafted weapon";
  ASSERT_TRUE(host.Click(kEquipItemsGuide + "/ItemUI"));
  host.Advance(1.2);
  ASSERT_TRUE(guide->equipHand && guide->equipHand->activeInHierarchy());
  ASSERT_TRUE(host.Click(PathOf(*guide->equipHand)));
  host.Advance(0.5);
  ExpectGoFight();
}

void UpgradeItems(engine::TestHost& host) {
  ASSERT_EQ(kPanelEquipItems, HostPanel());
  ASSERT_TRUE(PressGo(host, 2.0));
  auto* guide = host.Get(kEquipItemsGuide)->GetComponent<game::campaign::TutorialEquipItems>();
  ASSERT_TRUE(Shows(host, kEquipItemsGuide + "/Hand2"));
  ASSERT_TRUE(host.Click(PathOf(*guide->itemWeapon)));
  host.Advance(1.2);
  ASSERT_TRUE(guide->upgradeHand && guide->upgradeHand->activeInHierarchy());
  ASSERT_TRUE(host.Click(PathOf(*guide->upgradeHand->transform()->parent()->gameObject())));
  host.Advance(1.2);
  ASSERT_TRUE(host.Click("/GamePopupController/PopupItems/PopupItemUpgrade/ButtonUpgrade"));
  host.Advance(0.5);
  ExpectGoFight();
}

void UpgradeCastle(engine::TestHost& host) {
  // The castle lesson has no panel of its own: the Upgrade tab's hook opens it.
  ASSERT_TRUE(stonewatch::test::OpenTab(host, 4, 1.5));
  auto* guide = host.Get(kCastleGuide)->GetComponent<game::campaign::TutorialUpgradeCastle>();
  ASSERT_TRUE(guide->handObj->activeInHierarchy());
  ASSERT_TRUE(host.Click(PathOf(*guide->handObj)));
  host.Advance(0.5);
  ASSERT_TRUE(guide->handSelectAllies->activeInHierarchy());
  ASSERT_TRUE(host.Click(PathOf(*guide->handSelectAllies)));
  host.Advance(0.5);
  ASSERT_TRUE(guide->handEquipHero->activeInHierarchy());
  ASSERT_TRUE(host.Click(PathOf(*guide->handEquipHero)));
  host.Advance(0.5);
  ExpectGoFight();
}

constexpr int kNoArrival = -1;

struct Lesson {
  const char* name;
  /// "ReadyTutorial" on the arrival that starts the lesson; kNoArrival: the lesson goes on from the
  /// screen the one before it left.
  int ready;
  std::function<void(engine::TestHost&)> play;
  int stepAfter;
};

void Walk(const std::string& name, int firstStep, const std::vector<Lesson>& lessons) {
  const fs::path dir = FreshDir(name);
  {
    Launch launch(dir);
    engine::TestHost& host = launch.host();
    game::shell::ShellTemplates::Register();
    stonewatch::test::PrepareHome(host);
    game::management::CastleManager::GetInstance()->GetCastleData();
    // A castle still at level 1, as the castle lesson expects.
    ASSERT_EQ(1, game::management::CastleManager::GetInstance()->curCastleDBModel->level);
    game::data::PlayerManager::GetInstance()->_playerdata->Tutorial = firstStep;
    for (const Lesson& lesson : lessons) {
      SCOPED_TRACE(lesson.name);
      if (lesson.ready != kNoArrival) Arrive(host, lesson.ready);
      if (::testing::Test::HasFatalFailure()) return;
      lesson.play(host);
      if (::testing::Test::HasFatalFailure()) return;
      EXPECT_EQ(lesson.stepAfter, stonewatch::test::StepInMemory());
      ReadBack(host, dir, lesson.stepAfter);
    }
  }
  fs::remove_all(dir);
}

TEST(HomeLessonsWalkSmokeTest, FromAStoredStepOneTheLessonsLeadToStepSeven) {
  if (std::getenv(kDirEnv)) GTEST_SKIP() << "this is the reading process";
  Walk("one-to-seven", TutorialStep::EquipHero,
       {{"equip a hero", 1, EquipHero, TutorialStep::UpgradeHero},
        {"upgrade a hero", 1, UpgradeHero, TutorialStep::UnlockQuest},
        {"unlock the quests", 1, UnlockQuests, TutorialStep::Craft},
        {"craft", 1, Craft, TutorialStep::EquipItems},
        // The craft leaves "ReadyTutorial" 1 and the equip-items panel for the equip lesson.
        {"equip the weapon", kNoArrival, EquipItems, TutorialStep::UpgradeItems},
        {"upgrade the weapon", 1, UpgradeItems, TutorialStep::Treasure}});
}

TEST(HomeLessonsWalkSmokeTest, FromAStoredStepEightTheCastleLessonEndsTheTutorial) {
  if (std::getenv(kDirEnv)) GTEST_SKIP() << "this is the reading process";
  // The treasure lesson ends at 8 with "ReadyTutorial" 1; the castle lesson does not wait for it.
  Walk("eight-to-nine", TutorialStep::UpgradeCastle,
       {{"upgrade the castle", 1, UpgradeCastle, TutorialStep::Finished}});
}

// Run by the walks in a second process: the step as the file holds it, and as the next launch loads it.
TEST(HomeLessonsWalkSmokeTest, ReadBack) {
  const char* dirText = std::getenv(kDirEnv);
  if (!dirText) GTEST_SKIP() << "run in a second process by the walks";
  const fs::path dir = dirText;
  {
    game::data::SQLiteConnection db((dir / game::data::PlayerManager::DB_NAME).string());
    const auto players = db.Table<game::data::PlayerDataModel>().ToList();
    ASSERT_FALSE(players.empty());
    EXPECT_EQ(players.front().Tutorial, stonewatch::test::EnvInt(kStepEnv));
  }
  if (!::testing::Test::HasFailure()) std::ofstream(dir / kReadBackMark) << "ok\n";
}

}  // namespace
