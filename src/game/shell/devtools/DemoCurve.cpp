/*
 * Draws one Bézier line through points placed in the scene: their world positions are taken to the
 * screen first, and a missing camera or point ends the work with a logged error.
 */
#include "game/shell/devtools/DemoCurve.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace game::shell {

void DemoCurve::Start() {
  engine::Camera* camera = cam.Get();
  if (!camera) camera = engine::Camera::main();
  if (!camera) {
    engine::Log::Error("DemoCurve: no camera to see its points with");
    return;
  }
  std::vector<engine::Vector2> points;
  points.reserve(_rectPoints.size());
  for (const auto& rect : _rectPoints) {
    if (!rect) {
      // Each earlier point was added, so the count so far is this one's index.
      engine::Log::Error("DemoCurve: point " + std::to_string(points.size()) + " is missing");
      return;
    }
    points.push_back(camera->WorldToScreenPoint(rect->transform()->position()));
  }
  // Ten points give 2 groups: points 0 to 7 are drawn, the last 2 only reported.
  const int groups = static_cast<int>(points.size() / 4);
  if (points.size() % 4 != 0)
    engine::Log::Error("DemoCurve: " + std::to_string(points.size()) +
                       " points do not make whole segments of four; the last " +
                       std::to_string(points.size() % 4) + " are left out");
  engine::VectorLine& curve =
      line_.Make("Curve", std::vector<engine::Vector2>(static_cast<size_t>(segments * groups)), lineTex,
                 kLineWidth, _lineType, _joinsType);
  for (int g = 0; g < groups; ++g) {
    const size_t i = static_cast<size_t>(g) * 4;
    // Group 1 reads points 4 to 7 and, at 25 points a segment, writes from index 25.
    curve.MakeCurve(points[i], points[i + 1], points[i + 2], points[i + 3], segments, g * segments);
  }
  curve.Draw();
}

}  // namespace game::shell
