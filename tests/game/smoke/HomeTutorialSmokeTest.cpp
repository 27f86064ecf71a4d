// The first three home lessons played through the home scene on the shipped content and database,
// each from its stored step, the step then read back by a second process from the same data folder as
// the next launch of the game would; and the screenshots of the tutorial host's panels and of each
// lesson's guide at its first hand.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "engine/test/TestHost.h"
#include "game/campaign/tutorials/HostLessonTestSupport.h"
#include "game/campaign/tutorials/TutorialEquipHero.h"
#include "game/data/PlayerManager.h"
#include "game/data/database/PlayerDataModel.h"
#include "game/data/database/SQLiteConnection.h"
#include "game/management/castle/CastleSlotUI.h"
#include "game/management/castle/HeroInCastleUI.h"
#include "game/management/heroes/SkillDetailUI.h"
#include "game/management/heroes/SkillUIController.h"
#include "game/shell/app/ShellTemplates.h"
#include "game/smoke/Launch.h"
#include "support/ControlSweep.h"
#include "support/DrawnArt.h"

namespace {

namespace fs = std::filesystem;
using game::campaign::TutorialEquipHero;
using stonewatch::test::Launch;
using stonewatch::test::LessonPaths;
using stonewatch::test::LessonPlayer;
using stonewatch::test::PathOf;
using stonewatch::test::Shots;

// Set for the reading process only: the data folder and the step the first process left.
constexpr const char* kDirEnv = "STONEWATCH_LESSON_DIR";
constexpr const char* kStepEnv = "STONEWATCH_LESSON_STEP";
// Left in the data folder by the reading process once its checks pass. The exit code alone would
// not do, since a ReadBack that skipped itself also exits with 0.
constexpr const char* kReadBackMark = "lesson-read-back-ok";

// Both callers run this straight after the launch, before the first OpenHomeAt.
void Prepare(engine::TestHost& host) {
  game::shell::ShellTemplates::Register();
  stonewatch::test::PrepareHome(host);
}

// ---- The lessons, as a player presses through them ----

void EquipHeroLesson(engine::TestHost& host) {
  ASSERT_TRUE(stonewatch::test::PressGo(host, 1.5));
  // The path to click is taken from the slot's own mainHero object, so the lesson does not depend
  // on where the slot sits in the castle panel.
  auto* lineUp =
      host.Get(LessonPaths::Castle())->GetComponentInChildren<game::management::CastleSlotUI>(true);
  ASSERT_TRUE(host.Click(PathOf(*lineUp->mainHero->gameObject())));
  host.Advance(0.3);
  ASSERT_TRUE(host.Click(LessonPaths::EquipGuide() + "/HeroSelect"));
  host.Advance(0.2);
  ASSERT_TRUE(host.Click(LessonPaths::Castle() + "/ViewHeroes/HeroView/ButtonUseHero"));
}

void UpgradeHeroLesson(engine::TestHost& host) {
  ASSERT_TRUE(stonewatch::test::PressGo(host));
  ASSERT_TRUE(host.Click(LessonPaths::UpgradeGuide() + "/ButtonUpgrade"));
  host.Advance(0.8);
  ASSERT_TRUE(host.Click(LessonPaths::UpgradeGuide() + "/ButtonSkill"));
  host.Advance(0.6);
  // The popup is reached through the icon that refers to it, so the click lands on the upgrade
  // button of the first skill's own popup.
  auto* icon = host.Get(LessonPaths::HeroPanel() + "/ListSkill/Skill1")
                   ->GetComponent<game::management::SkillUIController>();
  auto* popup = icon->popupSkillDetail->GetComponent<game::management::SkillDetailUI>();
  ASSERT_TRUE(host.Click(PathOf(*popup->btnUpgrade)));
}

// Unlike the two lessons above, this one starts without PressGo: the quest guide is already up
// when the player arrives.
void UnlockQuestLesson(engine::TestHost& host) {
  ASSERT_TRUE(host.Click(LessonPaths::QuestGuide() + "/ButtonMap"));
  host.Advance(1.0);
  ASSERT_TRUE(host.Click(LessonPaths::QuestGuide() + "/ButtonQuest"));
}

// `step` is stored before the home opens; `stepAfter` is expected twice, in memory after the
// lesson and in the second process. For "upgrade hero" the home opens at 2, and 3 is both compared
// here and handed to the reader.
struct Lesson {
  const char* name;
  int step;
  std::function<void(engine::TestHost&)> play;
  int stepAfter;
};

TEST(HomeTutorialSmokeTest, EachLessonsStepIsReadBackByTheNextLaunch) {
  // The variable is set only on the command line built below, so a process started by this test
  // can never start further ones.
  if (std::getenv(kDirEnv)) GTEST_SKIP() << "this is the reading process";
  const Lesson lessons[] = {{"equip hero", 1, EquipHeroLesson, 2},
                            {"upgrade hero", 2, UpgradeHeroLesson, 3},
                            {"unlock quests", 3, UnlockQuestLesson, 4}};
  for (const Lesson& lesson : lessons) {
    SCOPED_TRACE(lesson.name);
    // Each lesson has its own folder and launch, so none leans on what the one before it saved.
    // With process id 4321 the second lesson uses stonewatch-lesson-4321-2; a leftover folder of
    // that name is cleared first.
    const fs::path dir = fs::temp_directory_path() / ("stonewatch-lesson-" + std::to_string(::getpid()) +
                                                      "-" + std::to_string(lesson.step));
    fs::remove_all(dir);
    fs::create_directories(dir);
    {
      // The launch lives only in this block. It has to be gone before the command runs, so that
      // the reader finds what a closed game left behind.
      Launch launch(dir);
      engine::TestHost& host = launch.host();
      Prepare(host);
      LessonPlayer who;
      who.step = lesson.step;
      ASSERT_NE(nullptr, stonewatch::test::OpenHomeAt(host, who));
      lesson.play(host);
      // A failed ASSERT inside a lesson returns from the lesson function only, so the test has to
      // stop itself here.
      if (::testing::Test::HasFatalFailure()) return;
      // The lessons end on a click with no time after it; this gives the game a frame to act on it
      // before the step is compared.
      host.Step();
      EXPECT_EQ(lesson.stepAfter, stonewatch::test::StepInMemory());
    }
    // The shell sets both variables for this one command and leaves the environment of this
    // process alone. After the first lesson it carries STONEWATCH_LESSON_STEP=2. The quotes keep a
    // path with spaces in one piece.
    const std::string command = std::string(kDirEnv) + "='" + dir.string() + "' " + kStepEnv + "=" +
                                std::to_string(lesson.stepAfter) + " '" +
                                stonewatch::test::ThisProgram().string() +
                                "' --gtest_filter=HomeTutorialSmokeTest.ReadBack";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    EXPECT_TRUE(fs::exists(dir / kReadBackMark)) << "the second process did not read the step back";
    fs::remove_all(dir);
  }
}

// Run by the test above in a second process: the step as the file holds it, and as the next launch
// loads it.
TEST(HomeTutorialSmokeTest, ReadBack) {
  const char* dirText = std::getenv(kDirEnv);
  if (!dirText) GTEST_SKIP() << "run in a second process by the test above";
  const fs::path dir = dirText;
  {
    // The database file is read directly first, in a block of its own, so this connection is
    // closed before the launch below uses the same folder.
    game::data::SQLiteConnection db((dir / game::data::PlayerManager::DB_NAME).string());
    const auto players = db.Table<game::data::PlayerDataModel>().ToList();
    // Must be fatal: front() on an empty list is undefined.
    ASSERT_FALSE(players.empty());
    EXPECT_EQ(players.front().Tutorial, stonewatch::test::EnvInt(kStepEnv));
  }
  {
    Launch launch(dir);
    // No home scene is opened here; getting the data manager is all that happens between the
    // launch and the look at the step in memory.
    game::data::GameDataManager::GetInstance();
    EXPECT_EQ(stonewatch::test::StepInMemory(), stonewatch::test::EnvInt(kStepEnv));
  }
  // HasFailure also counts the EXPECTs, so a file holding 2 where 3 was expected leaves no mark
  // and the first process fails as well.
  if (!::testing::Test::HasFailure()) std::ofstream(dir / kReadBackMark) << "ok\n";
}

// ---- Screenshots at 1080 x 1920 ----

TEST(HomeTutorialSmokeTest, ScreenshotsOfTheHostsPanelsAndTheGuides) {
  if (std::getenv(kDirEnv)) GTEST_SKIP() << "this is the reading process";
  const fs::path dir = fs::temp_directory_path() / ("stonewatch-lesson-shots-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  {
    Launch launch(dir);
    engine::TestHost& host = launch.host();
    Prepare(host);
    LessonPlayer who;
    // 9 is the step after the last lesson, so the panels below are put up by hand and not by a
    // lesson.
    who.step = 9;
    ASSERT_NE(nullptr, stonewatch::test::OpenHomeAt(host, who));
    game::shell::GamePopupController::GetInstance()->ShowPopupTutorialFight();
    game::campaign::TutorialHomeUI* tutorial = stonewatch::test::Host();
    ASSERT_NE(nullptr, tutorial);
    tutorial->btnSkip->SetActive(true);
    for (int panel = 0; panel < game::campaign::TutorialHomeUI::kPanelCount; ++panel) {
      // Exactly one panel is left active for each picture: on the pass for panel 2, index 2 is
      // switched on and the others off.
      for (int i = 0; i < game::campaign::TutorialHomeUI::kPanelCount; ++i)
        tutorial->listTutorialObj[static_cast<size_t>(i)]->SetActive(i == panel);
      host.Advance(0.2);
      EXPECT_TRUE(
          host.Screenshot((Shots() / ("tutorial_host_panel" + std::to_string(panel) + ".png")).string()));
    }

    // The guides are shot in the same launch, with the home opened again at each lesson's step.
    // The first two guides need the go button pressed before the picture.
    who.step = 1;
    ASSERT_NE(nullptr, stonewatch::test::OpenHomeAt(host, who));
    ASSERT_TRUE(stonewatch::test::PressGo(host, 1.5));
    EXPECT_TRUE(host.Screenshot((Shots() / "guide_equip_hero.png").string()));
    stonewatch::test::ExpectDrawnArt(host);

    who.step = 2;
    ASSERT_NE(nullptr, stonewatch::test::OpenHomeAt(host, who));
    ASSERT_TRUE(stonewatch::test::PressGo(host));
    EXPECT_TRUE(host.Screenshot((Shots() / "guide_upgrade_hero.png").string()));
    stonewatch::test::ExpectDrawnArt(host);

    who.step = 3;
    ASSERT_NE(nullptr, stonewatch::test::OpenHomeAt(host, who));
    // Not fatal, so the picture is still taken when the hand is missing.
    EXPECT_TRUE(stonewatch::test::Shows(host, LessonPaths::QuestGuide() + "/Hand"));
    EXPECT_TRUE(host.Screenshot((Shots() / "guide_unlock_quest.png").string()));
    stonewatch::test::ExpectDrawnArt(host);
  }
  fs::remove_all(dir);
}

}  // namespace
