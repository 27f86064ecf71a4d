/*
 * Turns each line's points into coloured triangles and hands them to the renderer. Constructors
 * and destructors keep a shared registry of live lines, and DrawAll walks it in creation order,
 * rendering those that are shown. Render asks Triangles for the geometry, which sends the whole
 * polyline, or one pair of points at a time, to either the solid or the dashed builder. Nothing is
 * cached, so a change to the points, width or texture shows the next time the line is rendered.
 */
#include "engine/anim/VectorLine.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine {

namespace {

// Points closer than this are one point: a curve that continues from its last anchor repeats it,
// and a zero-length piece has no direction to weld by.
constexpr float kSamePoint = 1e-4f;
// A weld at a turn sharper than about 170 degrees would reach far past the line; its miter is cut
// to this many half-widths.
constexpr float kMiterLimit = 10.0f;

// Unit vector a quarter turn from the direction a to b: (0, 0) to (10, 0) gives (0, 1). Coinciding
// points would divide by zero, so callers drop or skip pieces shorter than kSamePoint first.
Vector2 Normal(Vector2 a, Vector2 b) {
  Vector2 d = b - a;
  const float len = std::sqrt(d.x * d.x + d.y * d.y);
  return {-d.y / len, d.x / len};
}

// The two triangles share the diagonal a1 to b2. Each end has its own offset so that a welded
// piece can be cut at a different slant at either end.
void AppendQuad(std::vector<Vertex>& out, Vector2 a, Vector2 b, Vector2 offsetA, Vector2 offsetB, Color c) {
  const Vector2 a1 = a + offsetA;
  const Vector2 a2 = a - offsetA;
  const Vector2 b1 = b + offsetB;
  const Vector2 b2 = b - offsetB;
  out.insert(
      out.end(),
      {{a1.x, a1.y, c}, {b1.x, b1.y, c}, {b2.x, b2.y, c}, {a1.x, a1.y, c}, {b2.x, b2.y, c}, {a2.x, a2.y, c}});
}

// Compares with the last point kept, not the previous input point, so many tiny steps still yield
// a point once they add up. A point that returns later, as in a closed shape, stays.
std::vector<Vector2> WithoutRepeats(const std::vector<Vector2>& run) {
  std::vector<Vector2> out;
  out.reserve(run.size());
  for (const Vector2& p : run) {
    if (!out.empty() && Vector2::Distance(out.back(), p) < kSamePoint) continue;
    out.push_back(p);
  }
  return out;
}

// Being a local static, the list exists before the first line finishes constructing, and so
// outlives lines that are themselves static.
std::vector<VectorLine*>& Registry() {
  static std::vector<VectorLine*> lines;
  return lines;
}

}  // namespace

VectorLine::VectorLine(std::string name, std::vector<Vector2> points, LineTexture texture, float lineWidth,
                       LineType lineType, Joins joins)
    : name(std::move(name)),
      points2(std::move(points)),
      lineWidth(lineWidth),
      texture(texture),
      lineType(lineType),
      joins(joins) {
  Registry().push_back(this);
}

VectorLine::~VectorLine() {
  auto& lines = Registry();
  // Keeps the order of the remaining lines, which is their drawing order. It also invalidates
  // iterators, so no line may be destroyed while the registry is being walked.
  lines.erase(std::remove(lines.begin(), lines.end(), this), lines.end());
}

const std::vector<VectorLine*>& VectorLine::All() { return Registry(); }

void VectorLine::Resize(int count) {
  // Checked before the cast, which would turn a negative count into a huge size.
  if (count < 0)
    throw std::invalid_argument("VectorLine \"" + name + "\": point count " + std::to_string(count));
  points2.resize(static_cast<size_t>(count));
}

Vector2 VectorLine::BezierPoint(Vector2 anchor1, Vector2 control1, Vector2 anchor2, Vector2 control2,
                                float t) {
  // The four weights sum to 1; at t = 0.5 they are 0.125, 0.375, 0.375 and 0.125. Mind the
  // parameter order: anchor2 comes before control2.
  const float u = 1.0f - t;
  const float a = u * u * u;
  const float b = 3.0f * u * u * t;
  const float c = 3.0f * u * t * t;
  const float d = t * t * t;
  return {a * anchor1.x + b * control1.x + c * control2.x + d * anchor2.x,
          a * anchor1.y + b * control1.y + c * control2.y + d * anchor2.y};
}

void VectorLine::MakeCurve(Vector2 anchor1, Vector2 control1, Vector2 anchor2, Vector2 control2, int segments,
                           int index) {
  if (segments < 2)
    throw std::invalid_argument("VectorLine \"" + name + "\": a curve needs at least 2 points, not " +
                                std::to_string(segments));
  // Both checks come before any write, so a rejected call leaves the points as they were.
  if (index < 0 || index + segments > pointCount())
    throw std::out_of_range("VectorLine \"" + name + "\": points " + std::to_string(index) + " to " +
                            std::to_string(index + segments - 1) + " of " + std::to_string(pointCount()));
  // There is one step fewer than there are points: 5 points fall at t = 0, 0.25, 0.5, 0.75 and 1.
  const float last = static_cast<float>(segments - 1);
  for (int i = 0; i < segments; ++i) {
    Vector2& p = points2[static_cast<size_t>(index + i)];
    if (i == 0) {
      p = anchor1;
    } else if (i == segments - 1) {
      p = anchor2;  // exact, whatever the rounding of t
    } else {
      p = BezierPoint(anchor1, control1, anchor2, control2, static_cast<float>(i) / last);
    }
  }
}

void VectorLine::AppendSolid(std::vector<Vertex>& out, const std::vector<Vector2>& run) const {
  const std::vector<Vector2> p = WithoutRepeats(run);
  if (p.size() < 2) return;
  const float hw = lineWidth * 0.5f;
  if (joins != Joins::Weld) {
    for (size_t i = 1; i < p.size(); ++i) {
      const Vector2 n = Normal(p[i - 1], p[i]) * hw;
      AppendQuad(out, p[i - 1], p[i], n, n, color_);
    }
    if (joins == Joins::Fill) {
      // A wedge on both sides of each inner point covers the notch the outer edges leave.
      for (size_t i = 1; i + 1 < p.size(); ++i) {
        // For (0, 0), (10, 0), (10, 10) at width 2, n0 is (0, 1) and n1 is (-1, 0). Side -1 fills
        // the outer notch with (10, 0), (10, -1), (11, 0); side 1 falls on the inside of the turn.
        const Vector2 n0 = Normal(p[i - 1], p[i]) * hw;
        const Vector2 n1 = Normal(p[i], p[i + 1]) * hw;
        for (float side : {1.0f, -1.0f}) {
          const Vector2 a = p[i] + n0 * side;
          const Vector2 b = p[i] + n1 * side;
          out.insert(out.end(), {{p[i].x, p[i].y, color_}, {a.x, a.y, color_}, {b.x, b.y, color_}});
        }
      }
    }
    return;
  }
  // Welded: each inner point gets one offset along the bisector of its two normals, long enough that
  // both edges meet there, and the pieces on either side share that edge exactly.
  std::vector<Vector2> offsets(p.size());
  // The two ends have no neighbour to weld to, so they are cut square.
  offsets.front() = Normal(p[0], p[1]) * hw;
  offsets.back() = Normal(p[p.size() - 2], p.back()) * hw;
  for (size_t i = 1; i + 1 < p.size(); ++i) {
    const Vector2 n0 = Normal(p[i - 1], p[i]);
    const Vector2 n1 = Normal(p[i], p[i + 1]);
    Vector2 m = n0 + n1;
    const float len = std::sqrt(m.x * m.x + m.y * m.y);
    // Opposite normals cancel out, leaving no bisector to normalise.
    if (len < 1e-4f) {
      offsets[i] = n0 * hw;  // the line turns straight back
      continue;
    }
    m = m * (1.0f / len);
    // Cosine of half the turn. At a right angle with hw = 1 it is about 0.707, so the offset is
    // about 1.414 long and reaches the corner where the edges cross.
    const float cosHalf = m.x * n0.x + m.y * n0.y;
    offsets[i] = m * (hw / std::max(cosHalf, 1.0f / kMiterLimit));
  }
  for (size_t i = 1; i < p.size(); ++i) AppendQuad(out, p[i - 1], p[i], offsets[i - 1], offsets[i], color_);
}

// Needs a positive period, or the inner loop would not advance; Triangles ensures that by checking
// width, scale, dash and gap. Joins play no part here.
void VectorLine::AppendDashes(std::vector<Vertex>& out, const std::vector<Vector2>& run) const {
  // Width 4 and scale 2 with equal dash and gap give a period of 8 and dashes of 4 pixels.
  const float period = lineWidth * textureScale;
  const float dashLength = period * texture.dash / (texture.dash + texture.gap);
  const float hw = lineWidth * 0.5f;
  float along = 0.0f;  // the pattern runs on across the points of one run
  for (size_t i = 1; i < run.size(); ++i) {
    const Vector2 a = run[i - 1];
    const Vector2 b = run[i];
    const float length = Vector2::Distance(a, b);
    if (length < kSamePoint) continue;
    const Vector2 n = Normal(a, b) * hw;
    const float end = along + length;
    // Starts at the repeat that contains `along`, so a dash can carry on round a corner. With
    // period 8, dash 4 and along = 10, the first repeat starts at 8 and its dash is clipped to 10
    // to 12.
    for (float start = std::floor(along / period) * period; start < end; start += period) {
      const float from = std::max(start, along);
      const float to = std::min(start + dashLength, end);
      // The segment began inside this repeat's gap, so its dash is already behind.
      if (to <= from) continue;
      AppendQuad(out, a + (b - a) * ((from - along) / length), a + (b - a) * ((to - along) / length), n, n,
                 color_);
    }
    along = end;
  }
}

std::vector<Vertex> VectorLine::Triangles() const {
  std::vector<Vertex> out;
  if (points2.size() < 2 || lineWidth <= 0.0f || texture.dash <= 0.0f) return out;
  const bool dashed = textureScale > 0.0f && texture.gap > 0.0f;
  auto append = [&](const std::vector<Vector2>& run) {
    if (dashed) {
      AppendDashes(out, run);
    } else {
      AppendSolid(out, run);
    }
  };
  if (lineType == LineType::Continuous) {
    append(points2);
  } else {
    // A leftover odd point is ignored. Each pair is its own run, so dashes restart at every
    // segment and there are no inner points to join.
    for (size_t i = 0; i + 1 < points2.size(); i += 2) append({points2[i], points2[i + 1]});
  }
  return out;
}

void VectorLine::Render(Renderer& renderer) const {
  // Skips building triangles that would be invisible. Whether the line is shown is checked by
  // DrawAll, not here, so a direct call also draws a hidden line.
  if (color_.a <= 0.0f) return;
  const std::vector<Vertex> triangles = Triangles();
  if (triangles.empty()) return;
  renderer.FillTriangles(triangles.data(), static_cast<int>(triangles.size()));
}

void VectorLine::DrawAll(Renderer& renderer) {
  for (const VectorLine* line : Registry()) {
    if (line->drawn_) line->Render(renderer);
  }
}

}  // namespace engine
