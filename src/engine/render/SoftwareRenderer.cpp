/*
 * Draws into a memory surface that can be saved, copied or read pixel by pixel. Create pairs the
 * surface with an SDL renderer and hands that renderer to the base class, while the surface stays
 * owned here. The renderer draws into the surface, so it is torn down first whenever both go.
 */
#include "engine/render/SoftwareRenderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "engine/core/Log.h"

namespace engine {

SoftwareRenderer::SoftwareRenderer(int width, int height)
    : width_(std::max(1, width)), height_(std::max(1, height)) {
  Create();
}

SoftwareRenderer::~SoftwareRenderer() {
  // The base destructor would also detach, but only after the surface was gone.
  Detach();
  if (surface_) SDL_FreeSurface(surface_);
}

void SoftwareRenderer::Create() {
  Detach();
  if (surface_) SDL_FreeSurface(surface_);
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!surface_)
    throw std::runtime_error(std::string("cannot create an offscreen surface: ") + SDL_GetError());
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface_);
  if (!r) throw std::runtime_error(std::string("cannot create a software renderer: ") + SDL_GetError());
  Attach(r);
}

void SoftwareRenderer::Resize(int width, int height) {
  width = std::max(1, width);
  height = std::max(1, height);
  // An unchanged size keeps the pixels; a different one starts on a new surface and loses the
  // cached textures.
  if (width == width_ && height == height_) return;
  width_ = width;
  height_ = height;
  Create();
}

bool SoftwareRenderer::SavePng(const std::string& path) {
  if (IMG_SavePNG(surface_, path.c_str()) != 0) {
    engine::Log::Error("Stonewatch: cannot write " + path + ": " + IMG_GetError());
    return false;
  }
  return true;
}

Color SoftwareRenderer::ReadPixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color::Clear();
  // pitch counts bytes and may exceed width * 4, so the row is found before the cast to 32-bit
  // pixels.
  const auto* row = static_cast<const uint8_t*>(surface_->pixels) + static_cast<size_t>(y) * surface_->pitch;
  uint32_t p = reinterpret_cast<const uint32_t*>(row)[x];
  uint8_t r, g, b, a;
  SDL_GetRGBA(p, surface_->format, &r, &g, &b, &a);
  return Color::FromBytes(r, g, b, a);
}

// Leaves the id and version of `out` alone; an SdlRenderer already holding a texture for that pair
// keeps using it until the version changes.
void SoftwareRenderer::CopyPixels(PixelImage& out) const {
  out.width = width_;
  out.height = height_;
  out.argb.resize(static_cast<size_t>(width_) * static_cast<size_t>(height_));
  // The surface is ARGB8888 already: each row is copied as it is.
  for (int y = 0; y < height_; ++y) {
    const auto* row =
        static_cast<const uint8_t*>(surface_->pixels) + static_cast<size_t>(y) * surface_->pitch;
    std::memcpy(out.argb.data() + static_cast<size_t>(y) * static_cast<size_t>(width_), row,
                static_cast<size_t>(width_) * 4);
  }
}

// A reference point outside the surface reads as Color::Clear(), and the pixels are then compared
// with that.
long SoftwareRenderer::CountPixelsUnlike(int x, int y) const {
  Color ref = ReadPixel(x, y);
  long n = 0;
  for (int j = 0; j < height_; ++j) {
    for (int i = 0; i < width_; ++i) {
      if (!(ReadPixel(i, j) == ref)) ++n;
    }
  }
  return n;
}

}  // namespace engine
