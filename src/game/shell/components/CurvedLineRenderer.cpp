/*
 * Redraws a smoothed line through the marked child objects when one of them has moved. UpdateLine
 * gathers the points until a first draw succeeds; after that it only reads their positions,
 * compares them with those last drawn and rebuilds the line on a difference. SetLineState changes
 * colours and texture scale at once, without a redraw.
 */
#include "game/shell/components/CurvedLineRenderer.h"

#include <stdexcept>
#include <string>

#include "engine/anim/LineRenderer.h"
#include "engine/core/GameObject.h"
#include "game/shell/components/CurvedLinePoint.h"
#include "game/shell/components/LineSmoother.h"

namespace game::shell {
namespace {

// Two positions closer than this (squared distance) count as the same: no redraw.
constexpr float kSamePositionSqr = 1e-10f;

}  // namespace

engine::LineRenderer& CurvedLineRenderer::Line() {
  if (!myLine) myLine = GetComponent<engine::LineRenderer>();
  engine::LineRenderer* line = myLine.Get();
  if (!line)
    throw std::runtime_error("CurvedLineRenderer on \"" + gameObject()->name + "\" has no line renderer");
  return *line;
}

void CurvedLineRenderer::UpdateLine() {
  // The flag is set only after a draw, so a point added as a child later is not picked up while it
  // stays true.
  if (!_isInited) {
    linePoints.clear();
    for (CurvedLinePoint* point : GetComponentsInChildren<CurvedLinePoint>()) linePoints.emplace_back(point);
    linePositions.assign(linePoints.size(), engine::Vector3::zero());
    linePositionsOld.assign(linePoints.size(), engine::Vector3::zero());
    SetLineState(_highlight);
  }
  for (std::size_t i = 0; i < linePoints.size(); ++i) {
    CurvedLinePoint* point = linePoints[i].Get();
    if (!point) {
      throw std::runtime_error("CurvedLineRenderer on \"" + gameObject()->name + "\": point " +
                               std::to_string(i) + " was destroyed");
    }
    linePositions[i] = engine::Vector3(point->transform()->position());
  }
  // The comparison is with the positions last drawn, not last read, so slow drift adds up until it
  // counts. A shift of 0.001 squares to 0.000001, well over the limit, and redraws.
  bool moved = false;
  for (std::size_t i = 0; i < linePositions.size() && !moved; ++i) {
    moved = (linePositions[i] - linePositionsOld[i]).sqrMagnitude() >= kSamePositionSqr;
  }
  // With no points nothing has moved, so the smoother is not given an empty list. A changed width
  // or segment size also waits here for the next move.
  if (!moved) return;

  const std::vector<engine::Vector3> smoothed = LineSmoother::SmoothLine(linePositions, lineSegmentSize);
  std::vector<engine::Vector2> drawn;
  drawn.reserve(smoothed.size());
  for (const engine::Vector3& p : smoothed) drawn.push_back(p.xy());
  engine::LineRenderer& line = Line();
  line.SetPositions(std::move(drawn));
  line.startWidth = lineWidth;
  line.endWidth = lineWidth;
  linePositionsOld = linePositions;
  _isInited = true;
}

void CurvedLineRenderer::SetLineState(bool highlight) {
  // Kept, so the first refresh applies the look chosen before it.
  _highlight = highlight;
  const LineMaterial& material = highlight ? _highlightTexture : _normalTexture;
  engine::LineRenderer& line = Line();
  line.startColor = material.color;
  line.endColor = material.color;
  line.textureScale = material.textureScale;
}

}  // namespace game::shell
