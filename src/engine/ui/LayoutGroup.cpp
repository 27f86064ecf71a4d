/*
 * Holds what the concrete layouts share: choosing the children to place, finding their preferred
 * sizes, and turning top-left offsets into anchored positions.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>

#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

std::vector<RectTransform*> LayoutGroup::LayoutChildren(const RectTransform& self) {
  std::vector<RectTransform*> out;
  for (Transform* t : self.transform()->children()) {
    GameObject* o = t->gameObject();
    if (!o->activeSelf() || o->destroyRequested()) continue;
    auto* rt = o->GetComponent<RectTransform>();
    if (!rt) continue;
    if (auto* le = o->GetComponent<LayoutElement>(); le && le->ignoreLayout) continue;
    out.push_back(rt);
  }
  return out;
}

void LayoutGroup::AddSettings(LayoutDigest& digest) const {
  digest.Add(padding.left).Add(padding.right).Add(padding.top).Add(padding.bottom);
  digest.Add(static_cast<int>(childAlignment));
}

// Later sources win, each axis on its own: sizeDelta, then graphics, then the LayoutElement. Zero
// counts as a preference; only negative values are passed over.
Vector2 LayoutGroup::ChildPreferredSize(const RectTransform& child) {
  Vector2 size = child.sizeDelta();
  GameObject* o = child.gameObject();
  for (Graphic* g : o->GetComponents<Graphic>()) {
    if (float w = g->PreferredWidth(); w >= 0) size.x = w;
    if (float h = g->PreferredHeight(); h >= 0) size.y = h;
  }
  if (auto* le = o->GetComponent<LayoutElement>()) {
    if (le->preferredWidth >= 0) size.x = le->preferredWidth;
    if (le->preferredHeight >= 0) size.y = le->preferredHeight;
  }
  return size;
}

void LayoutGroup::Place(RectTransform& child, float x, float y, Vector2 size) {
  child.SetAnchorMin({0, 1});
  child.SetAnchorMax({0, 1});
  child.SetSizeDelta(size);
  // Anchored positions refer to the pivot and y points up, hence the minus signs. A 100 by 40
  // child with a centred pivot, placed at (10, 20), gets (60, -40).
  child.SetAnchoredPosition({x + child.pivot().x * size.x, -y - (1.0f - child.pivot().y) * size.y});
}

}  // namespace engine::ui
