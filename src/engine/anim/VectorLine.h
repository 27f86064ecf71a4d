#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/render/Color.h"
#include "engine/render/Renderer.h"

namespace engine {

/// How the points of a `VectorLine` are joined: one polyline, or pairs of points each a segment.
enum class LineType { Continuous, Discrete };

/// What happens at the inner points of a continuous line: nothing (the segments' ends just
/// overlap), a filled wedge over the outer gap, or welded ends that meet exactly.
enum class Joins { None, Fill, Weld };

/// A line's texture. There are no picture files, so it is a pattern: each repeat draws `dash` parts
/// and leaves `gap` parts blank (a solid texture has no gap).
struct LineTexture {
  float dash = 1.0f;
  float gap = 0.0f;

  /// A texture drawn everywhere.
  static LineTexture Solid() { return {1.0f, 0.0f}; }
  /// Dashes of `dash` parts with gaps of `gap` parts (a dot pattern by default).
  static LineTexture Dotted(float dash = 1.0f, float gap = 1.0f) { return {dash, gap}; }
};

/// A line in screen space, drawn over the world and under the UI canvases once `Draw` is called, every
/// frame until `Hide` or destruction. Points are screen pixels with the origin at the top left, y
/// downward (as `Input` and `Camera::WorldToScreenPoint` give them).
class VectorLine {
 public:
  /// A hidden line named `name` through `points`, `lineWidth` pixels wide.
  VectorLine(std::string name, std::vector<Vector2> points, LineTexture texture, float lineWidth,
             LineType lineType = LineType::Discrete, Joins joins = Joins::None);
  ~VectorLine();
  VectorLine(const VectorLine&) = delete;
  VectorLine& operator=(const VectorLine&) = delete;

  /// The line's name.
  std::string name;
  /// The points, screen pixels.
  std::vector<Vector2> points2;
  /// Width in pixels.
  float lineWidth = 1.0f;
  /// The pattern along the line.
  LineTexture texture;
  /// 0 stretches the texture over the whole line (drawn solid); above 0 the pattern repeats every
  /// `lineWidth × textureScale` pixels along it, drawn as dashes.
  float textureScale = 0.0f;
  LineType lineType = LineType::Discrete;
  Joins joins = Joins::None;

  /// Colours the whole line.
  void SetColor(Color color) { color_ = color; }
  /// The line's colour (white unless set).
  Color color() const { return color_; }
  /// Number of points.
  int pointCount() const { return static_cast<int>(points2.size()); }
  /// Sets the number of points (new ones at (0, 0)); throws std::invalid_argument below 0.
  void Resize(int count);
  /// Fills `segments` points from point `index` on with the cubic Bézier from `anchor1` to `anchor2`
  /// shaped by `control1` and `control2`: the first is `anchor1`, the last `anchor2`. Throws
  /// std::invalid_argument for fewer than 2 segments and std::out_of_range when the points don't
  /// reach (the line's name in both).
  void MakeCurve(Vector2 anchor1, Vector2 control1, Vector2 anchor2, Vector2 control2, int segments,
                 int index = 0);
  /// Draws the line from now on every frame.
  void Draw() { drawn_ = true; }
  /// Stops drawing it.
  void Hide() { drawn_ = false; }
  /// True while it is drawn every frame.
  bool drawn() const { return drawn_; }

  /// The triangles the line is drawn with, three vertices each (tests measure them).
  std::vector<Vertex> Triangles() const;
  /// Draws the line into `renderer` now.
  void Render(Renderer& renderer) const;
  /// The point of the cubic Bézier at `t` (0..1).
  static Vector2 BezierPoint(Vector2 anchor1, Vector2 control1, Vector2 anchor2, Vector2 control2, float t);
  /// Engine use: draws every shown line, in creation order (the render system calls it after the world).
  static void DrawAll(Renderer& renderer);
  /// Every line that exists, in creation order.
  static const std::vector<VectorLine*>& All();

 private:
  void AppendSolid(std::vector<Vertex>& out, const std::vector<Vector2>& run) const;
  void AppendDashes(std::vector<Vertex>& out, const std::vector<Vector2>& run) const;
  Color color_ = Color::White();
  bool drawn_ = false;
};

/// A line a component owns: it goes with the component, and a copy of the component (an
/// instantiated copy of its object) starts without one, since its own start draws its own.
class OwnedVectorLine {
 public:
  OwnedVectorLine() = default;
  OwnedVectorLine(const OwnedVectorLine&) {}
  OwnedVectorLine& operator=(const OwnedVectorLine&) = delete;

  /// Makes the line (replacing one held before) and returns it.
  template <typename... A>
  VectorLine& Make(A&&... args) {
    line_ = std::make_unique<VectorLine>(std::forward<A>(args)...);
    return *line_;
  }
  /// The line, or null before `Make`.
  VectorLine* get() const { return line_.get(); }
  /// The line's members (after `Make`).
  VectorLine* operator->() const { return line_.get(); }
  /// True once made.
  explicit operator bool() const { return line_ != nullptr; }

 private:
  std::unique_ptr<VectorLine> line_;
};

}  // namespace engine
