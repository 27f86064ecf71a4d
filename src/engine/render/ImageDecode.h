#pragma once

#include <optional>
#include <string_view>

#include "engine/render/PixelImage.h"

namespace engine {

/// Decodes a PNG or JPEG file held in memory (a downloaded picture) into pixels with a new id; none
/// when the bytes are not a picture that decodes.
std::optional<PixelImage> DecodeImage(std::string_view bytes);

}  // namespace engine
