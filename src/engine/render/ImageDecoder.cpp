/*
 * Decodes PNG or JPEG bytes in two stages: it first reads the claimed size straight from the
 * header, then hands the bytes to SDL_image only if that size is within bounds. The decoded
 * surface is checked again, converted to 32-bit ARGB and copied into a new PixelImage. Failures of
 * these checks and SDL calls go through Fail, which records the reason and yields null.
 */
#include "engine/render/ImageDecoder.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <cstring>
#include <optional>

namespace engine {
namespace {

struct Size {
  int width = 0;
  int height = 0;
};

// Reads `count` bytes, at most 4 to fit the result, most significant first: 01 02 gives 258.
// Callers must have checked that at + count lies within `bytes`.
uint32_t BigEndian(std::string_view bytes, size_t at, size_t count) {
  uint32_t value = 0;
  for (size_t i = 0; i < count; ++i) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

bool IsPng(std::string_view bytes) { return bytes.size() >= 8 && bytes.substr(0, 8) == "\x89PNG\r\n\x1a\n"; }
bool IsJpeg(std::string_view bytes) { return bytes.size() >= 3 && bytes.substr(0, 3) == "\xFF\xD8\xFF"; }

// The size a PNG claims in its header chunk, which the format puts first.
std::optional<Size> PngSize(std::string_view bytes) {
  // 24 bytes cover the 8-byte signature, the chunk's length and type (4 each), then width at 16
  // and height at 20.
  if (bytes.size() < 24 || bytes.substr(12, 4) != "IHDR") return std::nullopt;
  const uint32_t width = BigEndian(bytes, 16, 4);
  const uint32_t height = BigEndian(bytes, 20, 4);
  // Larger values would not fit the int fields of Size.
  if (width > static_cast<uint32_t>(INT32_MAX) || height > static_cast<uint32_t>(INT32_MAX))
    return std::nullopt;
  return Size{static_cast<int>(width), static_cast<int>(height)};
}

// The size a JPEG claims in its first frame header: the segments before it are stepped over by their
// lengths.
std::optional<Size> JpegSize(std::string_view bytes) {
  // Skips the two-byte start-of-image marker, FF D8.
  size_t at = 2;
  while (at + 4 <= bytes.size()) {
    if (static_cast<unsigned char>(bytes[at]) != 0xFF) return std::nullopt;
    const unsigned char marker = static_cast<unsigned char>(bytes[at + 1]);
    if (marker == 0xFF) {  // fill byte
      ++at;
      continue;
    }
    const size_t length = BigEndian(bytes, at + 2, 2);
    // The length counts its own two bytes, so a smaller value is malformed and would put the next
    // step inside this segment's length field.
    if (length < 2) return std::nullopt;
    // Start-of-frame markers C0 to CF, except DHT (C4), JPG (C8) and DAC (CC).
    const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (frame) {
      // In a frame header the height sits at offset 5 and the width at 7, two bytes each, so 9
      // bytes are needed.
      if (at + 9 > bytes.size()) return std::nullopt;
      return Size{static_cast<int>(BigEndian(bytes, at + 7, 2)),
                  static_cast<int>(BigEndian(bytes, at + 5, 2))};
    }
    // The marker's two bytes are not part of the length: a segment at 2 with length 16 puts the
    // next marker at 20.
    at += 2 + length;
  }
  return std::nullopt;
}

std::shared_ptr<const PixelImage> Fail(std::string* error, const std::string& why) {
  if (error) *error = why;
  return nullptr;
}

}  // namespace

std::shared_ptr<const PixelImage> ImageDecoder::Decode(std::string_view bytes, std::string* error) {
  std::optional<Size> size;
  if (IsPng(bytes)) {
    size = PngSize(bytes);
  } else if (IsJpeg(bytes)) {
    size = JpegSize(bytes);
  } else {
    return Fail(error, "not a PNG or JPEG picture");
  }
  if (!size) return Fail(error, "the picture's header is damaged");
  // A side of exactly 4096 passes and 4097 does not; a JPEG frame that gives its height as 0 is
  // refused here as well.
  if (size->width < 1 || size->height < 1 || size->width > kMaxSide || size->height > kMaxSide)
    return Fail(error, "the picture is " + std::to_string(size->width) + " x " +
                           std::to_string(size->height) + " pixels; at most " + std::to_string(kMaxSide) +
                           " on a side is taken");

  SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!stream) return Fail(error, std::string("cannot read the bytes: ") + SDL_GetError());
  // The 1 makes the load close the stream, whether or not it succeeds. The surfaces are raw
  // pointers, so each return from here on must free the one it still holds.
  SDL_Surface* loaded = IMG_Load_RW(stream, 1);
  if (!loaded) return Fail(error, std::string("the picture does not decode: ") + IMG_GetError());
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(loaded);
  if (!argb) return Fail(error, std::string("cannot convert the picture: ") + SDL_GetError());
  // The decoder may disagree with the header it was shown; what it decoded is held to the same bound.
  if (argb->w < 1 || argb->h < 1 || argb->w > kMaxSide || argb->h > kMaxSide) {
    SDL_FreeSurface(argb);
    return Fail(error, "the decoded picture has an unusable size");
  }

  auto image = std::make_shared<PixelImage>();
  image->width = argb->w;
  image->height = argb->h;
  image->argb.resize(static_cast<size_t>(argb->w) * static_cast<size_t>(argb->h));
  SDL_LockSurface(argb);
  for (int y = 0; y < argb->h; ++y) {
    // Rows are found by pitch, which may include padding, while the image stores them back to
    // back.
    const auto* row = static_cast<const uint8_t*>(argb->pixels) + static_cast<size_t>(y) * argb->pitch;
    std::memcpy(image->argb.data() + static_cast<size_t>(y) * static_cast<size_t>(argb->w), row,
                static_cast<size_t>(argb->w) * 4);
  }
  SDL_UnlockSurface(argb);
  SDL_FreeSurface(argb);
  image->id = PixelImage::NewId();
  image->version = 1;
  return image;
}

}  // namespace engine
