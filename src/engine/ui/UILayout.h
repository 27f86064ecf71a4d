#pragma once

#include <cstdint>

namespace engine {
class GameObject;
}

namespace engine::ui {

class Canvas;
class RectTransform;

/// The UI layout pass: sizes every RectTransform of the active canvases from its parent, top down,
/// after size fitters and layout groups have set what they control.
///
/// It redoes only what changed since it last ran. An element needs laying out again when its anchors,
/// pivot or size change (the RectTransform setters say so), when it is switched on, moved in the tree
/// or gets or loses a component (the engine's structure notices), or when what a size fitter or a
/// layout group reads of it changes (its text, font size, layout element, group settings: those
/// elements are watched, and what the layouts read is compared each pass). The element is then laid
/// out again with everything below it, and so is every layout group that places it, up the tree. An
/// untouched screen lays out nothing.
class UILayout {
 public:
  /// Lays out every active canvas for the current screen size.
  static void LayoutAll();
  /// Lays out one canvas.
  static void LayoutCanvas(Canvas& canvas);

  /// When false every pass lays out every element, as if all had changed (kept to check that laying
  /// out only what changed gives the same screen).
  static inline bool onlyWhatChanged = true;
  /// How many elements the last pass laid out (0 for a screen nothing touched).
  static int lastPassCount() { return lastPassCount_; }

  /// Engine use: `rect`'s own layout inputs changed.
  static void MarkDirty(RectTransform& rect);
  /// Engine use: `object` was switched on or off, moved in the tree, or got or lost a component.
  static void NoteStructureChanged(GameObject* object);
  /// Engine use: `rect` is going away; it leaves the watched elements.
  static void Unwatch(RectTransform& rect);

 private:
  static inline bool inPass_ = false;
  static inline int lastPassCount_ = 0;
};

}  // namespace engine::ui
