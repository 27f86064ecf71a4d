#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Vector2.h"
#include "engine/render/Camera.h"

namespace engine::ui {

/// The root of a UI tree, drawn over the world in screen space. Its children are laid out in the
/// portrait reference resolution (1080 x 1920 canvas units) scaled to the screen: by width
/// (`matchWidthOrHeight` 0), by height (1) or a blend in between, so a taller phone gets a taller
/// canvas at the same width. Canvases draw in `sortingLayer`, then `sortingOrder` (higher on top),
/// then creation order; the one on top is hit first.
class Canvas : public ComponentOf<Canvas> {
 public:
  /// Where the canvas is drawn: over the whole screen, or on a plane in front of a camera.
  enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera };

  Canvas();
  Canvas(const Canvas& other);
  ~Canvas() override;

  /// The design size in canvas units.
  Vector2 referenceResolution{1080.0f, 1920.0f};
  /// 0 scales by width, 1 by height; between blends the two logarithmically.
  float matchWidthOrHeight = 0.0f;
  /// Draw order among canvases; higher is drawn later and hit first.
  int sortingOrder = 0;
  /// Draw layer among canvases, before `sortingOrder`: a higher layer is drawn above every canvas of
  /// a lower one (the numbering of `Drawable2D::sortingLayer`).
  int sortingLayer = 0;
  /// Overlay, or in front of `worldCamera`; both fill the screen the same way here, the camera form
  /// records which camera the canvas belongs to.
  RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
  /// The camera of a `ScreenSpaceCamera` canvas (none: drawn as an overlay).
  ObjectRef<Camera> worldCamera;
  /// Distance in world units from `worldCamera` of the plane a `ScreenSpaceCamera` canvas lies on.
  float planeDistance = 100.0f;

  /// Screen pixels per canvas unit for the current screen.
  float scaleFactor() const;
  /// The canvas's size in canvas units for the current screen.
  Vector2 size() const;
  /// Maps a world (canvas-space) point to screen pixels.
  Vector2 WorldToScreen(Vector2 world) const;
  /// Maps screen pixels to a world (canvas-space) point.
  Vector2 ScreenToWorld(Vector2 screen) const;

  void Awake() override;

  /// Lays out every canvas now (after code changed sizes or layouts and needs the result this frame).
  static void ForceUpdateCanvases();
  /// Every canvas that exists, in creation order.
  static const std::vector<Canvas*>& All();
  /// Active canvases in drawing order (bottom first).
  static std::vector<Canvas*> ActiveInDrawOrder();
  /// Creation sequence number (ties in drawing order).
  long sequence() const { return sequence_; }

 private:
  static std::vector<Canvas*>& Registry();
  long sequence_ = 0;
};

}  // namespace engine::ui
