#pragma once

#include <bit>
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Vector2.h"
#include "engine/render/TextLayout.h"

namespace engine::ui {

class RectTransform;

/// A running digest of the settings a layout reads (engine use: the layout pass compares digests to
/// tell whether something it read has changed).
class LayoutDigest {
 public:
  LayoutDigest& Add(uint64_t value) {
    hash_ = (hash_ ^ value) * 1099511628211ULL;
    return *this;
  }
  LayoutDigest& Add(float value) { return Add(static_cast<uint64_t>(std::bit_cast<uint32_t>(value))); }
  LayoutDigest& Add(int value) { return Add(static_cast<uint64_t>(static_cast<uint32_t>(value))); }
  LayoutDigest& Add(bool value) { return Add(static_cast<uint64_t>(value ? 0x9e37u : 0x79b9u)); }
  LayoutDigest& Add(Vector2 value) { return Add(value.x).Add(value.y); }
  uint64_t value() const { return hash_; }

 private:
  uint64_t hash_ = 14695981039346656037ULL;
};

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
  /// Adds every setting `Arrange` and `PreferredSize` read to `digest` (a group with settings of its
  /// own adds them after its base's).
  virtual void AddSettings(LayoutDigest& digest) const;

  /// The children this group places, in order.
  static std::vector<RectTransform*> LayoutChildren(const RectTransform& self);
  /// A child's preferred size: its `LayoutElement`, else its graphic's preference, else its size.
  static Vector2 ChildPreferredSize(const RectTransform& child);
  /// Moves `child` so its top-left corner is at (x, y) below and right of the group's top-left corner,
  /// sized `size`.
  static void Place(RectTransform& child, float x, float y, Vector2 size);
};

}  // namespace engine::ui
