#include "engine/render/Drawable2D.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace engine {

std::vector<Drawable2D*>& Drawable2D::Registry() {
  static std::vector<Drawable2D*> all;
  return all;
}

const std::vector<Drawable2D*>& Drawable2D::All() { return Registry(); }

Drawable2D::Drawable2D() { Registry().push_back(this); }

Drawable2D::Drawable2D(const Drawable2D& other)
    : Component(other), sortingLayer(other.sortingLayer), sortingOrder(other.sortingOrder) {
  Registry().push_back(this);
}

Drawable2D::~Drawable2D() {
  auto& all = Registry();
  all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

float Drawable2D::DepthY() const { return transform()->position().y; }

Bounds Drawable2D::bounds() const { return {transform()->position(), {0.0f, 0.0f}}; }

void Drawable2D::UpdateVisibility(const Camera* camera) {
  Vector2 viewMin, viewMax;
  if (camera) {
    const Vector2 half = camera->ViewSize() * 0.5f;
    const Vector2 center = camera->transform()->position();
    viewMin = center - half;
    viewMax = center + half;
  }
  // By index: a handler may create drawables (they are checked from the next frame on).
  auto& all = Registry();
  const size_t count = all.size();
  for (size_t i = 0; i < count && i < all.size(); ++i) {
    Drawable2D* d = all[i];
    GameObject* object = d->gameObject();
    // Only what someone listens to is checked: most drawables never ask whether they are seen.
    if (!object || !object->ListensToVisibility() || !d->isActiveAndEnabled() || object->destroyRequested()) {
      d->visible_ = false;
      continue;
    }
    bool seen = false;
    if (camera) {
      const Bounds box = d->bounds();
      const Vector2 lo = box.min();
      const Vector2 hi = box.max();
      seen = hi.x >= viewMin.x && lo.x <= viewMax.x && hi.y >= viewMin.y && lo.y <= viewMax.y;
    }
    if (seen == d->visible_) continue;
    d->visible_ = seen;
    object->SendVisibility(seen);
  }
}

}  // namespace engine
