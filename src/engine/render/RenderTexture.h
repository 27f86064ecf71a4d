#pragma once

#include "engine/render/PixelImage.h"

namespace engine {

/// An off-screen picture a camera renders into (`Camera::targetTexture`, `Camera::Render`). Its
/// pixels are read back into a `Texture2D` with `ReadPixels` while it is the `active` one.
class RenderTexture {
 public:
  /// A black target of `width` x `height` pixels with a depth buffer of `depthBits` (kept for the
  /// game to set; the 2D renderer orders by sorting layers, not depth). Throws std::invalid_argument
  /// for a size below 1.
  RenderTexture(int width, int height, int depthBits);
  ~RenderTexture();
  RenderTexture(const RenderTexture&) = delete;
  RenderTexture& operator=(const RenderTexture&) = delete;

  /// The target `Texture2D::ReadPixels` reads from, or null. Destroying it clears this.
  static RenderTexture* active;

  /// Width in pixels.
  int width() const { return pixels_.width; }
  /// Height in pixels.
  int height() const { return pixels_.height; }
  /// The depth buffer's bits as asked.
  int depth() const { return depth_; }
  /// What was last rendered into it.
  const PixelImage& pixels() const { return pixels_; }
  /// Engine use: the camera's render writes here.
  PixelImage& mutablePixels() { return pixels_; }

 private:
  PixelImage pixels_;
  int depth_;
};

}  // namespace engine
