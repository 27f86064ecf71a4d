/*
 * Resolves a name or slash-separated path to an object of one scene, matching the first segment
 * itself and leaving the rest to `Transform::Find`.
 */
#include "engine/core/Scene.h"

#include "engine/core/GameObject.h"

namespace engine {

Scene::~Scene() = default;

GameObject* Scene::Find(std::string_view path) const {
  if (path.empty()) return nullptr;
  // A leading '/' limits the first segment to roots: "/Canvas/Popup" gives `first` "Canvas" and
  // `rest` "Popup". Without it, `first` may match at any depth.
  const bool anchored = path.front() == '/';
  if (anchored) path.remove_prefix(1);
  const size_t slash = path.find('/');
  const std::string_view first = path.substr(0, slash);
  const std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  if (first.empty()) return nullptr;
  // Depth first through each root in order: the first object named `first` that holds the rest.
  GameObject* found = nullptr;
  for (GameObject* root : roots_) {
    if (anchored) {
      if (root->name != first) continue;
      if (rest.empty()) return root;
      if (Transform* t = root->transform()->Find(rest)) return t->gameObject();
      // Several roots can share a name, so a root without the rest doesn't end the search.
      continue;
    }
    root->VisitBranch(true, [&](const GameObject& o) {
      if (o.name != first) return true;
      if (rest.empty()) {
        found = const_cast<GameObject*>(&o);
      } else if (Transform* t = o.transform()->Find(rest)) {
        found = t->gameObject();
      }
      return found == nullptr;
    });
    if (found) return found;
  }
  return nullptr;
}

}  // namespace engine
