#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/render/SoftwareRenderer.h"
#include "support/TempDir.h"

namespace engine::test {

/// A small atlas in a temporary folder: one 64 x 64 page and an index of a few pictures whose pixels are
/// known, so drawing tests can read back where each part landed.
///   "red"          (0,0) 16x16, red, canvas 16x16
///   "frame"        (16,0) 24x24, green with 8 px blue corners, nine-slice 8 on every side
///   "arrow"        (40,0) 8x16, yellow top half, white bottom half
///   "Dummy/body"   (0,24) 20x30, grey, on a 40x60 canvas at (10,30)
///   "Dummy/arm_front" (20,24) 6x20, magenta, on the canvas at (8,30), turning about (11,30)
/// and the aliases "inline_0" -> "red", "Red!" -> "red", "button" and "panel" -> "frame".
class ArtFixture {
 public:
  static inline const Color kRed = Color::FromBytes(220, 20, 20);
  static inline const Color kGreen = Color::FromBytes(20, 200, 40);
  static inline const Color kBlue = Color::FromBytes(20, 40, 220);
  static inline const Color kYellow = Color::FromBytes(240, 220, 20);
  static inline const Color kGrey = Color::FromBytes(128, 128, 128);
  static inline const Color kMagenta = Color::FromBytes(220, 20, 220);

  ArtFixture() {
    // A folder of its own: test processes run side by side and may place the fixture at the same address.
    folder_ = stonewatch::test::MakeTempDir("stonewatch-art");
    SoftwareRenderer page(64, 64);
    page.BeginFrame(Color::Clear());
    page.FillRect({0, 0, 16, 16}, kRed);
    page.FillRect({16, 0, 24, 24}, kGreen);
    for (float x : {16.0f, 32.0f})
      for (float y : {0.0f, 16.0f}) page.FillRect({x, y, 8, 8}, kBlue);
    page.FillRect({40, 0, 8, 8}, kYellow);
    page.FillRect({40, 8, 8, 8}, Color::White());
    page.FillRect({0, 24, 20, 30}, kGrey);
    page.FillRect({20, 24, 6, 20}, kMagenta);
    page.EndFrame();
    page.SavePng((folder_ / "page_0.png").string());
    WriteIndex(R"({"version": 1,
      "pages": [{"file": "page_0.png", "width": 64, "height": 64}],
      "pictures": {
        "red": {"page": 0, "x": 0, "y": 0, "w": 16, "h": 16, "cw": 16, "ch": 16, "ox": 0, "oy": 0},
        "frame": {"page": 0, "x": 16, "y": 0, "w": 24, "h": 24, "cw": 24, "ch": 24, "ox": 0, "oy": 0,
                  "slice": [8, 8, 8, 8]},
        "arrow": {"page": 0, "x": 40, "y": 0, "w": 8, "h": 16, "cw": 8, "ch": 16, "ox": 0, "oy": 0},
        "Dummy/body": {"page": 0, "x": 0, "y": 24, "w": 20, "h": 30, "cw": 40, "ch": 60, "ox": 10, "oy": 30},
        "Dummy/arm_front": {"page": 0, "x": 20, "y": 24, "w": 6, "h": 20, "cw": 40, "ch": 60, "ox": 8, "oy": 30,
                            "pivot": [11, 30]}},
      "aliases": {"inline_0": "red", "Red!": "red", "button": "frame", "panel": "frame"}})");
  }
  ~ArtFixture() {
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }
  ArtFixture(const ArtFixture&) = delete;
  ArtFixture& operator=(const ArtFixture&) = delete;

  /// Replaces the index with `json`.
  void WriteIndex(const std::string& json) const {
    std::ofstream(folder_ / "atlas.json", std::ios::binary | std::ios::trunc) << json;
  }
  std::string folder() const { return folder_.string(); }

 private:
  std::filesystem::path folder_;
};

}  // namespace engine::test
