#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Vector2.h"

namespace engine {

class Camera;
class Renderer;

/// World-space bounds of what a renderer draws.
struct Bounds {
  Vector2 center;
  Vector2 size;
  Vector2 min() const { return center - size * 0.5f; }
  Vector2 max() const { return center + size * 0.5f; }
};

/// Base of everything drawn in the world (sprites, animation figures, particles, lines). The render
/// system draws them back to front by `sortingLayer`, then `sortingOrder`, then depth: higher y is
/// farther up the field and drawn first, so what is nearer the castle stands in front.
class Drawable2D : public Component {
 public:
  Drawable2D();
  Drawable2D(const Drawable2D& other);
  ~Drawable2D() override;

  /// Coarse draw group (background 0 ... effects above); higher draws on top.
  int sortingLayer = 0;
  /// Order within the layer; higher draws on top.
  int sortingOrder = 0;

  /// Draws into `renderer` as seen by `camera`.
  virtual void Draw(Renderer& renderer, const Camera& camera) const = 0;
  /// The y the depth order uses (the object's world y by default).
  virtual float DepthY() const;
  /// World-space box of what is drawn (a point at the object's position by default).
  virtual Bounds bounds() const;
  /// Counts as unseen from now on, so coming back in view is reported again (subclasses that
  /// override it call it first).
  void OnDisable() override { visible_ = false; }
  /// True while the main camera saw the drawn box at the last render phase.
  bool isVisible() const { return visible_; }

  /// Render phase: compares every active drawable's box with the view of `camera` and tells the
  /// components of its object when it came into view (`OnBecameVisible`) or left it
  /// (`OnBecameInvisible`). An inactive drawable counts as unseen without a call, so it is reported
  /// again when it comes back in view. Without a camera nothing is seen. Engine use.
  static void UpdateVisibility(const Camera* camera);

  /// Every drawable that exists, in creation order (the render system filters and sorts).
  static const std::vector<Drawable2D*>& All();

 private:
  // The drawables whose objects listened to visibility when the list was last made, in creation
  // order: the render phase checks only these while no listener and no drawable came or went.
  struct Watched {
    std::vector<Drawable2D*> list;  // a destroyed drawable leaves a null until the list is made again
    uint64_t listenersMark = 0;     // `GameObject::VisibilityListenersMark()` when it was made
    bool stale = true;              // a drawable came or went since
  };
  static std::vector<Drawable2D*>& Registry();
  static Watched& Watch();
  // Checks `all[from, count)` one by one as they stand, building nothing (the render phase's own
  // way, used while listeners or drawables change during the phase).
  static void CheckEach(const Camera* camera, Vector2 viewMin, Vector2 viewMax, size_t from, size_t count);
  // Tells this drawable's object when its box came into or left the view, if the object listens.
  void Check(const Camera* camera, Vector2 viewMin, Vector2 viewMax);
  bool visible_ = false;
};

}  // namespace engine
