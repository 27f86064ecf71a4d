/*
 * Hands out picture ids and manages an off-screen target's life: it starts opaque black with a
 * fresh id, and withdraws from the shared `active` pointer when destroyed.
 */
#include "engine/render/RenderTexture.h"

#include <atomic>
#include <stdexcept>
#include <string>

namespace engine {

uint64_t PixelImage::NewId() {
  // Starts at 1 to keep 0 free, and is atomic so threads never share an id.
  static std::atomic<uint64_t> next{1};
  return next++;
}

RenderTexture* RenderTexture::active = nullptr;

RenderTexture::RenderTexture(int width, int height, int depthBits) : depth_(depthBits) {
  if (width < 1 || height < 1)
    throw std::invalid_argument("RenderTexture: size " + std::to_string(width) + " x " +
                                std::to_string(height) + " is not a picture");
  pixels_.width = width;
  pixels_.height = height;
  pixels_.argb.assign(static_cast<size_t>(width) * static_cast<size_t>(height), 0xFF000000u);
  pixels_.id = PixelImage::NewId();
}

RenderTexture::~RenderTexture() {
  if (active == this) active = nullptr;
}

}  // namespace engine
