// The boss beams: the origins, then the lines and the impact for three seconds, aimed once; restarts,
// stops and the owner's death; and the beam's part of a template.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/anim/LineRenderer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Color.h"
#include "game/enemies/EnemyKindTemplate.h"
#include "game/enemies/EnemyTemplateModel.h"
#include "game/enemies/bosses/BossGolemGnollTestSupport.h"
#include "game/enemies/bosses/BossGolemSkill.h"
#include "game/enemies/kinds/KindsTestField.h"

namespace game::enemies {
namespace {

using engine::Vector2;
using testing::KindsTestField;
using testing::TemplateCheckDouble;

/// Where the boss stands; the castle is at (0, −8), so the beams land at (0, −7).
constexpr Vector2 kBossAt{1.0f, 4.0f};
constexpr Vector2 kTarget{0.0f, -7.0f};

/// The beam of a template: two eyes, red lines 0.2 wide and a star where they land.
BossBeamTemplate BeamSection() {
  // The origins are offsets from the beam's object, not world positions, and their number also
  // decides how many lines get built.
  BossBeamTemplate section;
  section.startBeam = {{-0.3f, 2.5f}, {0.3f, 2.6f}};
  section.color = "#ff0000";
  section.width = 0.2f;
  section.fireBeamImpact = {.shape = "Star", .color = "#ffcc00", .label = "", .width = 1.0f, .height = 0.8f};
  return section;
}

/// What of a beam is shown: how many origins and lines, the impact, and the beam's own object.
struct Shown {
  int origins = 0;
  int lines = 0;
  bool impact = false;
  bool active = true;

  // Lets a whole state be compared in one expectation, so a failure shows all four values
  // together.
  bool operator==(const Shown&) const = default;
};

/// Positions that went through the transforms of a hierarchy.
::testing::AssertionResult Near(Vector2 expected, Vector2 actual) {
  // The tolerance absorbs the float rounding of parent and child transforms; values that were
  // merely stored are compared exactly elsewhere.
  if (std::fabs(expected.x - actual.x) < 1e-5f && std::fabs(expected.y - actual.y) < 1e-5f)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "expected (" << expected.x << ", " << expected.y << "), got ("
                                       << actual.x << ", " << actual.y << ")";
}

// Picked up by gtest when a comparison fails, so the message shows named values instead of raw
// bytes.
std::ostream& operator<<(std::ostream& os, const Shown& s) {
  return os << "{origins " << s.origins << ", lines " << s.lines << ", impact " << s.impact << ", active "
            << s.active << "}";
}

// Generic over the beam type, so tests reach the members through `this->`: names from a dependent
// base class are not found otherwise.
template <class Beam>
class BossBeamTest : public KindsTestField {
 protected:
  /// A boss at `kBossAt` with the beam of `BeamSection()` on a child object, switched on.
  Beam* MakeBeam() {
    boss_ = engine::GameObject::Create("Boss");
    boss_->transform()->SetPosition(kBossAt);
    // The holder sits at the boss's own position, so an origin's world position is `kBossAt` plus
    // its offset.
    engine::GameObject* holder = engine::GameObject::Create("EyeBeam", boss_->transform());
    auto* beam = holder->AddComponent<Beam>();
    beam->BuildTemplate(KindTemplateBuild{*boss_, model_, 2.0f, 3.0f}, BeamSection());
    return beam;
  }

  static Shown StateOf(const BossBeam& beam) {
    Shown shown;
    // Counts each part's own switch, not whether it is visible in the hierarchy. That is why parts
    // can still count as shown while the beam's object is off.
    for (const auto& origin : beam.startBeam) shown.origins += origin->activeSelf() ? 1 : 0;
    for (const auto& line : beam.fireBeam) shown.lines += line->gameObject()->activeSelf() ? 1 : 0;
    shown.impact = beam.fireBeamImpact->activeSelf();
    shown.active = beam.gameObject()->activeSelf();
    return shown;
  }

  /// Steps frames until `seconds` have passed since `start`.
  void AdvanceTo(double start, double seconds) {
    while (engine::Time::timeAsDouble() - start < seconds - 1e-6) host().Step();
  }

  // Points at the boss of the latest MakeBeam call; a test that makes several must deal with the
  // earlier one before it is replaced.
  engine::GameObject* boss_ = nullptr;
  EnemyTemplateModel model_;
};

using BeamKinds = ::testing::Types<BossGolemSkill, BossSkillLaser>;
// Runs every test of the suite once for each beam class, holding both to the same timing and the
// same clean-up.
TYPED_TEST_SUITE(BossBeamTest, BeamKinds);

struct Moment {
  double at;  // seconds after the beam began
  Shown shown;
};

// The moments lie on either side of each change, leaving room for whole frames: origins come on by
// 0.05 s, lines and impact between 0.05 s and 0.15 s, and the object goes off between 3.05 s and
// 3.2 s. The entry at 0.0 is read before any frame has run.
TYPED_TEST(BossBeamTest, OriginsFirstThenTheLinesAndImpactForThreeSecondsThenTheBeamGoesOff) {
  TypeParam* beam = this->MakeBeam();
  const double start = engine::Time::timeAsDouble();
  beam->GolemUsedSkillLazerEyes();
  // Switched off at the end, the beam keeps its parts as they were; the next use hides them first.
  const std::vector<Moment> timeline = {{0.0, {0, 0, false, true}}, {0.05, {2, 0, false, true}},
                                        {0.15, {2, 2, true, true}}, {1.5, {2, 2, true, true}},
                                        {3.05, {2, 2, true, true}}, {3.2, {2, 2, true, false}},
                                        {6.0, {2, 2, true, false}}};
  for (const Moment& m : timeline) {
    this->AdvanceTo(start, m.at);
    EXPECT_EQ(m.shown, this->StateOf(*beam)) << "at " << m.at << " s";
  }
  // The routine must have finished by itself and not merely have been hidden along with its
  // object.
  EXPECT_EQ(0, beam->routineCount());
}

TYPED_TEST(BossBeamTest, EachLineRunsFromItsOriginToOneUnitAboveTheCastleAimedOnce) {
  TypeParam* beam = this->MakeBeam();
  beam->GolemUsedSkillLazerEyes();
  this->host().Advance(0.15);
  // World positions worked out from the boss at (1, 4): (0.7, 6.5) and (1.3, 6.6). They are kept
  // as values because the boss moves later in the test.
  const std::vector<Vector2> origins = {kBossAt + Vector2{-0.3f, 2.5f}, kBossAt + Vector2{0.3f, 2.6f}};
  ASSERT_EQ(2u, beam->fireBeam.size());
  for (size_t i = 0; i < beam->fireBeam.size(); ++i) {
    const engine::LineRenderer* line = beam->fireBeam[i].Get();
    ASSERT_EQ(2, line->positionCount()) << "line " << i;
    EXPECT_TRUE(Near(origins[i], line->GetPosition(0))) << "line " << i;
    EXPECT_TRUE(Near(kTarget, line->GetPosition(1))) << "line " << i;
    EXPECT_TRUE(line->useWorldSpace);
    EXPECT_FLOAT_EQ(0.2f, line->startWidth);
    EXPECT_FLOAT_EQ(0.2f, line->endWidth);
    EXPECT_EQ(engine::Color::Parse("#ff0000").value(), line->startColor);
  }
  EXPECT_TRUE(Near(kTarget, beam->fireBeamImpact->transform()->position()));

  // The boss walks on: the lines stay where they were aimed.
  this->boss_->transform()->SetPosition(kBossAt + Vector2{2.0f, -1.0f});
  // The boss now stands at (3, 3), so a line that followed its origin would start at (2.7, 5.5)
  // instead of (0.7, 6.5).
  this->host().Advance(1.0);
  for (size_t i = 0; i < beam->fireBeam.size(); ++i) {
    EXPECT_TRUE(Near(origins[i], beam->fireBeam[i]->GetPosition(0))) << "line " << i;
    EXPECT_TRUE(Near(kTarget, beam->fireBeam[i]->GetPosition(1))) << "line " << i;
  }
}

// The first use would have ended about 1.6 s after the restart. Being fully shown at 2.0 s
// therefore proves that the old routine was stopped and does not switch the new beam off.
TYPED_TEST(BossBeamTest, ASecondUseWhileShowingHidesItAndRestartsForAFullThreeSeconds) {
  TypeParam* beam = this->MakeBeam();
  beam->GolemUsedSkillLazerEyes();
  this->host().Advance(1.5);
  ASSERT_EQ((Shown{2, 2, true, true}), this->StateOf(*beam));

  const double restart = engine::Time::timeAsDouble();
  beam->GolemUsedSkillLazerEyes();
  const std::vector<Moment> timeline = {
      {0.0, {0, 0, false, true}}, {0.05, {2, 0, false, true}},
      {0.15, {2, 2, true, true}}, {2.0, {2, 2, true, true}},  // past the first use's end
      {3.05, {2, 2, true, true}}, {3.2, {2, 2, true, false}}};
  for (const Moment& m : timeline) {
    this->AdvanceTo(restart, m.at);
    EXPECT_EQ(m.shown, this->StateOf(*beam)) << "at " << m.at << " s after the restart";
  }
}

struct StopCase {
  const char* name;
  double at;              // seconds into the beam
  bool ownerSwitchesOff;  // the owner dies: it switches the beam's object off, then stops it
};

template <class Beam>
class BossBeamStopTest : public BossBeamTest<Beam> {};
TYPED_TEST_SUITE(BossBeamStopTest, BeamKinds);

// A stop has to work in both waits of the routine and also on an object that is already off. It
// hides the parts but leaves the object's own switch as it found it, hence `!c.ownerSwitchesOff`
// in the expected state.
TYPED_TEST(BossBeamStopTest, AStopLeavesNothingShownAndNoRoutineRunning) {
  const std::vector<StopCase> cases = {{"DuringTheOriginsWait", 0.05, false},
                                       {"WhileTheLinesShow", 1.0, false},
                                       {"OwnerDiesDuringTheOriginsWait", 0.05, true},
                                       {"OwnerDiesWhileTheLinesShow", 1.0, true}};
  for (const StopCase& c : cases) {
    SCOPED_TRACE(c.name);
    TypeParam* beam = this->MakeBeam();
    const double start = engine::Time::timeAsDouble();
    beam->GolemUsedSkillLazerEyes();
    this->AdvanceTo(start, c.at);
    // Makes sure something is showing first; otherwise the stop would have nothing to hide and the
    // case would pass for no reason.
    ASSERT_GT(this->StateOf(*beam).origins, 0);
    // The order matters: the parts must be hidden although their parent object is already switched
    // off when the stop arrives.
    if (c.ownerSwitchesOff) beam->gameObject()->SetActive(false);
    beam->StopUsedSkillLazeEyes();
    EXPECT_EQ(0, beam->routineCount());
    EXPECT_EQ((Shown{0, 0, false, !c.ownerSwitchesOff}), this->StateOf(*beam));

    // Nothing of that use comes back, even with the object on again.
    beam->gameObject()->SetActive(true);
    // Four seconds is longer than a whole beam, so any step still pending from the stopped use
    // would have shown itself.
    this->host().Advance(4.0);
    EXPECT_EQ((Shown{0, 0, false, true}), this->StateOf(*beam));
    // The next case builds a new boss on the same host, so this one is switched off and its beam
    // goes with it.
    this->boss_->SetActive(false);
  }
}

// The impact is placed by the aiming itself and not by a line, so it lands at the target even with
// an empty list, and the beam still ends on time.
TYPED_TEST(BossBeamTest, WithNoLinesOnlyTheOriginsAndTheImpactShow) {
  TypeParam* beam = this->MakeBeam();
  beam->fireBeam.clear();
  const double start = engine::Time::timeAsDouble();
  beam->GolemUsedSkillLazerEyes();
  this->AdvanceTo(start, 0.15);
  EXPECT_EQ((Shown{2, 0, true, true}), this->StateOf(*beam));
  EXPECT_TRUE(Near(kTarget, beam->fireBeamImpact->transform()->position()));
  this->AdvanceTo(start, 3.2);
  EXPECT_FALSE(beam->gameObject()->activeSelf());
}

// A use on a switched-off object is dropped, not postponed: one second after switching on, well
// past the 0.15 s by which everything would show, nothing has appeared.
TYPED_TEST(BossBeamTest, OnASwitchedOffObjectNothingStarts) {
  TypeParam* beam = this->MakeBeam();
  beam->gameObject()->SetActive(false);
  beam->GolemUsedSkillLazerEyes();
  beam->gameObject()->SetActive(true);
  this->host().Advance(1.0);
  EXPECT_EQ((Shown{0, 0, false, true}), this->StateOf(*beam));
}

// Local positions are compared exactly since they come straight from the section. The origins must
// be children of the beam, or they would not move with the boss.
TYPED_TEST(BossBeamTest, ATemplatesBeamStartsHiddenWithALinePerOrigin) {
  TypeParam* beam = this->MakeBeam();
  ASSERT_EQ(2u, beam->startBeam.size());
  ASSERT_EQ(2u, beam->fireBeam.size());
  EXPECT_EQ((Shown{0, 0, false, true}), this->StateOf(*beam));
  EXPECT_EQ((Vector2{-0.3f, 2.5f}), beam->startBeam[0]->transform()->localPosition());
  EXPECT_EQ((Vector2{0.3f, 2.6f}), beam->startBeam[1]->transform()->localPosition());
  for (const auto& origin : beam->startBeam) EXPECT_EQ(beam->transform(), origin->transform()->parent());
}

// Each case changes one thing in a good section and names the full path of the field expected to
// fail, including the "beam" prefix handed to the check.
struct BeamCheckCase {
  const char* name;
  std::function<void(BossBeamTemplate&)> change;
  std::string field;  // "" when the section passes
};

// Without this gtest would print a failing case as raw bytes, as it has no way to print the
// std::function inside.
void PrintTo(const BeamCheckCase& c, std::ostream* os) { *os << c.name; }

class BossBeamCheckTest : public ::testing::TestWithParam<BeamCheckCase> {};

TEST_P(BossBeamCheckTest, ABeamSectionNamesTheFieldItFailsAt) {
  const BeamCheckCase& c = GetParam();
  BossBeamTemplate section = BeamSection();
  c.change(section);
  // The double has a bare skeleton and knows no projectiles, effects or enemy templates, so the
  // good sections pass without needing any of them.
  const TemplateCheckDouble check(std::make_shared<engine::SkeletonData>("BeamCheckSkeleton"), {});
  EXPECT_EQ(c.field,
            TemplateCheckDouble::FailingField([&] { BossBeam::CheckTemplate(check, "beam", section); }));
}

// Width and height of the impact are reported under one field: a height of zero fails at
// `fireBeamImpact.width`. The case names become part of the test names, so they must be unique and
// contain no spaces.
INSTANTIATE_TEST_SUITE_P(
    Sections, BossBeamCheckTest,
    ::testing::Values(
        BeamCheckCase{"Good", [](BossBeamTemplate&) {}, ""},
        BeamCheckCase{"OneOrigin", [](BossBeamTemplate& s) { s.startBeam.resize(1); }, ""},
        BeamCheckCase{"NoOrigin", [](BossBeamTemplate& s) { s.startBeam.clear(); }, "beam.startBeam"},
        BeamCheckCase{"UnknownColour", [](BossBeamTemplate& s) { s.color = "laser"; }, "beam.color"},
        BeamCheckCase{"NoWidth", [](BossBeamTemplate& s) { s.width = 0.0f; }, "beam.width"},
        BeamCheckCase{"NoImpactShape", [](BossBeamTemplate& s) { s.fireBeamImpact.shape = ""; },
                      "beam.fireBeamImpact.shape"},
        BeamCheckCase{"FlatImpact", [](BossBeamTemplate& s) { s.fireBeamImpact.height = 0.0f; },
                      "beam.fireBeamImpact.width"}),
    [](const ::testing::TestParamInfo<BeamCheckCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game::enemies
