/*
 * Pressing V and calling the toggle both start the same coroutine, which renders a camera into an
 * off-screen target, copies the pixels to a texture and shows that on an image. The coroutine
 * raises the shown flag and the toggle lowers it. V ignores the flag, so it replaces a picture
 * already on show.
 */
#include "game/shell/devtools/TestCapture.h"

#include <charconv>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"

namespace game::shell {

namespace {

// A game time as the shortest text that reads back as the same float.
std::string TimeText(float seconds) {
  char buffer[32];
  // `to_chars` writes no terminator, so the string is built from the range up to `result.ptr`.
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, seconds);
  return std::string(buffer, result.ptr);
}

}  // namespace

void TestCapture::Start() {
  resWidth = engine::Screen::width();
  resHeight = engine::Screen::height();
}

void TestCapture::Update() {
  if (engine::Input::GetKeyDown(engine::KeyCode::V)) StartRoutine(TakePicture());
}

void TestCapture::CaptureOrClose() {
  if (_captured) {
    if (engine::ui::RawImage* image = _image.Get()) image->gameObject()->SetActive(false);
    _captured = false;
    return;
  }
  StartRoutine(TakePicture());
}

engine::Routine TestCapture::TakePicture() {
  const float before = engine::Time::time();
  // What the frame drew is complete only at its end.
  co_await engine::EndOfFrame();
  engine::Camera* camera = _camera.Get();
  if (!camera) {
    engine::Log::Error("TestCapture: no camera to take the picture with");
    co_return;
  }
  engine::RenderTexture target(resWidth, resHeight, kDepthBits);
  camera->targetTexture = &target;
  camera->Render();
  engine::RenderTexture::active = &target;
  auto picture = std::make_shared<engine::Texture2D>(resWidth, resHeight, engine::TextureFormat::RGB24);
  picture->ReadPixels({0, 0, static_cast<float>(resWidth), static_cast<float>(resHeight)}, 0, 0);
  picture->Apply();
  // `target` is a local of this coroutine, so the camera and the active slot must both let go of
  // it before it is destroyed.
  camera->targetTexture = nullptr;
  engine::RenderTexture::active = nullptr;
  _screenShot = picture;
  engine::Log::Info("Took screenshot");

  if (engine::ui::RawImage* image = _image.Get()) {
    image->texture = _screenShot;
    image->SetNativeSize();
    image->gameObject()->SetActive(true);
    // Raised only when there is an image to show; without one, `CaptureOrClose` takes a new
    // picture on every call.
    _captured = true;
  }
  if (engine::ui::Text* text = _textTime.Get())
    text->text = "Before: " + TimeText(before) + " --- After: " + TimeText(engine::Time::time());
}

}  // namespace game::shell
