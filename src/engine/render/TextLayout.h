#pragma once

#include <string>
#include <vector>

#include "engine/render/RectF.h"
#include "engine/render/RichText.h"

namespace engine {

/// Where text sits in its box.
enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};

/// One run placed on screen: top-left corner and size in pixels, font size in pixels.
struct PlacedRun {
  std::string text;
  float x = 0.0f;
  float y = 0.0f;
  float w = 0.0f;
  float h = 0.0f;
  int pixelSize = 0;
  Color color;
  int sprite = -1;
  bool bold = false;
  bool italic = false;
};

/// Runs laid out in a box, with the size the text takes.
struct TextLayoutResult {
  std::vector<PlacedRun> runs;
  float width = 0.0f;
  float height = 0.0f;
  int lines = 0;
};

/// Lays `runs` out in `box` (pixels). Run sizes are in reference pixels and are multiplied by
/// `scale`. With `wrap` lines break between words to fit the box width; '\n' always breaks. Text
/// that doesn't fit overflows the box (as a label would), it is never dropped.
TextLayoutResult LayoutText(const std::vector<TextRun>& runs, const RectF& box, TextAnchor anchor, bool wrap,
                            float scale);

}  // namespace engine
