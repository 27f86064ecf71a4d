/*
 * Drives a scrolling list with queued touches and checks how far its content moves, when a drag
 * suppresses a click, and that rows outside the view are neither touched nor drawn. Queued input
 * is handled by the next frame, so the tests alternate between queueing and h.Frame(). They share
 * List, whose settings give exact positions; the elastic test changes two of them before its first
 * frame.
 */
#include <gtest/gtest.h>

#include "UiHarness.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UISystem.h"

namespace engine::ui {
namespace {

using testing::UiHarness;

// A vertical list of ten 200-high rows in a 600-high view; the content grows with its rows.
struct List {
  // Members are initialised in the order declared, and view, content and scroll each use an
  // earlier one. Reordering them would read pointers that are not yet set.
  GameObject* canvas = UIFactory::CreateCanvas();
  Image* view = UIFactory::CreateImage("ScrollView", canvas->transform(), {}, {500, 600}, Color::Gray());
  RectTransform* content = UIFactory::CreateRect("Content", view->transform());
  ScrollRect* scroll = view->gameObject()->AddComponent<ScrollRect>();
  std::vector<Button*> rows;
  List() {
    // Anchored across the view's top edge with the pivot at its own top. An anchored y of 0 is
    // therefore the start of the list, and a larger y moves it up.
    content->Set({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0});
    auto* col = content->gameObject()->AddComponent<VerticalLayoutGroup>();
    col->childControlWidth = true;
    col->childForceExpandWidth = true;
    content->gameObject()->AddComponent<ContentSizeFitter>()->verticalFit =
        ContentSizeFitter::FitMode::PreferredSize;
    for (int i = 0; i < 10; ++i) {
      rows.push_back(
          UIFactory::CreateButton("Row" + std::to_string(i), content->transform(), "Row", {}, {100, 200}));
    }
    scroll->content = content;
    scroll->horizontal = false;
    scroll->movementType = ScrollRect::MovementType::Clamped;
    // Without inertia the content stops where the finger leaves it, so positions can be compared
    // exactly.
    scroll->inertia = false;
  }
};

TEST(ScrollRectTest, DragScrollsClampedAndCancelsTheRowClick) {
  UiHarness h;
  List l;
  int clicks = 0;
  l.rows[0]->onClick.AddListener([&] { ++clicks; });
  h.Frame();
  // Ten rows of 200 make 2000; less the view's 600, that leaves 1400 to scroll.
  EXPECT_NEAR(l.content->rect().height, 2000, 0.01f);
  EXPECT_NEAR(l.scroll->verticalNormalizedPosition(), 1.0f, 1e-4f);
  Vector2 p = UiHarness::CenterOf(l.rows[0]->gameObject());
  Input::Queue(InputEvent::Down(p.x, p.y));
  h.Frame();
  Input::Queue(InputEvent::Move(p.x, p.y + 300));  // pulling down at the top: held at the start
  h.Frame();
  EXPECT_NEAR(l.content->anchoredPosition().y, 0, 0.01f);
  Input::Queue(InputEvent::Move(p.x, p.y - 400));  // pushing up: the list follows by 400
  h.Frame();
  Input::Queue(InputEvent::Up(p.x, p.y - 400));
  h.Frame();
  EXPECT_NEAR(l.content->anchoredPosition().y, 400, 0.01f);
  EXPECT_EQ(clicks, 0);
  // The normalized position is 1 at the start and 0 at the end. Scrolled by 400 of 1400, it is
  // about 0.714.
  EXPECT_NEAR(l.scroll->verticalNormalizedPosition(), 1.0f - 400.0f / 1400.0f, 1e-4f);
  l.scroll->SetVerticalNormalizedPosition(0);
  // Read without a frame in between: the setter moves the content at once.
  EXPECT_NEAR(l.content->anchoredPosition().y, 1400, 0.01f);
}

TEST(ScrollRectTest, ElasticOverscrollSpringsBackAndInertiaGlides) {
  UiHarness h;
  List l;
  l.scroll->movementType = ScrollRect::MovementType::Elastic;
  l.scroll->inertia = true;
  h.Frame();
  Vector2 p = UiHarness::CenterOf(l.view->gameObject());
  Input::Queue(InputEvent::Down(p.x, p.y));
  h.Frame();
  Input::Queue(InputEvent::Move(p.x, p.y + 200));  // pulled down past the start: half follows
  h.Frame();
  EXPECT_NEAR(l.content->anchoredPosition().y, -100, 0.01f);
  Input::Queue(InputEvent::Up(p.x, p.y + 200));
  h.Frame(60);
  EXPECT_NEAR(l.content->anchoredPosition().y, 0, 0.5f);
  // A flick up keeps the list moving after the release, then it slows to a stop inside the bounds.
  Input::Queue(InputEvent::Down(p.x, p.y));
  h.Frame();
  // Moving 40 a frame, without a pause before the release, gives the list its speed.
  for (int i = 1; i <= 5; ++i) {
    Input::Queue(InputEvent::Move(p.x, p.y - 40.0f * i));
    h.Frame();
  }
  Input::Queue(InputEvent::Up(p.x, p.y - 200));
  h.Frame();
  float released = l.content->anchoredPosition().y;
  h.Frame(10);
  // The finger is up by now, so at least 50 more units must come from inertia alone.
  EXPECT_GT(l.content->anchoredPosition().y, released + 50);
  h.Frame(600);
  EXPECT_LE(l.content->anchoredPosition().y, 1400.5f);
  // Compared exactly: the glide has to end in a full stop, not in an ever smaller speed.
  EXPECT_EQ(l.scroll->velocity, (Vector2{0, 0}));
}

TEST(ScrollRectTest, RowsOutsideTheViewAreClippedForTouchAndDrawing) {
  UiHarness h;
  List l;
  int clicks = 0;
  l.rows[5]->onClick.AddListener([&] { ++clicks; });
  h.Frame();
  // Row 5 lies below the 600-high view: a tap where it would be reaches nothing of the list.
  Vector2 p = UiHarness::CenterOf(l.rows[5]->gameObject());
  // The view's top is at 960 - 300 = 660 and row 5's centre is 1100 further down, at 1760. That is
  // still on the 1920-high screen, so the miss comes from the view's clipping and not from the
  // screen's edge.
  EXPECT_EQ(UISystem::Raycast(p), nullptr);
  Input::Queue(InputEvent::Down(p.x, p.y));
  Input::Queue(InputEvent::Up(p.x, p.y));
  h.Frame();
  EXPECT_EQ(clicks, 0);
  SoftwareRenderer sw(1080, 1920);
  RenderSystem::DrawFrame(sw);
  Color under = sw.ReadPixel(static_cast<int>(p.x), static_cast<int>(p.y));
  EXPECT_FALSE(under == l.rows[5]->GetComponent<Image>()->color);
}

}  // namespace
}  // namespace engine::ui
