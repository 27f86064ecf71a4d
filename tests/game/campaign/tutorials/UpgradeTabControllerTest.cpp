// The Upgrade tab's lesson hook on the home scene: which guide each visit of the tab opens, by step,
// castle level and stage reached.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/test/TestHost.h"
#include "game/campaign/tutorials/HostLessonTestSupport.h"
#include "game/campaign/tutorials/UpgradeTabController.h"
#include "game/data/database/CastleDBModel.h"
#include "game/management/CastleManager.h"

namespace game::campaign {
namespace {

using stonewatch::test::HomeLessonTest;
using stonewatch::test::LessonPaths;
using stonewatch::test::LessonPlayer;

class UpgradeTabHookTest : public HomeLessonTest {};

TEST_F(UpgradeTabHookTest, EachVisitOpensTheGuideOfTheStep) {
  struct Case {
    int step, castleLevel, stage;
    bool equipHero, castle;
  };
  const Case cases[] = {
      {1, 1, 0, true, false},
      {1, 2, 7, true, false},
      {8, 1, 0, false, true},
      {8, 3, 0, false, true},
      // The castle lesson again for a finished tutorial with the castle at level 1 from stage 5.
      {9, 1, 5, false, true},
      {9, 1, 8, false, true},
      {9, 1, 4, false, false},
      {9, 2, 5, false, false},
      {10, 1, 5, false, false},
      {2, 1, 5, false, false},
      {7, 1, 5, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("step " + std::to_string(c.step) + ", castle " + std::to_string(c.castleLevel) + ", stage " +
                 std::to_string(c.stage));
    LessonPlayer who;
    who.step = c.step;
    who.ready = 0;
    // Past zone 1, so the castle tab is open at every stage.
    who.zone = 2;
    who.stage = c.stage;
    ASSERT_NE(nullptr, Open(who));
    management::CastleManager* castle = management::CastleManager::GetInstance();
    castle->GetCastleData();
    ASSERT_NE(nullptr, castle->curCastleDBModel);
    castle->curCastleDBModel->level = c.castleLevel;
    auto* hook = host().Get(LessonPaths::kUpgradeTab)->GetComponent<UpgradeTabController>();
    ASSERT_NE(nullptr, hook);
    // The castle guide's own object belongs to the castle lesson; a stand-in shows whether it opens.
    engine::GameObject* castleGuide = engine::GameObject::Create("CastleGuide");
    hook->tutorialUpgradeCastle = castleGuide;
    castleGuide->SetActive(false);
    for (int visit = 0; visit < 2; ++visit) {
      SCOPED_TRACE("visit " + std::to_string(visit + 1));
      hook->tutorialEquipHero->SetActive(false);
      castleGuide->SetActive(false);
      ASSERT_TRUE(stonewatch::test::OpenTab(host(), 4));
      EXPECT_EQ(c.equipHero, hook->tutorialEquipHero->activeSelf());
      EXPECT_EQ(c.castle, castleGuide->activeSelf());
      ASSERT_TRUE(stonewatch::test::OpenTab(host(), 2));
    }
  }
}

}  // namespace
}  // namespace game::campaign
