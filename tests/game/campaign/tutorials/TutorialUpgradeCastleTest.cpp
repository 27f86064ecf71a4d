// The castle lesson on the Upgrade tab of the home scene: the upgrade of a level-1 castle, the ally
// choice and the placement that moves the step on; a castle above level 1 starts at the ally choice;
// the repeat at step 9 ends at 10 and does not come back.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/campaign/tutorials/ItemLessonTestSupport.h"
#include "game/campaign/tutorials/TutorialUpgradeCastle.h"
#include "game/data/database/CastleDBModel.h"
#include "game/management/CastleManager.h"

namespace game::campaign {
namespace {

using testing::ItemLessonHome;
using testing::kCastleGuide;
using testing::kUpgradeTab;

class TutorialUpgradeCastleTest : public ItemLessonHome {
 public:
  TutorialUpgradeCastle* Guide() {
    engine::GameObject* guide = host().Find(kCastleGuide);
    return guide ? guide->GetComponent<TutorialUpgradeCastle>() : nullptr;
  }
  static void SetCastleLevel(int level) {
    management::CastleManager* castle = management::CastleManager::GetInstance();
    if (!castle->curCastleDBModel) castle->GetCastleData();
    castle->curCastleDBModel->level = level;
    if (castle->curCastleModel) castle->curCastleModel->level = level;
  }
  static int CastleLevel() { return management::CastleManager::GetInstance()->curCastleDBModel->level; }
  /// The Upgrade tab at `step` with the castle at `level`, stage `stage` reached, once the bubble is in.
  bool OpenLesson(int step, int level, int stage = 3) {
    SetCastleLevel(level);
    data::GameDataManager::GetInstance()->playerData->_playerdata->stageID = stage;
    engine::GameObject* canvas = OpenAt(step, 0, kUpgradeTab, 0.1);
    if (!canvas) return false;
    SetCastleLevel(level);
    data::GameDataManager::GetInstance()->playerData->_playerdata->stageID = stage;
    // The tab was opened before the castle's level was put back: open it again.
    host().Click("/Canvas/Tabbar/Buttons/Tab2");
    host().Advance(0.8);
    host().Click("/Canvas/Tabbar/Buttons/Tab4");
    host().Advance(1.5);
    return true;
  }
  /// The castle's panel opened on its castle view.
};

TEST_F(TutorialUpgradeCastleTest, AtStepEightTheUpgradeThenTheAllyChoiceAndPlacementMoveTheStepToNine) {
  ASSERT_TRUE(OpenLesson(TutorialStep::UpgradeCastle, 1));
  ASSERT_TRUE(Shows(kCastleGuide));
  TutorialUpgradeCastle* guide = Guide();
  EXPECT_EQ(host().TextOf(kCastleGuide + "/ChatBox/Text"), "Upgrade the castle for more HP and armor.");
  EXPECT_TRUE(guide->handObj->activeSelf());
  EXPECT_FALSE(guide->handSelectAllies->activeSelf());
  EXPECT_FALSE(guide->handEquipHero->activeSelf());
  EXPECT_TRUE(guide->btnSkip->activeSelf());
  // The real upgrade and ally choice are held while the hands lead.
  EXPECT_FALSE(guide->btnUpgrade->interactable);
  EXPECT_FALSE(guide->btnSelectAllies->interactable);

  guide->handObj->GetComponent<engine::ui::Button>()->onClick.Invoke();
  EXPECT_EQ(CastleLevel(), 2);
  EXPECT_EQ(host().TextOf(kCastleGuide + "/ChatBox/Text"), "Great! You are ready to defend the castle.");
  host().Advance(0.5);
  EXPECT_FALSE(guide->handObj->activeSelf());
  EXPECT_TRUE(guide->handSelectAllies->activeSelf());
  EXPECT_TRUE(guide->btnUpgrade->interactable);
  EXPECT_LT(Distance(PathOf(guide->handSelectAllies.Get()), PathOf(guide->leftAllies.Get())), 1.0f);
  // A second press of the upgrade hand does not upgrade again.
  guide->handObj->GetComponent<engine::ui::Button>()->onClick.Invoke();
  EXPECT_EQ(CastleLevel(), 2);

  guide->handSelectAllies->GetComponent<engine::ui::Button>()->onClick.Invoke();
  host().Advance(0.5);
  EXPECT_FALSE(guide->handSelectAllies->activeSelf());
  EXPECT_TRUE(guide->handEquipHero->activeSelf());
  EXPECT_FALSE(guide->btnEquipAllys->interactable);
  EXPECT_TRUE(guide->btnSelectAllies->interactable);

  guide->handEquipHero->GetComponent<engine::ui::Button>()->onClick.Invoke();
  EXPECT_EQ(Step(), TutorialStep::Finished);
  EXPECT_EQ(Ready(), 0);
  EXPECT_FALSE(Shows(kCastleGuide));
  EXPECT_TRUE(guide->btnEquipAllys->interactable);
  EXPECT_TRUE(HostShows());
}

TEST_F(TutorialUpgradeCastleTest, ACastleAboveLevelOneStartsAtTheAllyChoice) {
  ASSERT_TRUE(OpenLesson(TutorialStep::UpgradeCastle, 3));
  TutorialUpgradeCastle* guide = Guide();
  ASSERT_TRUE(Shows(kCastleGuide));
  EXPECT_FALSE(guide->handObj->activeSelf());
  EXPECT_TRUE(guide->handSelectAllies->activeSelf());
  EXPECT_EQ(CastleLevel(), 3);
  EXPECT_EQ(host().TextOf(kCastleGuide + "/ChatBox/Text"), "Great! You are ready to defend the castle.");
}

TEST_F(TutorialUpgradeCastleTest, TheRepeatAtStepNineEndsAtTenAndDoesNotComeBack) {
  ASSERT_TRUE(OpenLesson(TutorialStep::Finished, 1, 5));
  ASSERT_TRUE(Shows(kCastleGuide));
  TutorialUpgradeCastle* guide = Guide();
  guide->FinishUpgradeCastle();
  host().Advance(0.5);
  guide->FinishSelectAllies();
  host().Advance(0.5);
  guide->handEquipHero->GetComponent<engine::ui::Button>()->onClick.Invoke();
  EXPECT_EQ(Step(), TutorialStep::CastleRepeated);
  SetCastleLevel(1);
  host().Click("/Canvas/Tabbar/Buttons/Tab2");
  host().Advance(0.8);
  host().Click("/Canvas/Tabbar/Buttons/Tab4");
  host().Advance(1.5);
  EXPECT_FALSE(Shows(kCastleGuide));
}

TEST_F(TutorialUpgradeCastleTest, SkipSetsStepNineSoTheRepeatComesBackWhileTheCastleStaysAtOne) {
  ASSERT_TRUE(OpenLesson(TutorialStep::UpgradeCastle, 1, 5));
  ASSERT_TRUE(Shows(kCastleGuide));
  ASSERT_TRUE(host().Click(kCastleGuide + "/ButtonSkip"));
  EXPECT_EQ(Step(), TutorialStep::Finished);
  EXPECT_EQ(Ready(), 0);
  EXPECT_FALSE(Shows(kCastleGuide));
  host().Click("/Canvas/Tabbar/Buttons/Tab2");
  host().Advance(0.8);
  host().Click("/Canvas/Tabbar/Buttons/Tab4");
  host().Advance(1.5);
  EXPECT_TRUE(Shows(kCastleGuide));
}

}  // namespace
}  // namespace game::campaign
