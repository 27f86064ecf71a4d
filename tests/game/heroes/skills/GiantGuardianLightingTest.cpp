// The giant guardian's chain lightning on the real battle field: its strikes from enemy to enemy, each
// weaker than the last, the bolt's ends and impact looks, the bolt's own slow on a copy of the ally's
// bundle, the choice of the next enemy and the way back to the pool.

#include <gtest/gtest.h>

#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

#include "engine/anim/LightningBoltLine.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/pool/SpawnPool.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyTestField.h"
#include "game/enemies/MoveObject.h"
#include "game/heroes/HeroDataModel.h"
#include "game/heroes/main/ListEnemyOnRange.h"
#include "game/heroes/main/RangeTestField.h"
#include "game/heroes/skills/GiantGuardianLighting.h"
#include "support/GameReset.h"

namespace game::heroes {
namespace {

using enemies::Enemy;
using enemies::testing::EnemyField;
using engine::Vector2;
using testing::MakeUnfit;
using testing::Unfit;

constexpr const char* kBolt = "TestChainLightning";
constexpr const char* kImpact = "TestBoltImpact";
// Below and to the left of every enemy in these tests, so the bolt's first starting point can't be
// mistaken for an enemy's position.
constexpr Vector2 kGuardian{-2.0f, -5.0f};

/// Tells the impact looks apart.
class ImpactMark : public engine::ComponentOf<ImpactMark> {};

/// The battle field with the bolt's templates and a range list of the test's own in the battle
/// controller's place, which no trigger area feeds: a test lists its enemies itself.
class LightningFixture {
 protected:
  LightningFixture() {
    engine::Templates::Register(kBolt, [](engine::GameObject& root) {
      auto* line = root.AddComponent<engine::LightningBoltLine>();
      // The two ends are separate child objects, because the bolt moves them one at a time as it
      // jumps.
      line->startObject = engine::GameObject::Create("BoltStart", root.transform());
      line->endObject = engine::GameObject::Create("BoltEnd", root.transform());
      root.AddComponent<GiantGuardianLighting>()->_hitImpactFX = kImpact;
    });
    // The impact look has only the mark and no timer of its own, so its way back to the pool has
    // to come from elsewhere.
    engine::Templates::Register(kImpact, [](engine::GameObject& root) { root.AddComponent<ImpactMark>(); });
    range_ = engine::GameObject::Create("TestRange")->AddComponent<ListEnemyOnRange>();
    // The bolt looks for its next enemy through the game's range list, so replacing that list lets
    // a test decide which enemies can be jumped to.
    field_.game()->EnemyOnRange = range_;
    // With 100 damage an enemy's loss reads directly as the strike's percentage: 90 lost means a
    // strike at 90 %.
    bundle_.damage = 100.0f;
    bundle_.percentEffect = 100.0f;
    bundle_.slow = 50.0f;
    bundle_.timeSlow = 4.0f;  // the guardian's own, which its bundle keeps
  }
  ~LightningFixture() {
    // This body runs before the members are destroyed, so the templates are gone before the field
    // is torn down.
    engine::Templates::Unregister(kBolt);
    engine::Templates::Unregister(kImpact);
  }
  // A copy would unregister the same templates a second time when it is destroyed.
  LightningFixture(const LightningFixture&) = delete;
  LightningFixture& operator=(const LightningFixture&) = delete;

  static engine::SpawnPool& Bullets() { return *EnemyField::Pool("Bullet"); }

  /// Enemies seen on the field at `points`, listed in this order.
  std::vector<Enemy*> Listed(std::initializer_list<Vector2> points) {
    std::vector<Enemy*> enemies;
    for (Vector2 at : points) enemies.push_back(field_.SpawnSeen(at));
    // Enemies are listed through the same call a trigger contact would make. The returned vector
    // keeps the order of `points`, so `e[i]` stands at the i-th point.
    for (Enemy* enemy : enemies) range_->OnTriggerEnter2D(enemy->GetCollider());
    return enemies;
  }

  /// A bolt from the pool, started from the guardian at `first` as the guardian starts it.
  GiantGuardianLighting* Strike(Enemy* first, int targets = 4, float percent = 100.0f) {
    bolt_ = Bullets().Spawn(kBolt, kGuardian, 0.0f);
    auto* lightning = bolt_->GetComponent<GiantGuardianLighting>();
    // The bolt gets a pointer to the fixture's bundle, which lives as long as the fixture, and
    // later strikes read it again. The defaults allow four strikes, starting at 100 %.
    lightning->Init(kGuardian, &bundle_, first, targets, percent);
    return lightning;
  }

  // False as well when no bolt has been spawned yet or its object is gone.
  bool BoltOut() const { return bolt_ && Bullets().IsSpawned(bolt_.Get()); }
  engine::LightningBoltLine* Line() const { return bolt_->GetComponent<engine::LightningBoltLine>(); }
  static std::vector<Vector2> Impacts() {
    std::vector<Vector2> at;
    // Looks that are back in the pool are not meant to turn up here: an empty result is how the
    // tests tell that all have gone back.
    for (ImpactMark* mark : engine::FindObjectsOfType<ImpactMark>())
      at.push_back(mark->transform()->position());
    return at;
  }
  static float Lost(const Enemy* enemy) { return 1000.0f - enemy->blood; }

  /// Advances the clock to `seconds` after the bolt was started.
  void AdvanceTo(double seconds) {
    // Only the difference to the last time is stepped, so the times given within a test must rise.
    // A second bolt doesn't restart the count, which goes on from the first.
    field_.Advance(seconds - elapsed_);
    elapsed_ = seconds;
  }

  // Declared first, so it is built before the field and destroyed after it.
  stonewatch::test::GameReset reset_;
  EnemyField field_;
  ListEnemyOnRange* range_ = nullptr;
  HeroDataModel bundle_;
  engine::ObjectRef<engine::GameObject> bolt_;
  double elapsed_ = 0.0;
};

class GiantGuardianLightingTest : public ::testing::Test, protected LightningFixture {};

TEST_F(GiantGuardianLightingTest, FourStrikesHalfASecondApartEachTenPointsWeakerThenBackToThePool) {
  const std::vector<Enemy*> e =
      Listed({{0.0f, 3.0f}, {1.0f, 3.0f}, {2.0f, 3.0f}, {3.0f, 3.0f}, {4.0f, 3.0f}});
  Strike(e[0]);
  struct Mark {
    double at;
    float lost[5];
    bool out;
  };
  // Strikes fall at 0, 0.5, 1.0 and 1.5 s, and the bolt goes back at 2.0 s. Most checks sit 0.05 s
  // to either side of these moments. The fifth enemy stays at 0, which shows that the chain stops
  // at four.
  const Mark marks[] = {
      {0.01, {100, 0, 0, 0, 0}, true},     {0.45, {100, 0, 0, 0, 0}, true},
      {0.55, {100, 90, 0, 0, 0}, true},    {1.05, {100, 90, 80, 0, 0}, true},
      {1.55, {100, 90, 80, 70, 0}, true},  {1.95, {100, 90, 80, 70, 0}, true},
      {2.05, {100, 90, 80, 70, 0}, false},
  };
  for (const Mark& m : marks) {
    AdvanceTo(m.at);
    SCOPED_TRACE(::testing::Message() << "at " << m.at << " s");
    for (int i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(m.lost[i], Lost(e[static_cast<size_t>(i)])) << "enemy " << i;
    EXPECT_EQ(m.out, BoltOut());
  }
  EXPECT_TRUE(Impacts().empty()) << "every impact look went back";
}

TEST_F(GiantGuardianLightingTest, TheBoltSpansTheLastTwoEnemiesStruckWithAnImpactLookAtEachForHalfASecond) {
  const std::vector<Enemy*> e = Listed({{0.0f, 3.0f}, {1.0f, 3.0f}, {2.0f, 3.0f}, {3.0f, 3.0f}});
  // Positions are read once, when the table is built, and compared exactly later, so the enemies
  // have to stand still for the whole chain.
  auto position = [](const Enemy* enemy) { return enemy->transform()->position(); };
  Strike(e[0]);
  struct Mark {
    double at;
    Vector2 start;
    Vector2 end;
    Vector2 impact;
  };
  // Each jump moves only the end left behind at the older enemy. The second strike moves the start
  // from the guardian to enemy 1, the third moves the end from enemy 0 to enemy 2, and so on in
  // turn.
  const Mark marks[] = {{0.25, kGuardian, position(e[0]), position(e[0])},
                        {0.75, position(e[1]), position(e[0]), position(e[1])},
                        {1.25, position(e[1]), position(e[2]), position(e[2])},
                        {1.75, position(e[3]), position(e[2]), position(e[3])}};
  for (const Mark& m : marks) {
    AdvanceTo(m.at);
    SCOPED_TRACE(::testing::Message() << "at " << m.at << " s");
    EXPECT_EQ(m.start, Line()->startObject->transform()->position());
    EXPECT_EQ(m.end, Line()->endObject->transform()->position());
    // Comparing the whole list also proves that the previous strike's look is gone, not just that
    // the new one is there.
    EXPECT_EQ(std::vector<Vector2>{m.impact}, Impacts());
  }
}

TEST_F(GiantGuardianLightingTest, EveryStrikeCarriesTheGuardiansBundleAsItIsThenWithTheBoltsOwnSlow) {
  const std::vector<Enemy*> e = Listed({{0.0f, 3.0f}, {1.0f, 3.0f}});
  Strike(e[0]);
  AdvanceTo(0.01);
  EXPECT_FLOAT_EQ(50.0f, e[0]->_moveObj->slowDownPercent);
  EXPECT_FLOAT_EQ(4.0f, bundle_.timeSlow) << "the guardian's bundle keeps its own slow duration";
  // The bundle is read again at every strike: the second one deals 90 % of 200, which is 180,
  // instead of 90 % of the 100 it started with.
  bundle_.damage = 200.0f;  // a buff between two strikes
  AdvanceTo(0.55);
  EXPECT_FLOAT_EQ(180.0f, Lost(e[1])) << "90 % of the buffed damage";
  // With no third enemy the bolt itself is done after 1 s, yet the slow from the strike at 0 s
  // holds until 1.5 s. 1.45 and 1.6 s bracket that end.
  AdvanceTo(1.45);
  EXPECT_FLOAT_EQ(50.0f, e[0]->_moveObj->slowDownPercent);
  AdvanceTo(1.6);
  EXPECT_FLOAT_EQ(0.0f, e[0]->_moveObj->slowDownPercent) << "the bolt's slow lasts 1.5 s";
  EXPECT_FLOAT_EQ(4.0f, bundle_.timeSlow);
}

struct ShortChainCase {
  const char* name;
  bool withRangeList;
};

void PrintTo(const ShortChainCase& c, std::ostream* os) { *os << c.name; }

class ShortChainTest : public ::testing::TestWithParam<ShortChainCase>, protected LightningFixture {};

TEST_P(ShortChainTest, WithNoFurtherEnemyTheBoltStrikesOnceAndGoesBackAtItsFirstJump) {
  const std::vector<Enemy*> e = Listed({{0.0f, 3.0f}});
  // One unit from the target and fit to be struck, but never put in the range list.
  Enemy* unlisted = field_.SpawnSeen({1.0f, 3.0f});
  // The target is handed to the bolt directly, so the first strike needs no list. Only the search
  // for the next enemy does, and a missing list then counts as finding nobody.
  if (!GetParam().withRangeList) field_.game()->EnemyOnRange = nullptr;
  Strike(e[0]);
  AdvanceTo(0.45);
  EXPECT_FLOAT_EQ(100.0f, Lost(e[0]));
  EXPECT_TRUE(BoltOut());
  AdvanceTo(0.55);
  EXPECT_FALSE(BoltOut());
  EXPECT_TRUE(Impacts().empty());
  // A full chain of four would be over by now, so a strike that came late would show in the
  // losses.
  AdvanceTo(2.0);
  EXPECT_FLOAT_EQ(100.0f, Lost(e[0]));
  EXPECT_FLOAT_EQ(0.0f, Lost(unlisted)) << "only listed enemies are jumped to";
}

INSTANTIATE_TEST_SUITE_P(Lists, ShortChainTest,
                         ::testing::Values(ShortChainCase{"OnlyTheTargetListed", true},
                                           ShortChainCase{"NoRangeList", false}),
                         [](const ::testing::TestParamInfo<ShortChainCase>& info) {
                           return std::string(info.param.name);
                         });

TEST_F(GiantGuardianLightingTest, NoEnemyIsStruckTwiceByOneBolt) {
  // Two close together and the rest far off: after the second the bolt would jump straight back.
  const std::vector<Enemy*> e = Listed({{0.0f, 3.0f}, {0.5f, 3.0f}});
  Strike(e[0]);
  AdvanceTo(0.95);
  EXPECT_FLOAT_EQ(100.0f, Lost(e[0]));
  EXPECT_FLOAT_EQ(90.0f, Lost(e[1]));
  EXPECT_TRUE(BoltOut());
  // The enemies struck at 0 and 0.5 s are both ruled out at the jump at 1.0 s, so the bolt gives
  // up its two remaining strikes.
  AdvanceTo(1.05);
  EXPECT_FALSE(BoltOut()) << "no third enemy: back at the second jump";
  AdvanceTo(2.5);
  EXPECT_FLOAT_EQ(100.0f, Lost(e[0]));
  EXPECT_FLOAT_EQ(90.0f, Lost(e[1]));
}

class SkippedTargetTest : public ::testing::TestWithParam<Unfit>, protected LightningFixture {};

TEST_P(SkippedTargetTest, AnEnemyThatCannotBeTargetedIsJumpedOver) {
  const std::vector<Enemy*> e = Listed({{0.0f, 3.0f}, {1.0f, 3.0f}, {2.0f, 3.0f}});
  // Made unfit after it was listed and before the bolt starts, so the nearest listed enemy can't
  // be taken when the jump comes.
  MakeUnfit(e[1], GetParam());
  Strike(e[0]);
  AdvanceTo(0.55);
  EXPECT_FLOAT_EQ(0.0f, Lost(e[1])) << testing::Name(GetParam());
  // The loss is 90, not 80: the strength falls with each strike made, and an enemy passed over
  // doesn't count as one.
  EXPECT_FLOAT_EQ(90.0f, Lost(e[2]));
}

INSTANTIATE_TEST_SUITE_P(Ways, SkippedTargetTest,
                         ::testing::Values(Unfit::Hidden, Unfit::InvisibleStatus, Unfit::ColliderOff),
                         [](const ::testing::TestParamInfo<Unfit>& info) {
                           std::string name = testing::Name(info.param);
                           // Spaces are not allowed in a GoogleTest test name, so they become
                           // underscores.
                           for (char& ch : name)
                             if (ch == ' ') ch = '_';
                           return name;
                         });

TEST_F(GiantGuardianLightingTest, ABoltWithNothingToStrikeOrNothingToStrikeWithGoesStraightBack) {
  const std::vector<Enemy*> e = Listed({{0.0f, 3.0f}});
  bolt_ = Bullets().Spawn(kBolt, kGuardian, 0.0f);
  // A bolt without a target, or below without a bundle, is back in the pool before `Init` returns,
  // with no frame stepped in between.
  bolt_->GetComponent<GiantGuardianLighting>()->Init(kGuardian, &bundle_, nullptr, 4, 100.0f);
  EXPECT_FALSE(BoltOut());
  bolt_ = Bullets().Spawn(kBolt, kGuardian, 0.0f);
  bolt_->GetComponent<GiantGuardianLighting>()->Init(kGuardian, nullptr, e[0], 4, 100.0f);
  EXPECT_FALSE(BoltOut());
  field_.Advance(1.0);
  EXPECT_FLOAT_EQ(0.0f, Lost(e[0]));
}

TEST_F(GiantGuardianLightingTest, ABoltTakenFromThePoolAgainStartsWithNoEnemyStruck) {
  const std::vector<Enemy*> e = Listed({{0.0f, 3.0f}, {0.5f, 3.0f}});
  // Two targets mean strikes at 0 and 0.5 s and the return at 1.0 s, so the bolt is back by 1.05
  // s.
  GiantGuardianLighting* first = Strike(e[0], 2);
  AdvanceTo(1.05);
  ASSERT_FALSE(BoltOut());
  // The list of struck enemies is emptied with the return. If it were kept, the second bolt would
  // rule out both enemies as next targets.
  EXPECT_TRUE(first->_hitEnemy.empty());
  EXPECT_FALSE(first->_currentTarget);

  // The same object again, from the second enemy this time: the first is a fair next target.
  GiantGuardianLighting* again = Strike(e[1], 2);
  ASSERT_EQ(first, again);
  AdvanceTo(1.6);
  // The second bolt starts at 1.05 s and jumps at 1.55 s. Enemy 1 has lost 90 + 100 and enemy 0
  // has lost 100 + 90, so both stand at 190.
  EXPECT_FLOAT_EQ(190.0f, Lost(e[1]));
  EXPECT_FLOAT_EQ(190.0f, Lost(e[0]));
}

}  // namespace
}  // namespace game::heroes
