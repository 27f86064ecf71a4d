#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/render/Color.h"
#include "engine/render/PixelImage.h"
#include "engine/render/RectF.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextLayout.h"

namespace engine {

struct ArtPicture;

/// One corner of a filled triangle, in pixels.
struct Vertex {
  float x = 0.0f;
  float y = 0.0f;
  Color color;
};

/// How a partly filled image or bar is cut.
enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

/// Counts of what a frame drew (tests and benchmarks read them).
struct DrawStats {
  int triangles = 0;
  int texts = 0;
  int sprites = 0;
  /// Sprites drawn as their placeholder shape with a label over it: a picture the art lacks.
  int labelledPlaceholders = 0;
};

/// The drawing surface every back end offers: pixels, origin at the top-left, y downward. Back ends
/// supply triangles, text runs, clipping and frames; shapes, bars and sprites are built on those here,
/// so every back end draws them the same way.
class Renderer {
 public:
  virtual ~Renderer() = default;

  /// Width of the drawing surface in pixels.
  virtual int Width() const = 0;
  /// Height of the drawing surface in pixels.
  virtual int Height() const = 0;
  /// Starts a frame cleared to `clear`.
  virtual void BeginFrame(Color clear) = 0;
  /// Ends the frame (a window shows it).
  virtual void EndFrame() = 0;
  /// Fills `count` vertices taken three at a time as triangles.
  virtual void FillTriangles(const Vertex* vertices, int count) = 0;
  /// Draws one laid-out text run (not a sprite run), its colour multiplied by `tint`.
  virtual void DrawTextRun(const PlacedRun& run, Color tint) = 0;
  /// Draws the picture `image` stretched over `dst` (pixels), its colours multiplied by `tint`;
  /// back ends without pixels draw nothing.
  virtual void DrawImage(const PixelImage& image, const RectF& dst, Color tint) {
    (void)image;
    (void)dst;
    (void)tint;
  }
  /// Draws the part `src` (pixels) of `image` over `dst`, turned `degrees` counter-clockwise about the
  /// middle of `dst` and mirrored left to right when `flipX`, its colours multiplied by `tint`; back ends
  /// without pixels draw nothing.
  virtual void DrawImageRegion(const PixelImage& image, const RectF& src, const RectF& dst, Color tint,
                               float degrees = 0.0f, bool flipX = false) {
    (void)image;
    (void)src;
    (void)dst;
    (void)tint;
    (void)degrees;
    (void)flipX;
  }
  /// Limits drawing to `clip` (pixels); empty removes the limit.
  virtual void SetClip(std::optional<RectF> clip) = 0;
  /// Draws from now on into `area` of the surface (pixels): coordinates, clips included, start at its
  /// top-left and nothing lands outside it; empty gives back the whole surface. A frame starts whole.
  virtual void SetViewport(std::optional<RectF> area) { (void)area; }
  /// Writes the last drawn frame as a PNG; false (with the reason on stderr) when it can't.
  virtual bool SavePng(const std::string& path) = 0;
  /// True when this back end produces pixels (a null renderer doesn't).
  virtual bool ProducesPixels() const { return true; }
  /// True when the back end holds a texture made from `image` as it is now (same id and version), so it
  /// can draw it without its pixels.
  virtual bool HoldsTexture(const PixelImage& image) const {
    (void)image;
    return false;
  }
  /// The app's own back end, drawing every frame for the whole run, lets the art pages' pixels go once
  /// it holds their textures, so a page is not kept twice; a passing one (a screenshot's) keeps them.
  void SetReleaseArtPixels(bool release) { releaseArtPixels_ = release; }
  /// The art page `index` to draw with: as held when this back end has its texture (its pixels let go
  /// then, when this back end releases them), else with its pixels; null when it can't be read.
  std::shared_ptr<const PixelImage> ArtPage(int index);

  /// Fills an axis-aligned rectangle.
  void FillRect(const RectF& r, Color c);
  /// Outlines a rectangle with lines `thickness` pixels wide, inside its edges.
  void StrokeRect(const RectF& r, Color c, float thickness = 1.0f);
  /// Fills a circle.
  void FillCircle(float cx, float cy, float radius, Color c);
  /// Outlines a circle.
  void StrokeCircle(float cx, float cy, float radius, Color c, float thickness = 1.0f);
  /// Draws a line segment `thickness` pixels wide.
  void DrawLine(float x1, float y1, float x2, float y2, Color c, float thickness = 1.0f);
  /// Fills a polygon that is star-shaped about its centroid (every convex polygon is).
  void FillPolygon(const std::vector<PointF>& points, Color c);
  /// Outlines a closed polygon.
  void StrokePolygon(const std::vector<PointF>& points, Color c, float thickness = 1.0f);
  /// Fills the part `amount` (0..1) of `r` that a fill of `method` from `origin` covers. Origins:
  /// horizontal 0 left / 1 right; vertical 0 bottom / 1 top; radial 0 bottom, 1 right, 2 top, 3 left
  /// (radial 90 uses the corner 0 bottom-left, 1 top-left, 2 top-right, 3 bottom-right); radial fills
  /// turn clockwise unless `clockwise` is false. With `round` a radial 360 fill is cut to the ellipse
  /// inside `r` (a round cooldown dial).
  void FillBar(const RectF& r, float amount, Color c, FillMethod method = FillMethod::Horizontal,
               int origin = 0, bool clockwise = true, bool round = false);
  /// Draws `sprite` in the box centred at (cx, cy) of size w x h, turned `degrees` counter-clockwise,
  /// its colours multiplied by `tint`; `pixelScale` scales the outline and label. A sprite with a
  /// picture draws the picture over the box, unturned. A sprite whose name has drawn art
  /// (`ArtLibrary`) draws that picture over the box, turned, without the label; any other sprite is
  /// drawn as its placeholder shape.
  void DrawSprite(const Sprite& sprite, float cx, float cy, float w, float h, Color tint = Color::White(),
                  float degrees = 0.0f, float pixelScale = 1.0f);
  /// Draws the drawn picture `art` over the box centred at (cx, cy) of size w x h (its canvas fills the
  /// box), turned `degrees` counter-clockwise; a nine-slice picture keeps its corners at `pixelScale`
  /// times their size and is not turned. False when its page can't be read (nothing drawn).
  bool DrawArt(const ArtPicture& art, float cx, float cy, float w, float h, Color tint = Color::White(),
               float degrees = 0.0f, float pixelScale = 1.0f, bool flipX = false);
  /// Draws laid-out text; sprite runs are drawn as their `inline_<n>` picture, or a coloured dot.
  void DrawText(const TextLayoutResult& text, Color tint = Color::White());

  /// What has been drawn since the last `ResetStats`.
  const DrawStats& stats() const { return stats_; }
  /// Zeroes the draw counters.
  void ResetStats() { stats_ = {}; }
  /// Keeps, from now on, the name (else the label) of every sprite drawn as a labelled placeholder.
  void CollectPlaceholderNames(bool collect) { collectPlaceholders_ = collect; }
  /// The names kept by `CollectPlaceholderNames`, each once, in the order first drawn.
  const std::vector<std::string>& placeholderNames() const { return placeholderNames_; }

 protected:
  DrawStats stats_;

 private:
  bool releaseArtPixels_ = false;
  bool collectPlaceholders_ = false;
  std::vector<std::string> placeholderNames_;
  void DrawLabel(const Sprite& sprite, float cx, float cy, float w, float h, Color tint);
  void Fan(PointF center, const std::vector<PointF>& rim, Color c, bool closed);
  void Emit(const std::vector<Vertex>& v);
};

/// The colour used for inline sprite `index` of rich text (there are no icons to show).
Color InlineSpriteColor(int index);

}  // namespace engine
