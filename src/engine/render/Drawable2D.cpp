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

Drawable2D::Watched& Drawable2D::Watch() {
  static Watched watched;
  return watched;
}

const std::vector<Drawable2D*>& Drawable2D::All() { return Registry(); }

Drawable2D::Drawable2D() {
  Registry().push_back(this);
  Watch().stale = true;
}

Drawable2D::Drawable2D(const Drawable2D& other)
    : Component(other), sortingLayer(other.sortingLayer), sortingOrder(other.sortingOrder) {
  Registry().push_back(this);
  Watch().stale = true;
}

Drawable2D::~Drawable2D() {
  auto& all = Registry();
  all.erase(std::remove(all.begin(), all.end(), this), all.end());
  Watched& watched = Watch();
  std::replace(watched.list.begin(), watched.list.end(), this, static_cast<Drawable2D*>(nullptr));
  watched.stale = true;
}

float Drawable2D::DepthY() const { return transform()->position().y; }

Bounds Drawable2D::bounds() const { return {transform()->position(), {0.0f, 0.0f}}; }

void Drawable2D::Check(const Camera* camera, Vector2 viewMin, Vector2 viewMax) {
  GameObject* object = gameObject();
  // Only what someone listens to is checked: most drawables never ask whether they are seen.
  if (!object || !object->ListensToVisibility() || !isActiveAndEnabled() || object->destroyRequested()) {
    visible_ = false;
    return;
  }
  bool seen = false;
  if (camera) {
    const Bounds box = bounds();
    const Vector2 lo = box.min();
    const Vector2 hi = box.max();
    seen = hi.x >= viewMin.x && lo.x <= viewMax.x && hi.y >= viewMin.y && lo.y <= viewMax.y;
  }
  if (seen != visible_) {
    visible_ = seen;
    object->SendVisibility(seen);
  }
}

void Drawable2D::CheckEach(const Camera* camera, Vector2 viewMin, Vector2 viewMax, size_t from,
                           size_t count) {
  // By index: a handler may create drawables (they are checked from the next frame on).
  auto& all = Registry();
  for (size_t i = from; i < count && i < all.size(); ++i) all[i]->Check(camera, viewMin, viewMax);
}

void Drawable2D::UpdateVisibility(const Camera* camera) {
  Vector2 viewMin, viewMax;
  if (camera) {
    const Vector2 half = camera->ViewSize() * 0.5f;
    const Vector2 center = camera->transform()->position();
    viewMin = center - half;
    viewMax = center + half;
  }
  auto& all = Registry();
  const size_t count = all.size();
  Watched& watched = Watch();
  if (watched.stale || watched.listenersMark != GameObject::VisibilityListenersMark()) {
    // Every drawable once, as it stands; those that were looked at make the list for the next frames.
    watched.list.clear();
    watched.stale = false;
    watched.listenersMark = GameObject::VisibilityListenersMark();
    for (size_t i = 0; i < count && i < all.size(); ++i) {
      Drawable2D* d = all[i];
      // Listening, not being seen, puts it on the list: an inactive one may come back on.
      if (d->gameObject() && d->gameObject()->ListensToVisibility()) watched.list.push_back(d);
      d->Check(camera, viewMin, viewMax);
      if (watched.stale || watched.listenersMark != GameObject::VisibilityListenersMark()) {
        // A handler changed who listens or what is drawn: the rest goes one by one, the list is made
        // again next frame.
        watched.stale = true;
        CheckEach(camera, viewMin, viewMax, i + 1, count);
        return;
      }
    }
    return;
  }
  // Nobody else can have come into or gone out of view: what is not on the list does not listen and
  // was marked unseen when the list was made.
  for (size_t k = 0; k < watched.list.size(); ++k) {
    Drawable2D* d = watched.list[k];
    if (!d) continue;
    d->Check(camera, viewMin, viewMax);
    if (watched.stale || watched.listenersMark != GameObject::VisibilityListenersMark()) {
      watched.stale = true;
      const size_t at = static_cast<size_t>(std::find(all.begin(), all.end(), d) - all.begin());
      CheckEach(camera, viewMin, viewMax, at + 1, count);
      return;
    }
  }
}

}  // namespace engine
