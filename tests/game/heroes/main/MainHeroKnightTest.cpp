// The knight main hero on the real battle field: its large passive shot, skill 1's strike, skill 2's
// castle support and buff, skill 3's hit areas, and its damage-per-second figure.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/battle/CastleIngameController.h"
#include "game/battle/GameStats.h"
#include "game/data/records/CharacterModel.h"
#include "game/data/records/CharacterPassive.h"
#include "game/data/records/SkillModel.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyTestField.h"
#include "game/heroes/main/MainHeroKindTestSupport.h"
#include "game/heroes/main/MainHeroKnight.h"
#include "game/heroes/skills/HeroSkillControll.h"

namespace game::heroes {
namespace {

using enemies::Enemy;
using enemies::testing::EnemyField;
using engine::GameObject;
using engine::Vector2;
using testing::KindRecord;

// The blood of an unhurt enemy. Expected values are this less the skill's damage, such as 1000 -
// 200 = 800.
constexpr float kFull = 1000.0f;
constexpr Vector2 kKnightAt{0.0f, -7.0f};

class MainHeroKnightTest : public ::testing::Test {
 protected:
  // The member field_ is built before this body runs, and the destructor's body takes the parts
  // out before the field goes.
  MainHeroKnightTest() { testing::RegisterKindParts(); }
  ~MainHeroKnightTest() override { testing::UnregisterKindParts(); }

  /// A knight as its template builds one: the skill-1 area one unit above it, the skill-3 object with
  /// one hit area (x −1 .. 1, y 0 .. 4 on the field) and its sound, all hidden.
  MainHeroKnight* MakeKnight() {
    MainHeroKnight* hero = testing::MakeKind<MainHeroKnight>(kKnightAt);
    // A template name different from the normal bullet's, so a test can pick the passive shots out
    // of the pool by name.
    hero->_passiveBulletPrefab = testing::kKindOtherBullet;
    GameObject* skill1 = GameObject::Create("Skill1", hero->transform());
    skill1->transform()->SetLocalPosition({0.0f, 1.0f});
    hero->skill1Control = skill1->AddComponent<HeroSkillControll>();
    skill1->SetActive(false);

    GameObject* skill3 = GameObject::Create("Skill3", hero->transform());
    // The body sits on the parent so that it gathers the contacts of the hit areas below it.
    skill3->AddComponent<engine::Rigidbody2D>();
    auto* areas = skill3->AddComponent<Hero1Skill3Controll>();
    GameObject* area = GameObject::Create("Area0", skill3->transform());
    // On a knight at y -7 the centre comes to y 2, and the height of 4 makes it reach from 0 to 4.
    area->transform()->SetLocalPosition({0.0f, 9.0f});
    area->AddComponent<engine::BoxCollider2D>()->size = {2.0f, 4.0f};
    area->SetActive(false);
    areas->listCollider2dSkill.push_back(area);
    GameObject* sound = GameObject::Create("Sound", skill3->transform());
    sound->SetActive(false);
    areas->sound = sound;
    skill3->SetActive(false);
    hero->skill3Control = areas;
    return hero;
  }

  EnemyField field_;
};

TEST_F(MainHeroKnightTest, ThePassiveShotIsSixTimesTheSizeOfANormalOne) {
  MainHeroKnight* hero = MakeKnight();
  auto record = KindRecord(92);
  record->Passive->ActiveType = data::CharacterPassive::PasiveActiveType::AfterXShootTurn;
  // With a value of 1, one normal shot goes first and the next is the passive's.
  record->Passive->ValueToActive = 1;
  hero->SetMainHero(record);
  field_.Step();
  hero->AttachNormal({1.0f, 3.0f});
  // Ends the attack by calling its event directly, so the test needs no animation time between the
  // two shots.
  hero->SpinAttackEndEvent();
  hero->AttachNormal({1.0f, 3.0f});
  hero->SpinAttackEndEvent();

  const std::vector<testing::KindBullet*> normal = testing::PooledBullets(testing::kKindBullet);
  const std::vector<testing::KindBullet*> passive = testing::PooledBullets(testing::kKindOtherBullet);
  ASSERT_EQ(1u, normal.size());
  ASSERT_EQ(1u, passive.size()) << "the second attack is the passive's";
  EXPECT_EQ((Vector2{1.0f, 1.0f}), normal[0]->transform()->localScale());
  EXPECT_EQ((Vector2{6.0f, 6.0f}), passive[0]->transform()->localScale());
  EXPECT_EQ((engine::Vector3{1.0f, 3.0f, 0.0f}), passive[0]->aimedAlong);
  EXPECT_EQ((kKnightAt + Vector2{0.0f, 1.0f}), passive[0]->aimedFrom) << "from the muzzle";
  EXPECT_FLOAT_EQ(testing::kKindBulletSpeed, passive[0]->speed);
  // Compares addresses, so a copy of the bundle would fail even with equal numbers.
  EXPECT_EQ(&hero->GetHeroDataModel(), passive[0]->_heroDataModel) << "with the live bundle";
}

TEST_F(MainHeroKnightTest, SkillOneStrikesEveryEnemyNearItsAreaTwoThirdsIntoItsAnimation) {
  MainHeroKnight* hero = MakeKnight();
  hero->SetMainHero(KindRecord(92));
  // The area stands at (0, −6): one enemy 8 units up, one whose collider ends 10.3 units away.
  Enemy* near = field_.SpawnSeen({0.0f, 2.0f});
  // From centre to centre it is 4.6 + 6 = 10.6 units; the collider brings the nearest point to
  // 10.3, which must still be out of reach.
  Enemy* far = field_.SpawnSeen({0.0f, 4.6f});
  hero->UsedSkill1({});
  EXPECT_TRUE(hero->GetUsingSkilState()) << "the animation plays";

  field_.Advance(0.75);  // the strike comes at 1.2 / 1.5 = 0.8 s
  EXPECT_FLOAT_EQ(kFull, near->blood);
  EXPECT_FALSE(hero->skill1Control->gameObject()->activeSelf());
  // Now 0.85 s have passed, just beyond the strike. Skill 1's share of 200 % on a damage of 100
  // takes 200 blood.
  field_.Advance(0.1);
  EXPECT_FLOAT_EQ(kFull - 200.0f, near->blood) << "skill 1 deals 200 % of the knight's damage";
  EXPECT_FLOAT_EQ(kFull, far->blood);
  EXPECT_TRUE(hero->skill1Control->gameObject()->activeSelf());

  field_.Advance(2.9);  // 3.75 s
  EXPECT_TRUE(hero->skill1Control->gameObject()->activeSelf());
  // 3.85 s in all, just past the 0.8 + 3 = 3.8 s at which the area is hidden.
  field_.Advance(0.1);
  EXPECT_FALSE(hero->skill1Control->gameObject()->activeSelf()) << "hidden 3 s after the strike";
  EXPECT_FLOAT_EQ(kFull - 200.0f, near->blood) << "one strike";
}

TEST_F(MainHeroKnightTest, SkillThreeBringsUpItsHitAreasTwoThirdsIntoItsAnimation) {
  MainHeroKnight* hero = MakeKnight();
  hero->SetMainHero(KindRecord(92));
  // Stands at the centre of the one hit area, which MakeKnight puts at (0, 2) on the field.
  Enemy* inside = field_.SpawnSeen({0.0f, 2.0f});
  hero->UsedSkill3({});
  field_.Advance(0.95);  // shown at 1.5 / 1.5 = 1 s
  EXPECT_FALSE(hero->skill3Control->gameObject()->activeSelf());
  field_.Advance(0.1);
  EXPECT_TRUE(hero->skill3Control->gameObject()->activeSelf());
  // The bundle is optional and must be there before its damage is read. Skill 3 deals 120 % of
  // 100.
  ASSERT_TRUE(hero->skill3Control->_heroDataModel.has_value());
  EXPECT_FLOAT_EQ(120.0f, hero->skill3Control->_heroDataModel->damage) << "bundle 3";
  field_.Advance(0.4);  // the areas come up half a second after
  EXPECT_FLOAT_EQ(kFull, inside->blood);
  // 1.55 s in all: the object is shown at 1 s and its areas come up at 1.5 s, so the check before
  // this one, at 1.45 s, still finds the enemy unhurt.
  field_.Advance(0.1);
  EXPECT_FLOAT_EQ(kFull - 120.0f, inside->blood);
}

TEST_F(MainHeroKnightTest, SkillTwoSupportsTheCastleAndBuffsTheHeroForItsDuration) {
  battle::CastleIngameController* castle = field_.ReadyCastle();
  MainHeroKnight* hero = MakeKnight();
  auto record = KindRecord(92);
  // The list counts from 0, so entry 1 is skill 2. The reference changes the record itself, and
  // this has to happen before the hero receives it.
  data::SkillModel& buff = *(*record->skillList)[1];
  // KindRecord gives this skill a share of 150 %; it is cleared so that the buff alone accounts
  // for the changed damage.
  buff.damagePercentIncrease = 0.0f;
  buff.targetType = data::SkillTarget::Hero;
  buff.skillTypes = data::SkillType::BulfAll;
  buff.armorBulf = 20.0f;
  buff.inreaseDamage = 50.0f;
  buff.duaration = 2.0f;
  hero->SetMainHero(record);
  ASSERT_FLOAT_EQ(100.0f, hero->GetHeroDataModel().damage);

  hero->UsedSkill2();
  EXPECT_FLOAT_EQ(20.0f, castle->armorBulf) << "the castle's support";
  EXPECT_FLOAT_EQ(150.0f, hero->GetHeroDataModel().damage) << "the hero's buff";
  // The duration of 2 s is bracketed: at 1.95 s the buff still holds, at 2.05 s both the hero's
  // damage and the castle's armour are back.
  field_.Advance(1.95);
  EXPECT_FLOAT_EQ(150.0f, hero->GetHeroDataModel().damage);
  field_.Advance(0.1);
  EXPECT_FLOAT_EQ(100.0f, hero->GetHeroDataModel().damage) << "an active buff ends after its duration";
  EXPECT_FLOAT_EQ(0.0f, castle->armorBulf);
}

// MakeKind alone leaves the skill 1 and skill 3 objects unset. Each wait of 2 s goes well past the
// strike times of 0.8 and 1 s, so a strike without its object would show.
TEST_F(MainHeroKnightTest, WithoutItsEffectObjectsTheSkillsOnlyPlayTheirAnimations) {
  MainHeroKnight* hero = testing::MakeKind<MainHeroKnight>(kKnightAt);
  hero->SetMainHero(KindRecord(92));
  Enemy* enemy = field_.SpawnSeen({0.0f, 2.0f});
  hero->UsedSkill1({});
  field_.Advance(2.0);
  hero->UsedSkill3({});
  field_.Advance(2.0);
  EXPECT_FLOAT_EQ(kFull, enemy->blood);
}

struct DpsCase {
  // Becomes part of the test's name, so it must be unique and hold just letters, digits or
  // underscores.
  const char* name;
  // Goes into ValueToActive, the V of the test's name; 0 means that the passive adds nothing.
  int passiveValue;
  int64_t dps;
};

class KnightDpsTest : public MainHeroKnightTest, public ::testing::WithParamInterface<DpsCase> {};

TEST_P(KnightDpsTest, TheFigureCountsThePassiveAsThreeHitsEveryVShots) {
  const DpsCase& c = GetParam();
  MainHeroKnight* hero = MakeKnight();
  auto record = KindRecord(92, 2.0f);
  record->Passive->ValueToActive = c.passiveValue;
  hero->SetMainHero(record);
  // For V = 4, three hits of 100 spread over 4 shots add 75, and the critical share is 10 % of 150
  // = 15: (100 + 15 + 75) × 2 = 380. V = 0 leaves the share out instead of dividing by it: (100 +
  // 15) × 2 = 230.
  EXPECT_EQ(c.dps, hero->GetDPSHero());
  ASSERT_NE(nullptr, battle::GameStats::Instance());
  // The same figure must also reach the battle's statistics, not just the caller.
  EXPECT_EQ(c.dps, battle::GameStats::Instance()->mainHeroDPS);
}

// D 100, crit chance 10 %, crit 150 %, rate 2: (100 + 15 + P) × 2.
INSTANTIATE_TEST_SUITE_P(Values, KnightDpsTest,
                         ::testing::Values(DpsCase{"ValueFour", 4, 380},   // P = 75
                                           DpsCase{"ValueThree", 3, 430},  // P = 100
                                           DpsCase{"ValueZero", 0, 230}),  // no share
                         [](const ::testing::TestParamInfo<DpsCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace game::heroes
