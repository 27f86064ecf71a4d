/*
 * Lines children up along one axis, with a single flag choosing row or column so that both share
 * the same arithmetic. Measuring adds sizes along the line and takes the largest across it,
 * ignoring force-expand. Arranging works in two passes: the first fixes each child's size and the
 * total, the second shares out the spare room and places the children one after another.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"

namespace engine::ui {

namespace {

// Fraction along an axis that an alignment puts the block at: 0 start, 0.5 middle, 1 end.
float AlignAlong(TextAnchor a, bool vertical) {
  // Value 5 splits into column 2 and row 1, giving 1 horizontally and 0.5 vertically.
  int col = static_cast<int>(a) % 3;
  int row = static_cast<int>(a) / 3;
  return (vertical ? row : col) * 0.5f;
}

}  // namespace

Vector2 HorizontalOrVerticalLayoutGroup::PreferredSize(const RectTransform&,
                                                       const std::vector<RectTransform*>& children) const {
  float along = 0.0f;
  float across = 0.0f;
  for (auto* c : children) {
    Vector2 s = c->sizeDelta();
    Vector2 pref = ChildPreferredSize(*c);
    if (childControlWidth) s.x = pref.x;
    if (childControlHeight) s.y = pref.y;
    along += vertical_ ? s.y : s.x;
    across = std::max(across, vertical_ ? s.x : s.y);
  }
  // The empty check matters because size() - 1 is unsigned and would wrap to a huge count.
  if (!children.empty()) along += spacing * static_cast<float>(children.size() - 1);
  if (vertical_) return {across + padding.left + padding.right, along + padding.top + padding.bottom};
  return {along + padding.left + padding.right, across + padding.top + padding.bottom};
}

void HorizontalOrVerticalLayoutGroup::Arrange(RectTransform& self,
                                              const std::vector<RectTransform*>& input) const {
  // Reversed in a copy, so the caller's list keeps its order.
  std::vector<RectTransform*> children = input;
  if (reverseArrangement) std::reverse(children.begin(), children.end());
  // Must come before the gap count and the divisions by the number of children.
  if (children.empty()) return;
  Rect r = self.rect();
  float innerW = r.width - padding.left - padding.right;
  float innerH = r.height - padding.top - padding.bottom;
  float innerAlong = vertical_ ? innerH : innerW;
  float innerAcross = vertical_ ? innerW : innerH;
  bool controlAlong = vertical_ ? childControlHeight : childControlWidth;
  bool controlAcross = vertical_ ? childControlWidth : childControlHeight;
  bool expandAlong = vertical_ ? childForceExpandHeight : childForceExpandWidth;
  bool expandAcross = vertical_ ? childForceExpandWidth : childForceExpandHeight;

  std::vector<Vector2> sizes;
  float total = 0.0f;
  for (auto* c : children) {
    Vector2 pref = ChildPreferredSize(*c);
    Vector2 s = c->sizeDelta();
    // These are references into `s`, so writing through them changes the size stored below.
    float& a = vertical_ ? s.y : s.x;
    float& x = vertical_ ? s.x : s.y;
    if (controlAlong) a = vertical_ ? pref.y : pref.x;
    if (controlAcross) x = expandAcross ? innerAcross : (vertical_ ? pref.x : pref.y);
    sizes.push_back(s);
    total += a;
  }
  float gaps = spacing * static_cast<float>(children.size() - 1);
  float spare = innerAlong - total - gaps;
  float extraEach = 0.0f;
  float extraGap = 0.0f;
  if (expandAlong && spare > 0) {
    // Controlled children grow into the spare room; uncontrolled ones are spread apart instead.
    if (controlAlong) {
      extraEach = spare / static_cast<float>(children.size());
    } else {
      extraEach = 0.0f;
      // Dividing by the children rather than the gaps leaves half a share at each end: 30 spare
      // over 3 children starts at 5, widens each gap by 10 and ends 5 short of the edge.
      extraGap = spare / static_cast<float>(children.size());
    }
    // The room is now used up; left in place, it would shift the line again through the alignment.
    spare = 0.0f;
  }
  // When the children overflow, spare is negative and the line starts at the leading padding.
  float pos = (spare > 0 ? spare * AlignAlong(childAlignment, vertical_) : 0.0f) + extraGap * 0.5f;
  for (size_t i = 0; i < children.size(); ++i) {
    Vector2 s = sizes[i];
    (vertical_ ? s.y : s.x) += extraEach;
    float a = vertical_ ? s.y : s.x;
    float x = vertical_ ? s.x : s.y;
    // This may go negative: a centred child 120 across in a room of 100 gets -10 and sticks out
    // equally on both sides.
    float crossOffset = (innerAcross - x) * AlignAlong(childAlignment, !vertical_);
    if (vertical_) {
      Place(*children[i], padding.left + crossOffset, padding.top + pos, s);
    } else {
      Place(*children[i], padding.left + pos, padding.top + crossOffset, s);
    }
    pos += a + spacing + extraGap;
  }
}

void HorizontalOrVerticalLayoutGroup::AddSettings(LayoutDigest& digest) const {
  LayoutGroup::AddSettings(digest);
  digest.Add(spacing).Add(childControlWidth).Add(childControlHeight).Add(childForceExpandWidth);
  digest.Add(childForceExpandHeight).Add(reverseArrangement).Add(vertical_);
}

}  // namespace engine::ui
