/*
 * Turns shapes, bars, sprites and text into the few calls a back end supplies. Filled shapes
 * become a rim of points that `Fan` joins to a centre, while lines and outlines become thin quads;
 * both end in `Emit`, which counts the triangles and passes them on. Sprites and inline icons try
 * drawn art first where they can and fall back to plain shapes when `DrawArt` returns false. Art
 * is sent as image regions, so it adds nothing to the triangle count.
 */
#include "engine/render/Renderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "engine/render/ArtLibrary.h"

namespace engine {

namespace {

constexpr float kPi = 3.14159265358979f;

// Finds where a ray from `c` meets the edge of `r`. Only the sides the ray heads towards are
// tested, and the nearest wins. From the middle of a 100 x 50 box at 45 degrees, the right side is
// 70.7 away and the top 35.4, so the ray stops on the top edge, 25 right of the middle.
PointF RayToRect(PointF c, float angleDeg, const RectF& r) {
  float a = angleDeg * kPi / 180.0f;
  float dx = std::cos(a);
  float dy = -std::sin(a);  // screen y grows downward
  float t = 1e9f;
  // The small threshold matters for a pivot lying on an edge: rounding can tilt a ray along that
  // edge slightly towards it, and the distance would then come out as 0.
  if (dx > 1e-6f) t = std::min(t, (r.x + r.w - c.x) / dx);
  if (dx < -1e-6f) t = std::min(t, (r.x - c.x) / dx);
  if (dy > 1e-6f) t = std::min(t, (r.y + r.h - c.y) / dy);
  if (dy < -1e-6f) t = std::min(t, (r.y - c.y) / dy);
  if (t > 1e8f || t < 0) t = 0;
  return {c.x + dx * t, c.y + dy * t};
}

std::vector<PointF> Ellipse(float cx, float cy, float rx, float ry) {
  // Bigger ellipses get more segments, within limits: a radius of 10 gives 12, 40 gives 30 and 100
  // gives 64.
  int segments = std::clamp(static_cast<int>(std::max(rx, ry) * 0.75f), 12, 64);
  std::vector<PointF> pts;
  pts.reserve(segments);
  for (int i = 0; i < segments; ++i) {
    float a = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(segments);
    pts.push_back({cx + std::cos(a) * rx, cy + std::sin(a) * ry});
  }
  return pts;
}

// The outline of a sprite shape centred on the origin, before turning.
std::vector<PointF> ShapePoints(SpriteShape shape, float w, float h) {
  float hw = w * 0.5f;
  float hh = h * 0.5f;
  switch (shape) {
    case SpriteShape::Rect:
      return {{-hw, -hh}, {hw, -hh}, {hw, hh}, {-hw, hh}};
    case SpriteShape::Circle:
      return Ellipse(0, 0, hw, hh);
    case SpriteShape::Diamond:
      return {{0, -hh}, {hw, 0}, {0, hh}, {-hw, 0}};
    case SpriteShape::Triangle:
      return {{0, -hh}, {hw, hh}, {-hw, hh}};
    case SpriteShape::Star: {
      std::vector<PointF> pts;
      for (int i = 0; i < 10; ++i) {
        // Ten points, 36 degrees apart, starting at the top because y grows downward. Even ones
        // are tips, odd ones the notches at 0.45 of the radius.
        float a = -kPi / 2 + kPi * static_cast<float>(i) / 5.0f;
        float k = (i % 2 == 0) ? 1.0f : 0.45f;
        pts.push_back({std::cos(a) * hw * k, std::sin(a) * hh * k});
      }
      return pts;
    }
    case SpriteShape::RoundedRect: {
      // The corner radius is 35% of the shorter half side: a 100 x 40 box gets 7.
      float rad = std::min(hw, hh) * 0.35f;
      std::vector<PointF> pts;
      const std::array<PointF, 4> corners = {
          {{hw - rad, -hh + rad}, {hw - rad, hh - rad}, {-hw + rad, hh - rad}, {-hw + rad, -hh + rad}}};
      // Runs clockwise on screen from the top-right corner, five points to each quarter arc. The
      // order of `corners` must match the start angles; the straight sides come from joining one
      // arc's end to the next one's start.
      for (int c = 0; c < 4; ++c) {
        float start = -kPi / 2 + kPi / 2 * static_cast<float>(c);
        for (int i = 0; i <= 4; ++i) {
          float a = start + kPi / 2 * static_cast<float>(i) / 4.0f;
          pts.push_back({corners[c].x + std::cos(a) * rad, corners[c].y + std::sin(a) * rad});
        }
      }
      return pts;
    }
  }
  return {};
}

}  // namespace

Color InlineSpriteColor(int index) {
  // A fixed palette so the same icon index always reads the same (0 is usually coins, 1 gems).
  static const std::array<Color, 8> palette = {{{1.0f, 0.8f, 0.1f, 1},
                                                {0.3f, 0.8f, 1.0f, 1},
                                                {0.4f, 0.9f, 0.3f, 1},
                                                {0.9f, 0.3f, 0.3f, 1},
                                                {0.8f, 0.4f, 1.0f, 1},
                                                {1.0f, 0.55f, 0.2f, 1},
                                                {0.9f, 0.9f, 0.9f, 1},
                                                {0.5f, 0.5f, 0.5f, 1}}};
  // A negative index uses the first colour and a large one wraps round: 9 gives the colour of 1.
  return palette[static_cast<size_t>(index < 0 ? 0 : index) % palette.size()];
}

void Renderer::Emit(const std::vector<Vertex>& v) {
  if (v.empty()) return;
  stats_.triangles += static_cast<int>(v.size() / 3);
  FillTriangles(v.data(), static_cast<int>(v.size()));
}

// Makes one triangle per rim edge. A closed rim also joins its last point to the first; an open
// one of n points gives n - 1 triangles. The centre must see the whole rim, or triangles would
// overlap or spill outside the shape.
void Renderer::Fan(PointF center, const std::vector<PointF>& rim, Color c, bool closed) {
  if (rim.size() < 2 || c.a <= 0.0f) return;
  std::vector<Vertex> v;
  v.reserve(rim.size() * 3);
  size_t n = closed ? rim.size() : rim.size() - 1;
  for (size_t i = 0; i < n; ++i) {
    const PointF& a = rim[i];
    const PointF& b = rim[(i + 1) % rim.size()];
    v.push_back({center.x, center.y, c});
    v.push_back({a.x, a.y, c});
    v.push_back({b.x, b.y, c});
  }
  Emit(v);
}

namespace {

// The two triangles of a rectangle, in the corner order every back end has been given.
void AppendRect(std::vector<Vertex>& v, const RectF& r, Color c) {
  v.insert(v.end(), {{r.x, r.y, c},
                     {r.x + r.w, r.y, c},
                     {r.x + r.w, r.y + r.h, c},
                     {r.x, r.y, c},
                     {r.x + r.w, r.y + r.h, c},
                     {r.x, r.y + r.h, c}});
}

// The two triangles of a line segment `thickness` wide; nothing for a point.
void AppendLine(std::vector<Vertex>& v, float x1, float y1, float x2, float y2, Color c, float thickness) {
  float dx = x2 - x1;
  float dy = y2 - y1;
  float len = std::sqrt(dx * dx + dy * dy);
  // A segment without length has no direction, and the division below would give NaN corners.
  if (len <= 0.0f) return;
  // Half the thickness along the normal, added on one side and taken off on the other: a line from
  // (0, 0) to (10, 0) that is 4 thick covers y from -2 to 2.
  float nx = -dy / len * thickness * 0.5f;
  float ny = dx / len * thickness * 0.5f;
  v.insert(v.end(), {{x1 + nx, y1 + ny, c},
                     {x2 + nx, y2 + ny, c},
                     {x2 - nx, y2 - ny, c},
                     {x1 + nx, y1 + ny, c},
                     {x2 - nx, y2 - ny, c},
                     {x1 - nx, y1 - ny, c}});
}

}  // namespace

void Renderer::FillRect(const RectF& r, Color c) {
  if (r.w <= 0 || r.h <= 0 || c.a <= 0.0f) return;
  std::vector<Vertex> v;
  AppendRect(v, r, c);
  Emit(v);
}

// The pieces of an outline go to the back end as one batch: each is two triangles of its own, drawn
// in the same order as if sent one by one.
void Renderer::StrokeRect(const RectF& r, Color c, float t) {
  // Capped at half the shorter side so opposite strips can't overlap. A 10 x 4 box asked for 3
  // gets 2: top and bottom fill it, and the side strips have no height left and are skipped.
  t = std::min({t, r.w * 0.5f, r.h * 0.5f});
  if (t <= 0) return;
  if (c.a <= 0.0f) return;
  std::vector<Vertex> v;
  v.reserve(24);
  // Top and bottom take the corners and the sides fit between them, so a translucent colour is not
  // blended twice there.
  for (const RectF& side :
       {RectF{r.x, r.y, r.w, t}, RectF{r.x, r.y + r.h - t, r.w, t}, RectF{r.x, r.y + t, t, r.h - 2 * t},
        RectF{r.x + r.w - t, r.y + t, t, r.h - 2 * t}}) {
    if (side.w > 0 && side.h > 0) AppendRect(v, side, c);
  }
  Emit(v);
}

void Renderer::FillCircle(float cx, float cy, float radius, Color c) {
  if (radius <= 0) return;
  Fan({cx, cy}, Ellipse(cx, cy, radius, radius), c, true);
}

void Renderer::StrokeCircle(float cx, float cy, float radius, Color c, float thickness) {
  if (radius <= 0) return;
  // The line is centred on the circle, unlike `StrokeRect`, which stays inside: radius 10 with
  // thickness 2 reaches from about 9 to 11.
  StrokePolygon(Ellipse(cx, cy, radius, radius), c, thickness);
}

void Renderer::DrawLine(float x1, float y1, float x2, float y2, Color c, float thickness) {
  if (c.a <= 0.0f) return;
  std::vector<Vertex> v;
  AppendLine(v, x1, y1, x2, y2, c, thickness);
  Emit(v);
}

void Renderer::FillPolygon(const std::vector<PointF>& points, Color c) {
  if (points.size() < 3) return;
  // The fan's centre is the average of the corners, not the centre of area, so corners crowded on
  // one side pull it that way.
  PointF center{};
  for (const auto& p : points) {
    center.x += p.x;
    center.y += p.y;
  }
  center.x /= static_cast<float>(points.size());
  center.y /= static_cast<float>(points.size());
  Fan(center, points, c, true);
}

void Renderer::StrokePolygon(const std::vector<PointF>& points, Color c, float thickness) {
  if (c.a <= 0.0f) return;
  std::vector<Vertex> v;
  v.reserve(points.size() * 6);
  for (size_t i = 0; i < points.size(); ++i) {
    const PointF& a = points[i];
    const PointF& b = points[(i + 1) % points.size()];
    AppendLine(v, a.x, a.y, b.x, b.y, c, thickness);
  }
  Emit(v);
}

void Renderer::FillBar(const RectF& r, float amount, Color c, FillMethod method, int origin, bool clockwise,
                       bool round) {
  round = round && method == FillMethod::Radial360;
  amount = std::clamp(amount, 0.0f, 1.0f);
  if (amount <= 0.0f || r.w <= 0 || r.h <= 0) return;
  // Wraps to 0..3, negatives too (-1 becomes 3), because the radial cases index four-entry tables
  // with it.
  origin = ((origin % 4) + 4) % 4;
  switch (method) {
    case FillMethod::Horizontal: {
      // A 200 wide bar at 0.25 is 50 wide, starting at `r.x`, or at `r.x` + 150 for origin 1. Any
      // origin other than 1 counts as 0 here and in the vertical case.
      float w = r.w * amount;
      FillRect({origin == 1 ? r.x + r.w - w : r.x, r.y, w, r.h}, c);
      return;
    }
    case FillMethod::Vertical: {
      float h = r.h * amount;
      FillRect({r.x, origin == 1 ? r.y : r.y + r.h - h, r.w, h}, c);
      return;
    }
    default:
      break;
  }
  // A full radial fill is just the rectangle, but a round one must still be cut to its ellipse.
  if (amount >= 1.0f && !round) {
    FillRect(r, c);
    return;
  }
  // Radial fills: a fan from the pivot point out to the rectangle's edge, sampled every few degrees.
  PointF center;
  float start = 0;
  float span = 0;
  if (method == FillMethod::Radial360) {
    center = {r.CenterX(), r.CenterY()};
    // Angles are in degrees, counter-clockwise from the right, so these point down, right, up and
    // left, in the order of the origins.
    static const std::array<float, 4> starts = {-90, 0, 90, 180};
    start = starts[origin];
    span = 360;
  } else if (method == FillMethod::Radial180) {
    static const std::array<PointF, 4> pivots = {{{0.5f, 1}, {0, 0.5f}, {0.5f, 0}, {1, 0.5f}}};
    center = {r.x + r.w * pivots[origin].x, r.y + r.h * pivots[origin].y};
    // The pivot is the middle of the origin's side. Clockwise from the bottom starts at 180 (left)
    // and passes over the top to 0; the other way starts 180 degrees lower and covers the same
    // half backwards.
    static const std::array<float, 4> cw = {180, 90, 0, -90};
    start = clockwise ? cw[origin] : cw[origin] - 180;
    span = 180;
  } else {
    static const std::array<PointF, 4> pivots = {{{0, 1}, {0, 0}, {1, 0}, {1, 1}}};
    center = {r.x + r.w * pivots[origin].x, r.y + r.h * pivots[origin].y};
    // The pivot is a corner, and the quarter turn stays inside the box: from the bottom-left,
    // clockwise goes from 90 (up) to 0 (right).
    static const std::array<float, 4> cw = {90, 0, -90, 180};
    start = clockwise ? cw[origin] : cw[origin] - 90;
    span = 90;
  }
  // Clockwise is a falling angle. A radial 360 fill at 0.25 from the top sweeps -90, from 90 to 0,
  // in 30 steps of 3 degrees.
  float sweep = span * amount * (clockwise ? -1.0f : 1.0f);
  int steps = std::max(2, static_cast<int>(std::ceil(std::fabs(sweep) / 3.0f)));
  std::vector<PointF> rim;
  rim.reserve(steps + 1);
  for (int i = 0; i <= steps; ++i) {
    float a = start + sweep * static_cast<float>(i) / static_cast<float>(steps);
    if (round) {
      float rad = a * kPi / 180.0f;
      rim.push_back({center.x + std::cos(rad) * r.w * 0.5f, center.y - std::sin(rad) * r.h * 0.5f});
    } else {
      rim.push_back(RayToRect(center, a, r));
    }
  }
  // Left open: closing it would add a triangle from the end of the sweep back to its start.
  Fan(center, rim, c, false);
}

void Renderer::DrawSprite(const Sprite& sprite, float cx, float cy, float w, float h, Color tint,
                          float degrees, float pixelScale) {
  if (w <= 0 || h <= 0) return;
  ++stats_.sprites;
  if (sprite.picture) {
    // Pictures are drawn upright: only the shapes turn.
    DrawImage(*sprite.picture, {cx - w * 0.5f, cy - h * 0.5f, w, h}, sprite.color * tint);
    return;
  }
  // When the art exists but its page can't be read, `DrawArt` returns false and the sprite goes on
  // to its placeholder shape.
  if (const ArtPicture* art = ArtLibrary::Find(sprite.name);
      art && DrawArt(*art, cx, cy, w, h, tint, degrees, pixelScale)) {
    if (ArtLibrary::ShowLabels() && !sprite.label.empty()) DrawLabel(sprite, cx, cy, w, h, tint);
    return;
  }
  // A bare label (no fill, no outline) is text riding on a sprite, not a missing picture.
  if (!sprite.label.empty() && (sprite.color.a > 0.0f || sprite.outline > 0.0f)) {
    ++stats_.labelledPlaceholders;
    if (collectPlaceholders_) {
      const std::string& name = sprite.name.empty() ? sprite.label : sprite.name;
      // The linear search keeps names unique and in the order first drawn.
      if (std::find(placeholderNames_.begin(), placeholderNames_.end(), name) == placeholderNames_.end())
        placeholderNames_.push_back(name);
    }
  }
  std::vector<PointF> pts = ShapePoints(sprite.shape, w, h);
  float a = degrees * kPi / 180.0f;
  float cs = std::cos(a);
  float sn = std::sin(a);
  // Turns counter-clockwise as seen on screen, with y downward: at 90 degrees the point (10, 0)
  // becomes (0, -10), straight up.
  for (auto& p : pts) {
    float x = p.x * cs + p.y * sn;
    float y = -p.x * sn + p.y * cs;
    p = {cx + x, cy + y};
  }
  Fan({cx, cy}, pts, sprite.color * tint, true);
  if (sprite.outline > 0 && sprite.outlineColor.a > 0) {
    // The outline never gets thinner than one pixel, however small the scale.
    StrokePolygon(pts, sprite.outlineColor * tint, std::max(1.0f, sprite.outline * pixelScale));
  }
  if (!sprite.label.empty()) DrawLabel(sprite, cx, cy, w, h, tint);
}

void Renderer::DrawLabel(const Sprite& sprite, float cx, float cy, float w, float h, Color tint) {
  size_t glyphs = 0;
  // Counts UTF-8 characters by skipping continuation bytes, so an accented letter is not counted
  // twice.
  for (unsigned char ch : sprite.label) glyphs += (ch & 0xC0) != 0x80;
  // Takes the smaller of 42% of the height and the size at which glyphs 0.62 wide fill 90% of the
  // width. In a 100 x 50 box, 5 glyphs give 21 and 10 give about 14.5. Below 6 pixels the label is
  // dropped.
  float px = std::min(h * 0.42f, w * 0.9f / (0.62f * static_cast<float>(std::max<size_t>(glyphs, 1))));
  if (px < 6.0f) return;
  TextRun run{sprite.label, sprite.labelColor, px, -1, false, false};
  RectF box{cx - w * 0.5f, cy - h * 0.5f, w, h};
  DrawText(LayoutText({run}, box, TextAnchor::MiddleCenter, false, 1.0f), tint);
}

std::shared_ptr<const PixelImage> Renderer::ArtPage(int index) {
  // A page whose texture is held can be drawn without pixels, so this is tried before asking for
  // them. Pixels are released only after the back end confirms the texture.
  if (std::shared_ptr<const PixelImage> held = ArtLibrary::HeldPage(index); held && HoldsTexture(*held)) {
    if (releaseArtPixels_ && !held->argb.empty()) ArtLibrary::ReleasePixels(index);
    return held;
  }
  return ArtLibrary::Page(index);
}

bool Renderer::DrawArt(const ArtPicture& art, float cx, float cy, float w, float h, Color tint, float degrees,
                       float pixelScale, bool flipX) {
  // An empty box counts as drawn, so the caller does not fall back to a placeholder.
  if (w <= 0 || h <= 0) return true;
  const std::shared_ptr<const PixelImage> page = ArtPage(art.page);
  if (!page) return false;
  const float left = cx - w * 0.5f;
  const float top = cy - h * 0.5f;
  if (art.IsNineSlice()) {
    // Corners keep their size (scaled with the screen), shrunk only where the box is smaller than two.
    float l = art.slice[0] * pixelScale;
    float t = art.slice[1] * pixelScale;
    float r = art.slice[2] * pixelScale;
    float b = art.slice[3] * pixelScale;
    // Shrinks both borders alike when they don't fit: two of 30 in a box 40 wide become 20 each,
    // which leaves the middle column no width, and the loop skips it.
    const float fitX = l + r > w ? w / (l + r) : 1.0f;
    const float fitY = t + b > h ? h / (t + b) : 1.0f;
    l *= fitX;
    r *= fitX;
    t *= fitY;
    b *= fitY;
    const RectF& src = art.region;
    // The cuts in the source stay in unscaled picture pixels; only the destination borders follow
    // `pixelScale`.
    const float srcX[4] = {src.x, src.x + art.slice[0], src.x + src.w - art.slice[2], src.x + src.w};
    const float srcY[4] = {src.y, src.y + art.slice[1], src.y + src.h - art.slice[3], src.y + src.h};
    // Whole pixels at the joins: pieces that met at a fraction would leave a seam between them.
    const float dstX[4] = {std::round(left), std::round(left + l), std::round(left + w - r),
                           std::round(left + w)};
    const float dstY[4] = {std::round(top), std::round(top + t), std::round(top + h - b),
                           std::round(top + h)};
    for (int row = 0; row < 3; ++row) {
      for (int col = 0; col < 3; ++col) {
        const RectF from{srcX[col], srcY[row], srcX[col + 1] - srcX[col], srcY[row + 1] - srcY[row]};
        const RectF to{dstX[col], dstY[row], dstX[col + 1] - dstX[col], dstY[row + 1] - dstY[row]};
        if (from.w <= 0 || from.h <= 0 || to.w <= 0 || to.h <= 0) continue;
        DrawImageRegion(*page, from, to, tint);
      }
    }
    return true;
  }
  // The canvas fills the box, as a sprite's shape does (what is drawn over it lines up with it); the
  // trimmed region sits in it where it was drawn.
  const float sx = w / art.canvasWidth;
  const float sy = h / art.canvasHeight;
  // Offset of the region's middle from the box's middle. With a canvas of 100 in a box of 200, a
  // region 40 wide at offset 10 has its middle at 30, scaled to 60, so `dx` is -40.
  float dx = (art.offsetX + art.region.w * 0.5f) * sx - w * 0.5f;
  const float dy = (art.offsetY + art.region.h * 0.5f) * sy - h * 0.5f;
  // The flag passed on mirrors only the region's own pixels; its place in the canvas has to be
  // mirrored here, before the turn.
  if (flipX) dx = -dx;
  const float a = degrees * kPi / 180.0f;
  const float cs = std::cos(a);
  const float sn = std::sin(a);
  // Swings the region's middle about the box's centre. The back end turns the region about its own
  // middle by the same angle, so together the whole canvas turns as one.
  const float mx = cx + dx * cs + dy * sn;
  const float my = cy - dx * sn + dy * cs;
  const float rw = art.region.w * sx;
  const float rh = art.region.h * sy;
  DrawImageRegion(*page, art.region, {mx - rw * 0.5f, my - rh * 0.5f, rw, rh}, tint, degrees, flipX);
  return true;
}

void Renderer::DrawText(const TextLayoutResult& text, Color tint) {
  for (const auto& run : text.runs) {
    if (run.sprite >= 0) {
      // Icons are square, 80% of the run's width and centred in it: a run 20 wide gets a 16 pixel
      // picture, or a dot of radius 8 when there is no art to draw.
      float d = run.w * 0.8f;
      if (const ArtPicture* art = ArtLibrary::Find("inline_" + std::to_string(run.sprite));
          art && DrawArt(*art, run.x + run.w * 0.5f, run.y + run.h * 0.5f, d, d, tint))
        continue;
      FillCircle(run.x + run.w * 0.5f, run.y + run.h * 0.5f, d * 0.5f, InlineSpriteColor(run.sprite) * tint);
      continue;
    }
    if (run.text.empty()) continue;
    ++stats_.texts;
    DrawTextRun(run, tint);
  }
}

}  // namespace engine
