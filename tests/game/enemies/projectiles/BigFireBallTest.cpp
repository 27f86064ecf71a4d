/*
 * Checks how a BigFireBall takes hero hits, blows up when its hit points run out, and lands on the
 * castle. The field tests hold the ball still with speed 0 and call AttachByHero directly, so the
 * outcome depends on the bundle and the ball's blood rather than on flight. The battle tests let
 * the ball move through the real battle scene and read the castle's blood, the ally's recorded
 * stuns and the damage text. Sounds accumulate and explosions are searched for globally, so tests
 * with several cases compare with a fresh sound count and remove the explosions they caused.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioManager.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector2.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/battle/TextDamage.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/projectiles/BigFireBall.h"
#include "game/enemies/projectiles/ProjectileTestSupport.h"
#include "game/heroes/HeroDataModel.h"
#include "game/services/SoundManager.h"

namespace game::enemies {
namespace {

using engine::audio::AudioManager;
using testing::Explosions;
using testing::kExplosion;
using testing::kFireBall;

/// An enemy that records the skill hits that reach it.
class BlastRecorder : public engine::ComponentOf<BlastRecorder, Enemy> {
 public:
  // Holds a copy of the bundle, so a hit can still be examined after the caller's bundle has gone.
  struct Hit {
    heroes::HeroDataModel hero;
    bool isSkill;
  };
  using Enemy::AttachByHero;
  // Overriding one overload hides inherited ones of the same name, which is why the
  // using-declaration above brings them back. Each call adds an entry, so a target struck twice
  // shows two hits.
  void AttachByHero(const heroes::HeroDataModel* hero, bool isSkill) override {
    hits.push_back({*hero, isSkill});
  }
  std::vector<Hit> hits;
};

/// A hero's bundle with these numbers.
heroes::HeroDataModel Bundle(float damage, float critRate, float crit) {
  heroes::HeroDataModel hero;
  hero.damage = damage;
  hero.CritRate = critRate;
  hero.crit = crit;
  hero.percentEffect = 100.0f;  // the ball rolls its critical hit on CritRate, not on this
  return hero;
}

/// Sounds asked for so far under `name`.
int SoundsNamed(const std::string& name) {
  // Counts over the backend's whole list, to which earlier cases have already added. Callers
  // therefore compare with a count taken before the hit instead of expecting an absolute number.
  int n = 0;
  for (const auto& play : AudioManager::Null()->Sounds()) n += play.group == name ? 1 : 0;
  return n;
}

class BigFireBallFieldTest : public testing::ProjectileField {
 protected:
  BigFireBallFieldTest() {
    // Must be registered before Ball spawns from it by name. explorePrefabs takes a template name
    // too, and Explosions later finds the copies by their mark.
    templates_.Projectile<BigFireBall>(kFireBall, [](BigFireBall& b) {
      b.speed = 0.0f;  // it waits where it is shot
      b.explorePrefabs = kExplosion;
    });
  }

  /// A ball with `blood` hit points at `at`.
  BigFireBall* Ball(float blood, engine::Vector2 at = {0.0f, 0.0f}) {
    BigFireBall* ball = Fire<BigFireBall>(kFireBall, at, {0.0f, -1.0f, 0.0f});
    // Set after each spawn, because the pool may hand out a used ball whose blood is still what
    // its last hit left.
    ball->blood = blood;
    return ball;
  }

  /// An object with a box at `at`, `tag` and `layer`, and the recording enemy when `enemy`.
  BlastRecorder* Target(engine::Vector2 at, const std::string& tag, int layer, float size = 0.5f) {
    engine::GameObject* object = engine::GameObject::Create("Target");
    object->tag = tag;
    object->layer = layer;
    object->transform()->SetPosition(at);
    // The box matters for range as well as the centre: at the default size of 0.5 it reaches 0.25
    // past its position on each side.
    object->AddComponent<engine::BoxCollider2D>()->size = {size, size};
    return object->AddComponent<BlastRecorder>();
  }
};

TEST_F(BigFireBallFieldTest, AHeroHitTakesTheBundlesDamagePlusItsCriticalShareOffTheHitPoints) {
  struct Case {
    const char* label;
    float blood;
    float damage;
    float critRate;
    float crit;
    float bloodAfter;
    bool shotDown;
  };
  // The loss is damage plus damage × crit / 100 when the roll on CritRate succeeds: 30 + 15 takes
  // 100 to 55. Rates of 0 and 100 keep chance out of the result. A ball goes down at zero or
  // below, so 40 − 40 = 0 already counts, and blood is not clamped: 10 − 30 stays at −20.
  const Case cases[] = {
      {"a plain hit", 100.0f, 30.0f, 0.0f, 50.0f, 70.0f, false},
      {"a critical hit", 100.0f, 30.0f, 100.0f, 50.0f, 55.0f, false},
      {"a hit of exactly the hit points left", 40.0f, 40.0f, 0.0f, 0.0f, 0.0f, true},
      {"a hit of more than the hit points left", 10.0f, 30.0f, 0.0f, 0.0f, -20.0f, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    BigFireBall* ball = Ball(c.blood, {1.0f, 2.0f});
    const int sounds = SoundsNamed(services::SoundManager::BeingHit);
    const heroes::HeroDataModel hero = Bundle(c.damage, c.critRate, c.crit);
    ball->AttachByHero(&hero, {0.0f, 1.0f}, false, false);

    EXPECT_FLOAT_EQ(c.bloodAfter, ball->blood);
    EXPECT_EQ(sounds + 1, SoundsNamed(services::SoundManager::BeingHit));
    EXPECT_EQ(!c.shotDown, pool().IsSpawned(ball->gameObject()));
    EXPECT_EQ(c.shotDown, ball->isHit);
    const std::vector<engine::GameObject*> explosions = Explosions();
    ASSERT_EQ(c.shotDown ? 1u : 0u, explosions.size());
    if (c.shotDown) {
      EXPECT_EQ((engine::Vector2{1.0f, 2.0f}), explosions[0]->transform()->position());
      // Explosions searches the whole scene, so this one must be gone before the next case: the
      // last two cases each expect exactly one.
      engine::Destroy(explosions[0]);
    }
    host_.Step();
  }
}

TEST_F(BigFireBallFieldTest, ABallWithNoHitPointsLeftOrAHitWithoutABundleChangesNothing) {
  const heroes::HeroDataModel hero = Bundle(30.0f, 0.0f, 0.0f);
  struct Case {
    const char* label;
    float blood;
    const heroes::HeroDataModel* hero;
    bool sound;  // the hit is heard before the missing bundle is noticed
  };
  // These cases pin the order of checks in AttachByHero: blood at or below zero ends the call
  // before the sound, while a null bundle ends it after the sound but before any damage.
  const Case cases[] = {
      {"no hit points", 0.0f, &hero, false},
      {"below zero", -5.0f, &hero, false},
      {"no bundle", 100.0f, nullptr, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    BigFireBall* ball = Ball(c.blood);
    const int sounds = SoundsNamed(services::SoundManager::BeingHit);
    ball->AttachByHero(c.hero, {0.0f, 1.0f}, true, true);
    EXPECT_FLOAT_EQ(c.blood, ball->blood);
    EXPECT_EQ(sounds + (c.sound ? 1 : 0), SoundsNamed(services::SoundManager::BeingHit));
    // Blood at zero does not finish a ball by itself. The hit that brings it there does, so a ball
    // that starts at 0 stays spawned.
    EXPECT_TRUE(pool().IsSpawned(ball->gameObject()));
    EXPECT_FALSE(ball->isHit);
    EXPECT_TRUE(Explosions().empty());
  }
}

TEST_F(BigFireBallFieldTest, ShotDownItHitsEveryEnemyWithinThreeUnitsOnceWithTheLastHitsDamageAndAStun) {
  const int enemyLayer = EnemyLayer();
  // Range is judged by the box, not its centre. With half a side of 0.25 the third target reaches
  // up to y = −2.85, inside three units, while the first spared one begins at x = 3.25.
  BlastRecorder* inRange[] = {Target({0.0f, 0.0f}, "Enemy", enemyLayer),
                              Target({2.0f, 0.0f}, "Enemy", enemyLayer),
                              Target({0.0f, -3.1f}, "Enemy", enemyLayer)};   // its box reaches into the blast
  // Each of these fails one condition and meets the others, so a filter dropped from the blast
  // would show up as a recorded hit.
  BlastRecorder* spared[] = {Target({3.5f, 0.0f}, "Enemy", enemyLayer),      // too far
                             Target({-1.0f, 0.0f}, "Enemy", 0),              // not on the enemy layer
                             Target({1.0f, 1.0f}, "Untagged", enemyLayer)};  // not tagged as an enemy
  // Passes the range, tag and layer filters, so the blast has to cope with finding no Enemy
  // component.
  Obstacle("NoEnemy", "Enemy", {-1.0f, -1.0f}, {0.5f, 0.5f}, enemyLayer);    // no enemy on it

  BigFireBall* ball = Ball(50.0f);
  const heroes::HeroDataModel first = Bundle(20.0f, 0.0f, 0.0f);
  ball->AttachByHero(&first, {0.0f, 1.0f}, false, false);
  // The first hit leaves 50 − 20 = 30 hit points, so no blast may have reached the enemies yet.
  for (BlastRecorder* enemy : inRange) EXPECT_TRUE(enemy->hits.empty());

  // The last hit: 40 and a 50 % critical share.
  const heroes::HeroDataModel last = Bundle(40.0f, 100.0f, 50.0f);
  ball->AttachByHero(&last, {0.0f, 1.0f}, false, false);
  ball->AttachByHero(&last, {0.0f, 1.0f}, false, false);  // too late: the ball is gone
  // 30 − (40 + 20) = −30. Applying the last bundle a second time would have given −90.
  EXPECT_FLOAT_EQ(-30.0f, ball->blood);

  for (BlastRecorder* enemy : inRange) {
    // Labels the target with a single number: (2, 0) gives 2 and (0, −3.1) gives −31.
    SCOPED_TRACE(enemy->transform()->position().x + 10.0f * enemy->transform()->position().y);
    ASSERT_EQ(1u, enemy->hits.size());
    const BlastRecorder::Hit& hit = enemy->hits[0];
    EXPECT_TRUE(hit.isSkill);
    // The blast carries the last hit's damage with its critical share, 40 + 20, not the 80 the
    // ball took in all.
    EXPECT_FLOAT_EQ(60.0f, hit.hero.damage);
    EXPECT_FLOAT_EQ(BigFireBall::kExplosionStun, hit.hero.stun);
    // Nothing else: with no effect chance the stun practically never lands.
    for (float other : {hit.hero.atkRate, hit.hero.CritRate, hit.hero.crit, hit.hero.blood, hit.hero.slow,
                        hit.hero.armor, hit.hero.atkRange, hit.hero.fallBack, hit.hero.percentEffect,
                        hit.hero.regain, hit.hero.timeSlow, hit.hero.bonusDamage, hit.hero.duration})
      EXPECT_FLOAT_EQ(0.0f, other);
    EXPECT_EQ(nullptr, hit.hero.GetHeroData());
  }
  for (BlastRecorder* enemy : spared) EXPECT_TRUE(enemy->hits.empty());
  EXPECT_EQ(1u, Explosions().size());
  EXPECT_FALSE(pool().IsSpawned(ball->gameObject()));
}

using BigFireBallBattleTest = testing::ProjectileBattle;

TEST_F(BigFireBallBattleTest, OnTheCastleItDealsItsDamageStunsNobodyAndExplodes) {
  // Speed 1 means 25 units a second, so the 0.2 seconds below allow 5 units of travel from a start
  // 1 unit above the wall.
  templates_.Projectile<BigFireBall>(kFireBall, [](BigFireBall& b) {
    b.speed = 1.0f;
    b.explorePrefabs = kExplosion;
  });
  BigFireBall* ball = Fire<BigFireBall>(kFireBall, kAboveWall, {0.0f, -1.0f, 0.0f});
  ASSERT_NE(nullptr, ball);
  ball->damage = 60.0f;
  ball->stun = 5.0f;
  ball->blood = 100.0f;
  host().Advance(0.2);

  EXPECT_FLOAT_EQ(kCastleBlood - 60.0f, castle().curBlood);
  // The ball was given a stun of 5, yet its castle hit must pass none of it on to the ally.
  EXPECT_TRUE(ally().stuns.empty());
  EXPECT_TRUE(ball->isHit);
  EXPECT_FALSE(pool().IsSpawned(ball->gameObject()));
  const std::vector<engine::GameObject*> explosions = Explosions();
  ASSERT_EQ(1u, explosions.size());
  // The ball keeps its last position once it is back in the pool, so it can still be compared with
  // the explosion's.
  EXPECT_EQ(ball->transform()->position(), explosions[0]->transform()->position());
  // Three more seconds show that the explosion goes away and that the castle loses its 60 just
  // once.
  host().Advance(3.0);
  EXPECT_TRUE(Explosions().empty());
  EXPECT_FLOAT_EQ(kCastleBlood - 60.0f, castle().curBlood);
}

TEST_F(BigFireBallBattleTest, ABallShotDownOnItsWayShowsTheHitsWholeDamageAndNeverReachesTheCastle) {
  templates_.Projectile<BigFireBall>(kFireBall, [](BigFireBall& b) { b.explorePrefabs = kExplosion; });
  BigFireBall* ball = Fire<BigFireBall>(kFireBall, {0.0f, -3.0f}, {0.0f, -1.0f, 0.0f});
  ASSERT_NE(nullptr, ball);
  ball->speed = 0.15f;  // as the boss fires it: 3.75 units a second
  ball->damage = 200.0f;
  ball->blood = 20.0f;
  // At 3.75 units a second this moves the ball about 0.75 units, so the hit below meets it in
  // flight.
  host().Advance(0.2);

  const heroes::HeroDataModel hero = Bundle(30.7f, 0.0f, 0.0f);
  ball->AttachByHero(&hero, {0.0f, 1.0f}, false, false);
  // Comparing the whole list also proves that a single text appears. 30.7 is cut to 30, not
  // rounded to 31, and the number is not limited to the 20 hit points that were left.
  std::vector<std::string> shown;
  for (battle::TextDamage* text : engine::FindObjectsOfType<battle::TextDamage>())
    shown.push_back(text->_txtNumber->sprite.label);
  EXPECT_EQ(std::vector<std::string>{"30"}, shown);

  // A ball still flying would cover another 11.25 units in this time. Full castle blood shows that
  // its 200 damage was not dealt.
  host().Advance(3.0);
  EXPECT_FLOAT_EQ(kCastleBlood, castle().curBlood);
  EXPECT_FALSE(pool().IsSpawned(ball->gameObject()));
}

}  // namespace
}  // namespace game::enemies
