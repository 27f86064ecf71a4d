#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Vector2.h"
#include "engine/render/Color.h"

namespace engine {

class RenderTexture;

/// An orthographic camera looking at the world: its object's position is the centre of the view, and
/// `orthographicSize` is half the view's height in world units (10: the portrait battle field is 20
/// units high, its width follows the screen's aspect). Pixel positions have their origin at the top
/// left with y downward; world y points up.
class Camera : public ComponentOf<Camera> {
 public:
  /// Half the view height in world units.
  float orthographicSize = 10.0f;
  /// Colour the frame is cleared to.
  Color backgroundColor = Color::FromBytes(34, 40, 49);

  /// The off-screen picture `Render` draws into; null draws to the screen only.
  RenderTexture* targetTexture = nullptr;

  /// Draws this camera's view now (cleared to `backgroundColor`, the world's drawables, then the
  /// screen-space vector lines) into `targetTexture` with the software renderer, headless too. The
  /// view is laid out at the screen's size, so a target of another size shows its top-left part.
  /// Throws std::logic_error when there is no target.
  void Render();

  /// The camera the world is drawn with: the first enabled one tagged "MainCamera", else the first
  /// enabled camera, else null.
  static Camera* main();

  /// The world point under pixel `screen` (ignores any running shake).
  Vector2 ScreenToWorldPoint(Vector2 screen) const;
  /// The pixel at which world point `world` is drawn (ignores any running shake).
  Vector2 WorldToScreenPoint(Vector2 world) const;
  /// Screen pixels per world unit.
  float PixelsPerUnit() const;
  /// Width and height of the view in world units.
  Vector2 ViewSize() const;
  /// The view centre the renderer uses: the camera's position plus the shake offset.
  Vector2 DrawCenter() const;
  /// Like `WorldToScreenPoint`, but with the shake applied (drawing).
  Vector2 WorldToDrawPoint(Vector2 world) const;

  Camera();
  Camera(const Camera& other);
  ~Camera() override;

 private:
  Vector2 ToScreen(Vector2 world, Vector2 center) const;
};

}  // namespace engine
