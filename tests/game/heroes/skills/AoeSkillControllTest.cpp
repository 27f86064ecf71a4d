// The area marker of an area skill on the real battle field: its radius while aiming, its strike
// half a second after firing, the button's cool-down and the way it puts itself away.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Transform.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyTestField.h"
#include "game/heroes/HeroDataModel.h"
#include "game/heroes/skills/AoeSkillControll.h"
#include "game/heroes/skills/SkillHeroInGameUI.h"
#include "game/heroes/skills/SkillTestSupport.h"

namespace game::heroes {
namespace {

using enemies::Enemy;
using enemies::testing::EnemyField;
using engine::Vector2;
using testing::CooldownButton;

/// Tells the copies of the explosion look from the look itself.
class ExplosionLook : public engine::ComponentOf<ExplosionLook> {};

/// A marker as a scene holds one: hidden, with a radius circle and an explosion look with particles.
class MarkerFixture {
 protected:
  MarkerFixture() {
    engine::GameObject* object = engine::GameObject::Create("Marker");
    marker_ = object->AddComponent<AoeSkillControll>();
    marker_->redCycle = engine::GameObject::Create("Circle", object->transform());
    engine::GameObject* look = engine::GameObject::Create("Explosion", object->transform());
    look->AddComponent<ExplosionLook>();
    marker_->aoeParticle = look->AddComponent<engine::ParticleSystem>();
    look->SetActive(false);
    marker_->aoeSkill = look;
    object->SetActive(false);
    field_.Step();
  }

  /// Shows the marker at `at` for a skill bundle of `damage` and `range`, as the dispatcher does.
  void Aim(Vector2 at, float range, SkillHeroInGameUI* button) {
    marker_->gameObject()->SetActive(true);
    marker_->transform()->SetPosition(at);
    bundle_.damage = 50.0f;
    bundle_.atkRange = range;
    marker_->SetAoeSkillData(bundle_, button);
  }

  /// The shown copies of the explosion look.
  static std::vector<engine::GameObject*> Explosions() {
    std::vector<engine::GameObject*> copies;
    for (ExplosionLook* look : engine::FindObjectsOfType<ExplosionLook>())
      copies.push_back(look->gameObject());
    return copies;
  }

  EnemyField field_;
  AoeSkillControll* marker_ = nullptr;
  HeroDataModel bundle_;
};

struct RangeCase {
  const char* name;
  float range;
  float radius;  // drawn and struck with
};

void PrintTo(const RangeCase& c, std::ostream* os) { *os << c.name; }

class AreaRangeTest : public ::testing::TestWithParam<RangeCase>, protected MarkerFixture {};

TEST_P(AreaRangeTest, TheAreaIsDrawnAndStrikesWithItsRangeUpToEight) {
  const RangeCase& c = GetParam();
  SkillHeroInGameUI* button = CooldownButton();
  const Vector2 at{-4.5f, -2.0f};
  // One enemy just inside the radius it should strike with, one just outside it, and, for a capped
  // range, one inside the range it asked for.
  Enemy* inside = field_.SpawnSeen(at + Vector2{c.radius - 0.5f, 0.0f});
  Enemy* outside = field_.SpawnSeen(at + Vector2{0.0f, c.radius + EnemyField::kRadius + 0.5f});
  Enemy* asked = c.range > c.radius ? field_.SpawnSeen(at + Vector2{6.0f, 7.0f}) : nullptr;

  Aim(at, c.range, button);
  EXPECT_FLOAT_EQ(c.radius, marker_->_skillDataModel.atkRange);
  EXPECT_EQ((Vector2{c.radius, c.radius}), marker_->redCycle->transform()->localScale());
  EXPECT_FLOAT_EQ(c.radius, marker_->aoeParticle->shapeRadius);
  EXPECT_TRUE(marker_->redCycle->activeSelf());
  EXPECT_FALSE(marker_->aoeSkill->activeSelf());

  marker_->ShowAoeSkillData();
  field_.Advance(0.7);
  EXPECT_LT(inside->blood, 1000.0f);
  EXPECT_FLOAT_EQ(1000.0f, outside->blood);
  if (asked) {
    EXPECT_FLOAT_EQ(1000.0f, asked->blood) << "the capped range is what strikes";
  }
  EXPECT_FLOAT_EQ(c.radius, marker_->_skillDataModel.atkRange) << "the bundle keeps the cap";
}

INSTANTIATE_TEST_SUITE_P(Ranges, AreaRangeTest,
                         ::testing::Values(RangeCase{"Three", 3.0f, 3.0f}, RangeCase{"Eight", 8.0f, 8.0f},
                                           RangeCase{"Twelve", 12.0f, 8.0f}),
                         [](const ::testing::TestParamInfo<RangeCase>& info) {
                           return std::string(info.param.name);
                         });

class AoeSkillControllTest : public ::testing::Test, protected MarkerFixture {};

TEST_F(AoeSkillControllTest, FiringExplodesAtOnceStrikesHalfASecondLaterAndPutsItselfAway) {
  SkillHeroInGameUI* button = CooldownButton();
  Enemy* enemy = field_.SpawnSeen({1.0f, 2.0f});
  Aim({0.0f, 2.0f}, 3.0f, button);
  marker_->ShowAoeSkillData();

  EXPECT_FALSE(marker_->redCycle->activeSelf());
  std::vector<engine::GameObject*> copies = Explosions();
  ASSERT_EQ(1u, copies.size());
  const engine::ObjectRef<engine::GameObject> copy = copies[0];
  EXPECT_NE(marker_->aoeSkill.Get(), copy.Get());
  EXPECT_EQ(marker_->aoeSkill->transform()->parent(), copy->transform()->parent());
  EXPECT_EQ(marker_->aoeSkill->transform()->position(), copy->transform()->position());

  // The marker is moved after firing: the strike stays where it fired.
  marker_->transform()->SetPosition({4.0f, -4.0f});
  field_.Advance(0.4);
  EXPECT_FLOAT_EQ(1000.0f, enemy->blood);
  EXPECT_FALSE(button->isUsedSkill);
  field_.Advance(0.2);
  EXPECT_LT(enemy->blood, 1000.0f);
  EXPECT_TRUE(button->isUsedSkill) << "the strike starts the button's cool-down";
  EXPECT_TRUE(marker_->gameObject()->activeSelf());

  field_.Advance(0.5);
  EXPECT_FALSE(marker_->gameObject()->activeSelf());
  EXPECT_TRUE(marker_->redCycle->activeSelf()) << "ready for the next use";
  EXPECT_FALSE(marker_->aoeSkill->activeSelf());
  EXPECT_TRUE(copy);
  field_.Advance(4.0);
  EXPECT_FALSE(copy) << "the explosion's copy lives 5 s";
}

TEST_F(AoeSkillControllTest, AMarkerWithoutItsLooksOrButtonStillStrikes) {
  auto* bare = engine::GameObject::Create("BareMarker")->AddComponent<AoeSkillControll>();
  bare->transform()->SetPosition({0.0f, 2.0f});
  Enemy* enemy = field_.SpawnSeen({0.5f, 2.0f});
  HeroDataModel bundle;
  bundle.damage = 50.0f;
  bundle.atkRange = 12.0f;
  bare->SetAoeSkillData(bundle, nullptr);
  EXPECT_FLOAT_EQ(8.0f, bare->_skillDataModel.atkRange);
  bare->ShowAoeSkillData();
  field_.Advance(1.2);
  EXPECT_LT(enemy->blood, 1000.0f);
  EXPECT_FALSE(bare->gameObject()->activeSelf());
}

TEST_F(AoeSkillControllTest, FiringAMarkerThatWasPutAwayDoesNothing) {
  Enemy* enemy = field_.SpawnSeen({0.5f, 2.0f});
  Aim({0.0f, 2.0f}, 3.0f, nullptr);
  marker_->gameObject()->SetActive(false);
  marker_->ShowAoeSkillData();
  field_.Advance(1.2);
  EXPECT_FLOAT_EQ(1000.0f, enemy->blood);
  EXPECT_TRUE(Explosions().empty());
}

}  // namespace
}  // namespace game::heroes
