#pragma once

#include <string>
#include <vector>

#include "engine/anim/VectorLine.h"
#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/render/Color.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

namespace engine::ui {
class Button;
class Slider;
class Text;
class Toggle;
class RectTransform;
}  // namespace engine::ui

namespace game::shell {

/// A draggable marker of the curve editor: it stands on point `objectNumber` of the control polyline
/// (anchors even, control points odd) and is tagged "GameController".
class CurvePointMarker : public engine::ComponentOf<CurvePointMarker> {
 public:
  /// The point of the control polyline it stands on.
  int objectNumber = 0;
};

/// The editor of the world map's route: a path of cubic Bézier segments drawn as a welded line
/// ("Curve") with the polyline through its anchors and control points ("Control Line"), a draggable
/// marker on each of those points and on-screen controls to add a segment, set the points per segment,
/// switch to a dotted line and list the points. Points are screen pixels, origin top-left, y downward.
/// Segment k uses points 4k to 4k + 3 of the control polyline (its first anchor, that anchor's control
/// point, its second anchor, that one's control point) and points k × `segments` on of the curve; a
/// segment added later starts on a copy of the previous one's second anchor.
class MapLineDrawer : public engine::ComponentOf<MapLineDrawer> {
 public:
  /// The marker kinds' templates registered by `RegisterTemplates`.
  static constexpr const char* kAnchorTemplate = "CurveAnchorPoint";
  static constexpr const char* kControlTemplate = "CurveControlPoint";
  /// The tag every marker carries.
  static constexpr const char* kMarkerTag = "GameController";
  /// The solid curve's width, and the dotted one's width and texture scale.
  static constexpr float kLineWidth = 5.0f;
  static constexpr float kDottedLineWidth = 8.0f;
  static constexpr float kDottedTextureScale = 1.0f;
  /// Add Point is refused once the curve's points, the control points, one more segment and its four
  /// control points would reach this many vertices.
  static constexpr int kMaxPoints = 16384;
  /// A segment count is refused when four vertices a point over every segment exceed this.
  static constexpr int kMaxVertices = 65533;
  /// The slider's range of points per segment.
  static constexpr int kMinSegments = 3;
  static constexpr int kMaxSegments = 60;
  /// How near (pixels) a press must be to a marker to drag it.
  static constexpr float kGrabRadius = 30.0f;

  engine::LineTexture lineTexture = engine::LineTexture::Solid();
  engine::Color lineColor = engine::Color::White();
  engine::LineTexture dottedLineTexture = engine::LineTexture::Dotted();
  engine::Color dottedLineColor = engine::Color::Yellow();
  /// Points per Bézier segment.
  int segments = 60;
  /// Templates of the draggable markers.
  std::string anchorPoint = kAnchorTemplate;
  std::string controlPoint = kControlTemplate;
  int numberOfCurves = 1;
  engine::OwnedVectorLine line;
  engine::OwnedVectorLine controlLine;
  /// The number the next marker gets.
  int pointIndex = 0;
  /// The last anchor marker made.
  engine::ObjectRef<engine::GameObject> anchorObject;
  int oldWidth = 0;
  int oldSegments = 0;
  bool oldDottedLineSetting = false;
  bool useDottedLine = false;
  bool listPoints = false;

  /// The on-screen controls (the scene builder wires them).
  engine::ObjectRef<engine::ui::Text> lblResolution;
  engine::ObjectRef<engine::ui::Slider> sliderSegments;
  engine::ObjectRef<engine::ui::Toggle> toggleDotted;
  engine::ObjectRef<engine::ui::Button> buttonListPoints;
  /// Where the listed lines go.
  engine::ObjectRef<engine::ui::RectTransform> pointList;

  /// The editor that started last.
  static MapLineDrawer* Instance;
  /// The camera the markers are placed with.
  static engine::ObjectRef<engine::Camera> cam;

  ~MapLineDrawer() override;

  /// Registers the marker templates.
  static void RegisterTemplates();

  /// Appends a segment that goes on from the last anchor (refused near the vertex limit).
  void AddPoint();
  /// Moves point `index` of the control polyline to `screen` (a later segment's first anchor stands for
  /// the previous segment's second) and redraws what it shapes: an anchor takes its control point
  /// along by the same offset, and at an anchor shared with the next segment that segment's first
  /// anchor and control point follow.
  void UpdateLine(int index, engine::Vector2 screen);
  /// Shows or hides the list of points ("List points" / "Hide points").
  void ToggleListPoints();

  void Start() override;
  void Update() override;
  void LateUpdate() override;

 private:
  void ApplySegments();
  void ApplyLineLook();
  void DrawSegment(int curve);
  void MakeMarker(const std::string& templateName, int number);
  void PlaceMarkers();
  void RefreshList();
  engine::GameObject* MarkerUnder(engine::Vector2 screen) const;

  int dragged_ = -1;
};

}  // namespace game::shell
