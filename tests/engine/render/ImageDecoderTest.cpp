/*
 * Feeds picture files held in memory to ImageDecoder::Decode and checks the pixels, the refusals
 * and the drawn result. The inputs are made on the spot: PNGs come from a test helper, JPEG and
 * BMP bytes are written by SDL into a temporary folder and read back, and broken files are cut or
 * patched from a good PNG. The last test carries a decoded picture on through a Sprite into
 * SoftwareRenderer and reads the screen.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/render/ImageDecoder.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/render/Sprite.h"
#include "support/GameServiceServer.h"
#include "support/TempDir.h"

namespace engine {
namespace {

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened gives an empty
// string.
std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A picture of one colour written by SDL itself in another format: JPEG or BMP.
std::string SdlFile(const char* kind, int width, int height) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 200, 40, 40, 255));
  const std::filesystem::path folder = stonewatch::test::MakeTempDir("stonewatch-image");
  const std::filesystem::path path = folder / (std::string("picture.") + kind);
  // Only "jpg" selects the JPEG writer; another kind becomes the file's extension but its content
  // is BMP.
  if (std::string(kind) == "jpg") {
    IMG_SaveJPG(surface, path.c_str(), 90);
  } else {
    SDL_SaveBMP(surface, path.c_str());
  }
  SDL_FreeSurface(surface);
  std::string bytes = ReadFile(path);
  // The bytes are already in memory here, so the folder can go before returning.
  std::filesystem::remove_all(folder);
  return bytes;
}

// The PNG with the size in its header replaced, its pixels left as they are.
std::string WithClaimedWidth(std::string png, uint32_t width) {
  // A PNG starts with an 8-byte signature, then a 4-byte length and a 4-byte chunk type, so the
  // width sits at bytes 16 to 19, highest byte first. A width of 1u << 30 is written as 40 00 00
  // 00. The chunk's checksum is not recomputed.
  for (int i = 0; i < 4; ++i) png[16 + i] = static_cast<char>((width >> (24 - 8 * i)) & 0xFF);
  return png;
}

TEST(ImageDecoderTest, ReadsPngAndJpegPicturesIntoPixels) {
  // MakePng takes its colour with alpha last, while the decoded pixels hold alpha first:
  // 0x3080E0FF comes back as 0xFF3080E0.
  const auto png = ImageDecoder::Decode(::test::MakePng(5, 3, 0x3080E0FF));
  ASSERT_NE(nullptr, png);
  EXPECT_EQ(5, png->width);
  EXPECT_EQ(3, png->height);
  ASSERT_EQ(15u, png->argb.size());
  EXPECT_EQ(0xFF3080E0u, png->argb[0]);
  EXPECT_EQ(0xFF3080E0u, png->argb[14]);
  EXPECT_NE(0u, png->id);

  const auto jpeg = ImageDecoder::Decode(SdlFile("jpg", 12, 8));
  ASSERT_NE(nullptr, jpeg);
  EXPECT_EQ(12, jpeg->width);
  EXPECT_EQ(8, jpeg->height);
  // JPEG is lossy: the colour comes back near what was written.
  const uint32_t pixel = jpeg->argb[50];
  EXPECT_NEAR(200, static_cast<int>((pixel >> 16) & 0xFF), 12);
  EXPECT_NEAR(40, static_cast<int>((pixel >> 8) & 0xFF), 12);
}

TEST(ImageDecoderTest, RefusesWhatIsNoUsablePicture) {
  const std::string png = ::test::MakePng(16, 16, 0xFFFFFFFF);
  struct Case {
    const char* name;
    std::string bytes;
    const char* reason;  // a part of the error text
  };
  // Each reason names the stage that must refuse the bytes. The 20-byte cut ends right after the
  // width, so the height is absent. The giant claim must fail on its size, not on its missing
  // pixels. The JPEG bytes need the explicit length 8, since the literal holds zero bytes that
  // would otherwise end the string.
  const std::vector<Case> cases = {
      {"empty", "", "not a PNG or JPEG"},
      {"text", "<html>not found</html>", "not a PNG or JPEG"},
      {"another format (BMP)", SdlFile("bmp", 4, 4), "not a PNG or JPEG"},
      {"a PNG cut inside its pixels", png.substr(0, png.size() - 20), "does not decode"},
      {"a PNG cut inside its header", png.substr(0, 20), "damaged"},
      {"wider than taken", ::test::MakePng(ImageDecoder::kMaxSide + 1, 1, 0xFFFFFFFF), "at most 4096"},
      {"a small file that claims a giant picture", WithClaimedWidth(png, 1u << 30), "at most 4096"},
      {"a JPEG without a frame", std::string("\xFF\xD8\xFF\xE0\x00\x04\x00\x00", 8), "damaged"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string error;
    EXPECT_EQ(nullptr, ImageDecoder::Decode(c.bytes, &error));
    EXPECT_NE(std::string::npos, error.find(c.reason)) << error;
  }
}

TEST(ImageDecoderTest, APictureSpriteDrawsThePictureOverItsBoxWithoutOutline) {
  const auto picture = ImageDecoder::Decode(::test::MakePng(4, 4, 0x20C040FF));
  ASSERT_NE(nullptr, picture);
  SoftwareRenderer renderer(40, 40);
  renderer.BeginFrame(Color::Black());
  // The position is the box's centre: 20 wide around 20 covers pixels 10 to 29. The samples at 11
  // and 28 lie just inside the edge, where an outline would show, and those at 8 and 31 lie
  // outside.
  renderer.DrawSprite(Sprite::FromPicture(picture, "avatar"), 20, 20, 20, 20);
  renderer.EndFrame();
  EXPECT_EQ(Color::FromBytes(0x20, 0xC0, 0x40), renderer.ReadPixel(11, 11));
  EXPECT_EQ(Color::FromBytes(0x20, 0xC0, 0x40), renderer.ReadPixel(28, 28));
  EXPECT_EQ(Color::Black(), renderer.ReadPixel(8, 20));
  EXPECT_EQ(Color::Black(), renderer.ReadPixel(31, 20));
  EXPECT_EQ(1, renderer.stats().sprites);
}

}  // namespace
}  // namespace engine
