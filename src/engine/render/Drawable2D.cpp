#include "engine/render/Drawable2D.h"

#include <algorithm>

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

}  // namespace engine
