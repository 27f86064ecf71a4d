#pragma once

#include <vector>

#include "engine/anim/VectorLine.h"
#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

namespace game::shell {

/// A preview of a curved path laid out in the world: when it starts it takes its points' positions
/// to the screen with its camera and draws, through each group of four (an anchor, its control point,
/// the next anchor, its control point: the curve editor's order), one Bézier segment of `segments`
/// points of a line named "Curve".
class DemoCurve : public engine::ComponentOf<DemoCurve> {
 public:
  /// The line's width in pixels.
  static constexpr float kLineWidth = 2.0f;

  /// The anchors and control points (their positions), in groups of four.
  std::vector<engine::ObjectRef<engine::GameObject>> _rectPoints;
  /// Points per segment.
  int segments = 25;
  engine::LineType _lineType = engine::LineType::Continuous;
  engine::Joins _joinsType = engine::Joins::Weld;
  engine::LineTexture lineTex = engine::LineTexture::Solid();
  /// The camera the points are seen with (the main camera when unset).
  engine::ObjectRef<engine::Camera> cam;

  /// The curve once started, or null.
  engine::VectorLine* curve() const { return line_.get(); }

  void Start() override;

 private:
  engine::OwnedVectorLine line_;
};

}  // namespace game::shell
