#pragma once

namespace engine {

/// The size of the drawing surface in pixels: the window, the headless host's virtual screen or the
/// screenshot's picture. The render system sets it before each frame is laid out.
class Screen {
 public:
  /// Width in pixels.
  static int width();
  /// Height in pixels.
  static int height();
  /// Sets the size (engine use: window resize, test host resolution).
  static void SetSize(int width, int height);
};

}  // namespace engine
