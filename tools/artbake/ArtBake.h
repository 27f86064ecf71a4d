#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "artbake/SvgHeader.h"

namespace artbake {

/// One run of the art build: the SVG pictures and alias files of `source` rasterised, trimmed and packed
/// into atlas pages in `out` (page_<n>.png, atlas.json, and art.stamp written last, so a run cut short is
/// never taken as done).
struct BakeOptions {
  std::filesystem::path source;
  std::filesystem::path out;
  /// Checks and rasterises everything but writes nothing.
  bool checkOnly = false;
  /// The largest page side; smaller only in tests.
  int pageSide = kMaxSide;
  /// Free pixels around each picture on its page, filled with its edge.
  int padding = 2;
  /// Rasterising threads; 0 for one per processor.
  unsigned threads = 0;
};

/// What a run did. `errors` lists every fault found, each naming its file; nothing is written when
/// there is one.
struct BakeReport {
  std::vector<std::string> errors;
  std::size_t pictures = 0;
  std::size_t pages = 0;
  std::size_t textureBytes = 0;
  double seconds = 0;

  /// The one line the tool prints: pictures, pages, texture bytes and time taken.
  std::string Summary() const;
};

/// A picture's name from its path below the source folder: the file name without ".svg", and under
/// figures/<Kind>/ "<Kind>/<file name>".
std::string PictureName(const std::filesystem::path& relative);

/// Runs the art build as `options` says.
BakeReport Bake(const BakeOptions& options);

}  // namespace artbake
