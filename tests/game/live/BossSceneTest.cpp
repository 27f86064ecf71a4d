#include <gtest/gtest.h>

#include "BossSceneTestSupport.h"

namespace game::live::test {
namespace {

class BossSceneTest : public BossLobbyFixture {};

TEST_F(BossSceneTest, AFirstVisitShowsTheFirstBossAtItsUnlockedLevel) {
  BossSceneControl* lobby = OpenLobby();
  ASSERT_NE(nullptr, lobby);
  EXPECT_EQ(0, lobby->curBoss);
  EXPECT_EQ(0, ShownFigure());
  EXPECT_EQ(1, BossAt(0).curLevel);
  EXPECT_EQ(1, LitStars());
  EXPECT_FALSE(Interactable(kLobby + "ButtonPrev"));
  EXPECT_TRUE(Interactable(kLobby + "ButtonNext"));
  EXPECT_FALSE(Interactable(kSelector + "ButtonPrevStar"));
  EXPECT_TRUE(Interactable(kSelector + "ButtonNextStar"));
  EXPECT_EQ("Unlimited", Text(kInfo + "TextDailyPlay"));
  EXPECT_EQ("Mother Thorn", Text(kInfo + "TextName"));
  EXPECT_TRUE(Interactable(kInfo + "ButtonPlay"));
  host().Screenshot("/tmp/c57/lobby_try.png");
}

}  // namespace
}  // namespace game::live::test
