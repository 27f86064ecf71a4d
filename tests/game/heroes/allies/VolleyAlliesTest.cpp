#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "AllyTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/io/PlayerPrefs.h"
#include "game/data/records/CharacterModel.h"
#include "game/data/records/SkillModel.h"
#include "game/heroes/allies/VolleyAllies.h"
#include "game/services/SoundManager.h"

namespace game::heroes {
namespace {

using engine::Vector2;
using engine::Vector3;
using testing::AllyRecord;
using testing::kAllyAt;
using testing::kMuzzleOffset;
using testing::kStep;
using testing::RecordingBullet;

constexpr float kCoolDown = 8.0f;
constexpr float kSkillPercent = 150.0f;

/// A volley ally's record: the skill deals 150 % of the ally's damage and needs no evolution.
std::shared_ptr<data::CharacterModel> VolleyRecord() {
  auto hero = AllyRecord(1.0f, 1, kCoolDown);
  hero->skillList->front()->damagePercentIncrease = kSkillPercent;
  hero->skillList->front()->stun = 0.5f;
  return hero;
}

class VolleyAlliesTest : public testing::AllyField {
 protected:
  /// The three kinds, each made as a template builds it.
  std::vector<std::pair<const char*, std::function<VolleyAllyHero*()>>> Kinds() {
    return {{"elf archer", [this] { return MakeAlly<ElftArcherHero>(); }},
            {"monk", [this] { return MakeAlly<MonkHero>(); }},
            {"ice mage", [this] { return MakeAlly<IceMageHero>(); }}};
  }

  /// A set-up ally whose skill is ready, with AutoSkill off so only taps use it.
  VolleyAllyHero* ReadyVolley(const std::function<VolleyAllyHero*()>& make) {
    engine::PlayerPrefs::SetInt("AutoSkill", 0);
    VolleyAllyHero* ally = make();
    ally->SetAlliesHero(VolleyRecord(), true);
    host_.Advance(kCoolDown * 0.5 + 0.1);
    EXPECT_TRUE(ally->canUsedSkill);
    pool_->DespawnAll();
    engine::audio::AudioManager::Null()->ClearRecords();
    return ally;
  }
};

TEST_F(VolleyAlliesTest, ATapFiresFourVolleysOfFiveFromOneSkillBundle) {
  StartBattle();
  for (const auto& [what, make] : Kinds()) {
    SCOPED_TRACE(what);
    VolleyAllyHero* ally = ReadyVolley(make);
    TapAt(kAllyAt);
    const float firstAt = engine::Time::time() - kStep;  // the press came a frame before the release

    // The five of a volley, in the fan's order: straight up, then right, right, left, left.
    const std::vector<RecordingBullet*> first = Bullets();
    ASSERT_EQ(first.size(), 5u);
    const Vector3 fan[] = {{0.0f, 1.0f, 0.0f},
                           {0.25f, 1.0f, 0.0f},
                           {0.5f, 1.0f, 0.0f},
                           {-0.25f, 1.0f, 0.0f},
                           {-0.5f, 1.0f, 0.0f}};
    const Vector2 muzzle = kAllyAt + kMuzzleOffset;
    for (size_t i = 0; i < first.size(); ++i) {
      EXPECT_EQ(first[i]->aimedAlong, fan[i]) << "bullet " << i;
      EXPECT_FLOAT_EQ(first[i]->aimedFrom.x, muzzle.x) << "bullet " << i;
      EXPECT_FLOAT_EQ(first[i]->aimedFrom.y, muzzle.y) << "bullet " << i;
      EXPECT_FLOAT_EQ(first[i]->aimedSpeed, testing::kBulletSpeed) << "bullet " << i;
      // Normalised to the bullet's own flight length: all five fly equally fast.
      EXPECT_FLOAT_EQ(std::hypot(first[i]->direction.x, first[i]->direction.y), first[i]->velocity);
    }

    // Volleys 0.2 s apart, the last 0.6 s after the first.
    host_.Advance(firstAt + 0.2 + kStep - engine::Time::time());
    EXPECT_EQ(Bullets().size(), 10u);
    host_.Advance(firstAt + 0.6 - 2 * kStep - engine::Time::time());
    EXPECT_EQ(Bullets().size(), 15u);
    host_.Advance(4 * kStep);
    EXPECT_EQ(Bullets().size(), 20u);
    host_.Advance(1.0);
    const std::vector<RecordingBullet*> all = Bullets();
    ASSERT_EQ(all.size(), 20u);

    // Every bullet deals damage from the one bundle of the skill, not from the ally's own.
    const HeroDataModel* bundle = all[0]->_heroDataModel;
    ASSERT_NE(bundle, nullptr);
    EXPECT_NE(bundle, &ally->GetHeroDataModel());
    for (const RecordingBullet* bullet : all) EXPECT_EQ(bullet->_heroDataModel, bundle);
    EXPECT_FLOAT_EQ(bundle->damage, testing::kAllyDamage * kSkillPercent / 100.0f);
    EXPECT_FLOAT_EQ(bundle->stun, 0.5f);
    EXPECT_FLOAT_EQ(bundle->percentEffect, HeroDataModel::kSkillPercentEffect);
    EXPECT_EQ(SoundsOf(services::SoundManager::KnightShoot).size(), 20u);

    engine::Destroy(ally->gameObject());
    host_.Step();
  }
}

TEST_F(VolleyAlliesTest, ATapDuringTheCoolDownDoesNothingAndATapWhenReadyRestartsItAtOnce) {
  StartBattle();
  VolleyAllyHero* ally = ReadyVolley([this] { return MakeAlly<ElftArcherHero>(); });
  TapAt(kAllyAt);
  const float tappedAt = engine::Time::time();
  // Before the volleys end the skill is cooling down already: a tap now fires nothing more.
  EXPECT_FALSE(ally->canUsedSkill);
  EXPECT_FALSE(Shown(ally->iconSkill));
  TapAt(kAllyAt);
  host_.Advance(2.0);
  EXPECT_EQ(Bullets().size(), 20u);

  host_.Advance(tappedAt + kCoolDown - 0.1 - engine::Time::time());
  EXPECT_FALSE(ally->canUsedSkill);
  TapAt(kAllyAt);
  EXPECT_EQ(Bullets().size(), 20u);
  host_.Advance(0.2);
  EXPECT_TRUE(ally->canUsedSkill);
  TapAt(kAllyAt);
  host_.Advance(1.0);
  EXPECT_EQ(Bullets().size(), 40u);
}

TEST_F(VolleyAlliesTest, AStunnedAllyWithNoTargetStillFiresItsVolleyOnATap) {
  StartBattle();
  VolleyAllyHero* ally = ReadyVolley([this] { return MakeAlly<MonkHero>(); });
  ally->StunHero(10.0f);
  ASSERT_FALSE(ally->targetEnemy);
  TapAt(kAllyAt);
  host_.Advance(1.0);
  EXPECT_EQ(Bullets().size(), 20u);
}

TEST_F(VolleyAlliesTest, TheAutomaticVolleyWaitsForATarget) {
  StartBattle();
  IceMageHero* ally = MakeAlly<IceMageHero>();
  ally->SetAlliesHero(VolleyRecord(), true);
  const float setUpAt = engine::Time::time();
  host_.Advance(kCoolDown * 0.5 + 5.0 + 2.5);  // two checks found no target
  EXPECT_TRUE(Bullets().empty());
  ally->targetEnemy = MakeEnemy({2.0f, 5.0f});
  host_.Advance(setUpAt + kCoolDown * 0.5 + 5.0 + 3.0 + 4 * kStep - engine::Time::time());
  EXPECT_EQ(Bullets().size(), 5u);
  EXPECT_FALSE(ally->canUsedSkill);
  host_.Advance(1.0);
  EXPECT_EQ(Bullets().size(), 20u);
}

TEST_F(VolleyAlliesTest, WithoutABulletPoolTheVolleyStops) {
  StartBattle();
  engine::PlayerPrefs::SetInt("AutoSkill", 0);
  ElftArcherHero* ally = MakeAlly<ElftArcherHero>();
  ally->SetAlliesHero(VolleyRecord(), true);
  ally->_spawnPoolBullet = nullptr;
  host_.Advance(kCoolDown * 0.5 + 0.1);
  engine::audio::AudioManager::Null()->ClearRecords();
  TapAt(kAllyAt);
  EXPECT_NO_THROW(host_.Advance(1.0));
  EXPECT_EQ(pool_->SpawnedCount(), 0);
  EXPECT_TRUE(SoundsOf(services::SoundManager::KnightShoot).empty());
  EXPECT_FALSE(ally->canUsedSkill);  // the tap was taken all the same
}

TEST_F(VolleyAlliesTest, NormalAttacksAreTheBaseAllys) {
  StartBattle();
  IceMageHero* ally = MakeAlly<IceMageHero>();
  ally->SetAlliesHero(VolleyRecord(), true);
  host_.Advance(1.5);
  enemies::Enemy* enemy = MakeEnemy({1.0f, 4.0f});
  ally->AttachNormal(enemy);
  host_.Advance(0.5);
  const std::vector<RecordingBullet*> bullets = Bullets();
  ASSERT_EQ(bullets.size(), 1u);
  EXPECT_EQ(bullets[0]->_heroDataModel, &ally->GetHeroDataModel());
  const Vector2 aim = Vector2{1.0f, 4.0f} + kBodyOffset - (kAllyAt + kMuzzleOffset);
  EXPECT_FLOAT_EQ(bullets[0]->aimedAlong.x, aim.x);
  EXPECT_FLOAT_EQ(bullets[0]->aimedAlong.y, aim.y);
}

}  // namespace
}  // namespace game::heroes
