#pragma once

namespace game::shell {

/// Registers the curve editor, the curve preview and the picture test scenes.
class CurveScenes {
 public:
  /// The curve editor's scene (`MapLineDrawer` with its on-screen controls).
  static constexpr const char* kCurveEditor = "CurveEditor";
  /// The curve preview's scene (`DemoCurve` through points laid out in the world).
  static constexpr const char* kCurvePreview = "CurvePreview";
  /// The picture test's scene (`TestCapture`).
  static constexpr const char* kCaptureTest = "CaptureTest";

  /// Registers them and the editor's marker templates (again replaces them).
  static void Register();
};

}  // namespace game::shell
