// What the trigger tests share: a journal of every call delivered, circles on a wrapping field, and
// the rule the calls must follow, worked out by brute force.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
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

/// Steps by a fixed amount each frame, wrapping around a square field reaching `half` from the
/// middle each way, so a collider sometimes jumps across the whole field in one frame.
class FieldWalker : public ComponentOf<FieldWalker> {
 public:
  Vector2 step;
  float half = 3.0f;
  void Update() override { transform()->SetPosition(WrapAround(transform()->position() + step, half)); }
};

/// What a collider does at a frame, after its object's move.
enum class Blink { kNone, kOff, kOn, kOffAndOn };

/// Switches its object's collider off and on by a schedule, one entry a frame, like a pooled shot
/// going back and coming out again (sometimes both in one frame).
class Blinker : public ComponentOf<Blinker> {
 public:
  std::vector<Blink> schedule;
  void Update() override {
    if (frame_ >= schedule.size()) return;
    auto* collider = GetComponent<CircleCollider2D>();
    const Blink blink = schedule[frame_++];
    if (blink == Blink::kOff || blink == Blink::kOffAndOn) collider->enabled = false;
    if (blink == Blink::kOn || blink == Blink::kOffAndOn) collider->enabled = true;
  }

 private:
  size_t frame_ = 0;
};

/// A schedule of `frames` entries drawn from the seeded generator: mostly nothing, and about one frame
/// in `oneIn` a switch (off, on again, or off and on within the frame).
inline std::vector<Blink> DrawBlinks(int frames, int oneIn) {
  std::vector<Blink> schedule;
  bool on = true;
  for (int frame = 0; frame < frames; ++frame) {
    Blink blink = Blink::kNone;
    const int draw = Random::Range(0, oneIn);
    if (draw == 0) blink = on ? Blink::kOff : Blink::kOn;
    if (draw == 1 && on) blink = Blink::kOffAndOn;
    if (blink == Blink::kOff) on = false;
    if (blink == Blink::kOn) on = true;
    schedule.push_back(blink);
  }
  return schedule;
}

/// The calls the rule gives, worked out by brute force over circles that the test moves and switches:
/// a collider switched off ends each of its contacts with an Exit to both sides, in pair order; then
/// every pair of switched-on circles closer than their radii touches, the pairs in creation order
/// (older, newer), each call to the older first.
class ContactRule {
 public:
  /// Circles named, placed and sized as `walks` (anything with `name`, `start` and `radius`), in
  /// creation order, all switched on and touching nothing yet.
  template <class Walks>
  explicit ContactRule(const Walks& walks) {
    for (const auto& w : walks) {
      names_.push_back(w.name);
      radii_.push_back(w.radius);
      at.push_back(w.start);
    }
    on.assign(names_.size(), true);
    touched_.assign(names_.size(), std::vector<bool>(names_.size(), false));
  }

  /// Where each circle is; the test moves them.
  std::vector<Vector2> at;
  /// Which circles are switched on; `SwitchOff` clears one, the test sets it again.
  std::vector<bool> on;
  /// The calls so far, in delivery order.
  std::vector<std::string> calls;

  /// Circle `i` is switched off now: the Exit calls of its contacts; returns how many it had.
  int SwitchOff(size_t i) {
    on[i] = false;
    int exits = 0;
    for (size_t j = 0; j < names_.size(); ++j) {
      const size_t older = std::min(i, j);
      const size_t newer = std::max(i, j);
      if (j == i || !touched_[older][newer]) continue;
      touched_[older][newer] = false;
      calls.push_back(names_[older] + " exit " + names_[newer]);
      calls.push_back(names_[newer] + " exit " + names_[older]);
      ++exits;
    }
    return exits;
  }

  /// The step of a frame over the circles where they are now; returns how many pairs began touching.
  int Step() {
    int enters = 0;
    for (size_t i = 0; i < names_.size(); ++i) {
      for (size_t j = i + 1; j < names_.size(); ++j) {
        if (!on[i] || !on[j]) continue;
        const double dx = at[i].x - at[j].x;
        const double dy = at[i].y - at[j].y;
        const double reach = static_cast<double>(radii_[i]) + radii_[j];
        const bool now = dx * dx + dy * dy < reach * reach;
        const bool was = touched_[i][j];
        const char* phase = now ? (was ? "stay" : "enter") : (was ? "exit" : nullptr);
        if (now && !was) ++enters;
        touched_[i][j] = now;
        if (!phase) continue;
        calls.push_back(names_[i] + " " + phase + " " + names_[j]);
        calls.push_back(names_[j] + " " + phase + " " + names_[i]);
      }
    }
    return enters;
  }

 private:
  std::vector<std::string> names_;
  std::vector<float> radii_;
  std::vector<std::vector<bool>> touched_;
};

}  // namespace engine::testing
