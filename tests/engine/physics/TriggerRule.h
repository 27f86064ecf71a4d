// What the trigger tests share: a journal of every call delivered, circles on a wrapping field, and
// the rule the calls must follow, worked out by brute force.
#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Vector2.h"
#include "engine/physics/CircleCollider2D.h"

namespace engine::testing {

/// Every call delivered anywhere, in delivery order, as "receiver phase other".
inline std::vector<std::string>& Journal() {
  static std::vector<std::string> journal;
  return journal;
}

/// Writes each trigger call its object gets into the journal.
class JournalEntry : public ComponentOf<JournalEntry> {
 public:
  void OnTriggerEnter2D(Collider2D* other) override { Write("enter", other); }
  void OnTriggerStay2D(Collider2D* other) override { Write("stay", other); }
  void OnTriggerExit2D(Collider2D* other) override { Write("exit", other); }

 private:
  void Write(const char* phase, Collider2D* other) {
    Journal().push_back(gameObject()->name + " " + phase + " " + other->gameObject()->name);
  }
};

/// A circle collider on its own object at `at`, on `layer` (set before the collider joins the world).
inline GameObject* Circle(const std::string& name, Vector2 at, float radius, int layer = 0) {
  GameObject* object = GameObject::Create(name);
  object->layer = layer;
  object->transform()->SetPosition(at);
  object->AddComponent<CircleCollider2D>()->radius = radius;
  return object;
}

/// `p` wrapped around a square field reaching `half` from the middle each way.
inline Vector2 WrapAround(Vector2 p, float half) {
  auto wrap = [half](float v) { return v >= half ? v - 2.0f * half : v < -half ? v + 2.0f * half : v; };
  return {wrap(p.x), wrap(p.y)};
}

/// Adds to `calls` what the rule gives for one frame of circles `at` with `radii`, those not `on`
/// left out: every pair closer than their radii touches; the pairs in creation order (older, newer),
/// each call to the older first. `touched` (what touched the frame before) is brought up to date.
/// Returns how many pairs began touching.
inline int AddTouchCalls(const std::vector<std::string>& names, const std::vector<Vector2>& at,
                         const std::vector<float>& radii, const std::vector<bool>& on,
                         std::vector<std::vector<bool>>& touched, std::vector<std::string>& calls) {
  int enters = 0;
  for (size_t i = 0; i < names.size(); ++i) {
    for (size_t j = i + 1; j < names.size(); ++j) {
      if (!on[i] || !on[j]) continue;
      const double dx = at[i].x - at[j].x;
      const double dy = at[i].y - at[j].y;
      const double reach = static_cast<double>(radii[i]) + radii[j];
      const bool now = dx * dx + dy * dy < reach * reach;
      const char* phase = now ? (touched[i][j] ? "stay" : "enter") : (touched[i][j] ? "exit" : nullptr);
      if (now && !touched[i][j]) ++enters;
      touched[i][j] = now;
      if (!phase) continue;
      calls.push_back(names[i] + " " + phase + " " + names[j]);
      calls.push_back(names[j] + " " + phase + " " + names[i]);
    }
  }
  return enters;
}

}  // namespace engine::testing
