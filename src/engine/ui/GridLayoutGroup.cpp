/*
 * Lays children out in equal cells by settling the column and row counts first and then turning
 * each child's index into a cell. Measuring and placing share that first step, so both agree on
 * the counts while the group's rect stays the same. Without a fixed count, the current rect
 * decides how many cells fit along the start axis, so a resize can change both results.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace engine::ui {

void GridLayoutGroup::Grid(const RectTransform& self, int count, int& columns, int& rows) const {
  // At least one, because a zero count would make the flexible branches divide by zero.
  count = std::max(count, 1);
  if (constraint == Constraint::FixedColumnCount) {
    columns = std::max(1, constraintCount);
    // Rounds up so a part-filled row still counts: 7 children in 3 columns give 9 / 3 = 3 rows.
    rows = (count + columns - 1) / columns;
  } else if (constraint == Constraint::FixedRowCount) {
    rows = std::max(1, constraintCount);
    columns = (count + rows - 1) / rows;
  } else if (startAxis == Axis::Horizontal) {
    float inner = self.rect().width - padding.left - padding.right;
    // n cells have n - 1 gaps, so one more spacing is added to the room before dividing; 0.001
    // absorbs float rounding. Room 320, cell 100 and spacing 10 give 330.001 / 110, so 3 columns.
    columns =
        std::max(1, static_cast<int>(std::floor((inner + spacing.x + 0.001f) / (cellSize.x + spacing.x))));
    columns = std::min(columns, count);
    rows = (count + columns - 1) / columns;
  } else {
    float inner = self.rect().height - padding.top - padding.bottom;
    rows = std::max(1, static_cast<int>(std::floor((inner + spacing.y + 0.001f) / (cellSize.y + spacing.y))));
    rows = std::min(rows, count);
    columns = (count + rows - 1) / rows;
  }
}

Vector2 GridLayoutGroup::PreferredSize(const RectTransform& self,
                                       const std::vector<RectTransform*>& children) const {
  int columns = 1, rows = 1;
  Grid(self, static_cast<int>(children.size()), columns, rows);
  // An empty group keeps its column width but asks for no height beyond the padding.
  if (children.empty()) rows = 0;
  return {padding.left + padding.right + columns * cellSize.x + std::max(0, columns - 1) * spacing.x,
          padding.top + padding.bottom + rows * cellSize.y + std::max(0, rows - 1) * spacing.y};
}

void GridLayoutGroup::Arrange(RectTransform& self, const std::vector<RectTransform*>& children) const {
  if (children.empty()) return;
  int n = static_cast<int>(children.size());
  int columns = 1, rows = 1;
  Grid(self, n, columns, rows);
  float blockW = columns * cellSize.x + (columns - 1) * spacing.x;
  float blockH = rows * cellSize.y + (rows - 1) * spacing.y;
  Rect r = self.rect();
  float innerW = r.width - padding.left - padding.right;
  float innerH = r.height - padding.top - padding.bottom;
  int col = static_cast<int>(childAlignment) % 3;
  int row = static_cast<int>(childAlignment) / 3;
  // A block larger than the room gets no offset, so it starts at the padding and overflows right
  // and down whatever the alignment.
  float x0 = padding.left + std::max(0.0f, innerW - blockW) * col * 0.5f;
  float y0 = padding.top + std::max(0.0f, innerH - blockH) * row * 0.5f;
  for (int i = 0; i < n; ++i) {
    // With 3 columns, child 4 of a horizontal fill lands in column 1, row 1.
    int cx = startAxis == Axis::Horizontal ? i % columns : i / rows;
    int cy = startAxis == Axis::Horizontal ? i / columns : i % rows;
    Place(*children[i], x0 + cx * (cellSize.x + spacing.x), y0 + cy * (cellSize.y + spacing.y), cellSize);
  }
}

void GridLayoutGroup::AddSettings(LayoutDigest& digest) const {
  LayoutGroup::AddSettings(digest);
  digest.Add(cellSize).Add(spacing).Add(static_cast<int>(startAxis)).Add(static_cast<int>(constraint));
  digest.Add(constraintCount);
}

}  // namespace engine::ui
