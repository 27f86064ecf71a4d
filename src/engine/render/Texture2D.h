#pragma once

#include "engine/render/Color.h"
#include "engine/render/PixelImage.h"
#include "engine/render/RectF.h"

namespace engine {

/// Pixel formats of a `Texture2D`.
enum class TextureFormat { RGB24, RGBA32 };

/// A picture in memory: pixels read from a render target (`ReadPixels`) and shown by a
/// `ui::RawImage` once applied. Pixel (0, 0) is the top-left one, as on screen.
class Texture2D {
 public:
  /// A black picture of `width` x `height`; throws std::invalid_argument for a size below 1.
  Texture2D(int width, int height, TextureFormat format = TextureFormat::RGBA32);

  /// Width in pixels.
  int width() const { return pixels_.width; }
  /// Height in pixels.
  int height() const { return pixels_.height; }
  /// The format it was made with (RGB24 keeps every pixel opaque).
  TextureFormat format() const { return format_; }
  /// Copies the pixels of `rect` of the active render texture to (x, y) of this picture; what falls
  /// outside either is skipped. Throws std::logic_error when no render texture is active.
  void ReadPixels(const RectF& rect, int x, int y);
  /// Makes the pixels read or set so far the ones drawn.
  void Apply();
  /// The colour of pixel (x, y) as last read or set; transparent black outside the picture.
  Color GetPixel(int x, int y) const;
  /// Sets pixel (x, y) (shown after `Apply`); ignored outside the picture.
  void SetPixel(int x, int y, Color c);
  /// The picture as last applied (what a RawImage draws).
  const PixelImage& applied() const { return applied_; }

 private:
  PixelImage pixels_;
  PixelImage applied_;
  TextureFormat format_;
};

}  // namespace engine
