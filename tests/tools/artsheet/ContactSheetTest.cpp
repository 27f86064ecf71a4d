// The contact sheets, drawn from the engine's small test atlas and a skeleton list of two kinds, and
// read back as pictures.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "artsheet/ContactSheet.h"
#include "engine/anim/SkeletonDataRegistry.h"
#include "engine/io/Resources.h"
#include "engine/render/ArtFixture.h"
#include "engine/render/ArtLibrary.h"
#include "engine/render/ImageDecoder.h"
#include "support/RunProgram.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using engine::Color;
using engine::test::ArtFixture;

// "Dummy" is drawn by the fixture's parts; "Undrawn" has none.
constexpr const char* kList = R"({"listSkeleton": [
  {"name": "Dummy", "width": 0.4, "height": 0.6,
   "animations": [{"name": "idle", "duration": 1.0}, {"name": "skill", "duration": 0.8}]},
  {"name": "Undrawn", "width": 1, "height": 1, "animations": [{"name": "idle", "duration": 1.0}]}]})";

class ContactSheetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = stonewatch::test::MakeTempDir("stonewatch-artsheet");
    fs::create_directories(root_ / "Skeletons");
    std::ofstream(root_ / "Skeletons" / "Test.json") << kList;
    engine::Resources::SetRoot(root_);
    ASSERT_TRUE(engine::ArtLibrary::LoadFolder(art_.folder()));
  }
  void TearDown() override {
    engine::ArtLibrary::Clear();
    engine::SkeletonDataRegistry::Clear();
    engine::Resources::SetRoot({});
    fs::remove_all(root_);
  }

 public:
  static std::shared_ptr<const engine::PixelImage> Read(const fs::path& file) {
    return engine::ImageDecoder::Decode(stonewatch::test::ReadFileText(file));
  }
  static Color At(const engine::PixelImage& image, int x, int y) {
    const uint32_t p =
        image.argb[static_cast<size_t>(y) * static_cast<size_t>(image.width) + static_cast<size_t>(x)];
    return Color::FromBytes(static_cast<uint8_t>(p >> 16), static_cast<uint8_t>(p >> 8),
                            static_cast<uint8_t>(p), static_cast<uint8_t>(p >> 24));
  }
  static bool Near(Color a, Color b) {
    return std::abs(a.r - b.r) < 0.05f && std::abs(a.g - b.g) < 0.05f && std::abs(a.b - b.b) < 0.05f;
  }
  // How many pixels of the box (x, y, w, h) have colour `c`.
  static int Count(const engine::PixelImage& image, int x, int y, int w, int h, Color c) {
    int n = 0;
    for (int j = y; j < y + h && j < image.height; ++j)
      for (int i = x; i < x + w && i < image.width; ++i) n += Near(At(image, i, j), c);
    return n;
  }

 protected:
  ArtFixture art_;
  fs::path root_;
};

// Every picture appears once, in name order ("Dummy/arm_front", "Dummy/body", "arrow", "frame" twice
// as a frame is shown wide and tall, "red"), each in its own cell of the grid.
TEST_F(ContactSheetTest, EveryPictureHasItsCell) {
  const artsheet::SheetReport report = artsheet::DrawPictureSheets(root_ / "out");
  EXPECT_TRUE(report.errors.empty());
  ASSERT_EQ(report.written.size(), 1u);
  EXPECT_EQ(report.written[0], root_ / "out" / "pictures_1.png");
  const auto sheet = Read(report.written[0]);
  ASSERT_TRUE(sheet);
  EXPECT_EQ(sheet->width, 2048);
  // Cells are 196 pixels square at a pitch of 204, from (8, 8).
  auto cellCount = [&](int cell, Color c) { return Count(*sheet, 8 + cell * 204, 8, 196, 196, c); };
  struct Case {
    int cell;
    Color colour;
  };
  for (const Case& c :
       {Case{0, ArtFixture::kMagenta}, Case{1, ArtFixture::kGrey}, Case{2, ArtFixture::kYellow},
        Case{3, ArtFixture::kGreen}, Case{4, ArtFixture::kGreen}, Case{5, ArtFixture::kRed}}) {
    SCOPED_TRACE(c.cell);
    EXPECT_GT(cellCount(c.cell, c.colour), 0);
    for (int other = 0; other < 6; ++other)
      if (c.colour != ArtFixture::kGreen && other != c.cell)
        EXPECT_EQ(cellCount(other, c.colour), 0) << other;
  }
  // The frame stretched wide and then tall: its green middle is wider than tall, then taller than wide.
  EXPECT_GT(Count(*sheet, 8 + 3 * 204, 106, 196, 1, ArtFixture::kGreen),
            Count(*sheet, 8 + 3 * 204 + 98, 8, 1, 196, ArtFixture::kGreen));
  EXPECT_LT(Count(*sheet, 8 + 4 * 204, 106, 196, 1, ArtFixture::kGreen),
            Count(*sheet, 8 + 4 * 204 + 98, 8, 1, 196, ArtFixture::kGreen));
}

// A drawn kind shows its parts in each of its animations' four frames; a kind without parts is
// reported by name; a list that can't be read is reported by its name.
TEST_F(ContactSheetTest, EachKindShowsFourFramesOfEveryAnimation) {
  const artsheet::SheetReport report = artsheet::DrawFigureSheet("Skeletons/Test", root_ / "out");
  ASSERT_EQ(report.written.size(), 1u);
  EXPECT_EQ(report.written[0], root_ / "out" / "figures_Test.png");
  ASSERT_EQ(report.errors.size(), 1u);
  EXPECT_NE(report.errors[0].find("Undrawn"), std::string::npos) << report.errors[0];
  const auto sheet = Read(report.written[0]);
  ASSERT_TRUE(sheet);
  // Frames are 108 x 150 from x 200, four to an animation with 16 pixels between animations.
  for (int animation = 0; animation < 2; ++animation) {
    for (int frame = 0; frame < 4; ++frame) {
      SCOPED_TRACE(std::to_string(animation) + "/" + std::to_string(frame));
      const int x = 200 + animation * (4 * 108 + 16) + frame * 108;
      EXPECT_GT(Count(*sheet, x, 8, 108, 150, ArtFixture::kGrey), 0) << "the body";
      EXPECT_GT(Count(*sheet, x, 8, 108, 150, ArtFixture::kMagenta), 0) << "the arm";
    }
  }
  // The skill raises the arm: at half its length the arm reaches higher than at rest.
  auto top = [&](int x) {
    for (int y = 8; y < 158; ++y)
      if (Count(*sheet, x, y, 108, 1, ArtFixture::kMagenta) > 0) return y;
    return 999;
  };
  EXPECT_LT(top(200 + (4 * 108 + 16) + 2 * 108), top(200));

  const artsheet::SheetReport missing = artsheet::DrawFigureSheet("Skeletons/None", root_ / "out");
  EXPECT_TRUE(missing.written.empty());
  ASSERT_EQ(missing.errors.size(), 1u);
  EXPECT_NE(missing.errors[0].find("Skeletons/None"), std::string::npos);
}

}  // namespace
