/*
 * Turns encoded picture bytes into a PixelImage by letting SDL_image recognise and decode them,
 * converting the result to 32-bit ARGB and copying it out. A failure at any step gives an empty
 * result without a reason.
 */
#include "engine/render/ImageDecode.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <memory>

namespace engine {

std::optional<PixelImage> DecodeImage(std::string_view bytes) {
  if (bytes.empty()) return std::nullopt;
  SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!stream) return std::nullopt;
  // The stream is closed by the load (its last argument).
  std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> loaded(IMG_Load_RW(stream, 1), &SDL_FreeSurface);
  if (!loaded) return std::nullopt;
  std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
      SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0), &SDL_FreeSurface);
  if (!surface || surface->w < 1 || surface->h < 1) return std::nullopt;
  PixelImage image;
  image.width = surface->w;
  image.height = surface->h;
  image.argb.resize(static_cast<size_t>(image.width) * static_cast<size_t>(image.height));
  const auto* pixels = static_cast<const unsigned char*>(surface->pixels);
  // Copied row by row because a surface's pitch may exceed its pixel bytes: a row 3 pixels wide
  // holds 12 bytes, and any padding after them must not reach the tightly packed argb.
  for (int y = 0; y < image.height; ++y)
    std::memcpy(image.argb.data() + static_cast<size_t>(y) * static_cast<size_t>(image.width),
                pixels + static_cast<size_t>(y) * static_cast<size_t>(surface->pitch),
                static_cast<size_t>(image.width) * sizeof(uint32_t));
  image.id = PixelImage::NewId();
  image.version = 1;
  return image;
}

}  // namespace engine
