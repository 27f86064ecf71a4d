#pragma once

#include "engine/render/Color.h"
#include "engine/render/RectF.h"

namespace engine {

class Renderer;
class SkeletonInstance;

/// Draws a skeleton kind from its drawn parts ("<Kind>/body", "<Kind>/head", ...), posed by the current
/// animation's name and time, over `box` (pixels; the figure's feet at the middle of its bottom edge).
class FigureArt {
 public:
  /// True when the kind has drawn parts (at least a body).
  static bool Has(const SkeletonInstance& figure);
  /// Draws the figure turned `degrees` counter-clockwise about the box's middle and mirrored when
  /// `flipX`; false (nothing drawn) when the kind has no drawn parts.
  static bool Draw(Renderer& renderer, const SkeletonInstance& figure, const RectF& box, Color tint,
                   float degrees = 0.0f, bool flipX = false);
};

}  // namespace engine
