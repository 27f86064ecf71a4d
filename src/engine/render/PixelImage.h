#pragma once

#include <cstdint>
#include <vector>

namespace engine {

/// A picture held as pixels, rows from the top, each pixel 0xAARRGGBB. `id` names the picture for the
/// back ends' caches and `version` changes whenever its pixels do, so a window back end makes its
/// texture again only then.
struct PixelImage {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> argb;
  uint64_t id = 0;
  uint64_t version = 0;

  /// A new picture id (never 0).
  static uint64_t NewId();
};

}  // namespace engine
