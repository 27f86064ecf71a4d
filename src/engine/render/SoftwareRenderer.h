#pragma once

#include <string>

#include "engine/render/SdlRenderer.h"

struct SDL_Surface;

namespace engine {

/// Draws into an offscreen surface in memory; needs no display. Screenshots and pixel tests use it.
class SoftwareRenderer : public SdlRenderer {
 public:
  /// A surface of `width` x `height` pixels; throws std::runtime_error when SDL can't make one.
  SoftwareRenderer(int width, int height);
  ~SoftwareRenderer() override;

  int Width() const override { return width_; }
  int Height() const override { return height_; }
  bool SavePng(const std::string& path) override;
  /// Makes the surface `width` x `height` (its contents are lost).
  void Resize(int width, int height);
  /// The colour of pixel (x, y) of the last frame; transparent black outside the surface.
  Color ReadPixel(int x, int y) const;
  /// The last frame's pixels into `out` (resized to the surface), rows from the top, 0xAARRGGBB.
  void CopyPixels(PixelImage& out) const;
  /// How many pixels differ from the colour of pixel (0, 0) (a blank frame gives 0).
  long CountPixelsUnlike(int x, int y) const;

 private:
  void Create();
  int width_;
  int height_;
  SDL_Surface* surface_ = nullptr;
};

}  // namespace engine
