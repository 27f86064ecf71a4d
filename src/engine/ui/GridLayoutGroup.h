#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine::ui {

/// Lays children out in cells of `cellSize`, filling rows left to right, top to bottom (or columns
/// first with `startAxis` Vertical). The number of columns (or rows) is fixed by `constraint` or fits
/// the group's width.
class GridLayoutGroup : public ComponentOf<GridLayoutGroup, LayoutGroup> {
 public:
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };
  enum class Axis { Horizontal, Vertical };

  Vector2 cellSize{100.0f, 100.0f};
  Vector2 spacing{0.0f, 0.0f};
  Axis startAxis = Axis::Horizontal;
  Constraint constraint = Constraint::Flexible;
  int constraintCount = 2;

  void Arrange(RectTransform& self, const std::vector<RectTransform*>& children) const override;
  Vector2 PreferredSize(const RectTransform& self,
                        const std::vector<RectTransform*>& children) const override;
  void AddSettings(LayoutDigest& digest) const override;

 private:
  void Grid(const RectTransform& self, int count, int& columns, int& rows) const;
};

}  // namespace engine::ui
