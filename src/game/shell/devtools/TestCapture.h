#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Routine.h"

namespace engine {
class Camera;
class Texture2D;
}  // namespace engine

namespace engine::ui {
class RawImage;
class Text;
}  // namespace engine::ui

namespace game::shell {

/// The picture test: the V key, or `CaptureOrClose` while no picture is shown, takes a picture of
/// `_camera`'s view at the end of the frame, at the screen size it started with, and shows it on
/// `_image` at its own size with the game times of the request and of the finished picture.
class TestCapture : public engine::ComponentOf<TestCapture> {
 public:
  /// The depth buffer the off-screen target is made with.
  static constexpr int kDepthBits = 24;

  engine::ObjectRef<engine::ui::RawImage> _image;
  engine::ObjectRef<engine::ui::Text> _textTime;
  engine::ObjectRef<engine::Camera> _camera;
  /// The last picture taken.
  std::shared_ptr<engine::Texture2D> _screenShot;
  int resWidth = 0;
  int resHeight = 0;
  /// True while a picture is shown.
  bool _captured = false;

  /// Takes a picture, or hides the one shown.
  void CaptureOrClose();

  void Start() override;
  void Update() override;

 private:
  engine::Routine TakePicture();
};

}  // namespace game::shell
