#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/render/Color.h"

namespace engine {
class LineRenderer;
}

namespace game::shell {

class CurvedLinePoint;

/// How a line looks: its colour and its texture repeats (0 along the line: solid).
struct LineMaterial {
  engine::Color color = engine::Color::White();
  engine::Vector2 textureScale{0.0f, 1.0f};
  bool operator==(const LineMaterial&) const = default;
};

/// Draws a smooth line through the `CurvedLinePoint` children of its object with the `LineRenderer`
/// on the same object. The chain of points is collected at the first refresh; after that a refresh
/// redraws only when a point has moved. Since the last positions start at the origin, a chain whose
/// points all stand at the origin is not drawn until one moves.
class CurvedLineRenderer : public engine::ComponentOf<CurvedLineRenderer> {
 public:
  /// The look of the line normally.
  LineMaterial _normalTexture;
  /// The look of the line when highlighted.
  LineMaterial _highlightTexture;
  /// Whether the line is highlighted.
  bool _highlight = false;
  /// About how far apart the drawn points are, world units.
  float lineSegmentSize = 0.15f;
  /// Width of the line, world units.
  float lineWidth = 0.1f;
  /// Editor drawing aids; the game never shows them.
  bool showGizmos = true;
  float gizmoSize = 0.1f;
  engine::Color gizmoColor = engine::Color::Red().WithAlpha(0.5f);
  /// The points, in hierarchy order (collected at the first refresh).
  std::vector<engine::ObjectRef<CurvedLinePoint>> linePoints;
  /// The points' world positions read by the last refresh.
  std::vector<engine::Vector3> linePositions;
  /// The positions the line was last drawn through.
  std::vector<engine::Vector3> linePositionsOld;
  /// The line renderer on the same object.
  engine::ObjectRef<engine::LineRenderer> myLine;
  /// True once the line has been drawn.
  bool _isInited = false;

  /// Refreshes the line from its points: redraws it through them, smoothed, when one has moved since
  /// it was last drawn. Throws `std::runtime_error` naming the object when it has no line renderer or
  /// a point was destroyed.
  void UpdateLine();
  /// Gives the line its highlight look (`highlight`) or its normal one.
  void SetLineState(bool highlight);

 private:
  engine::LineRenderer& Line();
};

}  // namespace game::shell
