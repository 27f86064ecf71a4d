/*
 * Checks the battle's wave progress bar on widgets wired by hand: where the milestone marks land,
 * how the fill and its pointer follow battle time, and which boss icon the pointer shows. BuildBar
 * makes the tree and returns a Bar whose raw pointers the tests inspect after each step. Most
 * tests first put an idle driver with a made-up level in place, then lay the bar out with a frame,
 * call SetUp and advance the host's clock. The driver has to exist before SetUp, since a bar that
 * finds no driver or no level hides itself.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "WaveDriverSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/test/TestHost.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"
#include "game/battle/ProgressBarFill.h"
#include "game/battle/WaveProgressBar.h"
#include "game/battle/WaveProgressPointer.h"
#include "support/GameReset.h"
#include "support/GameTest.h"

namespace game::battle {
namespace {

using data::LevelType;
using engine::Color;
using engine::Vector2;
using engine::ui::Image;
using engine::ui::RectTransform;
using engine::ui::UIFactory;
using test::IdleDriver;
using test::LevelOfWaves;

// Also the pointer's full travel: a fill of 0.5 puts it at -255.
constexpr float kBarHeight = 510.0f;
// Where the marks stand before set-up places them.
constexpr Vector2 kMarkStart{7.0f, 123.0f};

/// A bar as the battle screen holds one: a 510-unit background, the fill with its pointer and three
/// icons, and `marks` milestone marks anchored at the bar's top.
struct Bar {
  WaveProgressBar* bar = nullptr;
  ProgressBarFill* fill = nullptr;
  WaveProgressPointer* pointer = nullptr;
  std::array<Image*, 3> icons{};

  /// Which icons are enabled, normal, mini-boss, big-boss.
  std::array<bool, 3> Shown() const { return {icons[0]->enabled, icons[1]->enabled, icons[2]->enabled}; }
  // Zero at the bar's top and negative below it, because the pointer is anchored to the top edge.
  float PointerY() const { return pointer->_trans->anchoredPosition().y; }
  RectTransform* Mark(size_t i) const { return bar->_mileStoneTrans[i].Get(); }
};

// Builds the tree under a new canvas and assigns the components' fields by hand. Nothing is laid
// out yet, so a frame has to run before SetUp can use the height of the stretched background.
Bar BuildBar(int marks) {
  Bar b;
  engine::Transform* canvas = UIFactory::CreateCanvas()->transform();
  RectTransform* rect = UIFactory::CreateRect("WaveProgressBar", canvas, {-500, 395}, {40, kBarHeight});
  b.bar = rect->gameObject()->AddComponent<WaveProgressBar>();
  Image* background = UIFactory::CreateImage("Background", rect->transform(), {}, {}, Color::Gray());
  background->rectTransform()->Stretch();
  b.bar->_bgTrans = background->rectTransform();
  Image* fillImage = UIFactory::CreateImage("Fill", rect->transform(), {}, {28, kBarHeight}, Color::Yellow());
  fillImage->type = Image::Type::Filled;
  b.fill = fillImage->gameObject()->AddComponent<ProgressBarFill>();
  b.bar->_progressFill = b.fill;
  for (int i = 0; i < marks; ++i) {
    RectTransform* mark =
        UIFactory::CreateRect("MileStone" + std::to_string(i), rect->transform(), {}, {56, 8});
    mark->SetAnchors({0.5f, 1.0f});
    // A start away from zero shows that set-up changes only y: x must still be 7 afterwards.
    mark->SetAnchoredPosition(kMarkStart);
    b.bar->_mileStoneTrans.emplace_back(mark);
  }
  RectTransform* pointerRect = UIFactory::CreateRect("Pointer", rect->transform(), {}, {72, 72});
  // The same anchor as the marks, so pointer and marks measure y on one scale.
  pointerRect->SetAnchors({0.5f, 1.0f});
  b.pointer = pointerRect->gameObject()->AddComponent<WaveProgressPointer>();
  b.pointer->_trans = pointerRect;
  // The order must match kNormal, kMiniBoss and kBigBoss, which are compared index by index.
  const char* names[3] = {"IconNormal", "IconMiniBoss", "IconBigBoss"};
  for (size_t i = 0; i < 3; ++i) {
    b.icons[i] = UIFactory::CreateImage(names[i], pointerRect->transform(), {}, {72, 72}, Color::White());
    b.pointer->_imgIcons[i] = b.icons[i];
  }
  // Through this link a call to the fill alone also moves the pointer, which the clamping test
  // relies on.
  b.fill->_pointer = b.pointer;
  return b;
}

// Patterns to compare with Bar::Shown, with one icon lit at most. kNone is also what remains when
// an update leaves the icons alone after a test has switched them all off.
constexpr std::array<bool, 3> kNormal{true, false, false};
constexpr std::array<bool, 3> kMiniBoss{false, true, false};
constexpr std::array<bool, 3> kBigBoss{false, false, true};
constexpr std::array<bool, 3> kNone{false, false, false};

class WaveProgressBarTest : public stonewatch::test::GameTest {
 protected:
  /// A bar laid out by one frame, so its background has its height.
  Bar LaidOut(int marks) {
    Bar b = BuildBar(marks);
    host_.Step();
    return b;
  }

  // Frames run only when a test calls Step or Advance.
  engine::TestHost host_;
};

// The order of the two halves matters: IdleDriver makes a driver the running one, so the half
// without a driver has to come first.
TEST_F(WaveProgressBarTest, TheBarHidesWhenThereIsNoDriverOrNoLevel) {
  Bar withoutDriver = LaidOut(3);
  withoutDriver.bar->SetUp();
  EXPECT_FALSE(withoutDriver.bar->gameObject()->activeSelf());

  IdleDriver(nullptr);
  Bar withoutLevel = LaidOut(3);
  withoutLevel.bar->SetUp();
  EXPECT_FALSE(withoutLevel.bar->gameObject()->activeSelf());
  EXPECT_FALSE(withoutLevel.bar->_startProcess);
}

// A mark's depth is the running total of enemies times the step. Waves of 3, 5 and 2 give a step
// of 440 / 10 = 44, so the marks stand at -3 * 44 = -132, -8 * 44 = -352 and -10 * 44 = -440.
TEST_F(WaveProgressBarTest, EachMarkStandsWhereItsWavesEnemiesEndAndSpareMarksHide) {
  struct Case {
    const char* name;
    int marks;
    std::vector<int> waves;
    float step;
    std::vector<float> shownAt;  // the marks that show, in order; the rest hide
  };
  // (510 − 70) / total enemies per enemy, counted down from the bar's top.
  const std::vector<Case> cases = {
      {"three waves", 10, {3, 5, 2}, 44.0f, {-132.0f, -352.0f, -440.0f}},
      {"three marks, two waves", 3, {4, 6}, 44.0f, {-176.0f, -440.0f}},
      {"ten waves",
       10,
       std::vector<int>(10, 2),
       22.0f,
       {-44.0f, -88.0f, -132.0f, -176.0f, -220.0f, -264.0f, -308.0f, -352.0f, -396.0f, -440.0f}},
      {"no waves", 3, {}, 0.0f, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case brings its own running driver, and SetUp reads the level from it.
    IdleDriver(LevelOfWaves(c.waves));
    Bar b = LaidOut(c.marks);
    b.bar->SetUp();
    EXPECT_FLOAT_EQ(c.step, b.bar->_yPosStoneStep);
    for (size_t i = 0; i < static_cast<size_t>(c.marks); ++i) {
      const bool shown = i < c.shownAt.size();
      EXPECT_EQ(shown, b.Mark(i)->gameObject()->activeSelf()) << "mark " << i;
      if (!shown) continue;
      EXPECT_FLOAT_EQ(c.shownAt[i], b.Mark(i)->anchoredPosition().y) << "mark " << i;
      EXPECT_EQ(kMarkStart.x, b.Mark(i)->anchoredPosition().x) << "mark " << i;
    }
  }
}

// Zero enemies would make a plain division give an infinite or NaN step, hence the checks for
// finite values. The timer depends on the delays alone and runs on.
TEST_F(WaveProgressBarTest, WavesWithoutEnemiesHideEveryMarkAndTheBarStillFills) {
  IdleDriver(LevelOfWaves({0, 0, 0}, {3, 14, 14}));
  Bar b = LaidOut(3);
  b.bar->SetUp();
  EXPECT_EQ(0, b.bar->_totalEnemy);
  EXPECT_TRUE(std::isfinite(b.bar->_yPosStoneStep));
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_FALSE(b.Mark(i)->gameObject()->activeSelf()) << "mark " << i;
    const Vector2 at = b.Mark(i)->anchoredPosition();
    EXPECT_TRUE(std::isfinite(at.x) && std::isfinite(at.y)) << "mark " << i;
  }

  // The total is 3 + 14 + 14 + 20 = 51 s, so after about 1.1 s the fill is near 0.02 and the
  // pointer has just left the top.
  host_.Advance(1.0);
  EXPECT_GT(b.fill->_imgFill->fillAmount, 0.0f);
  EXPECT_TRUE(std::isfinite(b.PointerY()));
  EXPECT_LT(b.PointerY(), 0.0f);
}

TEST_F(WaveProgressBarTest, TheBarFillsWithBattleTimeInTenthsOfASecond) {
  // Delays 3 + 14 + 14, and 20 s more: the bar is full after 51 s.
  IdleDriver(LevelOfWaves({2, 2, 2}, {3, 14, 14}));
  Bar b = LaidOut(3);
  b.bar->SetUp();
  EXPECT_FLOAT_EQ(51.0f, b.bar->_totalTimeOfWave);
  EXPECT_TRUE(b.bar->_startProcess);

  // Only the counted time gets a tolerance, for the rounding gathered over many 0.1 s steps. Fill
  // and pointer are derived from that count and must match it to float precision: at 25.1 s the
  // fill is about 0.492 and the pointer near -251.
  auto expectFillAt = [&](float seconds) {
    SCOPED_TRACE(seconds);
    EXPECT_NEAR(seconds, b.bar->_currentTime, 1e-4f);
    const float fill = b.bar->_currentTime / 51.0f;
    EXPECT_FLOAT_EQ(fill, b.fill->_imgFill->fillAmount);
    // 510 units over 51 s make ten units a second, so the pointer drops one unit per step.
    EXPECT_FLOAT_EQ(fill * -51.0f * 10.0f, b.PointerY());
  };
  expectFillAt(0.1f);  // the first step comes at once
  host_.Advance(1.0);
  expectFillAt(1.1f);
  host_.Advance(24.0);
  expectFillAt(25.1f);

  // 1 + 24 + 27 = 52 s passes the 51 s total, so the fill must stand at exactly 1 and the counting
  // routine must have ended.
  host_.Advance(27.0);
  EXPECT_FALSE(b.bar->_startProcess);
  EXPECT_EQ(1.0f, b.fill->_imgFill->fillAmount);
  EXPECT_FLOAT_EQ(-510.0f, b.PointerY());
  EXPECT_EQ(0, b.bar->routineCount());

  // A second set-up keeps the time counted so far.
  b.bar->SetUp();
  EXPECT_GE(b.bar->_currentTime, 51.0f);
}

// At time scale zero, 3 s of host time add nothing to the count, and it goes on from the same
// value once the scale is back at 1.
TEST_F(WaveProgressBarTest, APausedBattleHoldsTheFill) {
  IdleDriver(LevelOfWaves({2}, {10}));
  Bar b = LaidOut(1);
  b.bar->SetUp();
  host_.Advance(0.5);
  const float counted = b.bar->_currentTime;
  engine::Time::SetTimeScale(0.0f);
  host_.Advance(3.0);
  EXPECT_EQ(counted, b.bar->_currentTime);
  engine::Time::SetTimeScale(1.0f);
  host_.Advance(0.5);
  EXPECT_GT(b.bar->_currentTime, counted);
}

// A boss icon left from earlier must not survive SetUp. An unforced update to Normal would leave
// it in place, so set-up has to force the change.
TEST_F(WaveProgressBarTest, SetUpShowsTheNormalIconWhateverTheIconWas) {
  IdleDriver(LevelOfWaves({2, 2}));
  Bar b = LaidOut(2);
  b.pointer->ShowBigBossIcon();
  b.bar->SetUp();
  EXPECT_EQ(kNormal, b.Shown());
}

// One call of UpdateProgress and the icon expected after it. waveIndex is the number, counted from
// 1, of the wave that has begun; used as a zero-based list index it points at the wave after it.
struct WarningCase {
  const char* name;
  int waveIndex;
  bool isNewWave;
  std::array<bool, 3> icon;
};

// gtest finds this overload by argument-dependent lookup, so it has to stay in the namespace of
// WarningCase. Failures then print the name instead of the struct's bytes.
void PrintTo(const WarningCase& c, std::ostream* os) { *os << c.name; }

class WaveProgressBarWarningTest : public testing::TestWithParam<WarningCase> {
 protected:
  // Declared before the host, so it is built first and destroyed last.
  stonewatch::test::GameReset reset_;
  engine::TestHost host_;
};

// Ten waves; waves 1, 3, 6 and 10 (list indices 0, 2, 5 and 9) hold a boss.
TEST_P(WaveProgressBarWarningTest, TheWarningLooksAtTheWaveAfterTheOneThatBegan) {
  auto level = LevelOfWaves(std::vector<int>(10, 3));
  // The boss is the second of three entries, so looking at a wave's first enemy alone would miss
  // it. Index 9 calls for the big-boss icon, indices 2 and 5 for the mini-boss one.
  for (size_t boss : {0u, 2u, 5u, 9u}) level->listWaveLevel[boss].listEnemy[1].isBoss = true;
  IdleDriver(level);
  Bar b = BuildBar(10);
  host_.Step();
  b.bar->SetUp();

  const WarningCase& c = GetParam();
  b.bar->UpdateProgress(7, c.isNewWave, c.waveIndex);
  EXPECT_EQ(c.icon, b.Shown());
  // The pointer keeps recording Normal, so the fill's unforced updates leave a boss icon in place.
  EXPECT_EQ(LevelType::Normal, b.pointer->_currentlevelType);
  host_.Advance(2.0);
  EXPECT_EQ(c.icon, b.Shown());
}

// Index 1 is the second wave, which has no boss, so the boss at index 0 goes unannounced. Index 10
// is one past the ten entries and must give the normal icon without reading the list there.
INSTANTIATE_TEST_SUITE_P(TenWaves, WaveProgressBarWarningTest,
                         testing::Values(WarningCase{"Wave9BeginsBeforeTheBigBoss", 9, true, kBigBoss},
                                         WarningCase{"Wave2BeginsBeforeAMiniBoss", 2, true, kMiniBoss},
                                         WarningCase{"Wave5BeginsBeforeAMiniBoss", 5, true, kMiniBoss},
                                         WarningCase{"TheFirstWavesOwnBossIsNotAnnounced", 1, true, kNormal},
                                         WarningCase{"OnlyTheFirstEnemyOfAWaveWarns", 2, false, kNormal},
                                         WarningCase{"NothingPastTheLastWave", 10, true, kNormal}),
                         [](const testing::TestParamInfo<WarningCase>& info) {
                           // The name becomes part of the test's name, so it must be unique and
                           // hold only letters, digits and underscores.
                           return std::string(info.param.name);
                         });

// The scale climbs from 1 to 5 in 0.5 s and returns to 1 in 0.4 s; the samples fall on both
// slopes, at the top and after the end.
TEST_F(WaveProgressBarTest, TheBossIconPulsesToFiveTimesAndSettlesBack) {
  auto level = LevelOfWaves(std::vector<int>(10, 3));
  level->listWaveLevel[9].listEnemy[0].isBoss = true;
  IdleDriver(level);
  Bar b = LaidOut(10);
  b.bar->SetUp();
  b.bar->UpdateProgress(20, true, 9);
  engine::Transform* icon = b.icons[2]->transform();

  host_.Advance(0.25);
  EXPECT_GT(icon->localScale().x, 1.0f);
  EXPECT_LT(icon->localScale().x, 5.0f);
  host_.Advance(0.25);  // 0.5 s: the top of the pulse
  EXPECT_NEAR(5.0f, icon->localScale().x, 0.01f);
  // The way back eases in: slow at first, so at half its 0.4 s it is still well above halfway.
  host_.Advance(0.2);
  // A straight way back would be at 3 here. A cubic ease-in, for example, gives 5 - 4 * 0.5 * 0.5
  // * 0.5 = 4.5, inside these bounds.
  EXPECT_GT(icon->localScale().x, 4.3f);
  EXPECT_LT(icon->localScale().x, 4.8f);
  // The pulse ends at 0.5 + 0.4 = 0.9 s; the rest is slack for whole frames, after which the scale
  // must be exactly 1.
  host_.Advance(0.25);  // 0.95 s
  EXPECT_EQ(1.0f, icon->localScale().x);
  EXPECT_EQ(1.0f, icon->localScale().y);

  // Until the next set-up forces the normal icon back.
  b.bar->SetUp();
  EXPECT_EQ(kNormal, b.Shown());
}

// The amount is clamped to 0..1 and the pointer follows the clamped value: 1.5 becomes 1 and puts
// it at -510. The icons change only if the kind differs from the recorded one or the call is
// forced. The recorded kind stays Normal throughout, so no case depends on the one before.
TEST_F(WaveProgressBarTest, TheFillClampsAndTheKindDecidesThePointersIcon) {
  struct Case {
    const char* name;
    float amount;
    LevelType type;
    bool force;
    float fill;
    std::array<bool, 3> icon;
  };
  const Case cases[] = {
      {"same kind, not forced: only the position", 0.5f, LevelType::Normal, false, 0.5f, kNone},
      {"same kind, forced", 0.5f, LevelType::Normal, true, 0.5f, kNormal},
      {"mini-boss, above full", 1.5f, LevelType::MiniBoss, false, 1.0f, kMiniBoss},
      {"big boss, below empty", -0.5f, LevelType::bigBoss, false, 0.0f, kBigBoss},
      {"a kind without an icon", 0.2f, LevelType::LineUp, true, 0.2f, kNone},
  };
  Bar b = LaidOut(1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // With all icons off first, one that shows afterwards was switched on by this very call.
    for (Image* icon : b.icons) icon->enabled = false;
    b.fill->SetFillAmount(c.amount, c.type, c.force);
    EXPECT_EQ(c.fill, b.fill->_imgFill->fillAmount);
    EXPECT_FLOAT_EQ(c.fill * -510.0f, b.PointerY());
    EXPECT_EQ(c.icon, b.Shown());
    EXPECT_EQ(LevelType::Normal, b.pointer->_currentlevelType);
  }

  // ShowIcon makes no comparison with the recorded kind: Normal lights its icon although it is the
  // recorded one.
  const std::pair<LevelType, std::array<bool, 3>> icons[] = {{LevelType::Normal, kNormal},
                                                             {LevelType::MiniBoss, kMiniBoss},
                                                             {LevelType::bigBoss, kBigBoss},
                                                             {LevelType::Free, kNone}};
  for (const auto& [type, shown] : icons) {
    SCOPED_TRACE(static_cast<int>(type));
    for (Image* icon : b.icons) icon->enabled = false;
    b.fill->ShowIcon(type);
    EXPECT_EQ(shown, b.Shown());
  }
}

// BuildBar leaves _imgFill unassigned, so the component has to have found the image itself once a
// frame has run.
TEST_F(WaveProgressBarTest, TheFillTakesItsImageFromItsOwnObject) {
  Bar b = LaidOut(1);
  EXPECT_EQ(b.fill->GetComponent<Image>(), b.fill->_imgFill.Get());
}

}  // namespace
}  // namespace game::battle
