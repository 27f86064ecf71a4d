// The knight's hit areas on the real battle field: the strike of skill 1 within 10 units, the contact
// rule, and the timed sequence of skill 3's areas.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyTestField.h"
#include "game/heroes/HeroDataModel.h"
#include "game/heroes/skills/HeroSkillControll.h"
#include "game/services/SoundManager.h"

namespace game::heroes {
namespace {

using enemies::Enemy;
using enemies::testing::EnemyField;
using engine::GameObject;
using engine::Vector2;

constexpr float kFull = 1000.0f;
constexpr float kHit = 50.0f;

/// A skill bundle dealing `kHit` on every hit (a skill's hits are always critical, with no extra).
HeroDataModel HitBundle() {
  HeroDataModel bundle;
  bundle.damage = kHit;
  bundle.percentEffect = HeroDataModel::kSkillPercentEffect;
  return bundle;
}

class HeroSkillControllTest : public ::testing::Test {
 protected:
  /// A plain hit area at `at` with a trigger box of `size`, shown.
  HeroSkillControll* Area(Vector2 at, Vector2 size) {
    GameObject* object = GameObject::Create("Area");
    object->transform()->SetPosition(at);
    object->AddComponent<engine::BoxCollider2D>()->size = size;
    return object->AddComponent<HeroSkillControll>();
  }

  /// The knight's skill-3 object at `at` as its template builds it: a body, one hit area of `size`
  /// at `areaAt` from it, a sound object; all hidden.
  Hero1Skill3Controll* Skill3(Vector2 at, Vector2 areaAt, Vector2 size) {
    GameObject* object = GameObject::Create("Skill3");
    object->transform()->SetPosition(at);
    object->AddComponent<engine::Rigidbody2D>();
    auto* skill = object->AddComponent<Hero1Skill3Controll>();
    GameObject* area = GameObject::Create("Area0", object->transform());
    area->transform()->SetLocalPosition(areaAt);
    area->AddComponent<engine::BoxCollider2D>()->size = size;
    area->SetActive(false);
    skill->listCollider2dSkill.push_back(area);
    GameObject* sound = GameObject::Create("Sound", object->transform());
    sound->SetActive(false);
    skill->sound = sound;
    object->SetActive(false);
    return skill;
  }

  EnemyField field_;
  HeroDataModel bundle_ = HitBundle();
};

struct ReachCase {
  const char* name;
  float gap;  // between the enemy's collider and the 10-unit circle: negative inside, positive outside
  bool hit;
};

void PrintTo(const ReachCase& c, std::ostream* os) { *os << c.name; }

class AttachEnemyReachTest : public HeroSkillControllTest, public ::testing::WithParamInterface<ReachCase> {};

TEST_P(AttachEnemyReachTest, AStrikeReachesEnemiesWhoseColliderComesWithinTen) {
  const ReachCase& c = GetParam();
  HeroSkillControll* area = Area({0.0f, -6.0f}, {0.5f, 0.5f});
  // The enemy stands straight up the field, its circle's edge `gap` past the strike's reach.
  Enemy* enemy =
      field_.SpawnSeen({0.0f, -6.0f + HeroSkillControll::kStrikeRadius + EnemyField::kRadius + c.gap});
  area->SetHeroData(&bundle_);
  area->AttachEnemy();
  EXPECT_FLOAT_EQ(c.hit ? kFull - kHit : kFull, enemy->blood);
}

INSTANTIATE_TEST_SUITE_P(Reach, AttachEnemyReachTest,
                         ::testing::Values(ReachCase{"CentreWellInside", -6.0f, true},
                                           ReachCase{"ColliderJustInside", -0.1f, true},
                                           ReachCase{"ColliderJustOutside", 0.1f, false},
                                           ReachCase{"FarAway", 3.0f, false}),
                         [](const ::testing::TestParamInfo<ReachCase>& info) {
                           return std::string(info.param.name);
                         });

TEST_F(HeroSkillControllTest, AStrikeCarriesACopyOfTheBundleGivenBeforeIt) {
  HeroSkillControll* area = Area({0.0f, 0.0f}, {0.5f, 0.5f});
  Enemy* enemy = field_.SpawnSeen({1.0f, 1.0f});
  area->SetHeroData(&bundle_);
  // The area keeps what it was given: a later change to the caller's bundle is not the skill's.
  bundle_.damage = 400.0f;
  area->AttachEnemy();
  EXPECT_FLOAT_EQ(kFull - kHit, enemy->blood);
}

TEST_F(HeroSkillControllTest, WithoutABundleTheAreaLogsAndItsStrikesHurtNobody) {
  HeroSkillControll* area = Area({0.0f, 0.0f}, {0.5f, 0.5f});
  area->gameObject()->name = "KnightArea";
  Enemy* enemy = field_.SpawnSeen({1.0f, 1.0f});
  area->SetHeroData(&bundle_);
  ::testing::internal::CaptureStderr();
  area->SetHeroData(nullptr);
  const std::string log = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(std::string::npos, log.find("_hero == null KnightArea")) << log;
  EXPECT_FALSE(area->_heroDataModel.has_value()) << "the earlier bundle is gone";
  area->AttachEnemy();
  EXPECT_FLOAT_EQ(kFull, enemy->blood);
}

TEST_F(HeroSkillControllTest, AShownAreaHitsAnEnemyOnceOnTheWayIn) {
  HeroSkillControll* area = Area({0.0f, 2.0f}, {2.0f, 2.0f});
  area->SetHeroData(&bundle_);
  Enemy* enemy = field_.SpawnSeen({0.0f, 6.0f});
  field_.Step();
  EXPECT_FLOAT_EQ(kFull, enemy->blood);

  EnemyField::Place(enemy, {0.0f, 2.2f});
  field_.Step(2);
  EXPECT_FLOAT_EQ(kFull - kHit, enemy->blood);
  field_.Advance(1.0);
  EXPECT_FLOAT_EQ(kFull - kHit, enemy->blood) << "staying inside is no new contact";

  // Out and in again is a new contact.
  EnemyField::Place(enemy, {0.0f, 6.0f});
  field_.Step(2);
  EnemyField::Place(enemy, {0.0f, 1.8f});
  field_.Step(2);
  EXPECT_FLOAT_EQ(kFull - 2.0f * kHit, enemy->blood);
}

TEST_F(HeroSkillControllTest, TheThirdSkillsAreasComeUpAtHalfASecondAndGoTwoSecondsLater) {
  Hero1Skill3Controll* skill = Skill3({0.0f, -7.0f}, {0.0f, 9.0f}, {2.0f, 4.0f});
  GameObject* area = skill->listCollider2dSkill[0].Get();
  skill->gameObject()->SetActive(true);
  skill->SetHeroData(&bundle_);
  skill->ShowListCollider2dSkill();
  EXPECT_TRUE(skill->sound->activeSelf()) << "the sound comes with the skill";
  EXPECT_FALSE(area->activeSelf());

  field_.Advance(0.45);
  EXPECT_FALSE(area->activeSelf());
  field_.Advance(0.1);
  EXPECT_TRUE(area->activeSelf());
  field_.Advance(1.9);  // 2.45 s
  EXPECT_TRUE(area->activeSelf());
  field_.Advance(0.1);
  EXPECT_FALSE(area->activeSelf());
  EXPECT_TRUE(skill->sound->activeSelf());
  field_.Advance(4.9);  // 7.45 s
  EXPECT_TRUE(skill->gameObject()->activeSelf());
  field_.Advance(0.1);
  EXPECT_FALSE(skill->gameObject()->activeSelf());
  EXPECT_FALSE(skill->sound->activeSelf());
}

TEST_F(HeroSkillControllTest, TheThirdSkillsSoundObjectStaysHiddenWhileSoundsAreOff) {
  services::SoundManager::GetInstance()->isPlaySound = false;
  Hero1Skill3Controll* skill = Skill3({0.0f, -7.0f}, {0.0f, 9.0f}, {2.0f, 4.0f});
  skill->gameObject()->SetActive(true);
  skill->ShowListCollider2dSkill();
  EXPECT_FALSE(skill->sound->activeSelf());
  field_.Advance(1.0);
  EXPECT_TRUE(skill->listCollider2dSkill[0]->activeSelf()) << "the areas come up all the same";
}

TEST_F(HeroSkillControllTest, TheThirdSkillsAreasHitAnEnemyInsideOnAppearanceAndOneWalkingInOnce) {
  // The area: x −1 .. 1, y 0 .. 4 on the field.
  Hero1Skill3Controll* skill = Skill3({0.0f, -7.0f}, {0.0f, 9.0f}, {2.0f, 4.0f});
  Enemy* inside = field_.SpawnSeen({0.0f, 2.0f});
  Enemy* outside = field_.SpawnSeen({3.0f, 2.0f});
  skill->gameObject()->SetActive(true);
  skill->SetHeroData(&bundle_);
  skill->ShowListCollider2dSkill();
  field_.Advance(0.45);
  EXPECT_FLOAT_EQ(kFull, inside->blood);

  field_.Advance(0.1);
  EXPECT_FLOAT_EQ(kFull - kHit, inside->blood) << "already inside when the areas appear";
  EXPECT_FLOAT_EQ(kFull, outside->blood);

  EnemyField::Place(outside, {0.5f, 2.5f});
  field_.Step(2);
  EXPECT_FLOAT_EQ(kFull - kHit, outside->blood) << "hit on the way in";
  field_.Advance(1.0);
  EXPECT_FLOAT_EQ(kFull - kHit, inside->blood) << "once per contact";
  EXPECT_FLOAT_EQ(kFull - kHit, outside->blood);
}

TEST_F(HeroSkillControllTest, ShowingTheThirdSkillAgainStartsItsSequenceOver) {
  Hero1Skill3Controll* skill = Skill3({0.0f, -7.0f}, {0.0f, 9.0f}, {2.0f, 4.0f});
  skill->gameObject()->SetActive(true);
  skill->ShowListCollider2dSkill();
  field_.Advance(6.0);
  skill->ShowListCollider2dSkill();
  EXPECT_FALSE(skill->listCollider2dSkill[0]->activeSelf());
  field_.Advance(2.0);  // 8 s after the first show: its end would have put the object away
  EXPECT_TRUE(skill->gameObject()->activeSelf());
  EXPECT_TRUE(skill->listCollider2dSkill[0]->activeSelf());
}

}  // namespace
}  // namespace game::heroes
