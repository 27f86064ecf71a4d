#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine::ui {

/// Lays children out in one row or one column with `spacing` between them. With `childControlWidth`
/// / `childControlHeight` the group sets the children's sizes (their preferred size, or the group's
/// full extent across the line when `childForceExpand...` is on); with force-expand along the line
/// the spare room is shared out.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  float spacing = 0.0f;
  bool childControlWidth = false;
  bool childControlHeight = false;
  bool childForceExpandWidth = false;
  bool childForceExpandHeight = false;
  /// Lays the children out last to first.
  bool reverseArrangement = false;

  void Arrange(RectTransform& self, const std::vector<RectTransform*>& children) const override;
  Vector2 PreferredSize(const RectTransform& self,
                        const std::vector<RectTransform*>& children) const override;
  void AddSettings(LayoutDigest& digest) const override;

 protected:
  explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}

 private:
  bool vertical_;
};

/// A row of children, left to right.
class HorizontalLayoutGroup : public ComponentOf<HorizontalLayoutGroup, HorizontalOrVerticalLayoutGroup> {
 public:
  HorizontalLayoutGroup() : ComponentOf(false) {}
};

/// A column of children, top to bottom.
class VerticalLayoutGroup : public ComponentOf<VerticalLayoutGroup, HorizontalOrVerticalLayoutGroup> {
 public:
  VerticalLayoutGroup() : ComponentOf(true) {}
};

}  // namespace engine::ui
