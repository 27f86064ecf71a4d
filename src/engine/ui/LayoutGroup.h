#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Vector2.h"
#include "engine/render/TextLayout.h"

namespace engine::ui {

class RectTransform;

/// Margins inside a layout group, in canvas units.
struct RectOffset {
  float left = 0.0f;
  float right = 0.0f;
  float top = 0.0f;
  float bottom = 0.0f;
};

/// Base of the layouts that place their object's children (the active ones with a RectTransform and
/// no `LayoutElement::ignoreLayout`) each layout pass. Children are anchored to the group's top-left
/// corner and moved there; their own anchors and positions are overwritten.
class LayoutGroup : public Component {
 public:
  RectOffset padding;
  /// Where the block of children sits when it is smaller than the group.
  TextAnchor childAlignment = TextAnchor::UpperLeft;

  /// Places the children inside `self` (engine use: called by the layout pass).
  virtual void Arrange(RectTransform& self, const std::vector<RectTransform*>& children) const = 0;
  /// The size the children need, in canvas units (size fitters read it).
  virtual Vector2 PreferredSize(const RectTransform& self,
                                const std::vector<RectTransform*>& children) const = 0;

  /// The children this group places, in order.
  static std::vector<RectTransform*> LayoutChildren(const RectTransform& self);
  /// A child's preferred size: its `LayoutElement`, else its graphic's preference, else its size.
  static Vector2 ChildPreferredSize(const RectTransform& child);
  /// Moves `child` so its top-left corner is at (x, y) below and right of the group's top-left corner,
  /// sized `size`.
  static void Place(RectTransform& child, float x, float y, Vector2 size);
};

}  // namespace engine::ui
