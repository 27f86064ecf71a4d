/*
 * Drives BuffDebuffUIController through timed, passive, repeated and misbuilt buffs, with a real
 * layout row, pool and icon template around it. A test adds a SkillModel, steps the host, and
 * reads the result from the controller's map, the pool's counts and the row's children. The map is
 * keyed by the record's address, so a test must look an icon up with the very object it added. For
 * timed icons `AddNow` sets the zero moment, `Watch` samples one look per frame, and
 * `ExpectSteadyThenBlinkThenGone` judges the samples.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/pool/SpawnPool.h"
#include "engine/render/Sprite.h"
#include "engine/test/TestHost.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"
#include "game/battle/BuffDebuffUIController.h"
#include "game/battle/BuffInfoUI.h"
#include "game/data/records/SkillModel.h"
#include "game/services/SpriteSheets.h"
#include "support/GameTest.h"

namespace game::battle {
namespace {

using engine::GameObject;
using engine::ui::UIFactory;

constexpr const char* kIcon = "TestBuffIcon";
constexpr const char* kBareIcon = "TestBareIcon";  // an icon template without the icon's component
constexpr float kMargin = 0.05f;  // a few frames either side of a moment, as waits end on frame steps

data::SkillModel Buff(data::SkillKind kind, float duaration, std::string spritePath = "") {
  data::SkillModel skill;
  skill.Kind = kind;
  skill.duaration = duaration;
  skill.spritePath = std::move(spritePath);
  return skill;
}
data::SkillModel Timed(float duaration, std::string spritePath = "") {
  return Buff(data::SkillKind::Active, duaration, std::move(spritePath));
}

/// What the player sees of one buff's icon in a frame.
struct Look {
  double t;  // game seconds since the buff was added
  bool shown;
  float alpha;
  int inRow;  // icons in the row, of any buff
};

/// A row of icons on a canvas, its pool on an object of its own and the controller on a third, so each
/// can go away alone. The icon template has no canvas group: the controller brings its own.
class BuffDebuffUIControllerTest : public stonewatch::test::GameTest {
 protected:
  BuffDebuffUIControllerTest() {
    engine::Templates::Register(kIcon, [](GameObject& root) {
      engine::ui::EnsureRectTransform(&root)->SetSizeDelta({90.0f, 90.0f});
      root.AddComponent<engine::ui::Image>();
      engine::ui::Image* picture =
          UIFactory::CreateImage("Icon", root.transform(), {}, {76.0f, 76.0f}, engine::Color::White());
      // `_skillIcon` is the inner picture, so a skill's sprite replaces that one and leaves the
      // root's own Image alone.
      root.AddComponent<BuffInfoUI>()->_skillIcon = picture;
    });
    // Skills refer to these sprites as sheet, plus sign, name: "Skills+Fire" picks the star.
    services::SpriteSheets::Register(
        "Skills", {engine::Sprite::Make(engine::SpriteShape::Star, engine::Color::Red(), "Fire"),
                   engine::Sprite::Make(engine::SpriteShape::Circle, engine::Color::Blue(), "Ice")});
    GameObject* canvas = UIFactory::CreateCanvas("Canvas");
    engine::ui::RectTransform* grid =
        UIFactory::CreateRect("Grid", canvas->transform(), {0.0f, 700.0f}, {600.0f, 90.0f});
    grid->gameObject()->AddComponent<engine::ui::HorizontalLayoutGroup>()->spacing = 10.0f;
    grid_ = grid->gameObject();
    pool_ = GameObject::Create("Pool", canvas->transform())->AddComponent<engine::SpawnPool>();
    controller_ = GameObject::Create("Buffs")->AddComponent<BuffDebuffUIController>();
    controller_->_gridGroup = grid_;
    controller_->_buffUIPool = pool_;
    controller_->_buffUIPrefab = kIcon;
    host_.Step();
  }
  ~BuffDebuffUIControllerTest() override {
    // Templates are registered by name outside the fixture, so they have to be taken out again for
    // the next test. The bare one is registered by a single misbuilt case, yet it is removed after
    // every test.
    engine::Templates::Unregister(kIcon);
    engine::Templates::Unregister(kBareIcon);
  }

  /// The icon recorded for `skill`, or null.
  BuffInfoUI* IconOf(const data::SkillModel& skill) const {
    // The lookup goes by address: an equal copy of the record would not be found.
    auto found = controller_->_dicBuffDebuff.find(&skill);
    return found == controller_->_dicBuffDebuff.end() ? nullptr : found->second.Get();
  }
  /// Recorded, out of the pool, active and in the row.
  bool Shown(const data::SkillModel& skill) const {
    BuffInfoUI* icon = IconOf(skill);
    return icon && pool_->IsSpawned(icon->gameObject()) && icon->gameObject()->activeInHierarchy() &&
           icon->transform()->parent() == grid_->transform();
  }
  static float Alpha(const GameObject* icon) {
    auto* group = icon->GetComponent<engine::ui::CanvasGroup>();
    // An icon without a group counts as opaque, since nothing fades it.
    return group ? group->alpha : 1.0f;
  }
  /// Steps frame by frame for `seconds` of game time, noting how the icon of `skill` looks.
  std::vector<Look> Watch(const data::SkillModel& skill, double seconds) {
    std::vector<Look> looks;
    const double start = engine::Time::timeAsDouble();
    // Game time has to be running here: at time scale zero the difference would stay put and the
    // loop would not end. Paused stretches in the tests therefore go through `host_.Advance`
    // instead.
    while (engine::Time::timeAsDouble() - start < seconds) {
      host_.Step();
      BuffInfoUI* icon = IconOf(skill);
      // `watched_` holds what earlier calls covered since `AddNow`, so `t` runs on across several
      // calls. After a watch of 3 s, the first look of the next one is stamped just past 3, not
      // just past 0.
      looks.push_back({watched_ + engine::Time::timeAsDouble() - start, Shown(skill),
                       icon ? Alpha(icon->gameObject()) : 0.0f, grid_->transform()->childCount()});
    }
    // Adds the time that really passed, not `seconds`, because the last frame may end a little
    // beyond the request.
    watched_ += engine::Time::timeAsDouble() - start;
    return looks;
  }
  /// Marks the moment a buff is added: `Watch` counts from here.
  void AddNow(const data::SkillModel& skill) {
    controller_->AddBuff(skill);
    watched_ = 0.0;
  }

  engine::TestHost host_;
  GameObject* grid_ = nullptr;
  engine::SpawnPool* pool_ = nullptr;
  BuffDebuffUIController* controller_ = nullptr;
  double watched_ = 0.0;
};

/// Checks a timed icon's whole life: opaque and still until `steadyUntil`, blinking five times until
/// `goneAt`, then back in the pool and forgotten.
void ExpectSteadyThenBlinkThenGone(const std::vector<Look>& looks, double steadyUntil, double goneAt) {
  int rises = 0;
  float lowest = 1.0f;
  float previous = 1.0f;
  for (const Look& look : looks) {
    if (look.t < steadyUntil - kMargin) {
      EXPECT_TRUE(look.shown) << "at " << look.t;
      EXPECT_FLOAT_EQ(1.0f, look.alpha) << "at " << look.t;
    } else if (look.t > steadyUntil + kMargin && look.t < goneAt - kMargin) {
      EXPECT_TRUE(look.shown) << "at " << look.t;
      // A rise is a jump of more than half the alpha range within one frame, which is the icon
      // snapping back to opaque. The gradual way down does not count.
      if (look.alpha > previous + 0.5f) ++rises;
      lowest = std::min(lowest, look.alpha);
    } else if (look.t > goneAt + kMargin) {
      EXPECT_FALSE(look.shown) << "at " << look.t;
    }
    // Kept up to date in all windows, margins included, so the first look of the blink is compared
    // with the frame right before it.
    previous = look.alpha;
  }
  EXPECT_LT(lowest, 0.1f) << "the icon never faded out";
  // The first fade starts from the opaque icon and the last ends with the icon gone, so five fades
  // have only four rises between them.
  EXPECT_EQ(BuffDebuffUIController::kBlinks - 1, rises) << "five fades come back up between them four times";
}

// Times are seconds since the addition. The blink takes the last two seconds, so `steadyUntil` is
// the duration less 2 but not below 0, and `goneAt` is two seconds later: 3.5 gives 1.5 and 3.5,
// while 1 gives 0 and 2.
struct TimedCase {
  const char* name;
  float duaration;
  double steadyUntil;
  double goneAt;
};

class TimedBuffTest : public BuffDebuffUIControllerTest, public testing::WithParamInterface<TimedCase> {};

TEST_P(TimedBuffTest, TheIconIsSteadyThenBlinksForTwoSecondsThenGoesBackToThePool) {
  const TimedCase& c = GetParam();
  const data::SkillModel skill = Timed(c.duaration);
  AddNow(skill);
  // The extra half second supplies looks for the last window; without it nothing would check that
  // the icon stays away.
  ExpectSteadyThenBlinkThenGone(Watch(skill, c.goneAt + 0.5), c.steadyUntil, c.goneAt);

  EXPECT_TRUE(controller_->_dicBuffDebuff.empty());
  EXPECT_EQ(0, pool_->SpawnedCount());
  // One object in the pool and none out means that a single icon served the whole life of the
  // buff.
  EXPECT_EQ(1, pool_->DespawnedCount());
  EXPECT_EQ(0, grid_->transform()->childCount());
}

// The 2 s case sits exactly on the border. Shorter ones still get the full blink, so their icon
// outlasts the buff's own duration.
INSTANTIATE_TEST_SUITE_P(Durations, TimedBuffTest,
                         testing::Values(TimedCase{"TenSeconds", 10.0f, 8.0, 10.0},
                                         TimedCase{"ThreeAndAHalf", 3.5f, 1.5, 3.5},
                                         TimedCase{"ExactlyTheBlink", 2.0f, 0.0, 2.0},
                                         TimedCase{"OneSecondBlinksAtOnce", 1.0f, 0.0, 2.0},
                                         TimedCase{"NoDuration", 0.0f, 0.0, 2.0}),
                         [](const testing::TestParamInfo<TimedCase>& info) { return info.param.name; });

TEST_F(BuffDebuffUIControllerTest, APassiveBuffsIconStaysForTheWholeBattle) {
  // The duration of 3 is there to be ignored: were it obeyed, the icon would be gone long before
  // the 60 seconds end.
  const data::SkillModel passive = Buff(data::SkillKind::Passive, 3.0f);
  AddNow(passive);
  for (const Look& look : Watch(passive, 60.0)) {
    // Asserting stops at the first bad frame, where an expectation would repeat the failure for
    // every later one.
    ASSERT_TRUE(look.shown) << "at " << look.t;
    ASSERT_FLOAT_EQ(1.0f, look.alpha) << "at " << look.t;
  }
  // No routine is running, so no removal is waiting for a later moment either.
  EXPECT_EQ(0, controller_->routineCount());
}

TEST_F(BuffDebuffUIControllerTest, TwoBuffsShowSideBySideAndEachGoesOnItsOwnSchedule) {
  const data::SkillModel longer = Timed(10.0f, "Skills+Fire");
  const data::SkillModel shorter = Timed(4.0f, "Skills+Ice");
  AddNow(longer);
  // Plain `AddBuff` will do, as no frame has passed since `AddNow` and both buffs share the same
  // zero moment.
  controller_->AddBuff(shorter);
  // The rectangles below are meaningful only after the layout group has placed both icons, which
  // takes frames.
  Watch(longer, 0.5);

  ASSERT_TRUE(Shown(longer));
  ASSERT_TRUE(Shown(shorter));
  const engine::RectF first = IconOf(longer)->GetComponent<engine::ui::RectTransform>()->ScreenRect();
  const engine::RectF second = IconOf(shorter)->GetComponent<engine::ui::RectTransform>()->ScreenRect();
  EXPECT_FLOAT_EQ(first.CenterY(), second.CenterY());
  EXPECT_GE(second.x, first.x + first.w) << "the later icon stands to the right, not on top";
  EXPECT_EQ("Fire", IconOf(longer)->_skillIcon->sprite->name);
  EXPECT_EQ("Ice", IconOf(shorter)->_skillIcon->sprite->name);

  // Half a second has been watched already, so this ends just past 4.05 s, when the shorter buff
  // is gone and the longer is still steady. The 6 s further down lead just past 10.05 s.
  Watch(longer, 4.0 - 0.5 + kMargin);
  EXPECT_FALSE(Shown(shorter));
  EXPECT_TRUE(Shown(longer));
  EXPECT_FLOAT_EQ(1.0f, Alpha(IconOf(longer)->gameObject()));
  Watch(longer, 6.0);
  EXPECT_FALSE(Shown(longer));
  EXPECT_TRUE(controller_->_dicBuffDebuff.empty());
}

TEST_F(BuffDebuffUIControllerTest, PauseHoldsATimedIconAndSpeedRunsItFaster) {
  const data::SkillModel skill = Timed(10.0f);
  AddNow(skill);
  Watch(skill, 3.0);
  engine::Time::SetTimeScale(0.0f);
  // `Advance` counts unscaled seconds: 30 of them pass while game time stays at about 3 s.
  host_.Advance(30.0);
  EXPECT_TRUE(Shown(skill));
  EXPECT_FLOAT_EQ(1.0f, Alpha(IconOf(skill)->gameObject()));

  // Paused in the middle of the blink, the icon holds its fade as it is.
  engine::Time::SetTimeScale(1.0f);
  Watch(skill, 5.7);  // 8.7 s of game time
  const float midBlink = Alpha(IconOf(skill)->gameObject());
  // Without a visibly faded icon here, the comparison after the second pause could not tell a held
  // fade from an icon that never blinked.
  EXPECT_LT(midBlink, 1.0f);
  engine::Time::SetTimeScale(0.0f);
  host_.Advance(10.0);
  EXPECT_TRUE(Shown(skill));
  EXPECT_FLOAT_EQ(midBlink, Alpha(IconOf(skill)->gameObject()));

  // At double speed the last 1.3 s of game time pass in about 0.65 s.
  engine::Time::SetTimeScale(2.0f);
  // 0.6 s at double speed takes game time from about 8.7 to 9.9 s, just before the removal at 10;
  // the next 0.1 s takes it to 10.1.
  host_.Advance(0.6);
  EXPECT_TRUE(Shown(skill));
  host_.Advance(0.1);
  EXPECT_FALSE(Shown(skill));
}

struct AgainCase {
  const char* name;
  double againAt;  // seconds after the first addition of a 10 s buff
};

class BuffAddedAgainTest : public BuffDebuffUIControllerTest,
                           public testing::WithParamInterface<AgainCase> {};

// The second addition must replace the first schedule, not run beside it. Left alive, the old
// removal would take the icon 5 s after the second addition in the steady case and 1 s after it in
// the blinking case, both inside the stretch where the icon has to be steady.
TEST_P(BuffAddedAgainTest, OneIconShowsAndItGoesOnTheNewSchedule) {
  const data::SkillModel skill = Timed(10.0f, "Skills+Fire");
  AddNow(skill);
  Watch(skill, GetParam().againAt);
  // Taken now, since the map forgets the icon once it is gone.
  GameObject* first = IconOf(skill)->gameObject();

  AddNow(skill);
  const std::vector<Look> looks = Watch(skill, 10.5);
  ExpectSteadyThenBlinkThenGone(looks, 8.0, 10.0);
  for (const Look& look : looks)
    if (look.shown) ASSERT_EQ(1, look.inRow) << "at " << look.t << " s after the second addition";
  // An icon that goes back is parented to the pool, so its child 0 is the returned one.
  EXPECT_EQ(first, pool_->transform()->GetChild(0)->gameObject()) << "the icon that showed went back";
  EXPECT_EQ(1, pool_->DespawnedCount()) << "no second icon was ever made";
  EXPECT_TRUE(controller_->_dicBuffDebuff.empty());
}

// At 9 s the icon is halfway through its blink of 8 to 10 s, so the second addition also has to
// bring the alpha back to 1.
INSTANTIATE_TEST_SUITE_P(Moments, BuffAddedAgainTest,
                         testing::Values(AgainCase{"WhileSteady", 5.0}, AgainCase{"WhileBlinking", 9.0}),
                         [](const testing::TestParamInfo<AgainCase>& info) { return info.param.name; });

TEST_F(BuffDebuffUIControllerTest, APassiveBuffAddedAgainKeepsItsOneIcon) {
  const data::SkillModel passive = Buff(data::SkillKind::Passive, 0.0f);
  controller_->AddBuff(passive);
  controller_->AddBuff(passive);
  host_.Advance(30.0);
  EXPECT_TRUE(Shown(passive));
  EXPECT_EQ(1, pool_->SpawnedCount());
  EXPECT_EQ(1, grid_->transform()->childCount());
}

TEST_F(BuffDebuffUIControllerTest, AnIconBackFromThePoolIsOpaqueAndKeepsItsPictureForASkillWithoutOne) {
  const data::SkillModel fire = Timed(1.0f, "Skills+Fire");
  AddNow(fire);
  GameObject* icon = IconOf(fire)->gameObject();
  // A 1 s buff still blinks for two seconds, so by 2.5 s its icon is back in the pool.
  Watch(fire, 2.5);
  ASSERT_FALSE(Shown(fire));
  EXPECT_LT(Alpha(icon), 0.5f) << "the blink leaves the pooled icon faded";

  const data::SkillModel plain = Timed(5.0f);
  AddNow(plain);
  ASSERT_EQ(icon, IconOf(plain)->gameObject()) << "the pool hands the same object back";
  // No frame is stepped after the second addition, so the checks from here on see what `AddBuff`
  // itself has set, before the row has had a frame to tidy up.
  EXPECT_TRUE(Shown(plain));
  EXPECT_FLOAT_EQ(1.0f, Alpha(icon));
  EXPECT_EQ(0.0f, icon->transform()->localPosition().x);
  EXPECT_EQ("Fire", IconOf(plain)->_skillIcon->sprite->name);
}

TEST_F(BuffDebuffUIControllerTest, TheScheduleNeedsNothingFromTheRecordOnceTheBuffIsAdded) {
  auto skill = std::make_unique<data::SkillModel>(Timed(3.0f));
  // After the reset this pointer serves only as a map key and is never dereferenced.
  const data::SkillModel* key = skill.get();
  controller_->AddBuff(*skill);
  skill.reset();  // the sanitizer catches any later read of it
  // At 2 s the 3 s buff is in its blink and still recorded; 1.5 s more brings it to 3.5 s, past
  // the removal.
  host_.Advance(2.0);
  EXPECT_EQ(1u, controller_->_dicBuffDebuff.count(key));
  host_.Advance(1.5);
  EXPECT_TRUE(controller_->_dicBuffDebuff.empty());
  EXPECT_EQ(0, pool_->SpawnedCount());
}

TEST_F(BuffDebuffUIControllerTest, RemovalsDieWithTheController) {
  const data::SkillModel skill = Timed(3.0f);
  controller_->AddBuff(skill);
  GameObject* icon = IconOf(skill)->gameObject();
  engine::Destroy(controller_->gameObject());
  host_.Advance(5.0);  // a removal outliving its controller would touch its map here
  // The icon belongs to the pool, which stands on another object and outlives the controller. It
  // is still out because the removal due at 3 s never came to return it.
  EXPECT_TRUE(pool_->IsSpawned(icon));
}

// `spoil` breaks one part of the wiring in an otherwise complete fixture. A plain function pointer
// is enough because the lambdas capture nothing.
struct MisbuiltCase {
  const char* name;
  void (*spoil)(BuffDebuffUIController&);
};

class MisbuiltRowTest : public BuffDebuffUIControllerTest,
                        public testing::WithParamInterface<MisbuiltCase> {};

TEST_P(MisbuiltRowTest, AddingABuffFailsLoudly) {
  GetParam().spoil(*controller_);
  const data::SkillModel skill = Timed(5.0f);
  EXPECT_ANY_THROW(controller_->AddBuff(skill));
  // A failed addition must leave no trace: no map entry, and no object out of the pool even if one
  // had been taken before the fault showed.
  EXPECT_TRUE(controller_->_dicBuffDebuff.empty());
  EXPECT_EQ(0, pool_->SpawnedCount());
}

INSTANTIATE_TEST_SUITE_P(
    Rows, MisbuiltRowTest,
    testing::Values(MisbuiltCase{"NoPool", [](BuffDebuffUIController& c) { c._buffUIPool = nullptr; }},
                    MisbuiltCase{"NoGrid", [](BuffDebuffUIController& c) { c._gridGroup = nullptr; }},
                    MisbuiltCase{"UnknownTemplate",
                                 [](BuffDebuffUIController& c) { c._buffUIPrefab = "NoSuchIcon"; }},
                    MisbuiltCase{"TemplateWithoutIcon",
                                 [](BuffDebuffUIController& c) {
                                   engine::Templates::Register(kBareIcon, [](GameObject&) {});
                                   c._buffUIPrefab = kBareIcon;
                                 }}),
    [](const testing::TestParamInfo<MisbuiltCase>& info) { return info.param.name; });

}  // namespace
}  // namespace game::battle
