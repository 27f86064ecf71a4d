/*
 * Keeps a registry of live cameras and converts between world units and screen pixels. Both
 * constructors add to the registry and the destructor removes from it, so main() searches the
 * cameras in creation order. The conversions all rest on PixelsPerUnit, where the screen's height
 * alone sets the scale. WorldToDrawPoint goes through the shaken centre, while the other two point
 * conversions use the plain position.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <stdexcept>

#include "engine/input/Input.h"
#include "engine/render/CameraShake.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"
#include "engine/render/SoftwareRenderer.h"

namespace engine {

namespace {
std::vector<Camera*>& Cameras() {
  static std::vector<Camera*> cams;
  return cams;
}
}  // namespace

Camera* Camera::main() {
  Camera* first = nullptr;
  for (Camera* c : Cameras()) {
    if (!c->gameObject() || !c->isActiveAndEnabled()) continue;
    if (c->CompareTag("MainCamera")) return c;
    // Only remembered as a fallback, since a tagged camera may still follow in the list.
    if (!first) first = c;
  }
  return first;
}

Camera::Camera() { Cameras().push_back(this); }

// Registers the copy as well, or main() could never find it. The target pointer is shared, so both
// cameras render into the same texture.
Camera::Camera(const Camera& other)
    : ComponentOf<Camera>(other),
      orthographicSize(other.orthographicSize),
      backgroundColor(other.backgroundColor),
      targetTexture(other.targetTexture) {
  Cameras().push_back(this);
}

Camera::~Camera() {
  auto& cams = Cameras();
  cams.erase(std::remove(cams.begin(), cams.end(), this), cams.end());
}

float Camera::PixelsPerUnit() const {
  // The floor keeps a zero or negative size from dividing by zero or turning the view over. With
  // size 10 on a screen 1920 high, the scale is 1920 / 20 = 96.
  float half = orthographicSize > 1e-4f ? orthographicSize : 1e-4f;
  return static_cast<float>(Screen::height()) / (2.0f * half);
}

Vector2 Camera::ViewSize() const {
  float ppu = PixelsPerUnit();
  return {static_cast<float>(Screen::width()) / ppu, static_cast<float>(Screen::height()) / ppu};
}

Vector2 Camera::DrawCenter() const { return transform()->position() + CameraShake::Offset(); }

Vector2 Camera::ToScreen(Vector2 world, Vector2 center) const {
  float ppu = PixelsPerUnit();
  return {static_cast<float>(Screen::width()) * 0.5f + (world.x - center.x) * ppu,
          static_cast<float>(Screen::height()) * 0.5f - (world.y - center.y) * ppu};
}

Vector2 Camera::WorldToScreenPoint(Vector2 world) const { return ToScreen(world, transform()->position()); }

Vector2 Camera::WorldToDrawPoint(Vector2 world) const { return ToScreen(world, DrawCenter()); }

Vector2 Camera::ScreenToWorldPoint(Vector2 screen) const {
  float ppu = PixelsPerUnit();
  Vector2 c = transform()->position();
  return {c.x + (screen.x - static_cast<float>(Screen::width()) * 0.5f) / ppu,
          c.y - (screen.y - static_cast<float>(Screen::height()) * 0.5f) / ppu};
}

void Camera::Render() {
  if (!targetTexture) throw std::logic_error("Camera::Render: the camera has no target texture");
  SoftwareRenderer sw(targetTexture->width(), targetTexture->height());
  sw.BeginFrame(backgroundColor);
  RenderSystem::DrawWorld(sw, *this);
  sw.EndFrame();
  PixelImage& out = targetTexture->mutablePixels();
  sw.CopyPixels(out);
  ++out.version;
}

}  // namespace engine
