// The layout pass redoes only what changed. For each kind of change a screen can see, the rectangles it
// leaves must be the ones a layout of everything gives, and a frame after it that changes nothing must
// lay out nothing.

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>

#include "UiHarness.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Text.h"
#include "engine/ui/UILayout.h"

namespace engine::ui {
namespace {

using testing::UiHarness;

// A screen with each kind of layout: a row that fits its texts and images, a column of cells, a text
// that fits itself, a box with a stretched child, a grid, and a hidden branch.
struct Screen {
  // Raw pointers into the live scene. Screen has no destructor and deletes nothing, so a case that
  // destroys an object must not go on using a pointer to it.
  GameObject* canvas;
  RectTransform* row;
  Text* rowText;
  RectTransform* rowImage;
  Text* rowTail;
  RectTransform* column;
  Text* label;
  RectTransform* box;
  RectTransform* grid;
  GameObject* hidden;

  // Builds everything before the first frame, so nothing here has been through a frame's layout
  // yet. The copy returned holds just the pointers; the objects stay under the canvas.
  static Screen Build() {
    Screen s{};
    s.canvas = UIFactory::CreateCanvas();
    Transform* at = s.canvas->transform();
    s.row = UIFactory::CreateRect("Row", at, {0, 600}, {100, 80});
    auto* h = s.row->gameObject()->AddComponent<HorizontalLayoutGroup>();
    h->spacing = 12;
    h->childControlWidth = true;  // the texts are as wide as their words
    h->padding = {5, 5, 5, 5};
    // Makes the row's own width depend on its children. A changed text must therefore travel
    // upwards, from the text through the group to the row's rectangle, and not just shift the
    // siblings beside it.
    s.row->gameObject()->AddComponent<ContentSizeFitter>()->horizontalFit =
        ContentSizeFitter::FitMode::PreferredSize;
    s.rowText = UIFactory::CreateText("Name", s.row->transform(), "Archer", 40, {}, {10, 60});
    s.rowImage =
        UIFactory::CreateImage("Icon", s.row->transform(), {}, {80, 60}, Color::White())->rectTransform();
    s.rowTail = UIFactory::CreateText("Count", s.row->transform(), "x3", 30, {}, {10, 60});

    s.column = UIFactory::CreateRect("Column", at, {-300, 0}, {300, 900});
    s.column->gameObject()->AddComponent<VerticalLayoutGroup>()->spacing = 10;
    for (int i = 0; i < 4; ++i) {
      RectTransform* cell =
          UIFactory::CreateRect("Cell" + std::to_string(i), s.column->transform(), {}, {280, 100});
      UIFactory::CreateText("Caption", cell->transform(), "Stage " + std::to_string(i + 1), 30, {}, {200, 50});
    }

    s.label = UIFactory::CreateText("Label", at, "A line that fits itself", 36, {200, -300}, {10, 10});
    auto* fit = s.label->gameObject()->AddComponent<ContentSizeFitter>();
    fit->horizontalFit = ContentSizeFitter::FitMode::PreferredSize;
    fit->verticalFit = ContentSizeFitter::FitMode::PreferredSize;

    s.box = UIFactory::CreateRect("Box", at, {300, 300}, {300, 200});
    // Inner has no size of its own and is stretched over the box. It shows whether a change to a
    // parent reaches a child that nobody touched.
    UIFactory::CreateRect("Inner", s.box->transform(), {}, {0, 0})->Stretch();

    s.grid = UIFactory::CreateRect("Grid", at, {200, -700}, {500, 400});
    s.grid->gameObject()->AddComponent<GridLayoutGroup>()->cellSize = {90, 90};
    for (int i = 0; i < 5; ++i)
      UIFactory::CreateRect("Tile" + std::to_string(i), s.grid->transform(), {}, {10, 10});

    RectTransform* hidden = UIFactory::CreateRect("Hidden", at, {0, -400}, {400, 100});
    UIFactory::CreateText("Inside", hidden->transform(), "shown later", 30, {}, {300, 50});
    s.hidden = hidden->gameObject();
    // Switched off before any frame has run, so when a case switches the branch on, its rectangles
    // have to be worked out in that one frame.
    s.hidden->SetActive(false);
    return s;
  }
};

// Every element's rectangle, place and pixel rectangle, one per line.
void Describe(GameObject* object, const std::string& path, std::ostringstream& out) {
  // An inactive object is left out together with its whole subtree. Switching something on or off
  // thus adds or removes lines in the snapshot.
  if (!object->activeSelf()) return;
  const std::string here = path + "/" + object->name;
  if (auto* rt = object->GetComponent<RectTransform>()) {
    const Rect r = rt->rect();
    const Vector2 p = object->transform()->localPosition();
    const RectF s = rt->ScreenRect();
    // The stream keeps its default of six significant digits: 1234.567 is written as 1234.57.
    // Differences below that precision do not make two snapshots unequal.
    out << here << " rect " << r.x << "," << r.y << "," << r.width << "," << r.height << " at " << p.x << ","
        << p.y << " screen " << s.x << "," << s.y << "," << s.w << "," << s.h << "\n";
  }
  // Children are written in sibling order, so a changed order gives a different text even if the
  // same rectangles occur in it. An object without a RectTransform writes no line, but its
  // children are still visited.
  for (Transform* child : object->transform()->children()) Describe(child->gameObject(), here, out);
}

std::string Snapshot(GameObject* canvas) {
  std::ostringstream out;
  Describe(canvas, "", out);
  return out.str();
}

// The name becomes the last part of the test's name, so it must be unique within the suite and
// made of characters that GoogleTest accepts there: no spaces or dashes.
struct ChangeCase {
  const char* name;
  std::function<void(Screen&)> change;
};

class LayoutChangesTest : public ::testing::TestWithParam<ChangeCase> {
 protected:
  // The flag is static and outlives the test. Restoring it here covers a test body that is left
  // early, between switching it off and on; otherwise later tests would run with whole layouts.
  ~LayoutChangesTest() override { UILayout::onlyWhatChanged = true; }
};

TEST_P(LayoutChangesTest, LaysOutAsAWholeLayoutWouldAndThenRests) {
  UiHarness h;
  Screen s = Screen::Build();
  // Two frames are needed: the first lays out the new screen, and the second has nothing left to
  // do. After a single frame the count would still be that of the first layout.
  h.Frame(2);
  EXPECT_EQ(0, UILayout::lastPassCount()) << "a screen nobody touched was laid out";

  // The change falls between two frames, and the single frame after it has to bring all the
  // rectangles up to date.
  GetParam().change(s);
  h.Frame();
  // Taken before the whole layout below, which works on these same objects and would overwrite the
  // rectangles to be compared.
  const std::string changed = Snapshot(s.canvas);
  h.Frame();
  EXPECT_EQ(0, UILayout::lastPassCount()) << "the frame after the change laid out again";

  // With the flag off, LayoutAll also redoes what did not change, which gives the reference
  // result. The flag goes back on straight after the call.
  UILayout::onlyWhatChanged = false;
  UILayout::LayoutAll();
  UILayout::onlyWhatChanged = true;
  EXPECT_EQ(Snapshot(s.canvas), changed);
}

// Counts direct children, so index 3 of the column is Cell3; the captions sit one level further
// down.
Transform* Child(RectTransform* parent, int index) { return parent->transform()->GetChild(index); }

// Runs the test once for each change below, on a newly built screen, so no case sees the effects
// of another. "Nothing" is the control: even with no change, the rectangles must equal those of a
// whole layout.
INSTANTIATE_TEST_SUITE_P(
    EachKindOfChange, LayoutChangesTest,
    ::testing::Values(
        ChangeCase{"Nothing", [](Screen&) {}},
        ChangeCase{"SizeOfAGroupChild",
                   [](Screen& s) {
                     s.rowImage->SetSizeDelta({150, 60});
                   }},
        ChangeCase{"TextOfAGroupChild", [](Screen& s) { s.rowText->text = "Archer of the North"; }},
        ChangeCase{"FontSizeOfAGroupChild", [](Screen& s) { s.rowTail->fontSize = 60; }},
        ChangeCase{"TextOfAFittedLabel", [](Screen& s) { s.label->text = "Short"; }},
        ChangeCase{"ChildSwitchedOff", [](Screen& s) { s.rowImage->gameObject()->SetActive(false); }},
        ChangeCase{"BranchSwitchedOn", [](Screen& s) { s.hidden->SetActive(true); }},
        ChangeCase{"ChildMovedToAnotherGroup",
                   [](Screen& s) { s.rowImage->transform()->SetParent(s.column->transform(), false); }},
        ChangeCase{"ChildMovedAmongSiblings", [](Screen& s) { Child(s.column, 3)->SetAsFirstSibling(); }},
        ChangeCase{"ChildDestroyed", [](Screen& s) { Destroy(Child(s.column, 1)->gameObject()); }},
        ChangeCase{"ChildAdded",
                   [](Screen& s) {
                     // The grid gives its children its own cell size, 90 by 90 here. A new tile
                     // that the layout missed would stand out in the snapshot with its 10 by 10.
                     UIFactory::CreateRect("Tile5", s.grid->transform(), {}, {10, 10});
                   }},
        ChangeCase{"ChildLeftOutOfTheLayout",
                   [](Screen& s) {
                     // Both the added component and its flag have to be noticed, since the cell
                     // had no LayoutElement during the first frames. The cells after it move up
                     // into its place.
                     Child(s.column, 0)->gameObject()->AddComponent<LayoutElement>()->ignoreLayout = true;
                   }},
        ChangeCase{
            "PreferredWidthOfAChild",
            [](Screen& s) { s.rowImage->gameObject()->AddComponent<LayoutElement>()->preferredWidth = 200; }},
        ChangeCase{
            "GroupSpacing",
            [](Screen& s) { s.column->gameObject()->GetComponent<VerticalLayoutGroup>()->spacing = 40; }},
        ChangeCase{
            "GroupPadding",
            [](Screen& s) { s.row->gameObject()->GetComponent<HorizontalLayoutGroup>()->padding.left = 50; }},
        ChangeCase{
            "GroupSwitchedOff",
            [](Screen& s) { s.column->gameObject()->GetComponent<VerticalLayoutGroup>()->enabled = false; }},
        ChangeCase{"GridCellSize",
                   [](Screen& s) {
                     // Five cells of 120 need at least 600, more than the grid's 500, so the tiles
                     // have to wrap as well as change shape.
                     s.grid->gameObject()->GetComponent<GridLayoutGroup>()->cellSize = {120, 60};
                   }},
        ChangeCase{"FitterMode",
                   [](Screen& s) {
                     // The horizontal fit stays on, so the label is still fitted in one direction
                     // after the change.
                     s.label->gameObject()->GetComponent<ContentSizeFitter>()->verticalFit =
                         ContentSizeFitter::FitMode::Unconstrained;
                   }},
        ChangeCase{"AnchorsOfAParent",
                   [](Screen& s) {
                     // With its two anchors apart, the box's size depends on the canvas size, and
                     // the stretched Inner has to follow it.
                     s.box->SetAnchors({0, 0}, {0.5f, 0.5f});
                   }},
        ChangeCase{"PivotOfAParent",
                   [](Screen& s) {
                     // x 0 and y 1 put the pivot at the top-left corner.
                     s.box->SetPivot({0, 1});
                   }},
        ChangeCase{"SizeWithCurrentAnchors",
                   [](Screen& s) { s.box->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, 500); }},
        ChangeCase{"CanvasScale",
                   [](Screen& s) {
                     // The harness screen is 1080 by 1920, so the scale goes from 1 to 1.5 by
                     // width and by height alike. Pixel rectangles change even for elements whose
                     // own settings stay the same.
                     s.canvas->GetComponent<Canvas>()->referenceResolution = {720, 1280};
                   }},
        ChangeCase{"TransformMovedByATween",
                   [](Screen& s) {
                     // Writes to the transform directly, past the RectTransform's setters. Layout
                     // must accept the new place and not put the box back at 300, 300.
                     s.box->transform()->SetLocalPosition({-100, -100});
                   }}),
    [](const ::testing::TestParamInfo<ChangeCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine::ui
