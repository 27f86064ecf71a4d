/*
 * Checks the rectangles that layout groups, content fitters, canvas scaling and direct transform
 * moves lead to. The group tests share one path: a group gets its settings, Children fills it, a
 * frame runs the layout, and InGroup turns world corners into offsets from the group's top-left
 * corner. The children all start at the same place, so the offsets found are the group's work. The
 * last two tests need no group and read the canvas, the screen rectangle or the anchored position
 * directly.
 */
#include <gtest/gtest.h>

#include "UiHarness.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"

namespace engine::ui {
namespace {

using testing::UiHarness;

// The child's rectangle relative to the group's top-left corner, y downward: {left, top, w, h}.
Rect InGroup(RectTransform* group, RectTransform* child) {
  // Corners run from bottom-left through top-left and top-right to bottom-right, so index 1 is the
  // top-left. World y points up, hence group minus child: a child whose top is 20 below the
  // group's gives y = 20.
  auto g = group->GetWorldCorners();
  auto c = child->GetWorldCorners();
  return {c[1].x - g[1].x, g[1].y - c[1].y, c[2].x - c[1].x, c[1].y - c[0].y};
}

std::vector<RectTransform*> Children(RectTransform* parent, int n, Vector2 size) {
  std::vector<RectTransform*> out;
  for (int i = 0; i < n; ++i)
    out.push_back(UIFactory::CreateRect("Item" + std::to_string(i), parent->transform(), {}, size));
  return out;
}

TEST(LayoutGroupTest, VerticalStacksWithPaddingAndSpacing) {
  UiHarness h;
  GameObject* canvas = UIFactory::CreateCanvas();
  RectTransform* list = UIFactory::CreateRect("List", canvas->transform(), {}, {400, 1000});
  auto* v = list->gameObject()->AddComponent<VerticalLayoutGroup>();
  // The order is left, right, top, bottom: the first item starts 10 in from the left and 20 down.
  v->padding = {10, 10, 20, 0};
  v->spacing = 5;
  auto items = Children(list, 3, {100, 50});
  h.Frame();
  for (int i = 0; i < 3; ++i) {
    Rect r = InGroup(list, items[i]);
    EXPECT_NEAR(r.x, 10, 0.01f) << i;
    // One step is the height of 50 plus the spacing of 5, so the tops are at 20, 75 and 130.
    EXPECT_NEAR(r.y, 20 + i * 55, 0.01f) << i;
    EXPECT_NEAR(r.width, 100, 0.01f);
    EXPECT_NEAR(r.height, 50, 0.01f);
  }
}

TEST(LayoutGroupTest, HorizontalControlsAndExpandsChildren) {
  UiHarness h;
  GameObject* canvas = UIFactory::CreateCanvas();
  RectTransform* row = UIFactory::CreateRect("Row", canvas->transform(), {}, {600, 100});
  auto* g = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
  g->childControlWidth = true;
  g->childControlHeight = true;
  // The items are created 50 by 50. Sharing out the row's 600 gives 200 to each of the three, and
  // the height becomes the row's 100.
  g->childForceExpandWidth = true;
  g->childForceExpandHeight = true;
  g->spacing = 0;
  auto items = Children(row, 3, {50, 50});
  h.Frame();
  for (int i = 0; i < 3; ++i) {
    Rect r = InGroup(row, items[i]);
    EXPECT_NEAR(r.x, 200.0f * i, 0.01f);
    EXPECT_NEAR(r.width, 200, 0.01f);
    EXPECT_NEAR(r.height, 100, 0.01f);
  }
}

TEST(LayoutGroupTest, AlignmentAndIgnoredAndInactiveChildren) {
  UiHarness h;
  GameObject* canvas = UIFactory::CreateCanvas();
  RectTransform* row = UIFactory::CreateRect("Row", canvas->transform(), {}, {600, 100});
  auto* g = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
  g->childAlignment = TextAnchor::MiddleCenter;
  auto items = Children(row, 4, {100, 40});
  // The inactive item and the ignored one must leave no gap, so item 3 comes directly after item
  // 0.
  items[1]->gameObject()->SetActive(false);
  items[2]->gameObject()->AddComponent<LayoutElement>()->ignoreLayout = true;
  h.Frame();
  // Two children of 100 share the middle of 600: 200..300 and 300..400.
  EXPECT_NEAR(InGroup(row, items[0]).x, 200, 0.01f);
  EXPECT_NEAR(InGroup(row, items[3]).x, 300, 0.01f);
  // Centred vertically: (100 - 40) / 2 = 30.
  EXPECT_NEAR(InGroup(row, items[0]).y, 30, 0.01f);
}

TEST(LayoutGroupTest, GridFillsRowsAndFitterSizesContent) {
  UiHarness h;
  GameObject* canvas = UIFactory::CreateCanvas();
  // The height of 10 is a placeholder that the fitter has to replace; the width of 350 stays and
  // decides the number of columns.
  RectTransform* grid = UIFactory::CreateRect("Grid", canvas->transform(), {}, {350, 10});
  auto* g = grid->gameObject()->AddComponent<GridLayoutGroup>();
  g->cellSize = {100, 80};
  g->spacing = {10, 20};
  auto* fit = grid->gameObject()->AddComponent<ContentSizeFitter>();
  fit->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
  auto items = Children(grid, 7, {1, 1});
  h.Frame();
  // 350 wide fits three columns of 100 with 10 between; seven cells make three rows.
  struct Case {
    // One row step is 80 + 20 = 100 and one column step 100 + 10 = 110. Index 3 opens the second
    // row, and index 6 stands alone in the third.
    int index;
    float x, y;
  } cases[] = {{0, 0, 0}, {1, 110, 0}, {2, 220, 0}, {3, 0, 100}, {6, 0, 200}};
  for (const auto& c : cases) {
    Rect r = InGroup(grid, items[c.index]);
    EXPECT_NEAR(r.x, c.x, 0.01f) << c.index;
    EXPECT_NEAR(r.y, c.y, 0.01f) << c.index;
    EXPECT_NEAR(r.width, 100, 0.01f);
    EXPECT_NEAR(r.height, 80, 0.01f);
  }
  EXPECT_NEAR(grid->rect().height, 3 * 80 + 2 * 20, 0.01f);
  // Changes a grid that is already laid out. With two columns, seven cells take four rows, so the
  // fitted height grows from 280 to 380 and item 2 opens the second row.
  g->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
  g->constraintCount = 2;
  h.Frame();
  EXPECT_NEAR(InGroup(grid, items[2]).y, 100, 0.01f);
  EXPECT_NEAR(grid->rect().height, 4 * 80 + 3 * 20, 0.01f);
}

TEST(LayoutGroupTest, CanvasScalesByWidthOrHeight) {
  // A match of 0 scales by width and 1 by height, against 1080 by 1920. In the last case 2400 /
  // 1920 = 1.25, which leaves a canvas 1080 / 1.25 = 864 wide.
  struct Case {
    int w, h;
    float match;
    float scale, canvasW, canvasH;
  } cases[] = {
      {1080, 1920, 0, 1.0f, 1080, 1920},
      {720, 1280, 0, 2.0f / 3.0f, 1080, 1920},
      {1080, 2400, 0, 1.0f, 1080, 2400},
      {1080, 2400, 1, 1.25f, 864, 1920},
  };
  for (const auto& c : cases) {
    UiHarness h(c.w, c.h);
    GameObject* canvas = UIFactory::CreateCanvas();
    canvas->GetComponent<Canvas>()->matchWidthOrHeight = c.match;
    // A bar anchored across the top edge.
    RectTransform* bar = UIFactory::CreateRect("Bar", canvas->transform());
    // The width of 0 is added to the stretch between the anchors, so the bar is as wide as the
    // canvas.
    bar->Set({0, 1}, {1, 1}, {0.5f, 1}, {0, 100}, {0, 0});
    h.Frame();
    Canvas* cv = canvas->GetComponent<Canvas>();
    EXPECT_NEAR(cv->scaleFactor(), c.scale, 1e-4f);
    EXPECT_NEAR(cv->size().x, c.canvasW, 0.01f);
    EXPECT_NEAR(cv->size().y, c.canvasH, 0.01f);
    RectF r = bar->ScreenRect();
    EXPECT_NEAR(r.x, 0, 0.01f);
    EXPECT_NEAR(r.y, 0, 0.01f);
    EXPECT_NEAR(r.w, c.w, 0.01f);
    EXPECT_NEAR(r.h, 100 * c.scale, 0.01f);
  }
}

TEST(LayoutGroupTest, TransformMovesAreKeptAsAnchoredPosition) {
  UiHarness h;
  GameObject* canvas = UIFactory::CreateCanvas();
  RectTransform* r = UIFactory::CreateRect("Badge", canvas->transform(), {10, 20}, {50, 50});
  r->SetAnchors({1, 1});
  h.Frame();
  EXPECT_EQ(r->anchoredPosition(), (Vector2{10, 20}));
  // The anchor is the canvas's top-right corner, 540, 960 from its centre, so the local position
  // is 540 + 10, 960 + 20.
  EXPECT_EQ(r->transform()->localPosition(), (Vector2{550, 980}));
  // A tween or game code moving the transform moves the element, and the move survives layout.
  r->transform()->SetLocalPosition({500, 900});
  h.Frame();
  // Worked back from the transform: 500 - 540 = -40 and 900 - 960 = -60.
  EXPECT_EQ(r->anchoredPosition(), (Vector2{-40, -60}));
  EXPECT_EQ(r->transform()->localPosition(), (Vector2{500, 900}));
}

}  // namespace
}  // namespace engine::ui
