#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/PixelImage.h"
#include "engine/render/RectF.h"

namespace engine {

/// Where one picture of the drawn art lies in the atlas pages, and how it sits on its canvas.
/// All sizes are in the picture's own pixels (the size it was rasterised at).
struct ArtPicture {
  std::string name;
  int page = 0;
  /// The picture's pixels in its page (transparent borders trimmed off).
  RectF region;
  /// The whole canvas the picture was drawn on; the region sits in it at (offsetX, offsetY).
  float canvasWidth = 0.0f;
  float canvasHeight = 0.0f;
  float offsetX = 0.0f;
  float offsetY = 0.0f;
  /// The point a skeleton part turns about, in canvas pixels.
  bool hasPivot = false;
  PointF pivot;
  /// Nine-slice borders (left, top, right, bottom) in canvas pixels; none when all are 0.
  float slice[4] = {0.0f, 0.0f, 0.0f, 0.0f};
  bool IsNineSlice() const { return slice[0] > 0 || slice[1] > 0 || slice[2] > 0 || slice[3] > 0; }
};

/// The game's drawn art: the atlas index (`atlas.json`) read at start-up and its pages, each decoded
/// the first time a picture on it is drawn. Sprites find their picture here by name (aliases included);
/// a name without art is drawn as the placeholder shape.
class ArtLibrary {
 public:
  /// Reads `folder`/atlas.json (the pages stay on disk until drawn); false, with the reason logged, when
  /// the index is missing or malformed, which leaves the library empty. The same folder with an
  /// unchanged index keeps what is loaded, decoded pages included.
  static bool LoadFolder(const std::string& folder);
  /// Forgets every picture and page.
  static void Clear();
  /// The picture called `name` (or the picture an alias of that name names), or null.
  static const ArtPicture* Find(std::string_view name);
  /// True when `name` has art.
  static bool Has(std::string_view name) { return Find(name) != nullptr; }
  /// Page `index` with its pixels, decoded on first use (and again after `ReleasePixels`, under the
  /// same picture id); null when it can't be read.
  static std::shared_ptr<const PixelImage> Page(int index);
  /// Page `index` as it is held now: with its pixels, or only its id and size after `ReleasePixels`;
  /// null before it was first decoded.
  static std::shared_ptr<const PixelImage> HeldPage(int index);
  /// Frees the pixels of page `index` (a back end that made its texture no longer needs them); its id,
  /// version and size stay, so that texture is still found by them.
  static void ReleasePixels(int index);
  /// Every picture name, sorted (aliases not included).
  static std::vector<std::string> Names();
  /// Bytes of texture memory all pages take once decoded (width x height x 4, summed).
  static std::size_t TextureBytes();
  /// Decodes every page now; false when one fails.
  static bool LoadAllPages();
  /// Changes whenever the pictures do (a load or a clear), so drawers may cache look-ups.
  static unsigned Generation();

  /// The developer setting: placeholder labels, figure names and states are drawn over the art too.
  static void SetShowLabels(bool show);
  /// True while labels are drawn over the art (off unless the developer setting asks).
  static bool ShowLabels();
};

}  // namespace engine
