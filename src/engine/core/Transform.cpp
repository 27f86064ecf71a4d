/*
 * Keeps each object's place in the tree and converts between local and world space by walking the
 * `parent_` chain. Only local values are stored, so world values are computed on each call and a
 * moved parent needs no update below it. Change marks work the same way: a change stamps one
 * transform, and queries look up through its ancestors. `SetParent` and `SetSiblingIndex` edit the
 * ordered lists, which are a parent's `children_` or, for roots, the scene's `roots_`.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

#include "engine/core/AppState.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine {
namespace {

// Positive angles turn counter-clockwise with y up: (2, 0) by 90 degrees gives (0, 2). The early
// return keeps unrotated points exact and skips the trigonometry.
Vector2 Rotate(Vector2 v, float degrees) {
  if (degrees == 0.0f) return v;
  const double r = static_cast<double>(degrees) * std::numbers::pi / 180.0;
  const float c = static_cast<float>(std::cos(r));
  const float s = static_cast<float>(std::sin(r));
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

// A zero scale can't be undone; giving 0 keeps infinities and NaN out of positions and scales.
float SafeDivide(float a, float b) { return b == 0.0f ? 0.0f : a / b; }

// Moves the element at `from` to `to` in `list`, keeping the others in order.
template <class T>
void MoveTo(std::vector<T>& list, size_t from, size_t to) {
  if (from == to) return;
  T item = list[from];
  list.erase(list.begin() + static_cast<std::ptrdiff_t>(from));
  // `to` is the index in the finished list, so it needs no shift after the erase: moving 0 to 2 in
  // [A, B, C] gives [B, C, A].
  list.insert(list.begin() + static_cast<std::ptrdiff_t>(to), item);
}

}  // namespace

Vector2 Transform::position() const {
  return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vector2 value) {
  localPosition_ = parent_ ? parent_->InverseTransformPoint(value) : value;
  MarkMoved();
}

// A plain sum of angles, not wrapped to 360: 270 under a parent at 180 gives 450.
float Transform::rotation() const {
  float r = localRotation_;
  for (const Transform* t = parent_; t; t = t->parent_) r += t->localRotation_;
  return r;
}

void Transform::SetRotation(float degrees) {
  localRotation_ = degrees - (parent_ ? parent_->rotation() : 0.0f);
  MarkMoved();
}

Vector2 Transform::lossyScale() const {
  Vector2 s = localScale_;
  for (const Transform* t = parent_; t; t = t->parent_) s = {s.x * t->localScale_.x, s.y * t->localScale_.y};
  return s;
}

Vector2 Transform::TransformPoint(Vector2 local) const {
  Vector2 p = local;
  for (const Transform* t = this; t; t = t->parent_) {
    // Scale, then rotate, then move, one level at a time. With scale 2, rotation 90 and position
    // (5, 5), local (1, 0) becomes (2, 0), (0, 2), then (5, 7).
    p = t->localPosition_ + Rotate({p.x * t->localScale_.x, p.y * t->localScale_.y}, t->localRotation_);
  }
  return p;
}

Vector2 Transform::InverseTransformPoint(Vector2 world) const {
  // The root's transform is undone first; walking up by recursion keeps moves free of allocations.
  Vector2 p = parent_ ? parent_->InverseTransformPoint(world) : world;
  // The steps of `TransformPoint` in reverse: (5, 7) less (5, 5) is (0, 2), turned back to (2, 0),
  // divided by 2 to (1, 0).
  p = Rotate(p - localPosition_, -localRotation_);
  return {SafeDivide(p.x, localScale_.x), SafeDivide(p.y, localScale_.y)};
}

Transform* Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return t;
}

// Moving a parent doesn't stamp its children, so the ancestors have to be checked too.
bool Transform::MovedSince(uint64_t mark) const {
  for (const Transform* t = this; t; t = t->parent_) {
    if (t->movedMark_ > mark) return true;
  }
  return false;
}

bool Transform::HierarchyChangedSince(uint64_t mark) const {
  for (const Transform* t = this; t; t = t->parent_) {
    if (t->hierarchyMark_ > mark) return true;
  }
  return false;
}

bool Transform::IsChildOf(const Transform* other) const {
  for (const Transform* t = this; t; t = t->parent_) {
    if (t == other) return true;
  }
  return false;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  // `IsChildOf` also holds for the transform itself. A cycle would make every walk up `parent_`
  // endless.
  if (parent && parent->IsChildOf(this)) {
    throw std::invalid_argument("Transform::SetParent: '" + gameObject_->name +
                                "' cannot be put under itself or one of its children");
  }
  // World values must be read before `parent_` changes, as they are computed through the old
  // chain.
  const Vector2 worldPosition = position();
  const float worldRotation = rotation();
  const Vector2 worldScale = lossyScale();

  // The old parent is reported while this branch is still attached to it; the new place is
  // reported at the end.
  if (parent_) GameObject::NoteStructureChanged(parent_->gameObject_);
  // Leave the old sibling list.
  if (parent_) {
    auto& siblings = parent_->children_;
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
  } else if (gameObject_->scene_) {
    auto& roots = gameObject_->scene_->roots_;
    roots.erase(std::find(roots.begin(), roots.end(), gameObject_));
  }
  parent_ = parent;
  MarkMoved();
  // Shares the number just taken by `MarkMoved`, so a re-parenting shows in both `MovedSince` and
  // `HierarchyChangedSince`.
  hierarchyMark_ = movedMark_;
  // An object that becomes a root stays in its present scene; under a parent it takes the parent's
  // scene.
  Scene* scene = parent ? parent->gameObject_->scene_ : gameObject_->scene_;
  if (parent) {
    parent->children_.push_back(this);
  } else if (scene) {
    scene->roots_.push_back(gameObject_);
  }
  if (scene != gameObject_->scene_) App::State::SetBranchScene(gameObject_, scene);

  if (worldPositionStays) {
    // These setters convert through `parent_`, so they must run after it holds the new parent.
    SetPosition(worldPosition);
    SetRotation(worldRotation);
    const Vector2 parentScale = parent ? parent->lossyScale() : Vector2::one();
    // A world scale of 1 kept under a parent of scale 2 gives a local scale of 0.5.
    localScale_ = {SafeDivide(worldScale.x, parentScale.x), SafeDivide(worldScale.y, parentScale.y)};
    MarkMoved();
  }
  // Re-parenting also works with no app running; these two updates are then skipped. They come
  // last because they need the new parent in place.
  if (App* app = App::TryCurrent()) {
    app->state().RefreshDestroyMark(gameObject_);
    app->state().PropagateActive(gameObject_);
  }
  GameObject::NoteStructureChanged(gameObject_);
}

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= childCount()) {
    throw std::out_of_range("Transform::GetChild: index " + std::to_string(index) + " outside the " +
                            std::to_string(childCount()) + " children of '" + gameObject_->name + "'");
  }
  return children_[static_cast<size_t>(index)];
}

int Transform::GetSiblingIndex() const {
  if (parent_) {
    const auto& s = parent_->children_;
    return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
  }
  if (!gameObject_->scene_) return 0;
  const auto& roots = gameObject_->scene_->roots_;
  return static_cast<int>(std::find(roots.begin(), roots.end(), gameObject_) - roots.begin());
}

void Transform::SetSiblingIndex(int index) {
  const int from = GetSiblingIndex();
  if (parent_) {
    const int last = static_cast<int>(parent_->children_.size()) - 1;
    MoveTo(parent_->children_, static_cast<size_t>(from), static_cast<size_t>(std::clamp(index, 0, last)));
  } else if (gameObject_->scene_) {
    auto& roots = gameObject_->scene_->roots_;
    const int last = static_cast<int>(roots.size()) - 1;
    MoveTo(roots, static_cast<size_t>(from), static_cast<size_t>(std::clamp(index, 0, last)));
  }
  // Compares the resulting index, so a request clamped back to the same place reports no change.
  if (GetSiblingIndex() != from) GameObject::NoteStructureChanged(gameObject_);
}

// The large index is clamped to the last valid one, so the sibling count isn't needed here.
void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

void Transform::SetAsFirstSibling() { SetSiblingIndex(0); }

Transform* Transform::Find(std::string_view path) const {
  if (path.empty()) return nullptr;
  const Transform* current = this;
  while (!path.empty()) {
    const size_t slash = path.find('/');
    const std::string_view segment = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    if (segment.empty()) return nullptr;
    const Transform* next = nullptr;
    // Each segment matches direct children only, and the first child of that name is taken for
    // good: if it lacks the next segment, a later sibling with the same name isn't tried.
    for (const Transform* child : current->children_) {
      if (child->gameObject_->name == segment) {
        next = child;
        break;
      }
    }
    if (!next) return nullptr;
    current = next;
  }
  return const_cast<Transform*>(current);
}

}  // namespace engine
