// The sand warrior's one revival and the giant spider's burst into child spiders, with and without a
// stage driver to take them on.

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Templates.h"
#include "engine/physics/Collider2D.h"
#include "engine/pool/SpawnPool.h"
#include "game/battle/EnemyWaveManager.h"
#include "game/battle/WaveDriverSupport.h"
#include "game/data/records/EnemyModel.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyKindTemplate.h"
#include "game/enemies/EnemyTemplateModel.h"
#include "game/enemies/EnemyTestField.h"
#include "game/enemies/MoveObject.h"
#include "game/enemies/kinds/PlainEnemyKinds.h"
#include "game/enemies/kinds/RevivingSplittingKinds.h"
#include "game/services/JsonMapping.h"

namespace game::enemies {
namespace {

using engine::Vector2;
using testing::EnemyField;
using testing::EnemySetup;

// These names differ from the shipped "Enemy_6" and "Enemy_14", so the tests' templates can be
// registered beside those of the battle scene.
constexpr const char* kWarrior = "FieldSandWarrior";
constexpr const char* kSpider = "FieldGiantSpider";
constexpr const char* kChild = "FieldChildSpider";
constexpr const char* kNotAnEnemy = "FieldNotAnEnemy";

// Goes through the engine's own byte conversion, so an expected alpha carries the same rounding as
// a colour built from bytes.
float Alpha(uint8_t byte) { return engine::Color::FromBytes(255, 255, 255, byte).a; }

// Registers one template for each kind under test, plus one whose object carries no enemy
// component. That last one bypasses `field_` and goes straight to the engine, so the destructor
// unregisters it itself.
class RevivingSplittingTest : public ::testing::Test {
 protected:
  RevivingSplittingTest() {
    field_.RegisterEnemyTemplate<EnemySandWarrior>(kWarrior, true);
    field_.RegisterEnemyTemplate<EnemyGiantSpider>(kSpider, true);
    field_.RegisterEnemyTemplate<EnemyChildSpider>(kChild, true);
    engine::Templates::Register(kNotAnEnemy, [](engine::GameObject&) {});
    // A fixed seed makes whatever is drawn from the engine's generator repeat from run to run.
    engine::Random::InitState(777);
  }
  ~RevivingSplittingTest() override { engine::Templates::Unregister(kNotAnEnemy); }

  /// A stage driver that plays nothing but handles the deaths it hears of.
  static battle::EnemyWaveManager* Driver() { return battle::test::IdleDriver(nullptr); }
  /// Hooks `driver`'s death handler to `enemy`, as the driver does for the enemies it spawns.
  static void Hook(battle::EnemyWaveManager* driver, Enemy* enemy) {
    enemy->OnEnemyDieing += engine::Bind(driver, &battle::EnemyWaveManager::OnEnemyDieing);
  }

  template <class K>
  K* SpawnAs(const char* templateName, Vector2 at, const EnemySetup& setup) {
    // The cast proves that the template built the wanted kind. GoogleTest's fatal ASSERT macros
    // work only in functions returning void, so a mismatch is recorded with EXPECT and null is
    // returned.
    K* enemy = dynamic_cast<K*>(field_.SpawnSeen(at, setup, templateName));
    EXPECT_NE(nullptr, enemy);
    return enemy;
  }
  EnemyGiantSpider* Spider(Vector2 at, float blood, const std::string& child = kChild) {
    auto* spider = SpawnAs<EnemyGiantSpider>(kSpider, at, {.blood = blood});
    // Written after the spawn, which is early enough because the burst reads the name only when
    // the spider dies.
    spider->_childSpider = child;
    return spider;
  }

  // Kills by way of an ordinary hero hit. The damage of 1,000,000 is far above the largest hit
  // points used here, 5005, so one hit is enough at full health.
  static void Kill(Enemy* enemy) {
    heroes::HeroDataModel hero;
    hero.damage = 1.0e6f;
    enemy->AttachByHero(&hero, {0.0f, 1.0f}, false, false);
  }

  /// The enemies out of the pool "Enemy" now.
  static int EnemiesOut() { return EnemyField::Pool("Enemy")->SpawnedCount(); }

  EnemyField field_;
};

// ---- Sand warrior.

TEST_F(RevivingSplittingTest,
       ASandWarriorRevivesAfterTwoAndAHalfSecondsWithAThirdAndDiesForGoodTheSecondTime) {
  battle::EnemyWaveManager* driver = Driver();
  auto* warrior = SpawnAs<EnemySandWarrior>(kWarrior, {0.0f, 3.0f}, {.blood = 300.0f, .speed = 8.0f});
  Hook(driver, warrior);
  int deaths = 0;
  warrior->OnEnemyDieing += [&deaths](Enemy*) { ++deaths; };
  // Taken as a baseline because the first death must add no effect and the final one exactly one.
  const size_t effects = EnemyField::Effects().size();

  // The first death: the fall, and nothing more.
  Kill(warrior);
  EXPECT_EQ(Enemy::EnemyStatus::Die, warrior->enemyStatus);
  EXPECT_FALSE(warrior->GetCollider()->enabled);
  EXPECT_FLOAT_EQ(Alpha(102), EnemyField::SkeletonColor(warrior).a);
  EXPECT_EQ(0, deaths);
  EXPECT_EQ(0, driver->numbEnemyKill);
  EXPECT_EQ(effects, EnemyField::Effects().size());
  EXPECT_TRUE(warrior->_shadow->activeSelf());
  EXPECT_FALSE(warrior->_isRevived);

  // Stops 0.1 s short of the 2 s at which it starts to rise, so the fallen pose must still hold.
  field_.Advance(1.9);
  EXPECT_EQ(Enemy::EnemyStatus::Die, warrior->enemyStatus);
  EXPECT_EQ("die", warrior->skeletonAnimation->AnimationName());

  // Up from 2 s: rising on its idle at half speed.
  field_.Advance(0.3);
  EXPECT_EQ(Enemy::EnemyStatus::Revive, warrior->enemyStatus);
  EXPECT_EQ("idle", warrior->skeletonAnimation->AnimationName());
  EXPECT_FLOAT_EQ(0.5f, warrior->skeletonAnimation->timeScale);
  // Rising does not make it hittable again: the collider stays off from the fall until it is
  // moving at 2.5 s.
  EXPECT_FALSE(warrior->GetCollider()->enabled);

  // On its feet at 2.5 s with a third of its record's hit points, the bar still drawn full.
  field_.Advance(0.35);
  EXPECT_EQ(Enemy::EnemyStatus::Moving, warrior->enemyStatus);
  EXPECT_TRUE(warrior->_isRevived);
  // 300 / 3 = 100. `startBlood` keeps the full 300, which is what later hits measure the bar
  // against.
  EXPECT_FLOAT_EQ(100.0f, warrior->blood);
  EXPECT_FLOAT_EQ(300.0f, warrior->startBlood);
  EXPECT_TRUE(warrior->GetCollider()->enabled);
  EXPECT_TRUE(warrior->_moveObj->enabled);
  EXPECT_EQ(field_.colors().EnemyDefaultColor, EnemyField::SkeletonColor(warrior));
  EXPECT_EQ("move", warrior->skeletonAnimation->AnimationName());
  EXPECT_FLOAT_EQ(EnemyField::kBarWidth, warrior->heathSprite->size.x);
  EXPECT_EQ(0, deaths);

  // It walks on, 0.8 units a second.
  const float from = EnemyField::Position(warrior).y;
  field_.Advance(1.0);
  // The record's speed of 8 comes out as 0.8 units in one second. Walking lowers y, hence the
  // start minus the new position, and the tolerance absorbs the frame steps.
  EXPECT_NEAR(0.8f, from - EnemyField::Position(warrior).y, 0.02f);

  // The next hit redraws the bar against the hit points it started with.
  heroes::HeroDataModel hero;
  hero.damage = 50.0f;
  warrior->AttachByHero(&hero, {0.0f, 1.0f}, false, false);
  EXPECT_FLOAT_EQ(50.0f, warrior->blood);
  // 100 - 50 leaves 50 of the original 300, so the bar shrinks to a sixth of its width, not to
  // half.
  EXPECT_NEAR(EnemyField::kBarWidth * 50.0f / 300.0f, warrior->heathSprite->size.x, 1e-5f);

  // The second death is final: one kill, one event, the death effect, no shadow.
  Kill(warrior);
  EXPECT_EQ(Enemy::EnemyStatus::Die, warrior->enemyStatus);
  EXPECT_EQ(1, deaths);
  EXPECT_EQ(1, driver->numbEnemyKill);
  // The final death clears the flag, so that a later life of the same object can revive once more.
  EXPECT_FALSE(warrior->_isRevived);
  EXPECT_EQ(effects + 1, EnemyField::Effects().size());
  EXPECT_FALSE(warrior->_shadow->activeSelf());
  EXPECT_FLOAT_EQ(Alpha(102), EnemyField::SkeletonColor(warrior).a);

  // Longer than the 2.5 s a revival takes, so a second revival would show up here as a status
  // other than Die.
  field_.Advance(3.0);
  EXPECT_EQ(Enemy::EnemyStatus::Die, warrior->enemyStatus);
  EXPECT_EQ(1, deaths);
  EXPECT_EQ(1, driver->numbEnemyKill);
  EXPECT_FALSE(warrior->gameObject()->activeSelf()) << "the driver took it back to the pool";
}

TEST_F(RevivingSplittingTest, ASandWarriorsNextLifeRevivesAgainAndItsRoutinesStopOnlyAtTheFinalDeath) {
  auto* warrior = SpawnAs<EnemySandWarrior>(kWarrior, {0.0f, 3.0f}, {.blood = 300.0f});
  int deaths = 0;
  warrior->OnEnemyDieing += [&deaths](Enemy*) { ++deaths; };

  // Stunned when it falls: the stun runs on through the lying and ends by itself.
  warrior->EnemyStun(1.0f);
  Kill(warrior);
  EXPECT_TRUE(warrior->isStun);
  field_.Advance(2.6);
  EXPECT_FALSE(warrior->isStun);
  EXPECT_EQ(Enemy::EnemyStatus::Moving, warrior->enemyStatus);

  // Stunned at the final death: the pool must not get it back still stunned.
  warrior->EnemyStun(5.0f);
  Kill(warrior);
  EXPECT_EQ(1, deaths);
  EXPECT_FALSE(warrior->isStun);

  // A new record starts the next life on the same object without a trip through the pool. Its
  // first death raises no event, so the count stays at 1, and the revival gives 600 / 3 = 200.
  warrior->SetEnemy(EnemyField::Record({.blood = 600.0f}));
  Kill(warrior);
  EXPECT_EQ(1, deaths);
  field_.Advance(2.6);
  EXPECT_EQ(Enemy::EnemyStatus::Moving, warrior->enemyStatus);
  EXPECT_FLOAT_EQ(200.0f, warrior->blood);
}

TEST_F(RevivingSplittingTest, AFallenSandWarriorIgnoresAnotherDeathUntilItStandsAgain) {
  auto* warrior = SpawnAs<EnemySandWarrior>(kWarrior, {0.0f, 3.0f}, {.blood = 300.0f});
  int deaths = 0;
  warrior->OnEnemyDieing += [&deaths](Enemy*) { ++deaths; };
  Kill(warrior);
  field_.Advance(1.0);
  // Both are called directly, past the hit handling, while the warrior lies there. Neither may
  // raise the event or restart the wait: 1.0 + 1.6 = 2.6 s just passes the original 2.5 s, whereas
  // a wait begun again here would last until 3.5 s.
  warrior->EnemyDie({0.0f, 0.0f});
  warrior->DestroyEnemy();
  EXPECT_EQ(0, deaths);
  field_.Advance(1.6);
  EXPECT_EQ(Enemy::EnemyStatus::Moving, warrior->enemyStatus);
  EXPECT_FLOAT_EQ(100.0f, warrior->blood);
}

// ---- Giant spider.

struct SplitCase {
  // Fractional on purpose: the number of children is this value rounded up, so 2.5 gives 3 and 0.5
  // gives 1, while zero and below give none.
  float noOfChilds;
  float childHPPercent;
  float blood;
  int children;
  // The percentage of the spider's hit points with the fraction dropped, for example 10 % of 5000
  // = 500.
  float childHp;
};

// GoogleTest finds this overload by argument type and uses it to describe the parameter in its
// messages, where it would otherwise dump the struct's bytes.
void PrintTo(const SplitCase& c, std::ostream* os) {
  *os << c.noOfChilds << " children of " << c.childHPPercent << " % of " << c.blood;
}

class GiantSpiderSplitTest : public RevivingSplittingTest, public ::testing::WithParamInterface<SplitCase> {};

TEST_P(GiantSpiderSplitTest,
       AGiantSpiderBurstsIntoChildrenOneUnitApartCentredOnItWithTheirShareOfItsHitPoints) {
  const SplitCase& c = GetParam();
  battle::EnemyWaveManager* driver = Driver();
  EnemyGiantSpider* spider = Spider({1.0f, 3.0f}, c.blood);
  spider->_noOfChilds = c.noOfChilds;
  spider->_childHPPercent = c.childHPPercent;
  Hook(driver, spider);
  int deaths = 0;
  spider->OnEnemyDieing += [&deaths](Enemy*) { ++deaths; };
  // Counted with the spider already out. It is still out right after the kill, even with the
  // driver hooked, so the difference below is the children alone.
  const int out = EnemiesOut();
  const size_t effects = EnemyField::Effects().size();
  const Vector2 at = EnemyField::Position(spider);

  Kill(spider);

  EXPECT_EQ(1, deaths);
  EXPECT_EQ(1, driver->numbEnemyKill);
  EXPECT_FLOAT_EQ(Alpha(38), EnemyField::SkeletonColor(spider).a);
  EXPECT_FALSE(spider->_shadow->activeSelf());
  EXPECT_EQ(effects + 1, EnemyField::Effects().size());
  EXPECT_EQ(out + c.children, EnemiesOut());
  // Fatal, because the loop below indexes the list up to this count.
  ASSERT_EQ(static_cast<size_t>(c.children), driver->listEnemy.size());
  for (int i = 0; i < c.children; ++i) {
    SCOPED_TRACE(i);
    Enemy* child = driver->listEnemy[static_cast<size_t>(i)].Get();
    ASSERT_NE(nullptr, child);
    EXPECT_NE(nullptr, dynamic_cast<EnemyChildSpider*>(child));
    // The row starts one unit left of the spider whatever the count. With the spider at x = 1,
    // three children stand at 0, 1 and 2, and a single one stands at 0.
    EXPECT_FLOAT_EQ(at.x - 1.0f + static_cast<float>(i), EnemyField::Position(child).x);
    EXPECT_FLOAT_EQ(at.y, EnemyField::Position(child).y);
    EXPECT_FLOAT_EQ(c.childHp, child->blood);
    EXPECT_FLOAT_EQ(c.childHp, child->startBlood);
    EXPECT_EQ(data::EnemyType::Archer, child->_curEnemy->enemyType);
    EXPECT_EQ(spider->_curEnemy->charID, child->_curEnemy->charID);
    EXPECT_TRUE(child->GetCollider()->enabled);
    EXPECT_EQ(Enemy::EnemyStatus::Moving, child->enemyStatus);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Splits, GiantSpiderSplitTest,
    ::testing::Values(SplitCase{3.0f, 10.0f, 5000.0f, 3, 500.0f}, SplitCase{2.5f, 10.0f, 5000.0f, 3, 500.0f},
                      SplitCase{0.5f, 10.0f, 5000.0f, 1, 500.0f}, SplitCase{1.0f, 25.0f, 1000.0f, 1, 250.0f},
                      // The whole part of 500.5.
                      SplitCase{2.0f, 10.0f, 5005.0f, 2, 500.0f}, SplitCase{0.0f, 10.0f, 5000.0f, 0, 0.0f},
                      SplitCase{-1.0f, 10.0f, 5000.0f, 0, 0.0f}));

// The driver is not hooked to the event here, so its list is filled by the burst itself. A second
// burst would bring the list to six.
TEST_F(RevivingSplittingTest, AGiantSpiderThatDiesTwiceBurstsOnce) {
  battle::EnemyWaveManager* driver = Driver();
  EnemyGiantSpider* spider = Spider({0.0f, 3.0f}, 5000.0f);
  int deaths = 0;
  spider->OnEnemyDieing += [&deaths](Enemy*) { ++deaths; };
  Kill(spider);
  spider->EnemyDie({0.0f, 0.0f});
  spider->DestroyEnemy();
  EXPECT_EQ(1, deaths);
  EXPECT_EQ(3u, driver->listEnemy.size());
}

TEST_F(RevivingSplittingTest, WithoutADriverNoChildComesOutButTheDeathIsStillHeard) {
  // The burst looks for the driver through this shared instance, so the test means something only
  // if none exists at the start.
  ASSERT_EQ(nullptr, battle::EnemyWaveManager::Instance());
  EnemyGiantSpider* spider = Spider({0.0f, 3.0f}, 5000.0f);
  int deaths = 0;
  spider->OnEnemyDieing += [&deaths](Enemy*) { ++deaths; };
  const int out = EnemiesOut();
  Kill(spider);
  EXPECT_EQ(1, deaths);
  EXPECT_EQ(out, EnemiesOut());
  EXPECT_EQ(Enemy::EnemyStatus::Die, spider->enemyStatus);
}

TEST_F(RevivingSplittingTest, AChildTemplateThatIsNotAnEnemyEndsTheDeathWithoutTheEvent) {
  battle::EnemyWaveManager* driver = Driver();
  EnemyGiantSpider* spider = Spider({0.0f, 3.0f}, 5000.0f, kNotAnEnemy);
  Hook(driver, spider);
  int deaths = 0;
  spider->OnEnemyDieing += [&deaths](Enemy*) { ++deaths; };
  const int out = EnemiesOut();
  ::testing::internal::CaptureStderr();
  Kill(spider);
  const std::string log = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(std::string::npos, log.find(kNotAnEnemy)) << log;
  // The burst fails before the event is raised, so neither this counter nor the hooked driver
  // hears of the death, although the status is already Die.
  EXPECT_EQ(0, deaths);
  EXPECT_EQ(0, driver->numbEnemyKill);
  EXPECT_TRUE(driver->listEnemy.empty());
  EXPECT_EQ(out, EnemiesOut()) << "the object that was no enemy went back to the pool";
  EXPECT_EQ(Enemy::EnemyStatus::Die, spider->enemyStatus);
}

TEST_F(RevivingSplittingTest, TheShippedGiantSpiderBurstsIntoTheShippedChildSpiders) {
  // The battle scene registered the shipped templates.
  battle::EnemyWaveManager* driver = Driver();
  engine::GameObject* object = EnemyField::Pool("Enemy")->Spawn("Enemy_6", {0.0f, 3.0f});
  auto* spider = object->GetComponent<EnemyGiantSpider>();
  ASSERT_NE(nullptr, spider);
  EXPECT_FLOAT_EQ(3.0f, spider->_noOfChilds);
  EXPECT_FLOAT_EQ(10.0f, spider->_childHPPercent);
  // Spawning straight from the pool skips the field's setup, so the record is supplied here. With
  // the shipped 10 %, 2000 hit points give each child 200.
  spider->SetEnemy(EnemyField::Record({.blood = 2000.0f}));
  Kill(spider);
  ASSERT_EQ(3u, driver->listEnemy.size());
  for (const auto& child : driver->listEnemy) {
    ASSERT_TRUE(child);
    EXPECT_NE(nullptr, dynamic_cast<EnemyChildSpider*>(child.Get()));
    EXPECT_FLOAT_EQ(200.0f, child->blood);
  }

  EXPECT_NE(nullptr, engine::Instantiate("Enemy_14")->GetComponent<EnemySandWarrior>());
}

// ---- The giant spider's section.

/// A check that fails with the field's name and knows one enemy template, "EnemyChildSpider".
class FieldCheck : public KindTemplateCheck {
 public:
  // Throwing ends the check at the first bad field, and putting the field's name in front lets the
  // test tell which one it was.
  [[noreturn]] void Fail(const std::string& field, const std::string& message) const override {
    throw std::runtime_error(field + ": " + message);
  }
  const engine::SkeletonData& Skeleton() const override { return skeleton_; }
  bool HasProjectile(const std::string&) const override { return false; }
  bool HasEffect(const std::string&) const override { return false; }
  bool HasEnemyTemplate(const std::string& name) const override { return name == "EnemyChildSpider"; }

 private:
  engine::SkeletonData skeleton_{"Check"};
};

struct SectionCase {
  const char* name;
  EnemyGiantSpiderTemplate section;
  std::string failingField;  // "" when the section is sound
};

void PrintTo(const SectionCase& c, std::ostream* os) { *os << c.name; }

class GiantSpiderSectionTest : public ::testing::TestWithParam<SectionCase> {};

TEST_P(GiantSpiderSectionTest, ASectionWithNegativeNumbersOrAnUnknownChildFailsNamingTheField) {
  const SectionCase& c = GetParam();
  FieldCheck check;
  // A sound section must pass without throwing. The return keeps it away from the part below,
  // which demands a failure.
  if (c.failingField.empty()) {
    EXPECT_NO_THROW(EnemyGiantSpider::CheckTemplate(check, c.section));
    return;
  }
  try {
    EnemyGiantSpider::CheckTemplate(check, c.section);
    ADD_FAILURE() << "the section passed";
  } catch (const std::runtime_error& e) {
    // Position 0 means the message starts with the field's name, and the colon keeps a longer name
    // with the same beginning from matching.
    EXPECT_EQ(0u, std::string(e.what()).find(c.failingField + ":")) << e.what();
  }
}

// Each case overrides one field and leaves the others at their defaults, so a failure can be
// traced to that field. A count of 0 is accepted, while -1 is not. The case names become part of
// the test names, which is why they are plain letters.
INSTANTIATE_TEST_SUITE_P(
    Sections, GiantSpiderSectionTest,
    ::testing::Values(SectionCase{"Default", {}, ""}, SectionCase{"NoChildren", {._noOfChilds = 0.0f}, ""},
                      SectionCase{"NegativeCount", {._noOfChilds = -1.0f}, "_noOfChilds"},
                      SectionCase{"NegativeShare", {._childHPPercent = -5.0f}, "_childHPPercent"},
                      SectionCase{"NoChildTemplate", {._childSpider = ""}, "_childSpider"},
                      SectionCase{"UnknownChildTemplate", {._childSpider = "Spiderling"}, "_childSpider"}),
    [](const ::testing::TestParamInfo<SectionCase>& info) { return std::string(info.param.name); });

TEST_F(RevivingSplittingTest, TheSpidersSectionKeysReachItsFields) {
  engine::GameObject* root = engine::GameObject::Create("Spider");
  EnemyTemplateModel model;
  auto* spider = root->AddComponent<EnemyGiantSpider>();
  EnemyGiantSpider::BuildTemplate(
      *spider, KindTemplateBuild{*root, model},
      *services::MapJsonText<EnemyGiantSpiderTemplate>(
          R"({"_noOfChilds": 2.5, "_childHPPercent": 20, "_childSpider": "BigSpiderling"})", "test"));
  // The values differ from the shipped spider's 3 and 10 %, so a key that failed to map would not
  // pass by coincidence. The count also arrives unrounded, since rounding up is left to the burst.
  EXPECT_FLOAT_EQ(2.5f, spider->_noOfChilds);
  EXPECT_FLOAT_EQ(20.0f, spider->_childHPPercent);
  EXPECT_EQ("BigSpiderling", spider->_childSpider);
}

}  // namespace
}  // namespace game::enemies
