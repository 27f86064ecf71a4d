#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/System.h"
#include "engine/core/Vector2.h"
#include "engine/ui/PointerEvents.h"

namespace engine {
class App;
class GameObject;
class Renderer;
}  // namespace engine

namespace engine::ui {

/// The app-wide UI: routes this frame's presses to UI handlers through the canvas raycast (input
/// phase), lays out the canvases (layout phase), and draws them over the world when the render system
/// asks. Hit testing walks the same tree, with the same rectangles, clips and canvas groups, as drawing:
/// the top-most element with `raycastTarget` under the pointer takes the press, so a popup's
/// full-screen background swallows every touch meant for what lies beneath it.
/// A press that moves more than `dragThreshold` pixels becomes a drag of the nearest drag handler (a
/// scroll view), which cancels the click of a button pressed inside it.
class UISystem : public System {
 public:
  explicit UISystem(App& app);
  ~UISystem() override;

  void OnInput() override;
  void OnLayout() override;

  /// Draws every active canvas in order (the render system calls it after the world).
  static void DrawCanvases(Renderer& renderer);
  /// The top-most raycast target under `screen` (pixels), or null.
  static GameObject* Raycast(Vector2 screen);
  /// Every raycast target under `screen`, top-most first.
  static std::vector<GameObject*> RaycastAll(Vector2 screen);
  /// True when the pointer is over a raycast target of the UI (so a press there is not meant for the
  /// battle field beneath).
  static bool IsPointerOverUI();
  /// Pixels a press must move to become a drag.
  static float dragThreshold;
  /// Leaves out of the drawing what lies wholly off the screen or outside its clip (a scroll view's,
  /// a mask's); false draws everything, to check that leaving it out changes no pixel.
  static bool cullHidden;

 private:
  void Down(Vector2 p);
  void Move(Vector2 p);
  void Up(Vector2 p);

  PointerEventData data_;
  bool pressed_ = false;
  ObjectRef<GameObject> press_;  // the object that took the pointer-down (or the click handler)
  ObjectRef<GameObject> click_;  // the click handler of the pressed object
  ObjectRef<GameObject> drag_;   // the drag handler of the pressed object
  Vector2 last_;
};

/// Delivers down, up and click to the nearest handlers above `target` without hit testing (so nothing
/// drawn over it intercepts); false when nothing above `target` handles clicks. Tests that must respect
/// popups press through `Input` instead.
bool SendClick(GameObject* target);

}  // namespace engine::ui
