/*
 * Keeps two copies of a picture: reads and writes work on `pixels_`, and `Apply` copies that to
 * `applied_`, the one handed out for drawing. Pixels are packed as 0xAARRGGBB in rows from the
 * top, so pixel (x, y) sits at index y * width + x. RGB24 textures have alpha forced to opaque
 * wherever a pixel is written, so code that adds another way to write must do the same.
 */
#include "engine/render/Texture2D.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/render/RenderTexture.h"

namespace engine {

namespace {

uint32_t Pack(Color c) {
  return (static_cast<uint32_t>(Color::ToByte(c.a)) << 24) |
         (static_cast<uint32_t>(Color::ToByte(c.r)) << 16) |
         (static_cast<uint32_t>(Color::ToByte(c.g)) << 8) | static_cast<uint32_t>(Color::ToByte(c.b));
}

}  // namespace

Texture2D::Texture2D(int width, int height, TextureFormat format) : format_(format) {
  if (width < 1 || height < 1)
    throw std::invalid_argument("Texture2D: size " + std::to_string(width) + " x " + std::to_string(height) +
                                " is not a picture");
  pixels_.width = width;
  pixels_.height = height;
  pixels_.argb.assign(static_cast<size_t>(width) * static_cast<size_t>(height), 0xFF000000u);
  // The id is set before the copy, so both images carry the same one, and later copies in `Apply`
  // keep it.
  pixels_.id = PixelImage::NewId();
  applied_ = pixels_;
}

void Texture2D::ReadPixels(const RectF& rect, int x, int y) {
  const RenderTexture* source = RenderTexture::active;
  if (!source) throw std::logic_error("Texture2D::ReadPixels: no render texture is active");
  const PixelImage& from = source->pixels();
  const int sx = static_cast<int>(std::lround(rect.x));
  const int sy = static_cast<int>(std::lround(rect.y));
  const int w = static_cast<int>(std::lround(rect.w));
  const int h = static_cast<int>(std::lround(rect.h));
  // OR-ing this in sets alpha to 255 for RGB24 and leaves the source's alpha as it is for RGBA32.
  const uint32_t alpha = format_ == TextureFormat::RGB24 ? 0xFF000000u : 0u;
  // The columns that lie inside both pictures, found once: each row is then one straight copy.
  const int firstCol = std::max({0, -sx, -x});
  // For a 100 wide rect at sx = -10 in a 200 wide source, read to x = 0 of a 50 wide picture,
  // firstCol is 10 and endCol is min(100, 210, 50) = 50, so 40 columns are copied per row.
  const int endCol = std::min({w, from.width - sx, pixels_.width - x});
  if (firstCol >= endCol) return;
  for (int row = 0; row < h; ++row) {
    const int fy = sy + row;
    const int ty = y + row;
    if (fy < 0 || fy >= from.height || ty < 0 || ty >= pixels_.height) continue;
    const uint32_t* in = from.argb.data() + static_cast<size_t>(fy) * static_cast<size_t>(from.width) +
                         static_cast<size_t>(sx + firstCol);
    uint32_t* out = pixels_.argb.data() + static_cast<size_t>(ty) * static_cast<size_t>(pixels_.width) +
                    static_cast<size_t>(x + firstCol);
    for (int col = firstCol; col < endCol; ++col) *out++ = *in++ | alpha;
  }
}

void Texture2D::Apply() {
  // The copy below overwrites the version too, so the count is taken from `applied_` first and put
  // back one higher. Each call thus gives a new version, even if no pixel changed.
  const uint64_t version = applied_.version + 1;
  applied_ = pixels_;
  applied_.version = version;
}

Color Texture2D::GetPixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= pixels_.width || y >= pixels_.height) return Color::Clear();
  const uint32_t p =
      pixels_.argb[static_cast<size_t>(y) * static_cast<size_t>(pixels_.width) + static_cast<size_t>(x)];
  return Color::FromBytes(static_cast<uint8_t>(p >> 16), static_cast<uint8_t>(p >> 8),
                          static_cast<uint8_t>(p), static_cast<uint8_t>(p >> 24));
}

void Texture2D::SetPixel(int x, int y, Color c) {
  if (x < 0 || y < 0 || x >= pixels_.width || y >= pixels_.height) return;
  if (format_ == TextureFormat::RGB24) c.a = 1.0f;
  pixels_.argb[static_cast<size_t>(y) * static_cast<size_t>(pixels_.width) + static_cast<size_t>(x)] =
      Pack(c);
}

}  // namespace engine
