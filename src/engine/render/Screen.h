#pragma once

#include "engine/core/Vector2.h"
#include "engine/render/RectF.h"

namespace engine {

/// The game's area in pixels and where it lies in the window (or the headless host's virtual screen, or
/// the screenshot's picture). A game may keep one shape at any window size (`SetAspect`): its area is
/// then the largest rectangle of that shape that fits the window, centred, with plain bands beside it
/// (a wider window) or above and below it (a taller one). Everything that lays out, draws or hit-tests
/// works in area pixels (origin at the area's top-left); only the window back end and the input it
/// reads speak window pixels. Without a shape the area is the whole window.
class Screen {
 public:
  /// Width of the game's area in pixels.
  static int width();
  /// Height of the game's area in pixels.
  static int height();
  /// Width of the window in pixels.
  static int windowWidth();
  /// Height of the window in pixels.
  static int windowHeight();
  /// The game's area in window pixels.
  static RectF area();
  /// Sets the window's size (engine use: window resize, test host resolution); the area follows.
  static void SetSize(int windowWidth, int windowHeight);
  /// Keeps the area at `width` : `height` (a portrait game passes its design size); 0 for either
  /// lets the area fill the window.
  static void SetAspect(int width, int height);
  /// The window pixel `window` in area pixels.
  static Vector2 WindowToArea(Vector2 window);
  /// The area pixel `area` in window pixels.
  static Vector2 AreaToWindow(Vector2 area);
  /// True when window pixel `window` lies on the game's area (not on a band).
  static bool InArea(Vector2 window);
};

}  // namespace engine
