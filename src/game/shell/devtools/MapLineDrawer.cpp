/*
 * Edits a Bézier path on the screen: the control line holds the points in screen pixels, four to a
 * segment, and the curve is computed from them. Markers in the world stand for the points and
 * carry their index; dragging one goes through UpdateLine, which moves the points tied to it and
 * recomputes the segments it touches. Neighbouring segments store their common anchor twice but
 * show one marker for it, so both copies must move together. Start builds both lines and the first
 * four markers, which later edits build on. Update finds changed settings by comparing them with
 * the values last applied.
 */
#include "game/shell/devtools/MapLineDrawer.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UISystem.h"

namespace game::shell {

using engine::Vector2;

// Null until a drawer has started; the drawer that started last is the one held.
MapLineDrawer* MapLineDrawer::Instance = nullptr;
// Shared by all drawers and set again by each Start. Code that turns points into marker positions
// tests it first, as it can be unset.
engine::ObjectRef<engine::Camera> MapLineDrawer::cam;

namespace {

// The control polyline: a thin translucent green through the anchors and their control points.
const engine::Color kControlLineColor{0.0f, 0.75f, 0.1f, 0.6f};
constexpr float kControlLineWidth = 2.0f;
// Markers in world units: anchors larger than control points.
constexpr float kAnchorSize = 0.5f;
constexpr float kControlSize = 0.35f;
// The listed points, one line each under the list button.
constexpr float kListLineHeight = 22.0f;
constexpr int kListFontSize = 18;

// Both captions also serve as the list button's object name.
constexpr const char* kListCaption = "List points";
constexpr const char* kHideCaption = "Hide points";

// The shared part of both marker templates. The tag is how the drawer finds its markers again; the
// point number is left to MakeMarker, since a template does not know it.
void BuildMarker(engine::GameObject& root, engine::SpriteShape shape, engine::Color color, float size) {
  root.tag = MapLineDrawer::kMarkerTag;
  auto* sprite = root.AddComponent<engine::SpriteRenderer>();
  sprite->sprite = engine::Sprite::Make(shape, color);
  sprite->size = {size, size};
  // Over the lines' world, under nothing else that is drawn in the world.
  sprite->sortingOrder = 10;
  root.AddComponent<CurvePointMarker>();
}

// A new point stays this fraction of the screen away from its edges, so its marker can be grabbed.
constexpr float kEdgeMargin = 0.05f;

// On a screen 1000 pixels wide x is kept between 50 and 950.
Vector2 ClampToScreen(Vector2 p) {
  const float w = static_cast<float>(engine::Screen::width());
  const float h = static_cast<float>(engine::Screen::height());
  return {std::clamp(p.x, w * kEdgeMargin, w - w * kEdgeMargin),
          std::clamp(p.y, h * kEdgeMargin, h - h * kEdgeMargin)};
}

// `from` + `step`, shortened along its own direction where it would leave the screen's margin, so a
// control point keeps its tangent.
Vector2 StepOnScreen(Vector2 from, Vector2 step) {
  const float w = static_cast<float>(engine::Screen::width());
  const float h = static_cast<float>(engine::Screen::height());
  float scale = 1.0f;
  // Lowers the common scale to the part of the step that fits on this axis. From 900 a step of 100
  // against an upper bound of 950 gives 0.5. A start already past the bound gives 0 rather than a
  // step backwards, and a zero step is never divided by.
  auto limit = [&scale](float start, float delta, float lo, float hi) {
    if (delta > 0.0f && start + delta > hi) scale = std::min(scale, std::max(0.0f, (hi - start) / delta));
    if (delta < 0.0f && start + delta < lo) scale = std::min(scale, std::max(0.0f, (lo - start) / delta));
  };
  limit(from.x, step.x, w * kEdgeMargin, w - w * kEdgeMargin);
  limit(from.y, step.y, h * kEdgeMargin, h - h * kEdgeMargin);
  // One scale for both axes, the smaller of the two limits, is what keeps the direction.
  return from + step * scale;
}

// The casts drop fractions, so 212.9 is listed as 212. `kind` brings its own trailing space.
std::string PointText(const char* kind, int k, Vector2 p) {
  return std::string(kind) + std::to_string(k) + ": (" + std::to_string(static_cast<int>(p.x)) + ", " +
         std::to_string(static_cast<int>(p.y)) + ")";
}

}  // namespace

MapLineDrawer::~MapLineDrawer() {
  // Cleared only when it is this drawer, so destroying an older one does not unregister a newer
  // one.
  if (Instance == this) Instance = nullptr;
}

void MapLineDrawer::RegisterTemplates() {
  engine::Templates::Register(kAnchorTemplate, [](engine::GameObject& root) {
    BuildMarker(root, engine::SpriteShape::Circle, engine::Color::FromBytes(240, 90, 60), kAnchorSize);
  });
  engine::Templates::Register(kControlTemplate, [](engine::GameObject& root) {
    BuildMarker(root, engine::SpriteShape::Diamond, engine::Color::FromBytes(90, 200, 120), kControlSize);
  });
}

void MapLineDrawer::Start() {
  Instance = this;
  // Has to be set before the markers are made, as they are placed through it.
  cam = engine::Camera::main();
  const float w = static_cast<float>(engine::Screen::width());
  const float h = static_cast<float>(engine::Screen::height());
  // The remembered values start equal to the current ones, so the first Update sees no change and
  // applies nothing twice.
  oldWidth = engine::Screen::width();
  oldSegments = segments;
  oldDottedLineSetting = useDottedLine;
  numberOfCurves = 1;

  const Vector2 anchor1{w / 4, h / 4};
  const Vector2 control1{w / 8, h / 2};
  const Vector2 anchor2{w - w / 4, h - h / 4};
  const Vector2 control2{w - w / 8, h / 2};
  engine::VectorLine& polyline =
      controlLine.Make("Control Line", std::vector<Vector2>{anchor1, control1, anchor2, control2},
                       engine::LineTexture::Solid(), kControlLineWidth, engine::LineType::Discrete);
  polyline.SetColor(kControlLineColor);
  polyline.Draw();

  engine::VectorLine& curve =
      line.Make("Curve", std::vector<Vector2>(static_cast<size_t>(segments)), lineTexture, kLineWidth,
                engine::LineType::Continuous, engine::Joins::Weld);
  // The look and the points are set before the first Draw, so that it already shows the finished
  // curve.
  ApplyLineLook();
  DrawSegment(0);
  curve.Draw();

  pointIndex = 0;
  MakeMarker(anchorPoint, pointIndex++);
  MakeMarker(controlPoint, pointIndex++);
  MakeMarker(anchorPoint, pointIndex++);
  MakeMarker(controlPoint, pointIndex++);
  if (engine::ui::Slider* slider = sliderSegments.Get())
    slider->SetValueWithoutNotify(static_cast<float>(segments));
  if (engine::ui::Toggle* toggle = toggleDotted.Get()) toggle->SetIsOnWithoutNotify(useDottedLine);
}

// The control line must already hold point `number`, because its position is read here. Even
// numbers are anchors and odd ones control points, in line with the order anchor, control, anchor,
// control. `anchorObject` ends up holding the anchor made last.
void MapLineDrawer::MakeMarker(const std::string& templateName, int number) {
  engine::GameObject* marker = engine::Instantiate(templateName);
  marker->name = (number % 2 == 0 ? "Anchor" : "Control") + std::to_string(number);
  marker->GetComponent<CurvePointMarker>()->objectNumber = number;
  if (number % 2 == 0) anchorObject = marker;
  if (engine::Camera* camera = cam.Get())
    marker->transform()->SetPosition(
        camera->ScreenToWorldPoint(controlLine->points2[static_cast<size_t>(number)]));
}

// The points are kept in pixels and the markers in the world, so the markers have to be converted
// again when the screen's width changes. A marker without a point in the control line is passed
// over.
void MapLineDrawer::PlaceMarkers() {
  engine::Camera* camera = cam.Get();
  if (!camera) return;
  for (engine::GameObject* marker : engine::GameObject::FindGameObjectsWithTag(kMarkerTag)) {
    const CurvePointMarker* point = marker->GetComponent<CurvePointMarker>();
    if (!point || point->objectNumber >= controlLine->pointCount()) continue;
    marker->transform()->SetPosition(
        camera->ScreenToWorldPoint(controlLine->points2[static_cast<size_t>(point->objectNumber)]));
  }
}

// Segment `curve` reads four control points and fills its own stretch of the line: at 25 points a
// segment, segment 2 reads points 8 to 11 and writes from index 50. The line must already be long
// enough for that stretch.
void MapLineDrawer::DrawSegment(int curve) {
  const std::vector<Vector2>& p = controlLine->points2;
  const size_t i = static_cast<size_t>(curve) * 4;
  line->MakeCurve(p[i], p[i + 1], p[i + 2], p[i + 3], segments, curve * segments);
}

void MapLineDrawer::ApplySegments() {
  // Resized before drawing, since the last segment ends at the new length. A new count moves the
  // start of each segment after the first, so all of them are computed again.
  line->Resize(segments * numberOfCurves);
  for (int curve = 0; curve < numberOfCurves; ++curve) DrawSegment(curve);
}

void MapLineDrawer::ApplyLineLook() {
  engine::VectorLine& curve = *line.get();
  // Both branches set the same four properties, so nothing of the other look stays behind when the
  // setting is switched.
  if (useDottedLine) {
    curve.texture = dottedLineTexture;
    curve.SetColor(dottedLineColor);
    curve.lineWidth = kDottedLineWidth;
    curve.textureScale = kDottedTextureScale;
  } else {
    curve.texture = lineTexture;
    curve.SetColor(lineColor);
    curve.lineWidth = kLineWidth;
    curve.textureScale = 0.0f;
  }
}

void MapLineDrawer::AddPoint() {
  if (!line || !controlLine) return;
  // Counts what both lines would hold with one segment more: at 25 points a segment and 1 curve,
  // 25 + 4 + 25 + 4 = 58. Reaching the limit is refused too.
  if (line->pointCount() + controlLine->pointCount() + segments + 4 >= kMaxPoints) {
    engine::Log::Info("Add Point: a segment more would pass the line's vertex limit");
    return;
  }
  // The new segment leaves the last anchor smoothly (its control point mirrors the one coming in),
  // ends half-way from the screen's centre on the side away from that anchor, and comes into its
  // end the way the last segment came into the last anchor.
  std::vector<Vector2>& p = controlLine->points2;
  // Copied by value, so they stay valid when the insert below makes the vector reallocate.
  const Vector2 anchor = p[p.size() - 2];
  const Vector2 control = p[p.size() - 1];
  const Vector2 centre{static_cast<float>(engine::Screen::width()) / 2,
                       static_cast<float>(engine::Screen::height()) / 2};
  const Vector2 newControl1 = StepOnScreen(anchor, anchor - control);
  // On an 800 by 400 screen, Start's last anchor (600, 300) with its control (700, 200) gives the
  // new anchor (300, 150). The mirrored control would be (500, 400); its step is cut to 0.8 to
  // stay inside the margin, which gives (520, 380).
  const Vector2 newAnchor = ClampToScreen(centre + (centre - anchor) * 0.5f);
  const Vector2 newControl2 = StepOnScreen(newAnchor, control - anchor);
  p.insert(p.end(), {anchor, newControl1, newAnchor, newControl2});
  ++numberOfCurves;
  line->Resize(segments * numberOfCurves);
  DrawSegment(numberOfCurves - 1);
  // The shared anchor keeps the marker it has; the three new points get theirs.
  pointIndex = controlLine->pointCount() - 3;
  MakeMarker(controlPoint, pointIndex++);
  MakeMarker(anchorPoint, pointIndex++);
  MakeMarker(controlPoint, pointIndex++);
}

// Moves point `index` to `screen` along with the points tied to it, then recomputes the curve and
// places the markers concerned. An index outside the control line is ignored.
void MapLineDrawer::UpdateLine(int index, Vector2 screen) {
  std::vector<Vector2>& p = controlLine->points2;
  if (index < 0 || index >= static_cast<int>(p.size())) return;
  // A later segment's first anchor is a copy of the previous segment's second one: moving it moves that.
  if (index % 4 == 0 && index > 0) index -= 2;
  const size_t i = static_cast<size_t>(index);
  // Taken before the point is overwritten, as the control points are shifted by the same amount.
  const Vector2 offset = screen - p[i];
  p[i] = screen;
  std::vector<int> moved{index};
  if (index % 2 == 0) {
    // An anchor carries its control point along, which keeps the tangent; a control point moves
    // alone.
    p[i + 1] = p[i + 1] + offset;
    moved.push_back(index + 1);
    // The second anchor of a segment is the first of the next one.
    if (index % 4 == 2 && i + 3 < p.size()) {
      p[i + 2] = screen;
      p[i + 3] = p[i + 3] + offset;
      moved.push_back(index + 3);
    }
  }
  DrawSegment(index / 4);
  // A shared anchor shapes two segments, so the next one is computed too; the path's last anchor
  // has no next segment.
  if (index % 4 == 2 && index / 4 + 1 < numberOfCurves) DrawSegment(index / 4 + 1);
  if (engine::Camera* camera = cam.Get()) {
    for (engine::GameObject* marker : engine::GameObject::FindGameObjectsWithTag(kMarkerTag)) {
      const CurvePointMarker* point = marker->GetComponent<CurvePointMarker>();
      if (point && std::find(moved.begin(), moved.end(), point->objectNumber) != moved.end())
        marker->transform()->SetPosition(
            camera->ScreenToWorldPoint(p[static_cast<size_t>(point->objectNumber)]));
    }
  }
}

void MapLineDrawer::ToggleListPoints() {
  listPoints = !listPoints;
  if (engine::ui::Button* button = buttonListPoints.Get()) {
    button->gameObject()->name = listPoints ? kHideCaption : kListCaption;
    if (auto* caption = button->GetComponentInChildren<engine::ui::Text>())
      caption->text = button->gameObject()->name;
  }
  // Called here because LateUpdate refreshes only while the list is on: without it the lines would
  // stay visible after hiding.
  RefreshList();
}

// Distances are measured on the screen, so the grab radius is in pixels. Each hit narrows `best`,
// which leaves the nearest marker, the later one on a tie, or null when none is within the radius.
engine::GameObject* MapLineDrawer::MarkerUnder(Vector2 screen) const {
  engine::Camera* camera = cam.Get();
  if (!camera) return nullptr;
  engine::GameObject* nearest = nullptr;
  float best = kGrabRadius;
  for (engine::GameObject* marker : engine::GameObject::FindGameObjectsWithTag(kMarkerTag)) {
    const float d = Vector2::Distance(camera->WorldToScreenPoint(marker->transform()->position()), screen);
    if (d <= best) {
      best = d;
      nearest = marker;
    }
  }
  return nearest;
}

void MapLineDrawer::Update() {
  if (!line || !controlLine) return;
  // Dragging a marker: the press picks the nearest one (not through the on-screen controls).
  if (engine::Input::pointerDown() && !engine::ui::UISystem::IsPointerOverUI()) {
    engine::GameObject* marker = MarkerUnder(engine::Input::pointerPosition());
    // A press that hits no marker stores -1, so holding the pointer then drags nothing.
    dragged_ = marker ? marker->GetComponent<CurvePointMarker>()->objectNumber : -1;
  }
  // The frame of the release still counts, so the point ends where the pointer was let go; only
  // after that is the drag dropped.
  if (dragged_ >= 0 && (engine::Input::pointerHeld() || engine::Input::pointerUp()))
    UpdateLine(dragged_, engine::Input::pointerPosition());
  if (!engine::Input::pointerHeld()) dragged_ = -1;

  if (engine::Screen::width() != oldWidth) {
    oldWidth = engine::Screen::width();
    PlaceMarkers();
  }
  if (segments != oldSegments) {
    // Reckons four vertices for each curve point, so 25 points a segment over 2 curves need 200. A
    // count exactly at the limit is accepted.
    if (4 * segments * numberOfCurves > kMaxVertices) {
      engine::Log::Info("Curve resolution: " + std::to_string(segments) +
                        " points a segment would pass the line's vertex limit");
      // The refused value is put back in the field and the slider, so the two agree and the next
      // Update does not try it again.
      segments = oldSegments;
      if (engine::ui::Slider* slider = sliderSegments.Get())
        slider->SetValueWithoutNotify(static_cast<float>(segments));
    } else {
      oldSegments = segments;
      ApplySegments();
    }
  }
  if (useDottedLine != oldDottedLineSetting) {
    oldDottedLineSetting = useDottedLine;
    ApplyLineLook();
  }
}

void MapLineDrawer::LateUpdate() {
  if (engine::ui::Text* label = lblResolution.Get()) {
    std::string caption = "Curve resolution: " + std::to_string(segments);
    // Written only when the text differs, so an unchanged label is left alone each frame.
    if (label->text != caption) label->text = std::move(caption);
  }
  if (listPoints) RefreshList();
}

// Rewrites the list from the control line, one text object per line, reusing the children of
// `pointList` by position. With the list off no lines are collected, so every child is switched
// off at the end.
void MapLineDrawer::RefreshList() {
  engine::ui::RectTransform* list = pointList.Get();
  if (!list || !controlLine) return;
  const std::vector<Vector2>& p = controlLine->points2;
  std::vector<std::string> lines;
  if (listPoints) {
    for (size_t i = 0; i + 1 < p.size(); i += 2) {
      // Counts anchors and controls apart, so these numbers differ from the markers': point 6 is
      // marker "Anchor6" but is listed as "Anchor 3". A shared anchor appears twice, as anchors 1
      // and 2 after the first added segment.
      const int k = static_cast<int>(i / 2);
      lines.push_back(PointText("Anchor ", k, p[i]));
      lines.push_back(PointText("Control ", k, p[i + 1]));
    }
  }
  engine::Transform* parent = list->transform();
  // Lines are kept and rewritten; those no longer listed are switched off.
  const int count = static_cast<int>(lines.size());
  for (int n = 0; n < count; ++n) {
    engine::ui::Text* text = nullptr;
    if (n < parent->childCount()) {
      text = parent->GetChild(n)->gameObject()->GetComponent<engine::ui::Text>();
    } else {
      text = engine::ui::UIFactory::CreateText("Line", parent, "", kListFontSize, {}, {400, kListLineHeight},
                                               engine::TextAnchor::MiddleLeft);
      engine::ui::RectTransform* rect = text->rectTransform();
      rect->Set({0, 1}, {0, 1}, {0, 1}, {400, kListLineHeight},
                {0, -kListLineHeight * static_cast<float>(n)});
    }
    const std::string& shown = lines[static_cast<size_t>(n)];
    // The object is named by the text before the colon, such as "Anchor 0", so the name stays the
    // same while the point moves.
    const std::string name = shown.substr(0, shown.find(':'));
    if (text->gameObject()->name != name) text->gameObject()->name = name;
    if (text->text != shown) text->text = shown;
    if (!text->gameObject()->activeSelf()) text->gameObject()->SetActive(true);
  }
  for (int n = count; n < parent->childCount(); ++n) {
    engine::GameObject* extra = parent->GetChild(n)->gameObject();
    if (extra->activeSelf()) extra->SetActive(false);
  }
}

}  // namespace game::shell
