// The crimson knight main hero: its kill stack on the stage's wave driver, its skills on the real
// battle field (the piercing wave, the castle support and its look, the firestorm), its passive shot
// and its damage-per-second figure.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/audio/AudioManager.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "game/battle/CastleIngameController.h"
#include "game/battle/EnemyWaveManager.h"
#include "game/battle/WaveDriverSupport.h"
#include "game/data/records/CharacterModel.h"
#include "game/data/records/CharacterPassive.h"
#include "game/data/records/SkillModel.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyTestField.h"
#include "game/heroes/main/MainHeroCrimsonKnight.h"
#include "game/heroes/main/MainHeroKindTestSupport.h"
#include "game/heroes/skills/HeroSkillControll.h"

namespace game::heroes {
namespace {

using enemies::Enemy;
using enemies::testing::EnemyField;
using engine::GameObject;
using engine::Vector2;
using testing::KindRecord;

// Hit points a spawned enemy starts with; the blast and wave checks subtract the expected damage
// from it.
constexpr float kFull = 1000.0f;
constexpr const char* kSkill2Look = "TestCrimsonSkill2Look";

/// Tells the skill-2 look's copies apart.
class Skill2Look : public engine::ComponentOf<Skill2Look> {};

/// A crimson knight record whose skill 2 stacks 5 per kill, growing by 1 a level, at level 2, for at
/// most 10 kills, from evolution `stackEvolution`.
std::shared_ptr<data::CharacterModel> StackRecord(int stackEvolution = 2) {
  auto record = KindRecord(94);
  data::SkillModel& stack = *(*record->skillList)[1];
  stack.level = 2;
  // The level itself multiplies the growth, so level 2 gives 5 + 1 × 2 = 7 per kill, not 6.
  stack.bonusDamageKill = 5.0f;
  stack.bonusDamageKillUpgrade = 1.0f;
  // Kills past the tenth add nothing, which caps the bonus at 10 × 7 = 70.
  stack.maxStack = 10;
  // The record's hero stands at evolution 2, so the default lets the stack work and a value of 3
  // keeps it shut.
  stack.characterEvolution = stackEvolution;
  return record;
}

/// A crimson knight as its template builds one (without the looks a test does not look at).
MainHeroCrimsonKnight* MakeCrimson(Vector2 at) {
  auto* hero = testing::MakeKind<MainHeroCrimsonKnight>(at);
  // The passive shot and the skill 1 wave share one bullet template, so a test that counts these
  // bullets should trigger just one of the two.
  hero->_passiveBulletPrefab = testing::kKindOtherBullet;
  hero->skill1Prefabs = testing::kKindOtherBullet;
  hero->skill2Prefabs = kSkill2Look;
  GameObject* skill1 = GameObject::Create("Skill1", hero->transform());
  hero->skill1Control = skill1->AddComponent<HeroSkillControll>();
  // Starts hidden, so a test can see skill 1 show it and hide it again.
  skill1->SetActive(false);
  GameObject* firestorm = GameObject::Create("Firestorm", hero->transform());
  firestorm->SetActive(false);
  // Unlike the template names above, this is an object already hanging under the hero, which skill
  // 3 switches on and off.
  hero->skill3Prefabs = firestorm;
  return hero;
}

// ---- The kill stack.

class CrimsonKillStackTest : public testing::KindHostTest {};

struct StackCase {
  const char* name;
  int kills;
  float bonus;
};

// Lets gtest print a failing case by its name instead of its raw bytes.
void PrintTo(const StackCase& c, std::ostream* os) { *os << c.name; }

class CrimsonKillStackTableTest : public CrimsonKillStackTest,
                                  public ::testing::WithParamInterface<StackCase> {};

TEST_P(CrimsonKillStackTableTest, EachKillAddsTheSkillsBonusAtItsLevelUpToItsMaxStack) {
  const StackCase& c = GetParam();
  // The driver exists before the hero here, so one frame after set-up is enough for the hero to be
  // listening.
  battle::EnemyWaveManager* waves = battle::test::IdleDriver(nullptr);
  MainHeroCrimsonKnight* hero = MakeCrimson({0.0f, -7.0f});
  hero->SetMainHero(StackRecord());
  host_.Step();
  // The event carries no number: the hero takes the total from the driver, so the total has to be
  // set before the raise. One raise with 25 kills gives min(25, 10) × 7 = 70, which shows that
  // kills are counted and not events.
  waves->numbEnemyKill = c.kills;
  waves->OnEnemyKill.Raise();
  EXPECT_FLOAT_EQ(c.bonus, hero->bonusDamage);

  // The next normal shot carries it.
  hero->AttachNormal({0.0f, 1.0f});
  // Releasing the shot is what copies the hero's bonus into the bundle that the bullets read.
  hero->SpinAttackEndEvent();
  EXPECT_FLOAT_EQ(c.bonus, hero->GetHeroDataModel().bonusDamage);
}

// (5 + 1 × level 2) per kill.
INSTANTIATE_TEST_SUITE_P(Kills, CrimsonKillStackTableTest,
                         ::testing::Values(StackCase{"NoKill", 0, 0.0f}, StackCase{"ThreeKills", 3, 21.0f},
                                           StackCase{"TenKills", 10, 70.0f},
                                           StackCase{"TwentyFiveKills", 25, 70.0f}),
                         [](const ::testing::TestParamInfo<StackCase>& info) {
                           // gtest accepts only letters, digits and underscores in these names, so
                           // a case name must not contain spaces.
                           return std::string(info.param.name);
                         });

TEST_F(CrimsonKillStackTest, BelowSkillTwosEvolutionTheStackNeverListens) {
  battle::EnemyWaveManager* waves = battle::test::IdleDriver(nullptr);
  // The driver may have listeners of its own, so the tests compare against this count and not
  // against zero.
  const int listeners = waves->OnEnemyKill.count();
  MainHeroCrimsonKnight* hero = MakeCrimson({0.0f, -7.0f});
  hero->SetMainHero(StackRecord(3));  // the hero is at evolution 2
  // Three seconds cover several of the hero's one-second searches for a driver, so a late
  // subscription would show too.
  host_.Advance(3.0);
  EXPECT_EQ(listeners, waves->OnEnemyKill.count());
  waves->numbEnemyKill = 3;
  waves->OnEnemyKill.Raise();
  EXPECT_FLOAT_EQ(0.0f, hero->bonusDamage);
}

TEST_F(CrimsonKillStackTest, AWaveDriverThatComesLaterIsFoundWithinASecond) {
  MainHeroCrimsonKnight* hero = MakeCrimson({0.0f, -7.0f});
  hero->SetMainHero(StackRecord());
  // The hero searches in vain for more than two seconds first; it must not have given up when the
  // driver appears.
  host_.Advance(2.5);
  battle::EnemyWaveManager* waves = battle::test::IdleDriver(nullptr);
  const int listeners = waves->OnEnemyKill.count();
  // Slightly more than one search interval, so one search falls inside it wherever the hero is in
  // its cycle.
  host_.Advance(1.05);
  EXPECT_EQ(listeners + 1, waves->OnEnemyKill.count());
  waves->numbEnemyKill = 2;
  waves->OnEnemyKill.Raise();
  // Two kills at 5 + 1 × 2 each: 2 × 7 = 14.
  EXPECT_FLOAT_EQ(14.0f, hero->bonusDamage);
}

TEST_F(CrimsonKillStackTest, TheStackListensOnceAndStopsWhenTheHeroIsDestroyed) {
  battle::EnemyWaveManager* waves = battle::test::IdleDriver(nullptr);
  const int listeners = waves->OnEnemyKill.count();
  MainHeroCrimsonKnight* hero = MakeCrimson({0.0f, -7.0f});
  hero->SetMainHero(StackRecord());
  // A second set-up with a fresh record must replace the first; a second listener would stay
  // behind after one was removed.
  hero->SetMainHero(StackRecord());
  host_.Advance(2.0);
  EXPECT_EQ(listeners + 1, waves->OnEnemyKill.count()) << "set up twice, listening once";

  engine::Destroy(hero->gameObject());
  // The destroyed hero is gone after this frame, and its listener with it.
  host_.Step();
  EXPECT_EQ(listeners, waves->OnEnemyKill.count());
  // A handler left behind would run here on a hero that no longer exists.
  EXPECT_NO_THROW(waves->OnEnemyKill.Raise());
}

struct DpsCase {
  const char* name;
  int passiveValue;
  int64_t dps;
};

class CrimsonDpsTest : public CrimsonKillStackTest, public ::testing::WithParamInterface<DpsCase> {};

// The passive share is P = damage × 3 / V. V 4 gives 75 and (100 + 15 + 75) × 2 = 380; V 6 gives
// 50 and 330. V 0 adds no share instead of dividing by zero, which leaves 115 × 2 = 230.
TEST_P(CrimsonDpsTest, TheFigureCountsThePassiveAsThreeHitsEveryVShots) {
  const DpsCase& c = GetParam();
  MainHeroCrimsonKnight* hero = MakeCrimson({0.0f, -7.0f});
  auto record = KindRecord(94, 2.0f);
  record->Passive->ValueToActive = c.passiveValue;
  hero->SetMainHero(record);
  EXPECT_EQ(c.dps, hero->GetDPSHero());
}

// D 100, crit chance 10 %, crit 150 %, rate 2: (100 + 15 + P) × 2.
INSTANTIATE_TEST_SUITE_P(Values, CrimsonDpsTest,
                         ::testing::Values(DpsCase{"ValueFour", 4, 380}, DpsCase{"ValueSix", 6, 330},
                                           DpsCase{"ValueZero", 0, 230}),
                         [](const ::testing::TestParamInfo<DpsCase>& info) {
                           return std::string(info.param.name);
                         });

// ---- The skills on the battle field.

class MainHeroCrimsonKnightTest : public ::testing::Test {
 protected:
  // The field is a member, so it already exists when these templates are registered, and it is
  // still there when the destructor takes them out again.
  MainHeroCrimsonKnightTest() {
    testing::RegisterKindParts();
    engine::Templates::Register(kSkill2Look, [](GameObject& root) { root.AddComponent<Skill2Look>(); });
  }
  ~MainHeroCrimsonKnightTest() override {
    testing::UnregisterKindParts();
    engine::Templates::Unregister(kSkill2Look);
  }

  // The tests compare this count before and after a skill, so sounds played earlier do not matter.
  static int Played(const std::string& clip) { return engine::audio::AudioManager::Null()->CountOf(clip); }

  EnemyField field_;
};

TEST_F(MainHeroCrimsonKnightTest, TheFirestormHealsOnceAndBlastsTheMiddleFiveTimesWhereverTheHeroStands) {
  battle::CastleIngameController* castle = field_.ReadyCastle();
  // With zero hit points the percentage checks below would compare zero with zero and prove
  // nothing.
  ASSERT_GT(castle->blood, 0.0f);
  // Half full leaves room for the 5 % heal, which could otherwise be cut off at the castle's
  // maximum.
  castle->curBlood = castle->blood * 0.5f;
  // The hero stands up the field to the right; the blasts still centre on the field's middle.
  MainHeroCrimsonKnight* hero = MakeCrimson({4.0f, 4.0f});
  auto record = KindRecord(94);
  (*record->skillList)[2]->castleRegainBuff = 5.0f;
  hero->SetMainHero(record);
  Enemy* inside = field_.SpawnSeen({5.0f, 5.0f});  // 7.1 from the middle
  // Beyond the blast's reach of 8 even when the enemy's own radius counts towards a hit.
  Enemy* beyond = field_.SpawnSeen({0.0f, 8.0f + EnemyField::kRadius + 0.4f});
  // Blasts centred on the hero would hit this enemy, so its full health at the end proves where
  // the centre is.
  Enemy* byTheHero = field_.SpawnSeen({5.0f, 7.0f});  // 3.2 from the hero, 8.6 from the middle
  const int sounds = Played(MainHeroCrimsonKnight::kFirestormSound);

  hero->UsedSkill3({});
  field_.Advance(0.95);  // the firestorm comes at 1.5 / 1.5 = 1 s
  EXPECT_FALSE(hero->skill3Prefabs->activeSelf());
  EXPECT_EQ(sounds, Played(MainHeroCrimsonKnight::kFirestormSound));
  field_.Advance(0.1);  // 1.05 s
  EXPECT_TRUE(hero->skill3Prefabs->activeSelf());
  EXPECT_EQ(sounds + 1, Played(MainHeroCrimsonKnight::kFirestormSound));
  EXPECT_FLOAT_EQ(castle->blood * 0.5f, castle->curBlood) << "the heal waits 0.15 s";
  EXPECT_FLOAT_EQ(kFull, inside->blood);

  field_.Advance(0.15);  // 1.2 s: healed, first blast
  EXPECT_FLOAT_EQ(castle->blood * 0.55f, castle->curBlood) << "5 % of the castle's hit points";
  EXPECT_FLOAT_EQ(kFull - 120.0f, inside->blood);
  field_.Advance(0.1);  // 1.3 s
  EXPECT_FLOAT_EQ(kFull - 120.0f, inside->blood) << "blasts are 0.2 s apart";
  field_.Advance(0.9);  // 2.2 s
  // The first blast falls between 1.05 and 1.2 s, so the fifth falls by 2 s at the latest and a
  // sixth would be due by 2.2 s. The exact total therefore catches one blast too few or too many.
  EXPECT_FLOAT_EQ(kFull - 5.0f * 120.0f, inside->blood) << "five blasts with bundle 3";
  EXPECT_FLOAT_EQ(kFull, beyond->blood);
  EXPECT_FLOAT_EQ(kFull, byTheHero->blood);
  EXPECT_FLOAT_EQ(castle->blood * 0.55f, castle->curBlood) << "one heal";
  // One sound as the firestorm shows and five more by 2.2 s.
  EXPECT_EQ(sounds + 6, Played(MainHeroCrimsonKnight::kFirestormSound));

  field_.Advance(2.9);  // 5.1 s
  EXPECT_TRUE(hero->skill3Prefabs->activeSelf());
  // Still shown at 5.1 s and gone at 5.2 s, which puts the last sound between 2.1 and 2.2 s, a
  // little after the fifth blast.
  field_.Advance(0.1);
  EXPECT_FALSE(hero->skill3Prefabs->activeSelf()) << "hidden 3 s after the last sound";
  EXPECT_FLOAT_EQ(kFull - 5.0f * 120.0f, inside->blood);
}

TEST_F(MainHeroCrimsonKnightTest, SkillOneSendsAPiercingWaveStraightUpWithBundleOne) {
  // The hero shares x = 1 with both enemies, so a wave that flies straight up meets them one after
  // the other.
  MainHeroCrimsonKnight* hero = MakeCrimson({1.0f, -7.0f});
  hero->SetMainHero(KindRecord(94));
  Enemy* first = field_.SpawnSeen({1.0f, -1.0f});
  Enemy* second = field_.SpawnSeen({1.0f, 2.0f});
  hero->UsedSkill1({3.0f, 3.0f});  // the aim is not the wave's: it goes straight up
  field_.Advance(0.55);            // the wave leaves at 1.2 × 0.5 = 0.6 s
  EXPECT_TRUE(GameObject::FindGameObjectsWithTag("Skill").empty());
  EXPECT_FALSE(hero->skill1Control->gameObject()->activeSelf());
  field_.Advance(0.1);
  std::vector<GameObject*> waves = GameObject::FindGameObjectsWithTag("Skill");
  ASSERT_EQ(1u, waves.size());
  auto* wave = waves[0]->GetComponent<testing::KindBullet>();
  ASSERT_NE(nullptr, wave);
  EXPECT_EQ((engine::Vector3{0.0f, 1.0f, 0.0f}), wave->aimedAlong);
  EXPECT_EQ((Vector2{1.0f, -6.0f}), wave->aimedFrom) << "from the muzzle";
  // The pointers are compared: the wave works with the hero's own bundle 1 and not with a copy.
  EXPECT_EQ(&hero->GetSkillData(1), wave->_heroDataModel);
  EXPECT_TRUE(hero->skill1Control->gameObject()->activeSelf());
  // The effect's control has no bundle, so the damage measured below comes from the wave alone.
  EXPECT_FALSE(hero->skill1Control->_heroDataModel.has_value()) << "the effect is only shown";

  field_.Advance(1.5);
  EXPECT_FLOAT_EQ(kFull - 200.0f, first->blood) << "200 % of the knight's damage";
  EXPECT_FLOAT_EQ(kFull - 200.0f, second->blood) << "the wave goes through";
  field_.Advance(1.5);  // 3.65 s
  EXPECT_FALSE(hero->skill1Control->gameObject()->activeSelf()) << "hidden 3 s after it showed";
}

TEST_F(MainHeroCrimsonKnightTest, SkillTwoSupportsTheCastleAndShowsItsLookAtTheHero) {
  battle::CastleIngameController* castle = field_.ReadyCastle();
  MainHeroCrimsonKnight* hero = MakeCrimson({-1.0f, -7.0f});
  auto record = KindRecord(94);
  data::SkillModel& skill = *(*record->skillList)[1];
  skill.armorBulf = 15.0f;
  skill.duaration = 4.0f;
  hero->SetMainHero(record);
  hero->UsedSkill2();
  EXPECT_FLOAT_EQ(15.0f, castle->armorBulf);
  // The bundle keeps its plain damage of 100: skill 2 strengthens the castle and leaves the hero's
  // own figures alone.
  EXPECT_FLOAT_EQ(100.0f, hero->GetHeroDataModel().damage) << "no buff on the crimson knight";

  field_.Advance(0.4);  // the look comes at 0.9 × 0.5 = 0.45 s
  EXPECT_TRUE(engine::FindObjectsOfType<Skill2Look>().empty());
  field_.Advance(0.1);
  std::vector<Skill2Look*> looks = engine::FindObjectsOfType<Skill2Look>();
  ASSERT_EQ(1u, looks.size());
  EXPECT_EQ((Vector2{-1.0f, -7.0f}), looks[0]->transform()->position());
  // The reference turns false once the look is destroyed, where a plain pointer would be left
  // dangling.
  const engine::ObjectRef<GameObject> look = looks[0]->gameObject();
  // Now at 3.6 s, a little over 3 s after the look appeared at 0.45 s.
  field_.Advance(3.1);
  EXPECT_FALSE(look) << "a look goes after a while";
}

TEST_F(MainHeroCrimsonKnightTest, ThePassiveShotIsTheKnightsLargeShot) {
  MainHeroCrimsonKnight* hero = MakeCrimson({0.0f, -7.0f});
  hero->SetMainHero(KindRecord(94));
  // The passive is called directly, without an attack to set the aim, so the test sets it by hand.
  hero->attackDirection = {-1.0f, 2.0f};
  hero->DoPassive();
  const std::vector<testing::KindBullet*> shots = testing::PooledBullets(testing::kKindOtherBullet);
  ASSERT_EQ(1u, shots.size());
  // The scale of 6 is what marks the large shot, since its template is an ordinary test bullet.
  EXPECT_EQ((Vector2{6.0f, 6.0f}), shots[0]->transform()->localScale());
  EXPECT_EQ((engine::Vector3{-1.0f, 2.0f, 0.0f}), shots[0]->aimedAlong);
}

}  // namespace
}  // namespace game::heroes
