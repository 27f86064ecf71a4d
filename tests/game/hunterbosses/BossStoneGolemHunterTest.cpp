#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/pool/PoolManager.h"
#include "engine/pool/SpawnPool.h"
#include "game/battle/CastleIngameController.h"
#include "game/battle/GamePlayScene.h"
#include "game/enemies/MoveObject.h"
#include "game/enemies/bosses/BossChannelsControl.h"
#include "game/enemies/bosses/BossGolemSkill.h"
#include "game/enemies/bosses/BossStoneGolemHunter.h"
#include "game/hunterbosses/HunterBossField.h"

namespace game::enemies {
namespace {

using testing::HunterBossField;

class BossStoneGolemHunterTest : public HunterBossField {
 protected:
  /// The golem's model: standing unless `speed`, damage 20, a blow a second at the castle.
  BossStoneGolemHunter* Golem(const std::vector<int>& skills, engine::Vector2 at = {0.0f, 5.0f},
                              const std::vector<engine::Vector2>& positions = Three(), float speed = 0.0f,
                              const char* templateName = kGolemHunter) {
    ReadyCastle();  // the heroes stand before the golem comes, so the clock starts with it
    auto model = BossModel(1000.0f, 1.0f);
    model->speed = speed;
    engine::GameObject* object = engine::PoolManager::Get("Enemy")->Spawn(templateName, at);
    auto* golem = object->GetComponent<BossStoneGolemHunter>();
    golem->_curEnemy = model;
    golem->SetBossData(blood(), bar());
    golem->SetBossPos(positions);
    golem->SetBossHunterModel(Hunt(skills));
    golem->SetEnemy(model);
    return golem;
  }
  static std::vector<engine::Vector2> Three() { return {{-3.0f, 6.0f}, {3.0f, 6.0f}, {0.0f, 8.0f}}; }
  /// Just above the castle's wall: the golem touches it at once.
  static engine::Vector2 AtTheWall() { return {0.0f, -5.9f}; }

  struct Event {
    std::string what;
    double at;
    float value = 0.0f;
    float stun = 0.0f;
  };
  /// Frame by frame for `seconds`: every stone thrown ("stone": its damage and stun), the beam showing
  /// ("beam"), every castle hit ("hit": what it took), the shield going up ("shield").
  std::vector<Event> Record(BossStoneGolemHunter& golem, double seconds) {
    battle::CastleIngameController* castle = ReadyCastle();
    std::vector<Event> events;
    std::set<const ThornBullet*> known;
    for (ThornBullet* shot : Shots<ThornBullet>()) known.insert(shot);
    const double start = Now();
    bool beam = false;
    bool shielded = false;
    float last = castle->curBlood;
    while (Now() - start < seconds) {
      host().Step();
      const double t = Now() - start;
      for (ThornBullet* shot : Shots<ThornBullet>())
        if (known.insert(shot).second) events.push_back({"stone", t, shot->damage, shot->stun});
      const bool beamNow = golem.bossGolemSkill->gameObject()->activeSelf();
      if (beamNow && !beam) events.push_back({"beam", t});
      beam = beamNow;
      if (castle->curBlood < last) events.push_back({"hit", t, last - castle->curBlood});
      last = castle->curBlood;
      const bool shieldNow = golem.shield == 0.5f && golem.shieldProtectObj->activeSelf();
      if (shieldNow && !shielded) events.push_back({"shield", t});
      shielded = shieldNow;
    }
    return events;
  }
  static void ExpectEvents(const std::vector<Event>& expected, const std::vector<Event>& actual) {
    std::string seen;
    for (const Event& e : actual) seen += e.what + "@" + std::to_string(e.at) + " ";
    ASSERT_EQ(expected.size(), actual.size()) << seen;
    for (size_t i = 0; i < expected.size(); ++i) {
      SCOPED_TRACE(std::to_string(i) + " " + expected[i].what);
      EXPECT_EQ(expected[i].what, actual[i].what) << seen;
      EXPECT_NEAR(expected[i].at, actual[i].at, 0.06);
      EXPECT_NEAR(expected[i].value, actual[i].value, 0.01f);
      EXPECT_FLOAT_EQ(expected[i].stun, actual[i].stun);
    }
  }
};

// Seen at once; the first throw begins 4 s later and the stone leaves 2.89 s after; the rotation's eye
// beam 5 s after the throw's end, its six hits 0.5 s apart for 2 × damage; the throws again; the
// stunning stone (5 ×, 2 s of stun) after the second; the shield after the third.
TEST_F(BossStoneGolemHunterTest, ThrowsAndTheRotationsBeamStoneAndShieldKeepTheirTimesAndDamage) {
  BossStoneGolemHunter* golem = Golem({});
  const std::vector<Event> events = Record(*golem, 45.0);
  std::vector<Event> expected = {{"stone", 6.89, 60.0f}, {"beam", 12.1}};
  for (int i = 0; i < 6; ++i) expected.push_back({"hit", 12.6 + 0.5 * i, 40.0f});
  expected.push_back({"stone", 21.99, 60.0f});
  expected.push_back({"stone", 29.59, 100.0f, 2.0f});
  expected.push_back({"stone", 36.19, 60.0f});
  expected.push_back({"shield", 42.4});
  ExpectEvents(expected, events);
  EXPECT_FLOAT_EQ(0.0f, golem->_curEnemy->speed);
}

// At the castle the golem strikes through the base loop for 10 s, winds up 2 s, jumps in 1 s to a
// boss position other than the last and uses its bonus skill (here the shield).
TEST_F(BossStoneGolemHunterTest, AtTheCastleItStrikesTenSecondsThenJumpsToAPositionOtherThanTheLast) {
  std::set<int> landed;
  for (uint32_t seed = 1; seed <= 6; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    engine::Random::InitState(seed);
    BossStoneGolemHunter* golem = Golem({4}, AtTheWall());
    const std::vector<Event> events = Record(*golem, 10.5);
    int strikes = 0;
    for (const Event& e : events) {
      if (e.what != "hit") continue;
      ++strikes;
      EXPECT_LT(e.at, 10.05) << "the strikes end with the jump";
    }
    EXPECT_GE(strikes, 9);
    EXPECT_TRUE(golem->bossChannelsControl->particleChanels->activeSelf()) << "the wind-up's particles";
    const engine::Vector2 before = golem->transform()->position();
    host().Advance(1.4);
    EXPECT_FLOAT_EQ(before.y, golem->transform()->position().y) << "the wind-up";
    host().Advance(1.15);
    const engine::Vector2 at = golem->transform()->position();
    int index = -1;
    for (size_t i = 0; i < Three().size(); ++i)
      if (std::fabs(Three()[i].x - at.x) < 0.05f && std::fabs(Three()[i].y - at.y) < 0.2f)
        index = static_cast<int>(i);
    ASSERT_GE(index, 0) << at.x << " " << at.y;
    EXPECT_LT(index, 2) << "never the last position";
    landed.insert(index);
    EXPECT_EQ(1, golem->curBonusSkill) << "the bonus skill was used";
    host().Advance(1.6);
    EXPECT_FLOAT_EQ(0.5f, golem->shield) << "the shield";
    EXPECT_FALSE(golem->bossChannelsControl->particleChanels->activeSelf());
    engine::PoolManager::Get("Enemy")->DespawnAll();
    host().Step();
  }
  EXPECT_EQ(2u, landed.size()) << "both positions come";
}

TEST_F(BossStoneGolemHunterTest, WithASinglePositionTheJumpAlwaysGoesToIt) {
  for (uint32_t seed = 1; seed <= 3; ++seed) {
    engine::Random::InitState(seed);
    BossStoneGolemHunter* golem = Golem({}, AtTheWall(), {{2.0f, 7.0f}});
    host().Advance(13.1);
    EXPECT_NEAR(2.0f, golem->transform()->position().x, 0.01f);
    EXPECT_NEAR(7.0f, golem->transform()->position().y, 0.3f);
    engine::PoolManager::Get("Enemy")->DespawnAll();
    host().Step();
  }
}

// Each bonus takes the next entry, wrapping: with two entries the third uses the first again. An
// unknown id takes up the path at once.
TEST_F(BossStoneGolemHunterTest, WithTwoBonusSkillsTheThirdUseIsTheFirstAgain) {
  BossStoneGolemHunter* golem = Golem({4, 13});
  host().Step();
  golem->UsedSkillBonus();
  EXPECT_EQ(1, golem->curBonusSkill);
  host().Advance(1.65);
  EXPECT_FLOAT_EQ(0.5f, golem->shield);
  host().Advance(3.5);  // the shield lasts the skill's 3 s
  golem->UsedSkillBonus();
  EXPECT_EQ(2, golem->curBonusSkill);
  EXPECT_EQ(Enemy::EnemyStatus::Moving, golem->enemyStatus) << "an unknown skill: on its way again";
  EXPECT_TRUE(golem->_moveObj->enabled);
  golem->UsedSkillBonus();
  EXPECT_EQ(1, golem->curBonusSkill);
  host().Advance(1.65);
  EXPECT_FLOAT_EQ(0.5f, golem->shield);
}

// A channel that the heroes empty: the golem becomes normal (its throws and rotation begun again) and
// is stunned 5 s; the rotation's eye beam comes as usual 5.5 s after.
TEST_F(BossStoneGolemHunterTest, AChannelTheHeroesEmptyStunsTheGolemFiveSecondsAfterItBecameNormal) {
  BossStoneGolemHunter* golem = Golem({5});
  host().Step();
  golem->StopAllRoutines();
  golem->UsedSkillBonus();
  EXPECT_NEAR(5.0, Until([&] { return golem->bossChannelsControl->isProgressing; }, 6.0), 0.05);
  const heroes::HeroDataModel hero = Hero(500000.0f);
  golem->AttachByHero(&hero, true, 0.0f);
  EXPECT_TRUE(golem->isStun);
  EXPECT_EQ(Enemy::EnemyStatus::Moving, golem->enemyStatus);
  EXPECT_NEAR(5.0, Until([&] { return !golem->isStun; }, 6.0), 0.05);
  ExpectEvents({{"beam", 0.5}, {"hit", 1.0, 40.0f}}, Record(*golem, 1.03));
}

// Rewards whose routines would leave the golem standing in its channel pose (the army heal, and ids
// that bring nothing) take it back to its path.
TEST_F(BossStoneGolemHunterTest, AChannelThatFillsBringsItsRewardAndTheGolemTakesUpItsPath) {
  struct Case {
    int id;
    const char* name;
  };
  for (const Case& c :
       {Case{9, "army heal"}, Case{10, "army heal"}, Case{5, "half heal"}, Case{4, "nothing"}}) {
    SCOPED_TRACE(c.name);
    BossStoneGolemHunter* golem = Golem({}, {0.0f, 5.0f}, Three(), 4.0f);
    host().Step();
    golem->StopAllRoutines();
    golem->blood = 100.0f;
    golem->StartRoutine(golem->BossChannelsSkill(Skill(c.id, 50.0f, 0.5f, 1.0f)));
    host().Advance(5.6);
    EXPECT_EQ(Enemy::EnemyStatus::Moving, golem->enemyStatus);
    EXPECT_TRUE(golem->_moveObj->enabled);
    EXPECT_FLOAT_EQ(1.0f, golem->skeletonAnimation->timeScale) << "out of the channel pose";
    const float y = golem->transform()->position().y;
    host().Advance(1.0);
    EXPECT_LT(golem->transform()->position().y, y - 0.1f) << "walking";
    if (c.id == 5) {
      EXPECT_FLOAT_EQ(600.0f, golem->blood);
    }
    engine::PoolManager::Get("Enemy")->DespawnAll();
    host().Step();
  }
}

TEST_F(BossStoneGolemHunterTest, AGolemWithoutAChannelBarSkipsTheChannel) {
  BossStoneGolemHunter* golem = Golem({5}, {0.0f, 5.0f}, Three(), 4.0f, kGolemHunterBare);
  host().Step();
  ASSERT_FALSE(golem->bossChannelsControl);
  golem->StopAllRoutines();
  golem->UsedSkillBonus();
  EXPECT_EQ(Enemy::EnemyStatus::Moving, golem->enemyStatus);
  EXPECT_TRUE(golem->_moveObj->enabled);
}

TEST_F(BossStoneGolemHunterTest, DeathStopsEverythingAndHidesTheBeam) {
  BossStoneGolemHunter* golem = Golem({});
  host().Advance(12.2);
  ASSERT_TRUE(golem->bossGolemSkill->gameObject()->activeSelf());
  golem->EnemyDie({0.0f, 1.0f});
  EXPECT_FALSE(golem->bossGolemSkill->gameObject()->activeSelf());
  const std::vector<Event> events = Record(*golem, 5.0);
  for (const Event& e : events) EXPECT_NE("hit", e.what);
}

}  // namespace
}  // namespace game::enemies
