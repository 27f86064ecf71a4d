#pragma once

namespace engine::ui {

class Canvas;

/// The UI layout pass: sizes every RectTransform of the active canvases from its parent, top down,
/// after size fitters and layout groups have set what they control.
class UILayout {
 public:
  /// Lays out every active canvas for the current screen size.
  static void LayoutAll();
  /// Lays out one canvas.
  static void LayoutCanvas(Canvas& canvas);
};

}  // namespace engine::ui
