// The main hero's skill dispatcher on the real battle field, driven by touches: the aimed line, the
// area marker under the touch, the whole-scene strike, their automatic counterparts and the events
// that fire the hero's skills.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyTestField.h"
#include "game/heroes/skills/AoeSkillControll.h"
#include "game/heroes/skills/SkillAiming.h"
#include "game/heroes/skills/SkillHeroInGameUI.h"
#include "game/heroes/skills/SkillIngameController.h"
#include "game/heroes/skills/SkillTestSupport.h"

namespace game::heroes {
namespace {

using enemies::Enemy;
using enemies::testing::EnemyField;
using enemies::testing::EnemySetup;
using engine::Vector2;
using testing::AreaHero;
using testing::CooldownButton;

// Arms skills on a real SkillIngameController, plays a touch against them and compares what its
// three events report with the scene: markers, enemy blood, strike looks and the time scale.
// SkillFixtureBase builds the battle field and the controller, and its event handlers write into
// members that the test bodies read. Touch helpers take a world point, turn it into a pixel and
// run one frame, so a check can follow each call directly. A skill has to be armed before the
// release, because a release with nothing armed raises no event. The automatic and direct calls
// need no touch at all.
constexpr const char* kStrikeMark = "TestStrikeLook";
// Ten strikes of at most 600 take 6000, so an enemy with this much blood outlives the whole-scene
// strike and its loss can be read off afterwards.
constexpr float kStrongBlood = 100000.0f;

/// Marks the looks of the whole-scene strikes.
class StrikeMark : public engine::ComponentOf<StrikeMark> {};

/// The battle field with the skill aiming built on it, a touch to aim with and the three events
/// recorded.
class SkillFixtureBase {
 protected:
  // The look template is registered under its name before any test can ask for it. The handlers
  // capture this, so they write into this fixture object.
  SkillFixtureBase() {
    engine::Templates::Register(kStrikeMark,
                                [](engine::GameObject& root) { root.AddComponent<StrikeMark>(); });
    controller_ = BuildSkillAiming(field_.host().Get("Battle")->transform());
    // The line starts in the middle of the field here, so touches both above and below it stay clear
    // of the wall.
    controller_->lineSkill->transform()->SetPosition(kLineOrigin);
    controller_->UsedSkill1 += [this](Vector2 v) { skill1_.push_back(v); };
    controller_->UsedSkill2 += [this] { ++skill2_; };
    controller_->UsedSkill3 += [this](Vector2 v) { skill3_.push_back(v); };
    // One frame runs before the test body, so tests begin on a scene that has already been
    // stepped.
    field_.Step();
  }
  // The registration is made by name outside the fixture, so it is undone here before the next
  // test's fixture registers the same name again.
  ~SkillFixtureBase() { engine::Templates::Unregister(kStrikeMark); }
  // A copy would leave the event handlers writing into the first object, since they hold its
  // address.
  SkillFixtureBase(const SkillFixtureBase&) = delete;
  SkillFixtureBase& operator=(const SkillFixtureBase&) = delete;

  static constexpr Vector2 kLineOrigin{0.0f, -2.0f};

  static Vector2 Pixel(Vector2 world) { return engine::Camera::main()->WorldToScreenPoint(world); }
  /// The world point the dispatcher reads for a touch at `world`'s pixel.
  static Vector2 TouchPoint(Vector2 world) {
    // The round trip through the pixel gives the expected value the same rounding as the touch;
    // comparing with the plain world point would add that error to the tolerance.
    return engine::Camera::main()->ScreenToWorldPoint(Pixel(world));
  }

  void Press(Vector2 world) {
    const Vector2 p = Pixel(world);
    field_.host().PointerDown(p.x, p.y);
    field_.Step();
  }
  void Drag(Vector2 world) {
    const Vector2 p = Pixel(world);
    field_.host().PointerMove(p.x, p.y);
    field_.Step();
  }
  // The frame after the pointer goes up is where the release is handled, so events and flags can
  // be checked as soon as this returns.
  void Release(Vector2 world) {
    const Vector2 p = Pixel(world);
    field_.host().PointerUp(p.x, p.y);
    field_.Step();
  }

  /// The slow motion the skill buttons start before arming.
  void SlowDown() { field_.game()->SetTimeScale(SkillHeroInGameUI::kAimTimeScale); }

  /// The way the aiming line's picture points, as a unit vector.
  Vector2 LineDirection() const {
    engine::Transform* line = controller_->lineSkill->transform();
    // The difference of the two points drops the line's position but keeps its rotation and scale.
    // The division below removes the scale, leaving only the direction.
    const Vector2 up = line->TransformPoint({0.0f, 1.0f}) - line->position();
    return up / std::sqrt(up.x * up.x + up.y * up.y);
  }

  // A false result means that all four flags are down, so one check covers every way of arming.
  bool Armed() const {
    return controller_->isUsedSkill || controller_->isUsedSkillLine || controller_->isUsedSkillAoe ||
           controller_->isUsedSkillAoeAllScene;
  }

  /// Steps `seconds` frame by frame and notes every strike look seen, by object.
  void WatchStrikes(double seconds) {
    // Rounded up so that the watch is never shorter than asked: with a step of 0.04 s, 0.15 s
    // would be 3.75 frames and becomes 4.
    const int frames = static_cast<int>(std::ceil(seconds / field_.host().step()));
    for (int i = 0; i < frames; ++i) {
      field_.Step();
      // Looks vanish during the watch, so they are collected after every frame. A look seen in
      // many frames is stored once, at the place where it was first seen, because emplace leaves
      // an existing key alone.
      for (StrikeMark* mark : engine::FindObjectsOfType<StrikeMark>())
        strikes_.emplace(mark->GetInstanceID(), mark->transform()->position());
    }
  }

  EnemyField field_;
  // Borrowed from the scene: the fixture never deletes it.
  SkillIngameController* controller_ = nullptr;
  std::vector<Vector2> skill1_;
  // This event carries no point, so raises are only counted.
  int skill2_ = 0;
  std::vector<Vector2> skill3_;
  // Keyed by instance ID, so the size is the number of separate strikes even when several land on
  // the same point.
  std::map<uint64_t, Vector2> strikes_;
};

// GoogleTest builds a new fixture object for each test, so the field, the counters and the
// recorded aims start fresh.
class SkillIngameControllerTest : public ::testing::Test, protected SkillFixtureBase {};

// ---- The line.

TEST_F(SkillIngameControllerTest, TheLinePointsFromItsStartTowardTheHeldTouchEveryFrame) {
  SlowDown();
  controller_->UsedLineSkill();
  EXPECT_TRUE(controller_->lineSkill->activeSelf());
  EXPECT_TRUE(controller_->isUsedSkillLine);
  // Covers right, left, straight up, level with the start at y = -2 and below it. The line has to
  // follow even the last touch, although letting go there would not fire.
  const Vector2 touches[] = {{3.0f, 2.0f}, {-2.5f, 4.0f}, {0.0f, 5.0f}, {4.0f, -2.0f}, {-1.0f, -4.0f}};
  Press(touches[0]);
  for (const Vector2 touch : touches) {
    SCOPED_TRACE(::testing::Message() << "touch (" << touch.x << ", " << touch.y << ")");
    Drag(touch);
    const Vector2 d = TouchPoint(touch) - kLineOrigin;
    const float length = std::sqrt(d.x * d.x + d.y * d.y);
    const Vector2 along = LineDirection();
    EXPECT_NEAR(d.x / length, along.x, 1e-4f);
    EXPECT_NEAR(d.y / length, along.y, 1e-4f);
    // Zero degrees points up and positive angles turn to the left, hence atan2(x, y) with a minus.
    // The touch (3, 2) lies (3, 4) from the start and gives about -36.87 degrees.
    EXPECT_NEAR(-std::atan2(d.x, d.y) * 57.29578f, controller_->lineSkill->transform()->rotation(), 1e-3f);
  }
  EXPECT_TRUE(skill1_.empty()) << "nothing fires while the touch is held";
  // The slow motion lasts as long as the touch is held; it ends with the release.
  EXPECT_FLOAT_EQ(SkillHeroInGameUI::kAimTimeScale, engine::Time::timeScale());
}

struct LineRelease {
  const char* name;
  Vector2 offset;  // from the line's start
  // True when the offset's y is zero or more; the horizontal part plays no role.
  bool fires;
};

// GoogleTest finds this by the parameter's namespace, so it must stay beside the struct for
// failures to show the case's name.
void PrintTo(const LineRelease& c, std::ostream* os) { *os << c.name; }

class LineReleaseTest : public ::testing::TestWithParam<LineRelease>, protected SkillFixtureBase {};

TEST_P(LineReleaseTest, ReleasingFiresTheLineUnlessTheTouchEndsBelowItsStart) {
  const LineRelease& c = GetParam();
  Vector2 touch = kLineOrigin + c.offset;
  // Converting to a pixel and back can shift y by a hair, which could put a level touch just below
  // the start. The start is therefore moved to the y that is read back.
  if (c.offset.y == 0.0f) {
    // Exactly level with the start as the dispatcher reads the touch.
    controller_->lineSkill->transform()->SetPosition({kLineOrigin.x, TouchPoint(touch).y});
  }
  // Read after the possible move above, since the expected aim is measured from where the line
  // really starts.
  const Vector2 origin = controller_->lineSkill->transform()->position();
  SlowDown();
  controller_->UsedLineSkill();
  // Each case is pressed 3 above the start, so only the place where the touch ends can call the
  // shot off.
  Press(kLineOrigin + Vector2{0.0f, 3.0f});
  Drag(touch);
  Release(touch);

  if (c.fires) {
    ASSERT_EQ(1u, skill1_.size());
    const Vector2 d = TouchPoint(touch) - origin;  // the aim is not normalised
    EXPECT_NEAR(d.x, skill1_[0].x, 1e-4f);
    EXPECT_NEAR(d.y, skill1_[0].y, 1e-4f);
  } else {
    EXPECT_TRUE(skill1_.empty());
  }
  EXPECT_FALSE(Armed());
  EXPECT_FALSE(controller_->lineSkill->activeSelf());
  EXPECT_FLOAT_EQ(1.0f, engine::Time::timeScale()) << "back to normal speed, fired or called off";
  EXPECT_EQ(0, skill2_);
  EXPECT_TRUE(skill3_.empty());

  // Later touches do nothing more.
  Press({1.0f, 3.0f});
  Release({1.0f, 3.0f});
  EXPECT_EQ(c.fires ? 1u : 0u, skill1_.size());
}

// The case names become part of the test names, so they must be unique and contain no spaces.
INSTANTIATE_TEST_SUITE_P(Touches, LineReleaseTest,
                         ::testing::Values(LineRelease{"AboveRight", {2.0f, 5.0f}, true},
                                           LineRelease{"AboveLeft", {-3.5f, 1.0f}, true},
                                           LineRelease{"LevelWithTheStart", {-3.0f, 0.0f}, true},
                                           LineRelease{"JustBelow", {1.0f, -0.5f}, false},
                                           LineRelease{"FarBelow", {0.0f, -3.0f}, false}),
                         [](const ::testing::TestParamInfo<LineRelease>& info) {
                           return std::string(info.param.name);
                         });

// ---- The area.

TEST_F(SkillIngameControllerTest, TheAreaMarkerFollowsTheTouchAndFiresWhereItIsLetGo) {
  auto hero = AreaHero(1, 5.0f);
  SkillHeroInGameUI* button = CooldownButton();
  // About 1.41 from the release point (0, 2) and so within the range of 5; the other enemy is 7.5
  // away.
  Enemy* inside = field_.SpawnSeen({1.0f, 3.0f});
  Enemy* outside = field_.SpawnSeen({-4.5f, -4.0f});
  engine::GameObject* marker = controller_->aoeSkill.Get();
  // Moved off centre first, so the zero local position checked after arming proves that arming
  // resets the marker.
  marker->transform()->SetPosition({4.0f, 4.0f});

  SlowDown();
  controller_->UsedSkillAoe(hero, button);
  EXPECT_TRUE(controller_->isUsedSkillAoe);
  EXPECT_TRUE(marker->activeSelf());
  EXPECT_FALSE(controller_->lineSkill->activeSelf());
  EXPECT_EQ((Vector2{0.0f, 0.0f}), marker->transform()->localPosition());
  // The bundle of the hero's third skill at its level: 150 % of the hero's damage, its range.
  EXPECT_FLOAT_EQ(150.0f, controller_->_skillDataModel.damage);
  EXPECT_FLOAT_EQ(5.0f, controller_->aoeSkillControll->_skillDataModel.atkRange);
  EXPECT_EQ(button, controller_->aoeSkillControll->skillInGameControll.Get());

  Press({-2.0f, 0.0f});
  // The press alone already brings the marker to the touch, before any drag.
  EXPECT_NEAR(TouchPoint({-2.0f, 0.0f}).x, marker->transform()->position().x, 1e-4f);
  Drag({0.0f, 2.0f});
  const Vector2 at = TouchPoint({0.0f, 2.0f});
  EXPECT_NEAR(at.x, marker->transform()->position().x, 1e-4f);
  EXPECT_NEAR(at.y, marker->transform()->position().y, 1e-4f);
  Release({0.0f, 2.0f});

  // The event carries the point of the release, not that of the press.
  ASSERT_EQ(1u, skill3_.size());
  EXPECT_NEAR(at.x, skill3_[0].x, 1e-4f);
  EXPECT_NEAR(at.y, skill3_[0].y, 1e-4f);
  EXPECT_TRUE(skill1_.empty());
  EXPECT_FALSE(Armed());
  EXPECT_FLOAT_EQ(1.0f, engine::Time::timeScale());
  EXPECT_FALSE(controller_->aoeSkillControll->redCycle->activeSelf()) << "the area has fired";

  // The strike lands some time after the release, so the blood is read only after this wait. The
  // check asks for a loss, not for its size.
  field_.Advance(0.7);
  EXPECT_LT(inside->blood, 1000.0f);
  EXPECT_FLOAT_EQ(1000.0f, outside->blood);
  EXPECT_TRUE(button->isUsedSkill) << "the button cools down from the area's strike";
}

TEST_F(SkillIngameControllerTest, AHeroWithoutAThirdSkillArmsNoArea) {
  auto hero = AreaHero(1, 5.0f);
  // Leaves two skills, so the list has no third entry to read. The null hero below must be refused
  // in the same way.
  hero->skillList->pop_back();
  controller_->UsedSkillAoe(hero, nullptr);
  controller_->UsedSkillAoe(nullptr, nullptr);
  EXPECT_FALSE(Armed());
  EXPECT_FALSE(controller_->aoeSkill->activeSelf());
}

TEST_F(SkillIngameControllerTest, TheSkillKindIsReadFromTheAimedAreasHero) {
  // Asked before any area is aimed; once the next line arms one, the answers come from that hero.
  EXPECT_EQ(data::SkillKind::Active, controller_->GetSkillKind(1)) << "no hero yet";
  controller_->UsedSkillAoe(AreaHero(1, 5.0f), nullptr);
  EXPECT_EQ(data::SkillKind::Active, controller_->GetSkillKind(0));
  // The index counts from zero, so 1 is the second skill, the one AreaHero makes passive. Index 5
  // lies past the list's end and falls back to Active.
  EXPECT_EQ(data::SkillKind::Passive, controller_->GetSkillKind(1));
  EXPECT_EQ(data::SkillKind::Active, controller_->GetSkillKind(5));
}

// ---- The whole-scene strike.

TEST_F(SkillIngameControllerTest, TheWholeSceneStrikeMakesTenStrikesOnRandomPointsAfterTheRelease) {
  engine::GameObject* points = engine::GameObject::Create("TestStrikePoints");
  const Vector2 spots[2] = {{-3.0f, 2.0f}, {3.0f, 2.0f}};
  Enemy* enemies[2];
  for (int i = 0; i < 2; ++i) {
    // The strike points are the children of one parent, and an enemy stands on each, so every
    // strike on a point costs that enemy blood.
    engine::GameObject::Create("Spot", points->transform())->transform()->SetPosition(spots[i]);
    EnemySetup strong;
    strong.blood = kStrongBlood;
    enemies[i] = field_.SpawnSeen(spots[i], strong);
  }
  controller_->aoeAllPos = points;
  // Strikes take their look from this template, which lets WatchStrikes find them by their
  // StrikeMark.
  controller_->skillAoe1 = kStrikeMark;

  SlowDown();
  controller_->UsedLineSkill();
  controller_->UsedSkillAoeAllScene();  // arming replaces the line
  EXPECT_TRUE(controller_->isUsedSkillAoeAllScene);
  EXPECT_FALSE(controller_->isUsedSkillLine);
  EXPECT_FALSE(controller_->lineSkill->activeSelf());
  EXPECT_TRUE(controller_->skillAoeAllScene->activeSelf());
  Press({0.0f, 0.0f});
  Release({0.0f, 0.0f});
  EXPECT_FALSE(controller_->skillAoeAllScene->activeSelf());
  EXPECT_FLOAT_EQ(1.0f, engine::Time::timeScale());
  EXPECT_TRUE(skill1_.empty()) << "the line it replaced does not fire";

  WatchStrikes(0.15);
  EXPECT_TRUE(strikes_.empty()) << "the first strike comes 0.2 s after the release";
  // Long enough for all ten strikes and for the last look to disappear, which the final check
  // relies on.
  WatchStrikes(5.0);
  ASSERT_EQ(static_cast<size_t>(SkillIngameController::kSceneStrikes), strikes_.size());
  int picked[2] = {0, 0};
  for (const auto& [id, at] : strikes_) {
    // Compared exactly: a look must stand on its strike point, and -1 marks one that stands
    // elsewhere.
    const int spot = at == spots[0] ? 0 : at == spots[1] ? 1 : -1;
    ASSERT_NE(-1, spot) << "a strike away from every strike point";
    ++picked[spot];
  }
  // Each strike is 200, or 600 with its critical bonus of twice the damage.
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(::testing::Message() << "strike point " << i << ", picked " << picked[i] << " times");
    const float lost = kStrongBlood - enemies[i]->blood;
    // What is left after 200 for each strike must be whole critical bonuses of 400. With four
    // strikes and one critical, the loss is 1200 and the extra 400, within the limit of 1600.
    const float extra = lost - 200.0f * static_cast<float>(picked[i]);
    EXPECT_GE(extra, 0.0f);
    EXPECT_LE(extra, 400.0f * static_cast<float>(picked[i]));
    EXPECT_FLOAT_EQ(0.0f, std::fmod(extra, 400.0f));
  }
  EXPECT_TRUE(engine::FindObjectsOfType<StrikeMark>().empty()) << "each look goes 2 s after its strike";
}

struct NoPoints {
  const char* name;
  // True gives a parent with no children; false clears the reference to the parent altogether.
  bool withParent;
};

void PrintTo(const NoPoints& c, std::ostream* os) { *os << c.name; }

class NoStrikePointsTest : public ::testing::TestWithParam<NoPoints>, protected SkillFixtureBase {};

TEST_P(NoStrikePointsTest, WithoutStrikePointsTheWholeSceneStrikeDoesNothing) {
  Enemy* enemy = field_.SpawnSeen({0.0f, 2.0f});
  if (GetParam().withParent) {
    controller_->aoeAllPos = engine::GameObject::Create("EmptyPoints");
  } else {
    controller_->aoeAllPos.Reset();
  }
  controller_->skillAoe1 = kStrikeMark;
  SlowDown();
  controller_->UsedSkillAoeAllScene();
  Press({0.0f, 0.0f});
  Release({0.0f, 0.0f});
  // Well past the 0.2 s at which a first strike would come, so a late one would still be noticed.
  WatchStrikes(3.0);
  EXPECT_TRUE(strikes_.empty());
  EXPECT_FLOAT_EQ(1000.0f, enemy->blood);
  EXPECT_FALSE(Armed());
  EXPECT_FLOAT_EQ(1.0f, engine::Time::timeScale());
}

INSTANTIATE_TEST_SUITE_P(EmptyOrMissing, NoStrikePointsTest,
                         ::testing::Values(NoPoints{"NoChildren", true}, NoPoints{"NoParent", false}),
                         [](const ::testing::TestParamInfo<NoPoints>& info) {
                           return std::string(info.param.name);
                         });

// ---- Releases and direct firing.

TEST_F(SkillIngameControllerTest, AReleaseWhileNothingIsArmedDoesNothing) {
  SlowDown();
  Press({0.0f, 3.0f});
  Release({0.0f, 3.0f});
  // Normal speed returns only through the release of an armed skill, so a stray touch leaves the
  // slow motion running.
  EXPECT_FLOAT_EQ(SkillHeroInGameUI::kAimTimeScale, engine::Time::timeScale());
  EXPECT_TRUE(skill1_.empty());
  EXPECT_EQ(0, skill2_);
  EXPECT_TRUE(skill3_.empty());
}

TEST_F(SkillIngameControllerTest, TheDirectCallsFireWithoutAim) {
  // The direct calls need no arming, and the two events that carry a point receive the zero
  // vector.
  controller_->UseSkill1Action();
  controller_->UseSkill2Action();
  controller_->UseSkill3Action();
  ASSERT_EQ(1u, skill1_.size());
  EXPECT_EQ((Vector2{0.0f, 0.0f}), skill1_[0]);
  EXPECT_EQ(1, skill2_);
  ASSERT_EQ(1u, skill3_.size());
  EXPECT_EQ((Vector2{0.0f, 0.0f}), skill3_[0]);
}

// ---- Automatic use.

TEST_F(SkillIngameControllerTest, TheAutomaticLineAimsAtTheEnemyUnlessItStandsBelowTheLine) {
  struct Case {
    Vector2 enemy;
    bool fires;
  };
  // Measured from the start at (0, -2), the enemies lie at (2, 6), (-3, 0) and (1, -0.5): above,
  // level and below. Level still fires, as it does with a touch.
  for (const Case& c : {Case{{2.0f, 4.0f}, true}, Case{{-3.0f, -2.0f}, true}, Case{{1.0f, -2.5f}, false}}) {
    SCOPED_TRACE(::testing::Message() << "enemy at (" << c.enemy.x << ", " << c.enemy.y << ")");
    skill1_.clear();
    engine::GameObject* enemy = engine::GameObject::Create("Target");
    enemy->transform()->SetPosition(c.enemy);
    controller_->AutoUsedSkill1(enemy);
    if (c.fires) {
      ASSERT_EQ(1u, skill1_.size());
      // No pixel conversion is involved here, so the aim can be compared exactly.
      EXPECT_EQ(c.enemy - kLineOrigin, skill1_[0]);
    } else {
      EXPECT_TRUE(skill1_.empty());
    }
    // The third main hero's line goes to the enemy's position itself, wherever it stands.
    skill1_.clear();
    controller_->AutoUsedSkill1Hero3(enemy);
    ASSERT_EQ(1u, skill1_.size());
    EXPECT_EQ(c.enemy, skill1_[0]);
  }
  // The second skill has no aim, so its event is raised even with a null target.
  controller_->AutoUsedSkill2(nullptr);
  EXPECT_EQ(1, skill2_);
}

struct AutoArea {
  const char* name;
  int heroId;
  // Decides every check that differs between heroes: the marker, the target's blood and the
  // button's cool-down.
  bool placesTheMarker;
};

void PrintTo(const AutoArea& c, std::ostream* os) { *os << c.name; }

class AutoAreaTest : public ::testing::TestWithParam<AutoArea>, protected SkillFixtureBase {};

TEST_P(AutoAreaTest, AutomaticSkillThreeRaisesTheEventAndOnlyHeroOnePlacesTheArea) {
  const AutoArea& c = GetParam();
  SkillHeroInGameUI* button = CooldownButton();
  Enemy* target = field_.SpawnSeen({1.5f, 3.0f});
  controller_->AutoUsedSkill3(target->gameObject(), AreaHero(c.heroId, 2.0f), button);
  // The event is raised inside the call and carries the zero vector even for the hero whose area
  // is placed on the target.
  ASSERT_EQ(1u, skill3_.size());
  EXPECT_EQ((Vector2{0.0f, 0.0f}), skill3_[0]);
  engine::GameObject* marker = controller_->aoeSkill.Get();
  EXPECT_EQ(c.placesTheMarker, marker->activeSelf());
  if (c.placesTheMarker) {
    EXPECT_EQ(target->transform()->position(), marker->transform()->position());
    EXPECT_TRUE(controller_->aoeSkillControll->redCycle->activeSelf());
    // The two waits stand on either side of the half-second delay: 0.4 s is before the shot, 0.6 s
    // in total is after it.
    field_.Advance(0.4);
    EXPECT_TRUE(controller_->aoeSkillControll->redCycle->activeSelf()) << "fires half a second later";
    field_.Advance(0.2);
    EXPECT_FALSE(controller_->aoeSkillControll->redCycle->activeSelf());
  }
  field_.Advance(1.5);
  // Comparing two truth values also checks the other heroes, whose target must keep its full
  // blood.
  EXPECT_EQ(c.placesTheMarker, target->blood < 1000.0f);
  EXPECT_EQ(c.placesTheMarker, button->isUsedSkill);
  EXPECT_FALSE(marker->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(MainHeroes, AutoAreaTest,
                         ::testing::Values(AutoArea{"HeroOne", 1, true}, AutoArea{"HeroTwo", 2, false},
                                           AutoArea{"HeroFour", 4, false}),
                         [](const ::testing::TestParamInfo<AutoArea>& info) {
                           return std::string(info.param.name);
                         });

// ---- Before set-up.

TEST_F(SkillIngameControllerTest, ADispatcherWithoutItsSceneObjectsSkipsWhatNeedsThem) {
  // Added without BuildSkillAiming, so it has no line, marker or strike points. The touches below
  // reach the fixture's own controller too, but nothing is armed there and its events are not
  // counted.
  auto* bare = engine::GameObject::Create("BareDispatcher")->AddComponent<SkillIngameController>();
  int fired = 0;
  bare->UsedSkill1 += [&fired](Vector2) { ++fired; };
  bare->UsedSkill3 += [&fired](Vector2) { ++fired; };
  engine::GameObject* enemy = engine::GameObject::Create("Target");
  enemy->transform()->SetPosition({0.0f, 3.0f});
  auto hero = AreaHero(1, 3.0f);

  bare->UsedLineSkill();
  Press({0.0f, 3.0f});
  Release({0.0f, 3.0f});
  EXPECT_FALSE(bare->isUsedSkill);
  bare->UsedSkillAoe(hero, nullptr);
  Press({0.0f, 3.0f});
  Release({0.0f, 3.0f});
  bare->UsedSkillAoeAllScene();
  Press({0.0f, 3.0f});
  Release({0.0f, 3.0f});
  // Gives a delayed strike time to run, so missing strike points are exercised as well as the
  // release.
  field_.Advance(3.0);
  bare->AutoUsedSkill1(enemy);
  bare->AutoUsedSkill1(nullptr);
  bare->AutoUsedSkill1Hero3(nullptr);
  bare->AutoUsedSkill3(enemy, hero, nullptr);
  // A null target still raises the event; the wait that follows outlasts the automatic area's
  // half-second delay.
  bare->AutoUsedSkill3(nullptr, hero, nullptr);
  field_.Advance(1.0);
  EXPECT_FALSE(bare->isUsedSkill);
  // Only the area's release and the two automatic third skills needed nothing of the scene.
  EXPECT_EQ(3, fired);
}

}  // namespace
}  // namespace game::heroes
