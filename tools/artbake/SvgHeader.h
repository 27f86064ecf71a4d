#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace artbake {

/// What the build needs to know of one SVG picture before it rasterises it: its size in pixels, its
/// viewBox, and the pivot and nine-slice borders written on the root element (viewBox units).
struct SvgHeader {
  int width = 0;
  int height = 0;
  /// min-x, min-y, width, height; the pixel box when the root has no viewBox.
  double viewBox[4] = {0, 0, 0, 0};
  std::optional<std::pair<double, double>> pivot;
  /// left, top, right, bottom.
  std::optional<std::vector<double>> slice;

  /// Pixels per viewBox unit across and down.
  double ScaleX() const { return width / viewBox[2]; }
  double ScaleY() const { return height / viewBox[3]; }
};

/// Reads an SVG file's text the way the art folder's rules allow it: the root is `<svg>` with `width` and
/// `height` in pixels (a plain number or "px"), positive and at most `kMaxSide`; no `<text>`, `<image>`,
/// `<script>`, `<foreignObject>` or `<filter>` anywhere; every `href` and `url(...)` a local "#id";
/// `data-pivot` two numbers and `data-slice` four non-negative numbers. Each broken rule adds one line
/// to `faults` (without the file's name); the header is only meaningful when none was added.
SvgHeader ReadSvgHeader(std::string_view text, std::vector<std::string>& faults);

/// The largest width or height a picture may have: one atlas page.
inline constexpr int kMaxSide = 2048;

}  // namespace artbake
