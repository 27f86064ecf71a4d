#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/render/PixelImage.h"

namespace engine {

/// Reads pictures that come as file bytes (a download, not an asset) into pixels the renderer draws.
class ImageDecoder {
 public:
  /// The widest and tallest picture taken; the size is read from the header before any pixel is
  /// unpacked, so a small file that claims a giant picture costs nothing.
  static constexpr int kMaxSide = 4096;

  /// The PNG or JPEG picture in `bytes` as pixels (a new picture id, version 1); null when the bytes
  /// are another format, damaged, or larger than `kMaxSide` on a side, with the reason in `error`
  /// when given. Main thread or not: it touches no shared state.
  static std::shared_ptr<const PixelImage> Decode(std::string_view bytes, std::string* error = nullptr);
};

}  // namespace engine
