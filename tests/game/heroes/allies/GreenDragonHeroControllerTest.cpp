#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "AllyTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/io/PlayerPrefs.h"
#include "game/data/records/CharacterModel.h"
#include "game/data/records/SkillModel.h"
#include "game/enemies/Enemy.h"
#include "game/heroes/allies/GreenDragonHeroController.h"

namespace game::heroes {
namespace {

using engine::Vector2;
using testing::AllyRecord;
using testing::kAllyAt;
using testing::kStep;
using testing::RecordingBullet;

constexpr float kRate = 2.0f;

/// The dragon's record: a fury of `duaration` s (plus `lvUpDuaration` a level, at `level`) that
/// doubles the attack rate and adds half the dragon's damage, with cool-down `coolDown`.
std::shared_ptr<data::CharacterModel> DragonRecord(float duaration, float coolDown = 10.0f, int level = 1,
                                                   float lvUpDuaration = 0.0f) {
  auto hero = AllyRecord(kRate, 1, coolDown);
  data::SkillModel& fury = *hero->skillList->front();
  fury.level = level;
  fury.duaration = duaration;
  fury.lvUpDuaration = lvUpDuaration;
  fury.atkRate = 100.0f;
  fury.inreaseDamage = 50.0f;
  return hero;
}

class GreenDragonHeroControllerTest : public testing::AllyField {
 protected:
  /// A dragon set up in a battle in Play whose fury is ready (AutoSkill off: taps only).
  GreenDragonHeroController* ReadyDragon(const std::shared_ptr<data::CharacterModel>& record) {
    engine::PlayerPrefs::SetInt("AutoSkill", 0);
    StartBattle();
    GreenDragonHeroController* dragon = MakeAlly<GreenDragonHeroController>();
    dragon->SetAlliesHero(record, true);
    host_.Advance(record->skillList->front()->coolDown * 0.5 + 0.1);
    EXPECT_TRUE(dragon->canUsedSkill);
    return dragon;
  }

  /// The dragon shoots at an enemy and the bullet has left; returns it.
  RecordingBullet* Shoot(GreenDragonHeroController* dragon) {
    pool_->DespawnAll();
    dragon->lastShootTime = -100.0f;  // whatever the last attack, this one is allowed
    dragon->AttachNormal(enemy_ ? enemy_ : (enemy_ = MakeEnemy({1.0f, 4.0f})));
    host_.Advance(0.45);  // the bullet leaves a third of a second in at the latest
    const std::vector<RecordingBullet*> bullets = Bullets();
    EXPECT_EQ(bullets.size(), 1u);
    return bullets.empty() ? nullptr : bullets[0];
  }

  static float Scale(const engine::Component* c) { return c->transform()->localScale().x; }
  static float Scale(const engine::GameObject* o) { return o->transform()->localScale().x; }

  enemies::Enemy* enemy_ = nullptr;
};

TEST_F(GreenDragonHeroControllerTest, TheFuryGrowsTheDragonRaisesItsStatsAndDoublesItsBullets) {
  GreenDragonHeroController* dragon = ReadyDragon(DragonRecord(3.0f));
  RecordingBullet* before = Shoot(dragon);
  ASSERT_NE(before, nullptr);
  EXPECT_FLOAT_EQ(Scale(before), 1.0f);

  TapAt(kAllyAt);
  const float furyAt = engine::Time::time() - kStep;
  EXPECT_TRUE(dragon->isFury);
  EXPECT_TRUE(dragon->isUsedBulfSkill);
  EXPECT_FLOAT_EQ(dragon->GetHeroDataModel().atkRate, 2 * kRate);
  EXPECT_FLOAT_EQ(dragon->GetHeroDataModel().damage, 1.5f * testing::kAllyDamage);
  EXPECT_FLOAT_EQ(dragon->shootInterval, 0.25f);
  EXPECT_GE(Scale(dragon), 1.5f);
  host_.Advance(0.3);
  EXPECT_FLOAT_EQ(Scale(dragon), 2.0f);

  RecordingBullet* big = Shoot(dragon);
  ASSERT_NE(big, nullptr);
  EXPECT_FLOAT_EQ(Scale(big), 2.0f);
  ASSERT_TRUE(big->_projectileEffect);
  EXPECT_FLOAT_EQ(Scale(big->_projectileEffect.Get()), 2.0f);
  EXPECT_EQ(big->_heroDataModel, &dragon->GetHeroDataModel());

  // The fury ends after the stored duration: the dragon shrinks back and its bullets are plain again.
  host_.Advance(furyAt + 3.0 + 4 * kStep - engine::Time::time());
  EXPECT_FALSE(dragon->isFury);
  host_.Advance(0.3);
  EXPECT_FLOAT_EQ(Scale(dragon), 1.0f);
  EXPECT_FALSE(dragon->isUsedBulfSkill);
  EXPECT_FLOAT_EQ(dragon->GetHeroDataModel().atkRate, kRate);
  EXPECT_FLOAT_EQ(dragon->shootInterval, 0.5f);
  RecordingBullet* after = Shoot(dragon);
  ASSERT_NE(after, nullptr);
  EXPECT_FLOAT_EQ(Scale(after), 1.0f);
  EXPECT_FLOAT_EQ(Scale(after->_projectileEffect.Get()), 1.0f);
}

TEST_F(GreenDragonHeroControllerTest, ABulletReusedFromThePoolGetsItsSizeSetAgain) {
  GreenDragonHeroController* dragon = ReadyDragon(DragonRecord(1.0f));
  TapAt(kAllyAt);
  RecordingBullet* big = Shoot(dragon);
  ASSERT_NE(big, nullptr);
  ASSERT_FLOAT_EQ(Scale(big), 2.0f);
  host_.Advance(1.0);  // the fury is over; the big bullet went back to the pool
  RecordingBullet* reused = Shoot(dragon);
  ASSERT_EQ(reused, big);
  EXPECT_FLOAT_EQ(Scale(reused), 1.0f);
  EXPECT_FLOAT_EQ(Scale(reused->_projectileEffect.Get()), 1.0f);
}

TEST_F(GreenDragonHeroControllerTest, WithALevelGainTheStatBuffOutlastsTheLook) {
  // Level 3 with 1 s a level: the bundle lasts 2 + 2 = 4 s, the look the stored 2 s.
  GreenDragonHeroController* dragon = ReadyDragon(DragonRecord(2.0f, 10.0f, 3, 1.0f));
  TapAt(kAllyAt);
  const float furyAt = engine::Time::time() - kStep;
  host_.Advance(furyAt + 2.5 - engine::Time::time());
  EXPECT_FALSE(dragon->isFury);
  EXPECT_FLOAT_EQ(Scale(dragon), 1.0f);
  EXPECT_TRUE(dragon->isUsedBulfSkill);
  EXPECT_FLOAT_EQ(dragon->GetHeroDataModel().atkRate, 2 * kRate);
  RecordingBullet* plain = Shoot(dragon);
  ASSERT_NE(plain, nullptr);
  EXPECT_FLOAT_EQ(Scale(plain), 1.0f);
  host_.Advance(furyAt + 4.0 + 4 * kStep - engine::Time::time());
  EXPECT_FALSE(dragon->isUsedBulfSkill);
  EXPECT_FLOAT_EQ(dragon->GetHeroDataModel().atkRate, kRate);
}

TEST_F(GreenDragonHeroControllerTest, ASecondFuryReplacesTheBuffButTheFirstStillEndsTheLook) {
  // A cool-down of 1 s, shorter than the 3 s fury.
  GreenDragonHeroController* dragon = ReadyDragon(DragonRecord(3.0f, 1.0f));
  TapAt(kAllyAt);
  const float firstAt = engine::Time::time() - kStep;
  host_.Advance(1.5);
  ASSERT_TRUE(dragon->canUsedSkill);
  TapAt(kAllyAt);
  const float secondAt = engine::Time::time() - kStep;
  // Replaced, not stacked: the rate is doubled once.
  EXPECT_FLOAT_EQ(dragon->GetHeroDataModel().atkRate, 2 * kRate);
  EXPECT_FLOAT_EQ(dragon->GetHeroDataModel().damage, 1.5f * testing::kAllyDamage);

  host_.Advance(firstAt + 3.0 + 4 * kStep - engine::Time::time());
  EXPECT_FALSE(dragon->isFury);  // the first fury's end, on its own schedule
  EXPECT_TRUE(dragon->isUsedBulfSkill);
  EXPECT_FLOAT_EQ(dragon->GetHeroDataModel().atkRate, 2 * kRate);
  host_.Advance(0.3);
  EXPECT_FLOAT_EQ(Scale(dragon), 1.0f);

  host_.Advance(secondAt + 3.0 + 4 * kStep - engine::Time::time());
  EXPECT_FALSE(dragon->isUsedBulfSkill);
  EXPECT_FLOAT_EQ(dragon->GetHeroDataModel().atkRate, kRate);
  EXPECT_FLOAT_EQ(dragon->GetHeroDataModel().damage, testing::kAllyDamage);
}

}  // namespace
}  // namespace game::heroes
