/*
 * Keeps a registry of the existing canvases and converts between canvas units and screen pixels.
 * Both constructors register the instance and the destructor removes it, so All holds no pointer
 * to a destroyed canvas. The conversions build on scaleFactor and read the screen size at each
 * call, so a resize shows up at once.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UILayout.h"

namespace engine::ui {

namespace {
long gSequence = 0;
}

// A function-local static is built on first use, so the list exists before the first canvas
// registers, whatever the order of static initialisation.
std::vector<Canvas*>& Canvas::Registry() {
  static std::vector<Canvas*> all;
  return all;
}

const std::vector<Canvas*>& Canvas::All() { return Registry(); }

Canvas::Canvas() : sequence_(++gSequence) { Registry().push_back(this); }

// A new public field has to be added to this list, or copies get its default. The sequence number
// is fresh, so a copy draws above its original when layer and order are equal.
Canvas::Canvas(const Canvas& other)
    : ComponentOf<Canvas>(other),
      referenceResolution(other.referenceResolution),
      matchWidthOrHeight(other.matchWidthOrHeight),
      sortingOrder(other.sortingOrder),
      sortingLayer(other.sortingLayer),
      renderMode(other.renderMode),
      worldCamera(other.worldCamera),
      planeDistance(other.planeDistance),
      sequence_(++gSequence) {
  Registry().push_back(this);
}

Canvas::~Canvas() {
  auto& all = Registry();
  all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

void Canvas::Awake() { EnsureRectTransform(gameObject()); }

float Canvas::scaleFactor() const {
  // The floor of 1 avoids dividing by a zero reference size.
  float w = static_cast<float>(Screen::width()) / std::max(1.0f, referenceResolution.x);
  float h = static_cast<float>(Screen::height()) / std::max(1.0f, referenceResolution.y);
  // With width ratio 2, height ratio 1 and a match of 0.5, the result is 2^0.5, about 1.41.
  float m = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
  // Blending in log space treats doubling and halving alike, as a canvas scaler does.
  return std::pow(2.0f, std::log2(w) * (1.0f - m) + std::log2(h) * m);
}

// Matching by width with the default reference, a 540 x 1200 screen has scale 0.5 and a size of
// 1080 x 2400.
Vector2 Canvas::size() const {
  float s = scaleFactor();
  return {static_cast<float>(Screen::width()) / s, static_cast<float>(Screen::height()) / s};
}

Vector2 Canvas::WorldToScreen(Vector2 world) const {
  Vector2 local = transform()->InverseTransformPoint(world);
  float s = scaleFactor();
  // Canvas points count from the centre with y up, screen pixels from the top left with y down,
  // hence the minus. On that 540 x 1200 screen, local (100, 200) lands on (320, 500).
  return {static_cast<float>(Screen::width()) * 0.5f + local.x * s,
          static_cast<float>(Screen::height()) * 0.5f - local.y * s};
}

Vector2 Canvas::ScreenToWorld(Vector2 screen) const {
  float s = scaleFactor();
  Vector2 local{(screen.x - static_cast<float>(Screen::width()) * 0.5f) / s,
                (static_cast<float>(Screen::height()) * 0.5f - screen.y) / s};
  return transform()->TransformPoint(local);
}

std::vector<Canvas*> Canvas::ActiveInDrawOrder() {
  std::vector<Canvas*> out;
  for (Canvas* c : Registry()) {
    if (!c->gameObject() || !c->isActiveAndEnabled()) continue;
    // A canvas nested in another canvas is drawn as part of its parent's tree.
    const Transform* p = c->transform()->parent();
    if (p && p->gameObject()->GetComponentInParent<Canvas>(true)) continue;
    out.push_back(c);
  }
  std::stable_sort(out.begin(), out.end(), [](Canvas* a, Canvas* b) {
    if (a->sortingLayer != b->sortingLayer) return a->sortingLayer < b->sortingLayer;
    if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
    return a->sequence_ < b->sequence_;
  });
  return out;
}

void Canvas::ForceUpdateCanvases() { UILayout::LayoutAll(); }

}  // namespace engine::ui
