#pragma once

#include "engine/core/Component.h"
#include "engine/render/Color.h"

namespace game::shell {

/// Marks a child object as a point of its parent's `CurvedLineRenderer`; the line runs through the
/// points in hierarchy order. Its fields only serve drawing aids in a scene editor; the game never
/// shows them.
class CurvedLinePoint : public engine::ComponentOf<CurvedLinePoint> {
 public:
  /// Whether an editor marks the point.
  bool showGizmo = true;
  /// Size of the editor's mark.
  float gizmoSize = 0.1f;
  /// Colour of the editor's mark.
  engine::Color gizmoColor = engine::Color::Red().WithAlpha(0.5f);
};

}  // namespace game::shell
