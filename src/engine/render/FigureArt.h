#pragma once

#include <array>
#include <string_view>

#include "engine/render/Color.h"
#include "engine/render/RectF.h"
#include "engine/render/Sprite.h"

namespace engine {

class Renderer;
class SkeletonInstance;

/// The drawn parts of a figure, back to front.
enum class FigurePart {
  Tail,
  WingBack,
  Mount,
  LegBack,
  ArmBack,
  Body,
  LegFront,
  Head,
  ArmFront,
  Weapon,
  WingFront
};

/// How an animation holds the parts at one moment: each part's turn (degrees, clockwise on the screen,
/// about its pivot), the body's rise and growth, and the whole figure's tip and sink.
struct FigurePose {
  static constexpr int kParts = 11;
  std::array<float, kParts> angle{};
  /// Upward shift of the body (and what hangs on it), as a share of the figure's height.
  float bodyRise = 0.0f;
  /// The body's size, 1 at rest, grown about the feet.
  float bodyScale = 1.0f;
  /// The whole figure's turn about its feet, degrees clockwise on the screen.
  float tip = 0.0f;
  /// Downward shift of the whole figure, as a share of its height (negative: it rises off the ground).
  float sink = 0.0f;

  float& operator[](FigurePart part) { return angle[static_cast<size_t>(part)]; }
  float operator[](FigurePart part) const { return angle[static_cast<size_t>(part)]; }
};

/// Draws a skeleton kind from its drawn parts ("<Kind>/body", "<Kind>/head", ...), posed by the current
/// animation's name and time, over `box` (pixels; the figure's feet at the middle of its bottom edge).
class FigureArt {
 public:
  /// True when the kind has drawn parts (at least a body).
  static bool Has(const SkeletonInstance& figure);
  /// Draws the figure turned `degrees` counter-clockwise about the box's middle and mirrored when
  /// `flipX`; false (nothing drawn) when the kind has no drawn parts or they can't be read.
  static bool Draw(Renderer& renderer, const SkeletonInstance& figure, const RectF& box, Color tint,
                   float degrees = 0.0f, bool flipX = false);
  /// The pose of the animation called `animation` (any case) at `phase` (0..1 of its length); a kind
  /// without a front arm lunges with its head and body instead of swinging. Unknown names stand still.
  static FigurePose PoseFor(std::string_view animation, float phase, bool hasFrontArm);
  /// The kind's placeholder look, its label followed by the animation's name while the developer
  /// setting shows labels.
  static Sprite Look(const SkeletonInstance& figure);
  /// Writes `look`'s label, bare, over a figure drawn from its parts in the box centred at (cx, cy), while
  /// the developer setting shows labels.
  static void DrawLabelOver(Renderer& renderer, Sprite look, float cx, float cy, float w, float h,
                            float pixelScale);
};

}  // namespace engine
