#include <gtest/gtest.h>

#include <cmath>

#include "UiHarness.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/ScrollSnap.h"

namespace engine::ui {
namespace {

using testing::UiHarness;

// A horizontal list 600 wide showing cards 400 wide, 100 apart, with room at both ends so every card
// can be centred: card i is centred when the content is at x = -500 i.
struct SnapList {
  GameObject* canvas = UIFactory::CreateCanvas();
  Image* view = UIFactory::CreateImage("World", canvas->transform(), {}, {600, 500}, Color::Gray());
  RectTransform* content = UIFactory::CreateRect("Content", view->transform());
  ScrollRect* scroll = view->gameObject()->AddComponent<ScrollRect>();
  ScrollSnap* snap = view->gameObject()->AddComponent<ScrollSnap>();
  std::vector<Button*> cards;
  std::vector<int> snapped, changed, found;
  int starts = 0;

  SnapList() {
    content->Set({0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {0, 500}, {0, 0});
    auto* row = content->gameObject()->AddComponent<HorizontalLayoutGroup>();
    row->padding = {100, 100, 0, 0};
    row->spacing = 100;
    content->SetSizeDelta({100 + 5 * 400 + 4 * 100 + 100, 500});
    for (int i = 0; i < 5; ++i) {
      cards.push_back(
          UIFactory::CreateButton("Card" + std::to_string(i), content->transform(), "Zone", {}, {400, 400}));
    }
    scroll->content = content;
    scroll->vertical = false;
    snap->onSnappedToItem.AddListener([this](int i) { snapped.push_back(i); });
    snap->onItemChange.AddListener([this](int i) { changed.push_back(i); });
    snap->onItemFoundToSnap.AddListener([this](int i) { found.push_back(i); });
    snap->onStartMovement.AddListener([this] { ++starts; });
  }
};

void Drag(UiHarness& h, Vector2 from, float dx, int steps) {
  Input::Queue(InputEvent::Down(from.x, from.y));
  h.Frame();
  for (int i = 1; i <= steps; ++i) {
    Input::Queue(InputEvent::Move(from.x + dx * i / steps, from.y));
    h.Frame();
  }
  // Hold still a moment so the release is slow, not a swipe.
  h.Frame(20);
  Input::Queue(InputEvent::Up(from.x + dx, from.y));
  h.Frame();
}

TEST(ScrollSnapTest, SnapsToTheNearestChildAfterADrag) {
  UiHarness h;
  SnapList s;
  h.Frame();
  int clicks = 0;
  s.cards[1]->onClick.AddListener([&] { ++clicks; });
  // Dragging left by 700 canvas units leaves card 1 (centre 200 left of card 2's) nearest the middle.
  Drag(h, UiHarness::CenterOf(s.view->gameObject()), -700, 14);
  EXPECT_TRUE(s.snap->isMoving());
  h.Frame(30);
  EXPECT_FALSE(s.snap->isMoving());
  EXPECT_EQ(s.snap->ClosestChildIndex(), 1);
  EXPECT_NEAR(s.content->anchoredPosition().x, -500.0f, 0.01f);
  ASSERT_EQ(s.snapped.size(), 1u);
  EXPECT_EQ(s.snapped[0], 1);
  EXPECT_EQ(s.found, std::vector<int>{1});
  EXPECT_EQ(s.starts, 1);
  EXPECT_FALSE(s.changed.empty());
  EXPECT_EQ(s.changed.back(), 1);
  EXPECT_NEAR(s.snap->ScaleOf(1), 1.0f, 1e-4f);
  EXPECT_NEAR(s.snap->ScaleOf(0), 0.7f, 1e-4f);
  // The drag began on a card: the card gets no click.
  EXPECT_EQ(clicks, 0);
}

TEST(ScrollSnapTest, GoToChildMovesThereAndScalesByDistance) {
  UiHarness h;
  SnapList s;
  h.Frame();
  s.snap->GoToChild(3, 0.1f);
  h.Frame(3);
  EXPECT_TRUE(s.snap->isMoving());
  h.Frame(10);
  EXPECT_FALSE(s.snap->isMoving());
  EXPECT_NEAR(s.content->anchoredPosition().x, -1500.0f, 0.01f);
  EXPECT_EQ(s.snapped, std::vector<int>{3});
  EXPECT_EQ(s.snap->currentIndex(), 3);
  // Halfway between two cards each is halfway between the scales.
  s.scroll->MoveContent({250, 0});
  EXPECT_NEAR(s.snap->ScaleOf(3), 0.85f, 1e-3f);
  EXPECT_NEAR(s.snap->ScaleOf(2), 0.85f, 1e-3f);
  // Out of range indexes are clamped; a jump of 0 s lands at once.
  s.snap->GoToChild(99, 0.0f);
  EXPECT_NEAR(s.content->anchoredPosition().x, -2000.0f, 0.01f);
  EXPECT_EQ(s.snapped.back(), 4);
}

TEST(ScrollSnapTest, QuickSwipeTurnsOnePage) {
  UiHarness h;
  SnapList s;
  h.Frame();
  Vector2 c = UiHarness::CenterOf(s.view->gameObject());
  Input::Queue(InputEvent::Down(c.x, c.y));
  h.Frame();
  for (int i = 1; i <= 3; ++i) {
    Input::Queue(InputEvent::Move(c.x - 50.0f * i, c.y));
    h.Frame();
  }
  Input::Queue(InputEvent::Up(c.x - 150, c.y));
  h.Frame(40);
  EXPECT_EQ(s.snapped.back(), 1);
}

}  // namespace
}  // namespace engine::ui
