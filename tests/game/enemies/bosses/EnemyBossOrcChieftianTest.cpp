#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <iterator>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonDataRegistry.h"
#include "engine/audio/AudioManager.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/pool/PoolManager.h"
#include "engine/pool/SpawnPool.h"
#include "game/battle/GamePlayScene.h"
#include "game/data/records/EnemyModel.h"
#include "game/enemies/EnemyBulf.h"
#include "game/enemies/EnemyKindTemplate.h"
#include "game/enemies/EnemyTemplates.h"
#include "game/enemies/MoveObject.h"
#include "game/enemies/bosses/EnemyBossOrcChieftian.h"
#include "game/enemies/kinds/KindsTestField.h"
#include "game/enemies/projectiles/ThornBullet.h"

namespace game::enemies {
namespace {

using testing::KindsTestField;

struct Throw {
  double time;
  engine::Vector2 at;
  engine::Vector3 direction;
  float damage;
  float stun;
  float dpsDamage;
  float dpsTime;
};

/// The global modifiers at one moment.
struct Modifiers {
  float speedBulf;
  float damageBulf;
  float armorBulf;
  float damageDebuf;
};

Modifiers Current() {
  const EnemyBulf* b = EnemyBulf::GetInstance();
  return {b->speedBulf, b->damageBulf, b->armorBulf, b->damageDebuf};
}

class EnemyBossOrcChieftianTest : public KindsTestField {
 protected:
  static constexpr const char* kBossSkeleton = "OrcChieftainTestSkeleton";
  static constexpr const char* kEffect = "OrcChieftainTestEffect";
  /// A projectile whose template burns: a throw must write its burn away.
  static constexpr const char* kBurningBullet = "OrcChieftainTestBurningBullet";
  /// Every animation of the test skeleton lasts 1 s: a throw leaves 0.5 s into the attack, and each
  /// skill's effect comes at the end of its animation.
  static constexpr float kAnimationSeconds = 1.0f;
  static constexpr engine::Vector2 kMuzzle{0.5f, 1.6f};
  static constexpr engine::Vector2 kStand{0.0f, 5.0f};

  void SetUp() override {
    auto skeleton = std::make_shared<engine::SkeletonData>(kBossSkeleton);
    for (const char* name : {"move", "attack", "idle", "die", "skill1", "skill2", "skill3"})
      skeleton->AddAnimation({name, kAnimationSeconds});
    engine::SkeletonDataRegistry::Register(skeleton);
    engine::Templates::Register(kEffect, [](engine::GameObject&) {});
    engine::Templates::Register(kBurningBullet, [](engine::GameObject& root) {
      auto* bullet = root.AddComponent<ThornBullet>();
      bullet->speed = 0.0f;  // stays at the muzzle to be read back
      bullet->dpsDamage = 7.0f;
      bullet->dpsTime = 3.0f;
    });
    KindsTestField::SetUp();
    EnemyBulf::GetInstance()->ResetBulf();
  }
  void TearDown() override {
    EnemyBulf::GetInstance()->ResetBulf();
    KindsTestField::TearDown();
    engine::Templates::Unregister(kEffect);
    engine::Templates::Unregister(kBurningBullet);
  }

  /// A chieftain as its template builds it, with the test projectile and effect; not yet placed.
  EnemyBossOrcChieftian* MakeBoss() {
    EnemyBossOrcChieftian* boss = MakeEnemy<EnemyBossOrcChieftian>({0.0f, 12.0f});
    // The template's skeleton starts walking in a loop, so the entry animation queues behind the walk.
    boss->skeletonAnimation->startingAnimation = "move";
    boss->skeletonAnimation->loop = true;
    boss->skeletonAnimation->SetSkeletonData(kBossSkeleton);
    boss->skill1 = "skill1";
    boss->skill2 = "skill2";
    boss->skill3 = "skill3";
    boss->bulletPrefab = kBullet;
    boss->bossSpawnEffect = kEffect;
    engine::GameObject* muzzle = engine::GameObject::Create("BulletPos", boss->transform());
    muzzle->transform()->SetLocalPosition(kMuzzle);
    boss->bulletPos = muzzle;
    boss->stunObj = engine::GameObject::Create("StunMark", boss->transform());
    return boss;
  }
  /// A boss of 100 hit points and damage 12 that stands (speed 0) unless given a speed.
  static std::shared_ptr<data::EnemyModel> BossRecord(float speed = 0.0f) {
    auto model = Record(speed);
    model->enemyType = data::EnemyType::Boss;
    return model;
  }
  /// Places the boss and sets it up, as a wave driver does; it is first seen in the next frame.
  EnemyBossOrcChieftian* Spawn(std::shared_ptr<data::EnemyModel> model = BossRecord(),
                               const std::function<void(EnemyBossOrcChieftian&)>& tune = {}) {
    EnemyBossOrcChieftian* boss = MakeBoss();
    if (tune) tune(*boss);
    boss->SetBossPos({kStand});
    boss->SetEnemy(std::move(model));
    return boss;
  }

  static engine::SpawnPool* Bullets() { return engine::PoolManager::Get("Bullet"); }
  static double Now() { return engine::Time::timeAsDouble(); }

  /// Frame by frame for `seconds`, every projectile thrown, timed from now; `onFrame` runs before
  /// each frame with the time so far.
  std::vector<Throw> RecordThrows(double seconds, const std::function<void(double)>& onFrame = {}) {
    std::vector<Throw> throws;
    const double start = Now();
    const engine::Transform* pool = Bullets()->transform();
    while (Now() - start < seconds) {
      if (onFrame) onFrame(Now() - start);
      const int before = pool->childCount();
      host().Step();
      for (int i = before; i < pool->childCount(); ++i) {
        engine::GameObject* object = pool->GetChild(i)->gameObject();
        const auto* b = object->GetComponent<ThornBullet>();
        throws.push_back({Now() - start, object->transform()->position(), b->direction, b->damage, b->stun,
                          b->dpsDamage, b->dpsTime});
      }
    }
    return throws;
  }
  /// `actual` points the same way as `expected`, with the aimed length 25.
  static void ExpectAlong(engine::Vector2 expected, engine::Vector3 actual) {
    const float e = std::sqrt(expected.x * expected.x + expected.y * expected.y);
    EXPECT_NEAR(expected.x / e * 25.0f, actual.x, 1e-4f);
    EXPECT_NEAR(expected.y / e * 25.0f, actual.y, 1e-4f);
  }
  static void ExpectModifiers(const Modifiers& expected, const Modifiers& actual, double at) {
    EXPECT_FLOAT_EQ(expected.speedBulf, actual.speedBulf) << "speedBulf at " << at;
    EXPECT_FLOAT_EQ(expected.damageBulf, actual.damageBulf) << "damageBulf at " << at;
    EXPECT_FLOAT_EQ(expected.armorBulf, actual.armorBulf) << "armorBulf at " << at;
    EXPECT_FLOAT_EQ(expected.damageDebuf, actual.damageDebuf) << "damageDebuf at " << at;
  }
};

TEST_F(EnemyBossOrcChieftianTest, AThrowIsThreeProjectilesFromTheMuzzleWithTheRecordsDamageAndNoBurn) {
  auto record = BossRecord();
  record->damage = 75.0f;
  EnemyBossOrcChieftian* boss =
      Spawn(record, [](EnemyBossOrcChieftian& b) { b.bulletPrefab = kBurningBullet; });
  const engine::Vector2 muzzle = boss->bulletPos->transform()->position();
  const std::vector<Throw> throws = RecordThrows(5.6);
  ASSERT_EQ(3u, throws.size());
  const engine::Vector2 directions[] = {{-0.2f, -1.0f}, {0.0f, -0.8f}, {0.2f, -1.0f}};
  for (size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(muzzle, throws[i].at);
    ExpectAlong(directions[i], throws[i].direction);
    EXPECT_FLOAT_EQ(75.0f, throws[i].damage);
    EXPECT_FLOAT_EQ(0.0f, throws[i].dpsDamage);
    EXPECT_FLOAT_EQ(0.0f, throws[i].dpsTime);
    EXPECT_NEAR(5.5, throws[i].time, 0.05);
  }
}

TEST_F(EnemyBossOrcChieftianTest, TheSkillCycleBoostsThenWeakensThenShootsABurningShotWithItsTimings) {
  EnemyBossOrcChieftian* boss = Spawn();
  struct Sample {
    double at;
    Modifiers modifiers;
  };
  // The boss is first seen in the first frame and attacks 5 s later; the throw leaves half-way through
  // the 1 s attack and the loop goes on 1.1 s after it, every 6.6 s; each skill comes 3 s after a
  // throw ends, its effect at the end of its 1 s animation: throws at 5.5, 12.1 and 18.7 s; the boost
  // at 10.6 s, cleared at 15.6 s; the weakening at 17.2 s, cleared at 22.2 s; the burning shot at
  // 23.8 s.
  const std::vector<Sample> samples = {{10.5, {0, 0, 0, 0}},  {10.7, {40, 40, 0, 0}}, {15.5, {40, 40, 0, 0}},
                                       {15.7, {0, 0, 0, 0}},  {17.1, {0, 0, 0, 0}},   {17.3, {0, 0, 0, 50}},
                                       {22.1, {0, 0, 0, 50}}, {22.3, {0, 0, 0, 0}}};
  size_t next = 0;
  std::vector<std::pair<double, std::string>> skills;
  const std::vector<Throw> throws = RecordThrows(24.0, [&](double t) {
    if (next < samples.size() && t >= samples[next].at) {
      ExpectModifiers(samples[next].modifiers, Current(), t);
      ++next;
    }
    const std::string& playing = boss->skeletonAnimation->AnimationName();
    if (playing.rfind("skill", 0) == 0 && (skills.empty() || skills.back().second != playing))
      skills.emplace_back(t, playing);
    EXPECT_EQ(Enemy::EnemyStatus::Attack, boss->enemyStatus) << "at " << t;
  });
  EXPECT_EQ(samples.size(), next);

  ASSERT_EQ(10u, throws.size());
  const double throwTimes[] = {5.5, 12.1, 18.7};
  for (size_t i = 0; i < 9; ++i) EXPECT_NEAR(throwTimes[i / 3], throws[i].time, 0.05) << "throw " << i;
  const Throw& burning = throws[9];
  EXPECT_NEAR(23.8, burning.time, 0.05);
  ExpectAlong({0.0f, -1.0f}, burning.direction);
  EXPECT_FLOAT_EQ(12.0f, burning.damage);
  EXPECT_FLOAT_EQ(100.0f, burning.dpsDamage);
  EXPECT_FLOAT_EQ(30.0f, burning.dpsTime);

  // The entry's "skill2" first, then skill 1 three seconds after the first throw ends, and so on.
  ASSERT_EQ(4u, skills.size());
  EXPECT_EQ("skill2", skills[0].second);
  const std::pair<double, std::string> expected[] = {{9.6, "skill1"}, {16.2, "skill2"}, {22.8, "skill3"}};
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(expected[i].second, skills[i + 1].second);
    EXPECT_NEAR(expected[i].first, skills[i + 1].first, 0.05) << expected[i].second;
  }
  EXPECT_EQ(1, boss->curskill) << "after 3 comes 1";
}

TEST_F(EnemyBossOrcChieftianTest, AClearingStillPendingClearsTheOtherSkillsModifierEarly) {
  // A throw every 2.6 s and a skill 0.5 s after each: the boost at 4.1 s (cleared at 9.1 s), the
  // weakening at 6.7 s, which its own clearing would end at 11.7 s.
  Spawn(BossRecord(), [](EnemyBossOrcChieftian& b) {
    b.timeDelay2Attack = 1.0f;
    b.counterTimeSkill = 0.5f;
  });
  host().Advance(6.85);
  ExpectModifiers({40, 40, 0, 50}, Current(), 6.85);
  host().Advance(2.2);  // 9.05 s
  ExpectModifiers({40, 40, 0, 50}, Current(), 9.05);
  host().Advance(0.15);  // 9.2 s
  ExpectModifiers({0, 0, 0, 0}, Current(), 9.2);
}

TEST_F(EnemyBossOrcChieftianTest, EveryThrowRestartsTheCountSoASkillSlowerThanTheThrowsNeverComes) {
  EnemyBossOrcChieftian* boss = Spawn(BossRecord(), [](EnemyBossOrcChieftian& b) {
    b.timeDelay2Attack = 1.0f;  // a throw every 2.6 s, a skill 3 s after one
  });
  const std::vector<Throw> throws = RecordThrows(11.0);
  EXPECT_EQ(12u, throws.size()) << "four throws of three";
  EXPECT_EQ(1, boss->curskill);
  ExpectModifiers({0, 0, 0, 0}, Current(), 11.0);
}

TEST_F(EnemyBossOrcChieftianTest, AClearingPendingAtTheBossesDeathStillFires) {
  EnemyBossOrcChieftian* boss = Spawn();
  host().Advance(10.8);
  ExpectModifiers({40, 40, 0, 0}, Current(), 10.8);
  boss->DestroyEnemy();
  host().Advance(4.7);  // 15.5 s
  ExpectModifiers({40, 40, 0, 0}, Current(), 15.5);
  host().Advance(0.2);
  ExpectModifiers({0, 0, 0, 0}, Current(), 15.7);
  EXPECT_EQ(0, boss->routineCount());
}

TEST_F(EnemyBossOrcChieftianTest, ItEntersWithItsEffectAndCryAndGetsItsSpeedSixTenthsOfASecondLater) {
  EnemyBossOrcChieftian* boss = MakeBoss();
  boss->transform()->SetLocalScale({0.5f, 0.5f});
  boss->SetBossPos({kStand});
  EXPECT_EQ(kStand, boss->transform()->position());
  const engine::GameObject* effect = engine::GameObject::Find(kEffect);
  ASSERT_NE(nullptr, effect);
  EXPECT_EQ(kStand, effect->transform()->position());
  int cries = 0;
  for (const auto& play : engine::audio::AudioManager::Null()->Sounds()) cries += play.group == "BigGnoll";
  EXPECT_EQ(1, cries);

  boss->SetEnemy(BossRecord(8.0f));
  EXPECT_FLOAT_EQ(0.0f, boss->_moveObj->moveSpeed);
  EXPECT_FALSE(boss->stunObj->activeSelf());
  host().Advance(0.55);
  EXPECT_FLOAT_EQ(0.0f, boss->_moveObj->moveSpeed);
  host().Advance(0.1);
  EXPECT_FLOAT_EQ(8.0f, boss->_moveObj->moveSpeed);
  EXPECT_EQ((engine::Vector2{1.0f, 1.0f}), boss->transform()->localScale());
  EXPECT_EQ(Enemy::EnemyStatus::Attack, boss->enemyStatus);
  // The entry animation plays once behind the first walk loop, then the walk again.
  host().Advance(0.45);  // 1.1 s
  EXPECT_EQ("skill2", boss->skeletonAnimation->AnimationName());
  host().Advance(1.0);  // 2.1 s
  EXPECT_EQ("move", boss->skeletonAnimation->AnimationName());
  host().Advance(1.8);  // 3.9 s
  EXPECT_NE(nullptr, engine::GameObject::Find(kEffect));
  host().Advance(0.2);
  EXPECT_EQ(nullptr, engine::GameObject::Find(kEffect)) << "the effect goes after 4 s";
}

TEST_F(EnemyBossOrcChieftianTest, ItStandsStillWhileASkillPlaysAndWalksAtItsSpeedAfterIt) {
  EnemyBossOrcChieftian* boss = Spawn(BossRecord(8.0f));
  host().Advance(9.5);
  EXPECT_FLOAT_EQ(8.0f, boss->_moveObj->moveSpeed);
  host().Advance(0.2);  // skill 1 at 9.6 s
  EXPECT_FLOAT_EQ(0.0f, boss->_moveObj->moveSpeed);
  host().Advance(1.1);  // its 1 s animation and 0.1 s
  EXPECT_FLOAT_EQ(8.0f, boss->_moveObj->moveSpeed);
  EXPECT_EQ(Enemy::EnemyStatus::Attack, boss->enemyStatus);
}

TEST_F(EnemyBossOrcChieftianTest, ItTakesABossPositionOtherThanTheLastAndKeepsItsOnlyOne) {
  const std::vector<engine::Vector2> positions(std::begin(battle::GamePlayScene::kBossPositions),
                                               std::end(battle::GamePlayScene::kBossPositions));
  EnemyBossOrcChieftian* boss = MakeBoss();
  boss->SetBossPos(positions);
  ASSERT_GE(boss->curPos, 0);
  EXPECT_LT(boss->curPos, 3);
  EXPECT_EQ(positions[static_cast<size_t>(boss->curPos)], boss->transform()->position());
  boss->SetBossPos(positions);
  EXPECT_LT(boss->curPos, 3);

  EnemyBossOrcChieftian* single = MakeBoss();
  single->SetBossPos({kStand});
  single->SetBossPos({kStand});  // taken again from its pool: the only position is kept
  EXPECT_EQ(0, single->curPos);
  EXPECT_EQ(kStand, single->transform()->position());
}

// ---- The template.

/// Answers a section check from small sets, failing with the field's name.
class SectionCheck : public KindTemplateCheck {
 public:
  explicit SectionCheck(std::shared_ptr<const engine::SkeletonData> skeleton)
      : skeleton_(std::move(skeleton)) {}
  [[noreturn]] void Fail(const std::string& field, const std::string& message) const override {
    throw std::runtime_error(field + ": " + message);
  }
  const engine::SkeletonData& Skeleton() const override { return *skeleton_; }
  bool HasProjectile(const std::string& name) const override { return name == "Axe"; }
  bool HasEffect(const std::string& name) const override { return name == "Appear"; }
  bool HasEnemyTemplate(const std::string&) const override { return false; }

 private:
  std::shared_ptr<const engine::SkeletonData> skeleton_;
};

struct BrokenSectionCase {
  const char* name;
  std::function<void(EnemyBossOrcChieftianTemplate&)> breakIt;
  std::string field;  // "" for a section that passes
};

void PrintTo(const BrokenSectionCase& c, std::ostream* os) { *os << c.name; }

class EnemyBossOrcChieftianSectionTest : public ::testing::TestWithParam<BrokenSectionCase> {};

TEST_P(EnemyBossOrcChieftianSectionTest, AFaultySectionFailsAtItsField) {
  auto skeleton = std::make_shared<engine::SkeletonData>("OrcChieftainSectionSkeleton");
  for (const char* name : {"skill1", "skill2", "skill3", "jump"}) skeleton->AddAnimation({name, 1.0f});
  EnemyBossOrcChieftianTemplate section;
  section.bossSpawnEffect = "Appear";
  section.skill1 = "skill1";
  section.skill2 = "skill2";
  section.skill3 = "skill3";
  section.bulletPrefab = "Axe";
  GetParam().breakIt(section);
  const SectionCheck check(skeleton);
  if (GetParam().field.empty()) {
    EXPECT_NO_THROW(EnemyBossOrcChieftian::CheckTemplate(check, section));
    return;
  }
  try {
    EnemyBossOrcChieftian::CheckTemplate(check, section);
    FAIL() << "no error";
  } catch (const std::runtime_error& error) {
    EXPECT_EQ(0u, std::string(error.what()).find(GetParam().field + ":")) << error.what();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Sections, EnemyBossOrcChieftianSectionTest,
    ::testing::Values(
        BrokenSectionCase{"Whole", [](EnemyBossOrcChieftianTemplate&) {}, ""},
        BrokenSectionCase{"WithAJump", [](EnemyBossOrcChieftianTemplate& s) { s.jumpUp = "jump"; }, ""},
        BrokenSectionCase{"NoEffect", [](EnemyBossOrcChieftianTemplate& s) { s.bossSpawnEffect.clear(); },
                          "bossSpawnEffect"},
        BrokenSectionCase{"UnknownSkill1", [](EnemyBossOrcChieftianTemplate& s) { s.skill1 = "roar"; },
                          "skill1"},
        BrokenSectionCase{"NoSkill2", [](EnemyBossOrcChieftianTemplate& s) { s.skill2.clear(); }, "skill2"},
        BrokenSectionCase{"UnknownSkill3", [](EnemyBossOrcChieftianTemplate& s) { s.skill3 = "roar"; },
                          "skill3"},
        BrokenSectionCase{"UnknownSkill4", [](EnemyBossOrcChieftianTemplate& s) { s.skill4 = "roar"; },
                          "skill4"},
        BrokenSectionCase{"UnknownJump", [](EnemyBossOrcChieftianTemplate& s) { s.jumpUp = "leap"; },
                          "jumpUp"},
        BrokenSectionCase{"UnknownProjectile",
                          [](EnemyBossOrcChieftianTemplate& s) { s.bulletPrefab = "Rock"; }, "bulletPrefab"},
        BrokenSectionCase{"NoTimeToASkill",
                          [](EnemyBossOrcChieftianTemplate& s) { s.counterTimeSkill = 0.0f; },
                          "counterTimeSkill"},
        BrokenSectionCase{"NoTimeBetweenThrows",
                          [](EnemyBossOrcChieftianTemplate& s) { s.timeDelay2Attack = 0.0f; },
                          "timeDelay2Attack"}),
    [](const ::testing::TestParamInfo<BrokenSectionCase>& info) { return std::string(info.param.name); });

TEST_F(EnemyBossOrcChieftianTest, TheShippedBlackHandIsAnOrcChieftainWithItsMuzzleAndTimes) {
  EnemyTemplates::Register();
  engine::GameObject* object = engine::Instantiate(EnemyTemplates::TemplateName(24));
  auto* boss = object->GetComponent<EnemyBossOrcChieftian>();
  ASSERT_NE(nullptr, boss);
  ASSERT_TRUE(boss->bulletPos);
  EXPECT_EQ(object->transform(), boss->bulletPos->transform()->parent());
  EXPECT_NE(nullptr, engine::Instantiate(boss->bulletPrefab)->GetComponent<ThornBullet>());
  EXPECT_NO_THROW(engine::Instantiate(boss->bossSpawnEffect));
  EXPECT_FLOAT_EQ(3.0f, boss->counterTimeSkill);
  EXPECT_FLOAT_EQ(5.0f, boss->timeDelay2Attack);
  engine::Destroy(object);

  // Spawned as the wave driver spawns it, it throws 5.7 s after it is first seen (its 1.4 s attack)
  // and boosts the enemies 3 s after the throw ends and its 1.3 s skill animation: at 11.5 s.
  engine::GameObject* spawned =
      engine::PoolManager::Get("Enemy")->Spawn(EnemyTemplates::TemplateName(24), {0.0f, 12.0f});
  auto* standing = spawned->GetComponent<EnemyBossOrcChieftian>();
  standing->SetBossPos({kStand});
  standing->SetEnemy(BossRecord());
  const std::vector<Throw> throws = RecordThrows(11.6);
  EXPECT_EQ(3u, throws.size());
  ExpectModifiers({40, 40, 0, 0}, Current(), 11.6);
  EnemyTemplates::Clear();
}

}  // namespace
}  // namespace game::enemies
