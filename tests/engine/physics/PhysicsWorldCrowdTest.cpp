// The trigger bookkeeping under a battle's load: a crowd big enough that one frame brings hundreds of
// new pairs, colliders with long partner lists switching off and on, shots fast enough to cross a
// small target between two frames, and colliders jumping across the field.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "TriggerRule.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/test/TestHost.h"

namespace engine {
namespace {

using namespace testing;  // the shared journal, circles and contact rule

// ---- A crowd against the rule

constexpr float kQuarter = 0.25f;
constexpr float kHalfField = 5.0f;

Vector2 Wrap(Vector2 p) { return WrapAround(p, kHalfField); }

struct Walk {
  std::string name;
  Vector2 start;
  Vector2 step;
  float radius;
  std::vector<Blink> schedule;
};

// Radii whose sums are never within a hundredth of a distance between two quarter-grid points, so
// whether two circles touch is never in doubt: the crowd's 0.3 and 0.4, and the 1.92 of a hero's
// range, which meets dozens at once.
constexpr float kSmall = 0.3f;
constexpr float kMedium = 0.4f;
constexpr float kRange = 1.92f;

// 150 circles in a shuffled creation order drawn from the seeded generator: walkers, one in five of
// them a shot crossing up to six quarters a frame (further than two small circles reach across), and
// four ranges. Now and then a collider switches off, on, or off and on within the frame.
std::vector<Walk> Crowd(int frames) {
  std::vector<Walk> walks;
  for (int i = 0; i < 150; ++i) {
    Walk w;
    w.name = "C" + std::to_string(i);
    w.start = {kQuarter * static_cast<float>(Random::Range(-20, 20)),
               kQuarter * static_cast<float>(Random::Range(-20, 20))};
    const int reach = Random::Range(0, 5) == 0 ? 6 : 2;
    w.step = {kQuarter * static_cast<float>(Random::Range(-reach, reach + 1)),
              kQuarter * static_cast<float>(Random::Range(-reach, reach + 1))};
    w.radius = i < 4 ? kRange : Random::Range(0, 2) == 0 ? kSmall : kMedium;
    w.schedule = DrawBlinks(frames, 25);
    walks.push_back(std::move(w));
  }
  for (int i = static_cast<int>(walks.size()) - 1; i > 0; --i)
    std::swap(walks[i], walks[Random::Range(0, i + 1)]);
  return walks;
}

// What the rule says, frame by frame: the Exit calls of the colliders switched off, in the order they
// were switched off (walkers run in creation order), each for its touching pairs in pair order; then,
// over the colliders switched on, every pair of circles closer than their radii touches, the pairs in
// creation order of (older, newer), each call to the older first.
struct Expected {
  std::vector<std::string> calls;
  int mostEntersInAFrame = 0;
  int mostExitsOfOneSwitchOff = 0;
};

Expected ExpectedCrowd(const std::vector<Walk>& walks, int frames) {
  Expected expected;
  ContactRule rule(walks);
  for (int frame = 0; frame < frames; ++frame) {
    for (size_t i = 0; i < walks.size(); ++i) {
      rule.at[i] = Wrap(rule.at[i] + walks[i].step);
      const Blink blink = walks[i].schedule[static_cast<size_t>(frame)];
      if (blink == Blink::kOff || blink == Blink::kOffAndOn)
        expected.mostExitsOfOneSwitchOff = std::max(expected.mostExitsOfOneSwitchOff, rule.SwitchOff(i));
      if (blink == Blink::kOn || blink == Blink::kOffAndOn) rule.on[i] = true;
    }
    expected.mostEntersInAFrame = std::max(expected.mostEntersInAFrame, rule.Step());
  }
  expected.calls = std::move(rule.calls);
  return expected;
}

TEST(PhysicsWorldCrowdTest, CrowdWithRangesShotsJumpsAndSwitchesGetsTheRuleOrderEveryFrame) {
  constexpr int kFrames = 60;
  TestHost host;
  const std::vector<Walk> walks = Crowd(kFrames);
  Journal().clear();
  for (const Walk& w : walks) {
    GameObject* object = Circle(w.name, w.start, w.radius);
    auto* walker = object->AddComponent<FieldWalker>();  // the move first, then the switch
    walker->step = w.step;
    walker->half = kHalfField;
    object->AddComponent<Blinker>()->schedule = w.schedule;
    object->AddComponent<JournalEntry>();
  }
  host.Step(kFrames);
  const Expected expected = ExpectedCrowd(walks, kFrames);
  // The load really is there: a frame with far more new contacts than a handful, and a collider
  // leaving with a long list of partners.
  ASSERT_GT(expected.mostEntersInAFrame, 100);
  ASSERT_GT(expected.mostExitsOfOneSwitchOff, 15);
  EXPECT_EQ(Journal(), expected.calls);
}

// ---- A collider with many partners switching off

TEST(PhysicsWorldCrowdTest, RangeSwitchedOffWithManyPartnersExitsInPairOrderAndComesBackWhole) {
  TestHost host;
  // Twenty circles older than the range and twenty newer, all inside it.
  std::vector<GameObject*> crowd;
  auto addCrowd = [&](int first) {
    for (int i = first; i < first + 20; ++i) {
      const float x = kQuarter * static_cast<float>(i % 9 - 4);
      const float y = kQuarter * static_cast<float>(i / 9 - 2);
      crowd.push_back(Circle("E" + std::to_string(i), {x, y}, kSmall));
      crowd.back()->AddComponent<JournalEntry>();
    }
  };
  addCrowd(0);
  GameObject* range = Circle("Range", {0.0f, 0.0f}, kRange);
  range->AddComponent<JournalEntry>();
  addCrowd(20);
  host.Step();
  auto* collider = range->GetComponent<CircleCollider2D>();

  // The exits in pair order: the older circles' pairs (older, Range), then Range's own (Range, newer).
  std::vector<std::string> exits;
  for (int i = 0; i < 20; ++i) {
    const std::string e = "E" + std::to_string(i);
    exits.push_back(e + " exit Range");
    exits.push_back("Range exit " + e);
  }
  for (int i = 20; i < 40; ++i) {
    const std::string e = "E" + std::to_string(i);
    exits.push_back("Range exit " + e);
    exits.push_back(e + " exit Range");
  }
  auto rangeCalls = [] {
    std::vector<std::string> calls;
    std::copy_if(Journal().begin(), Journal().end(), std::back_inserter(calls),
                 [](const std::string& call) { return call.find("Range") != std::string::npos; });
    return calls;
  };
  Journal().clear();
  collider->enabled = false;
  host.Step();
  EXPECT_EQ(rangeCalls(), exits);

  // Back on, it meets all forty again; then some of its partners leave, from both ends of its list,
  // and the ones left go on staying.
  Journal().clear();
  collider->enabled = true;
  host.Step();
  EXPECT_EQ(std::count_if(Journal().begin(), Journal().end(),
                          [](const std::string& call) { return call.rfind("Range enter", 0) == 0; }),
            40);
  for (int i : {0, 39, 7, 25, 19, 20})
    crowd[static_cast<size_t>(i)]->GetComponent<CircleCollider2D>()->enabled = false;
  host.Step();
  Journal().clear();
  host.Step();
  std::vector<std::string> stays;
  for (int i = 0; i < 40; ++i) {
    if (i == 0 || i == 39 || i == 7 || i == 25 || i == 19 || i == 20) continue;
    const std::string e = "E" + std::to_string(i);
    if (i < 20) {
      stays.push_back(e + " stay Range");
      stays.push_back("Range stay " + e);
    } else {
      stays.push_back("Range stay " + e);
      stays.push_back(e + " stay Range");
    }
  }
  EXPECT_EQ(rangeCalls(), stays);
}

// ---- Layer changes

TEST(PhysicsWorldCrowdTest, ColliderChangingLayersMeetsExactlyTheLayersItMayTouch) {
  // Like the crowd: a layer that ignores itself. Both rest first, so a change also wakes a resting one.
  constexpr int kCrowd = 8;
  Physics2D::IgnoreLayerCollision(kCrowd, kCrowd);
  TestHost host;
  GameObject* a = Circle("A", {0.0f, 0.0f}, 0.5f, kCrowd);
  a->AddComponent<JournalEntry>();
  GameObject* b = Circle("B", {0.5f, 0.0f}, 0.5f, kCrowd);
  Journal().clear();
  host.Step(40);
  EXPECT_TRUE(Journal().empty());

  const std::vector<std::pair<std::function<void()>, std::string>> frames = {
      {[&] { b->layer = 9; }, "A enter B"},
      {[&] { b->layer = 40; }, "A stay B"},  // off the table's range: touches every layer
      {[&] { a->layer = -1; }, "A stay B"},
      {[&] { a->layer = kCrowd; }, "A stay B"},
      {[&] { b->layer = kCrowd; }, "A exit B"},
      {[&] { a->layer = 3; }, "A enter B"},
      {[&] { a->layer = kCrowd; }, "A exit B"},
  };
  for (const auto& [change, heard] : frames) {
    change();
    Journal().clear();
    host.Step();
    EXPECT_EQ(Journal(), std::vector<std::string>{heard});
  }
  // One that left the crowd's layer while apart and then stood still is met by a walker of the crowd.
  GameObject* c = Circle("C", {5.0f, 0.0f}, 0.5f, kCrowd);
  host.Step();
  c->layer = 9;
  host.Step(40);
  Journal().clear();
  a->transform()->SetPosition({4.5f, 0.0f});
  host.Step();
  EXPECT_EQ(Journal(), std::vector<std::string>{"A enter C"});

  // A query in the middle of a frame reads the layer as it is now, before any step has seen it.
  b->layer = 5;
  EXPECT_EQ(Physics2D::OverlapCircleAll({0.5f, 0.0f}, 0.1f, 1 << 5).size(), 1u);
  EXPECT_TRUE(Physics2D::OverlapCircleAll({0.5f, 0.0f}, 0.1f, 1 << kCrowd).empty());
  Physics2D::ResetLayerCollisions();
}

// ---- Fast and jumping colliders

// Puts its object where its path says at each frame, and stays at the last place after.
class PathFollower : public ComponentOf<PathFollower> {
 public:
  std::function<Vector2(int frame)> path;
  void Update() override { transform()->SetPosition(path(frame_++)); }

 private:
  int frame_ = 0;
};

struct PathCase {
  const char* what;
  float radius;  // of the mover; the target at the origin has 0.1
  std::function<Vector2(int)> path;
  int frames;
  std::vector<std::pair<int, std::string>> expected;  // (frame, what the target heard)
};

class PathTest : public ::testing::TestWithParam<PathCase> {};

TEST_P(PathTest, TheTargetHearsEachCallInTheFrameOfThePositions) {
  const PathCase& c = GetParam();
  TestHost host;
  GameObject* target = Circle("Target", {0.0f, 0.0f}, 0.1f);
  target->AddComponent<JournalEntry>();
  GameObject* mover = Circle("Mover", c.path(0), c.radius);
  mover->AddComponent<PathFollower>()->path = c.path;
  std::vector<std::pair<int, std::string>> heard;
  for (int frame = 0; frame < c.frames; ++frame) {
    Journal().clear();
    host.Step();
    for (const std::string& call : Journal()) {
      if (call.rfind("Target ", 0) == 0) heard.emplace_back(frame, call.substr(7));
    }
  }
  EXPECT_EQ(heard, c.expected);
}

// A shot starting at x = `start` and moving `stride` a frame along the target's line.
std::function<Vector2(int)> Shot(float start, float stride) {
  return [start, stride](int frame) { return Vector2{start + stride * static_cast<float>(frame), 0.0f}; };
}

// Far away until `in`, next to the target until `away`, then far away on the other side.
std::function<Vector2(int)> Jumps(int in, int away) {
  return [in, away](int frame) {
    if (frame < in) return Vector2{40.0f, 30.0f};
    if (frame < away) return Vector2{0.15f, 0.0f};
    return Vector2{-40.0f, -30.0f};
  };
}

INSTANTIATE_TEST_SUITE_P(
    FastAndJumping, PathTest,
    ::testing::Values(
        // Inside the target (0.2 across together) only at frame 7, at x = 0.15.
        PathCase{
            "ShotWithinItsLookAhead", 0.1f, Shot(-3.0f, 0.45f), 12, {{7, "enter Mover"}, {8, "exit Mover"}}},
        // A stride longer than a fattened box looks ahead for: at x = 0.5 only at frame 3.
        PathCase{
            "ShotBeyondItsLookAhead", 0.5f, Shot(-3.1f, 1.2f), 6, {{3, "enter Mover"}, {4, "exit Mover"}}},
        // Past the target between two frames: never inside it, nothing heard.
        PathCase{"ShotOverTheTarget", 0.1f, Shot(-3.25f, 0.6f), 12, {}},
        PathCase{"JumpInAndAway",
                 0.1f,
                 Jumps(5, 8),
                 10,
                 {{5, "enter Mover"}, {6, "stay Mover"}, {7, "stay Mover"}, {8, "exit Mover"}}},
        // Still for long enough to rest, then in and out.
        PathCase{"RestedThenJumped",
                 0.1f,
                 Jumps(40, 42),
                 44,
                 {{40, "enter Mover"}, {41, "stay Mover"}, {42, "exit Mover"}}}),
    [](const ::testing::TestParamInfo<PathCase>& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace engine
