/*
 * Checks that a path piece draws either its passed overlay or its plain picture, depending on the
 * highlight given to SetLineState. The fixture builds the piece with or without an overlay child;
 * the tests then read the overlay's active flag and the picture's enabled flag.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/test/TestHost.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIFactory.h"
#include "game/campaign/map/MapLineUI.h"
#include "support/GameTest.h"

namespace game::campaign {
namespace {

class MapLineUITest : public stonewatch::test::GameTest {
 protected:
  /// A path piece with its own picture and, when asked, a passed overlay as its first child.
  MapLineUI* MakeLine(bool withOverlay) {
    engine::GameObject* canvas = engine::ui::UIFactory::CreateCanvas();
    engine::ui::Image* path =
        engine::ui::UIFactory::CreateImage("Line", canvas->transform(), {}, {200, 20}, engine::Color::Gray());
    if (withOverlay)
      engine::ui::UIFactory::CreateImage("Passed", path->transform(), {}, {200, 20}, engine::Color::Yellow());
    host_.Step();
    // No frame runs between this and a test's first SetLineState, so that call must find the
    // overlay without one.
    return path->gameObject()->AddComponent<MapLineUI>();
  }

  engine::TestHost host_;
};

TEST_F(MapLineUITest, ShowsThePassedOverlayOrThePlainPathNeverBoth) {
  MapLineUI* line = MakeLine(true);
  auto* path = line->GetComponent<engine::ui::Image>();
  // Highlight goes on, off and on again, so both flags are seen to change in each direction.
  for (bool highlight : {true, false, true}) {
    SCOPED_TRACE(highlight);
    line->SetLineState(highlight);
    ASSERT_TRUE(line->linePass) << "the first child is taken as the overlay";
    EXPECT_EQ(line->linePass->name, "Passed");
    EXPECT_EQ(line->linePass->activeSelf(), highlight);
    EXPECT_EQ(static_cast<bool>(path->enabled), !highlight);
  }
}

TEST_F(MapLineUITest, AnOverlaySetByTheEditorIsKeptAndAPieceWithoutOneShowsItsPathAlone) {
  MapLineUI* line = MakeLine(true);
  // Added after Passed, so it is the second child and not the one taken by default.
  engine::GameObject* own = engine::GameObject::Create("OwnOverlay", line->transform());
  line->linePass = own;
  line->SetLineState(true);
  EXPECT_EQ(line->linePass, own);
  EXPECT_TRUE(own->activeSelf());
  EXPECT_TRUE(line->transform()->GetChild(0)->gameObject()->activeSelf()) << "the first child is left alone";

  MapLineUI* bare = MakeLine(false);
  bare->SetLineState(true);
  // With no child to take, linePass stays empty, yet highlight still turns the picture off.
  EXPECT_FALSE(bare->linePass);
  EXPECT_FALSE(bare->GetComponent<engine::ui::Image>()->enabled);
  bare->SetLineState(false);
  EXPECT_TRUE(bare->GetComponent<engine::ui::Image>()->enabled);
}

}  // namespace
}  // namespace game::campaign
