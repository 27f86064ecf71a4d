/*
 * Checks the drag widget that carries a hero under the pointer: while the pointer is held, it
 * moves to the pointer's canvas position and reports it, and on release it reports the drop once
 * and hides itself. The fixture builds the widget on a real canvas, and each test activates it
 * before pressing. Input takes effect at the next host step, so every pointer call is followed by
 * one.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/test/TestHost.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIFactory.h"
#include "game/management/heroes/HeroPreviewScreens.h"
#include "game/management/heroes/MoveHeroUI.h"
#include "support/GameTest.h"

namespace game::management {
namespace {

class MoveHeroUITest : public stonewatch::test::GameTest {
 protected:
  MoveHeroUITest() {
    canvas_ = engine::ui::UIFactory::CreateCanvas();
    widget_ = HeroPreviewScreens::BuildMoveHero("MoveHero", canvas_->transform());
    host_.Step();
  }

  /// Where the pointer at pixel (x, y) is in the canvas.
  engine::Vector2 At(float x, float y) const {
    return canvas_->GetComponent<engine::ui::Canvas>()->ScreenToWorld({x, y});
  }

  engine::TestHost host_;
  engine::GameObject* canvas_ = nullptr;
  MoveHeroUI* widget_ = nullptr;
};

TEST_F(MoveHeroUITest, FollowsTheHeldPointerAndReportsTheDropOnce) {
  std::vector<engine::Vector2> moves;
  std::vector<engine::Vector2> drops;
  widget_->onMoveHeroDelegate = [&](engine::Vector2 p) { moves.push_back(p); };
  widget_->endMoveHeroDelegate = [&](engine::Vector2 p) { drops.push_back(p); };
  widget_->gameObject()->SetActive(true);

  host_.PointerDown(100, 200);
  host_.Step();
  // Stops the test here if nothing was reported, because `back()` on an empty vector is undefined.
  ASSERT_FALSE(moves.empty());
  EXPECT_EQ(At(100, 200), moves.back());
  EXPECT_EQ(At(100, 200), widget_->transform()->position());

  host_.PointerMove(300, 500);
  host_.Step();
  EXPECT_EQ(At(300, 500), moves.back());
  EXPECT_EQ(At(300, 500), widget_->transform()->position());
  EXPECT_TRUE(drops.empty());

  // Released away from the last move, at (320, 520) instead of (300, 500), so the drop must carry
  // the release point.
  host_.PointerUp(320, 520);
  host_.Step();
  EXPECT_FALSE(widget_->gameObject()->activeSelf());
  ASSERT_EQ(1u, drops.size());
  EXPECT_EQ(At(320, 520), drops[0]);
  host_.Step(3);
  EXPECT_EQ(1u, drops.size());
}

TEST_F(MoveHeroUITest, WithoutListenersItStillMovesAndHides) {
  // Both delegates stay unset, so the widget has to move and hide with nobody to tell.
  widget_->gameObject()->SetActive(true);
  host_.PointerDown(50, 60);
  host_.Step();
  EXPECT_EQ(At(50, 60), widget_->transform()->position());
  host_.PointerUp(50, 60);
  host_.Step();
  EXPECT_FALSE(widget_->gameObject()->activeSelf());
}

}  // namespace
}  // namespace game::management
