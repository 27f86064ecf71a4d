#include <gtest/gtest.h>

#include <algorithm>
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
#include "game/battle/GameStats.h"
#include "game/enemies/bosses/BossChannelsControl.h"
#include "game/enemies/bosses/BossGolemSkill.h"
#include "game/enemies/bosses/BossMotherThornHunter.h"
#include "game/heroes/main/MainHeroIngameController.h"
#include "game/hunterbosses/HunterBossField.h"

namespace game::enemies {
namespace {

using testing::HunterBossField;
using testing::HunterTestEgg;

/// Where a projectile left from, relative to the boss.
enum class Muzzle { Thorn, Right, Left, Volley, Other };

class BossMotherThornHunterTest : public HunterBossField {
 protected:
  /// Four boss positions; the last is never taken.
  static std::vector<engine::Vector2> Four() {
    return {{-3.0f, 5.0f}, {0.0f, 6.0f}, {3.0f, 5.0f}, {0.0f, 2.0f}};
  }

  static Muzzle MuzzleAt(engine::Vector2 offset) {
    auto near = [&](engine::Vector2 m) {
      return std::fabs(offset.x - m.x) < 1e-3f && std::fabs(offset.y - m.y) < 1e-3f;
    };
    if (near(kThornMuzzle)) return Muzzle::Thorn;
    if (near(kRightMuzzle)) return Muzzle::Right;
    if (near(kLeftMuzzle)) return Muzzle::Left;
    if (near(kVolleyMuzzle)) return Muzzle::Volley;
    return Muzzle::Other;
  }

  struct Group {
    double at;
    Muzzle muzzle;
    int count;
  };
  /// Frame by frame for `seconds`, the groups of thorns fired (one group per muzzle and frame), timed
  /// from now; `onFrame` runs before each frame.
  std::vector<Group> RecordGroups(const BossMotherThornHunter& boss, double seconds,
                                  const std::function<void(double)>& onFrame = {}) {
    std::vector<Group> groups;
    const double start = Now();
    std::set<const ThornBullet*> known;
    for (ThornBullet* shot : Shots<ThornBullet>()) known.insert(shot);
    while (Now() - start < seconds) {
      if (onFrame) onFrame(Now() - start);
      host().Step();
      for (ThornBullet* shot : Shots<ThornBullet>()) {
        if (!known.insert(shot).second) continue;
        const Muzzle muzzle = MuzzleAt(shot->transform()->position() - boss.transform()->position());
        if (!groups.empty() && groups.back().muzzle == muzzle &&
            std::fabs(groups.back().at - (Now() - start)) < 1e-9)
          ++groups.back().count;
        else
          groups.push_back({Now() - start, muzzle, 1});
      }
    }
    return groups;
  }
  static std::vector<double> Times(const std::vector<Group>& groups, Muzzle muzzle) {
    std::vector<double> times;
    for (const Group& g : groups) {
      if (g.muzzle != muzzle) continue;
      EXPECT_EQ(5, g.count) << "a group has five thorns";
      times.push_back(g.at);
    }
    return times;
  }
  static void ExpectTimes(const std::vector<double>& expected, const std::vector<double>& actual,
                          const char* what) {
    std::string seen;
    for (double t : actual) seen += std::to_string(t) + " ";
    ASSERT_EQ(expected.size(), actual.size()) << what << ": " << seen;
    for (size_t i = 0; i < expected.size(); ++i)
      EXPECT_NEAR(expected[i], actual[i], 0.05) << what << " " << i;
  }
  static std::vector<HunterTestEgg*> Eggs() {
    std::vector<HunterTestEgg*> eggs;
    for (HunterTestEgg* egg : engine::FindObjectsOfType<HunterTestEgg>())
      if (egg->gameObject()->activeSelf()) eggs.push_back(egg);
    return eggs;
  }
  static heroes::MainHeroIngameController* MainHero() {
    return engine::FindObjectOfType<heroes::MainHeroIngameController>();
  }
  /// The thorn boss of a test: no volleys unless `atkRate`; bonus skills `skills`.
  BossMotherThornHunter* Thorn(const std::vector<int>& skills, float atkRate = 0.0f,
                               const std::vector<engine::Vector2>& positions = Four(), int level = 1,
                               int levels = 3, const char* templateName = kThornHunter) {
    BossMotherThornHunter* boss = SpawnBoss<BossMotherThornHunter>(templateName, Hunt(skills, level, levels),
                                                                   BossModel(1000.0f, atkRate), positions);
    host().Step();
    return boss;
  }
  /// Runs until the boss comes back from a vanish (its object active again after being off).
  double UntilBack(BossMotherThornHunter& boss, double seconds) {
    Until([&] { return !boss.gameObject()->activeSelf(); }, seconds);
    return Until([&] { return boss.gameObject()->activeSelf(); }, seconds);
  }
};

// The volleys: the first 1 / atkRate + half the attack after set-up, then every 1 / atkRate + 1.5 ×
// attack + 0.1 s; five thorns of the model's damage along the fan.
TEST_F(BossMotherThornHunterTest, TheVolleysKeepTheirTimingUntilTheFirstSkillStep) {
  BossMotherThornHunter* boss =
      SpawnBoss<BossMotherThornHunter>(kThornHunter, Hunt({}), BossModel(1000.0f, 1.0f), {{0.0f, 5.0f}});
  const std::vector<Group> groups = RecordGroups(*boss, 9.9);
  ExpectTimes({1.5, 4.1, 6.7, 9.3}, Times(groups, Muzzle::Thorn), "volleys");
  for (ThornBullet* shot : Shots<ThornBullet>()) EXPECT_FLOAT_EQ(20.0f, shot->damage);
  EXPECT_EQ(0.0f, boss->_curEnemy->speed) << "the boss never walks";
  EXPECT_EQ(Enemy::EnemyStatus::Attack, boss->enemyStatus);
}

// The skill cycle, 10 s a step: two fans (right, then left), the tie-up, the eggs; a second after the
// eggs' animation the boss vanishes and comes back 4 s later at another position.
TEST_F(BossMotherThornHunterTest, TheSkillCycleRunsItsThreeStepsThenVanishesForFourSeconds) {
  BossMotherThornHunter* boss = Thorn({}, 0.0f, Four());
  const engine::Vector2 first = boss->transform()->position();
  double tiedAt = -1.0, eggsAt = -1.0, goneAt = -1.0, backAt = -1.0;
  size_t eggs = 0;
  const std::vector<Group> groups = RecordGroups(*boss, 40.0, [&](double t) {
    heroes::MainHeroIngameController* hero = MainHero();
    if (tiedAt < 0.0 && hero && hero->CurHeroStatus() == heroes::MainHeroStatus::TiedUp) tiedAt = t;
    if (eggsAt < 0.0 && !Eggs().empty()) eggsAt = t;
    eggs = std::max(eggs, Eggs().size());
    if (goneAt < 0.0 && !boss->gameObject()->activeSelf()) goneAt = t;
    if (goneAt > 0.0 && backAt < 0.0 && boss->gameObject()->activeSelf()) backAt = t;
  });
  ExpectTimes({10.4}, Times(groups, Muzzle::Right), "right fan");
  ExpectTimes({10.8}, Times(groups, Muzzle::Left), "left fan");
  EXPECT_NEAR(21.1, tiedAt, 0.05);
  EXPECT_NEAR(33.0, eggsAt, 0.05);
  EXPECT_EQ(10u, eggs);
  EXPECT_NEAR(35.0, goneAt, 0.05);
  EXPECT_NEAR(39.0, backAt, 0.05);
  EXPECT_NE(first.x, boss->transform()->position().x) << "a new position";
  EXPECT_EQ(1, boss->curskill);
}

TEST_F(BossMotherThornHunterTest, WithFourPositionsTheBossStandsOnlyAtTheFirstThreeNeverTwiceInARow) {
  engine::Random::InitState(5);
  BossMotherThornHunter* boss = Thorn({}, 0.0f, Four());
  std::set<int> taken;
  int last = boss->curPos;
  for (int i = 0; i < 60; ++i) {
    boss->SetBossPos(Four());
    SCOPED_TRACE(i);
    ASSERT_GE(boss->curPos, 0);
    ASSERT_LE(boss->curPos, 2);
    EXPECT_NE(last, boss->curPos);
    const engine::Vector2 at = boss->transform()->position();
    EXPECT_FLOAT_EQ(Four()[static_cast<size_t>(boss->curPos)].x, at.x);
    taken.insert(boss->curPos);
    last = boss->curPos;
  }
  EXPECT_EQ(3u, taken.size());
}

// With one or two positions only index 0 can be drawn: the boss keeps its place rather than drawing for
// ever; with none it stays where it is.
TEST_F(BossMotherThornHunterTest, TooFewPositionsKeepTheBossWhereItStands) {
  struct Case {
    const char* name;
    std::vector<engine::Vector2> positions;
    engine::Vector2 expected;
  };
  const Case cases[] = {{"one", {{2.0f, 4.0f}}, {2.0f, 4.0f}},
                        {"two", {{2.0f, 4.0f}, {-2.0f, 4.0f}}, {2.0f, 4.0f}},
                        {"none", {}, {0.0f, 12.0f}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BossMotherThornHunter* boss = Thorn({}, 0.0f, c.positions);
    for (int i = 0; i < 3; ++i) boss->SetBossPos(c.positions);
    EXPECT_FLOAT_EQ(c.expected.x, boss->transform()->position().x);
    EXPECT_FLOAT_EQ(c.expected.y, boss->transform()->position().y);
    // And a whole cycle's return too.
    UntilBack(*boss, 45.0);
    EXPECT_FLOAT_EQ(c.expected.x, boss->transform()->position().x);
    engine::PoolManager::Get("Enemy")->DespawnAll();
  }
}

// Each return uses the next bonus skill, wrapping after the last: with [shield, volley, unknown] the
// fourth return shields again. An unknown id leaves nothing running but the cycle, which resumes.
TEST_F(BossMotherThornHunterTest, EachReturnUsesTheNextBonusSkillAndTheFourthOfThreeWrapsToTheFirst) {
  BossMotherThornHunter* boss = Thorn({4, 1, 13});
  struct Seen {
    bool shield = false;
    int volleyShots = 0;
    double rightFan = -1.0;
  };
  std::vector<Seen> returns;
  for (int n = 0; n < 4; ++n) {
    SCOPED_TRACE(n);
    UntilBack(*boss, 50.0);
    Seen seen;
    const std::vector<Group> groups = RecordGroups(*boss, 17.0, [&](double) {
      if (boss->shield == 0.5f && boss->protectShield->activeSelf()) seen.shield = true;
    });
    for (const Group& g : groups) {
      if (g.muzzle == Muzzle::Volley) seen.volleyShots += g.count;
      if (g.muzzle == Muzzle::Right && seen.rightFan < 0.0) seen.rightFan = g.at;
    }
    returns.push_back(seen);
  }
  ASSERT_EQ(4u, returns.size());
  EXPECT_TRUE(returns[0].shield);
  EXPECT_EQ(0, returns[0].volleyShots);
  EXPECT_NEAR(1.6 + 10.4, returns[0].rightFan, 0.05) << "after the shield's animation the cycle begins";
  EXPECT_FALSE(returns[1].shield);
  EXPECT_EQ(5, returns[1].volleyShots);
  EXPECT_NEAR(5.0 + 1.1 + 10.4, returns[1].rightFan, 0.05);
  EXPECT_FALSE(returns[2].shield);
  EXPECT_EQ(0, returns[2].volleyShots);
  EXPECT_NEAR(10.4, returns[2].rightFan, 0.05) << "an unknown skill: the cycle goes on at once";
  EXPECT_TRUE(returns[3].shield);
  EXPECT_EQ(1, boss->curBonusSkill);
}

TEST_F(BossMotherThornHunterTest, WithoutBonusSkillsTheBossResumesItsCycleOnItsReturn) {
  BossMotherThornHunter* boss = Thorn({});
  UntilBack(*boss, 50.0);
  const std::vector<Group> groups = RecordGroups(*boss, 11.0);
  ExpectTimes({10.4}, Times(groups, Muzzle::Right), "right fan");
  EXPECT_EQ(Enemy::EnemyStatus::Attack, boss->enemyStatus);
}

// A channel opens 5 s after the return; the heroes empty it: the boss is stunned 5 s, and its cycle
// begins again from the first step with a 10 s wait.
TEST_F(BossMotherThornHunterTest, AChannelTheHeroesEmptyStunsTheBossFiveSecondsAndRestartsItsCycle) {
  BossMotherThornHunter* boss = Thorn({5});
  UntilBack(*boss, 50.0);
  BossChannelsControl* bar = boss->bossChannelsControl.Get();
  EXPECT_NEAR(5.0, Until([&] { return bar->isProgressing; }, 6.0), 0.05);
  EXPECT_FLOAT_EQ(200000.0f, bar->totalDefence) << "no DPS: the least total";
  EXPECT_TRUE(bar->progressObj->activeSelf());
  const heroes::HeroDataModel hero = Hero(150000.0f);
  boss->AttachByHero(&hero, true, 0.0f);
  EXPECT_FALSE(bar->progressObj->activeSelf());
  EXPECT_TRUE(boss->isStun);
  EXPECT_EQ(1, boss->curskill);
  EXPECT_NEAR(5.0, Until([&] { return !boss->isStun; }, 6.0), 0.05);
  const std::vector<Group> groups = RecordGroups(*boss, 11.0);
  ExpectTimes({10.4}, Times(groups, Muzzle::Right), "right fan");
}

// The rewards of a channel that fills (fill time 1 s: success 0.5 s after the bar opens, 5.5 s after the
// channel begins), and the boss fighting on afterwards.
TEST_F(BossMotherThornHunterTest, AChannelThatFillsBringsItsReward) {
  struct Case {
    int id;
    const char* name;
    std::function<void(BossMotherThornHunter&)> before;
    std::function<void(BossMotherThornHunter&)> check;
    double cycleFrom;  // seconds after the success to the first step's right fan
  };
  const Case cases[] = {
      {5, "half heal", [](BossMotherThornHunter& b) { b.blood = 200.0f; },
       [](BossMotherThornHunter& b) { EXPECT_FLOAT_EQ(700.0f, b.blood); }, 10.4},
      {6, "evolution", [](BossMotherThornHunter& b) { b.blood = 500.0f; },
       [](BossMotherThornHunter& b) {
         EXPECT_FLOAT_EQ(2000.0f, b.startBlood);
         EXPECT_FLOAT_EQ(1000.0f, b.blood);
       },
       10.4},
      {3, "laser", [](BossMotherThornHunter&) {},
       [this](BossMotherThornHunter& b) {
         EXPECT_FALSE(b.skillLaser->gameObject()->activeSelf());
         host().Advance(kSkill2 + 0.05);  // the beam comes after the animation
         EXPECT_TRUE(b.skillLaser->gameObject()->activeSelf());
       },
       4.0 - kSkill2 - 0.05 + 10.4},
      {8, "army shield", [](BossMotherThornHunter&) {}, [](BossMotherThornHunter&) {}, 1.6 + 10.4},
      {9, "army heal", [](BossMotherThornHunter& b) { b.blood = 100.0f; },
       [this](BossMotherThornHunter& b) {
         host().Advance(kSkill2 + 0.1 + 0.55);  // the animation, then the skill's 0.5 s
         EXPECT_FLOAT_EQ(1000.0f, b.blood) << "the boss heals 100 % of its start, up to it";
       },
       10.4 - 0.55},
      {4, "nothing to give", [](BossMotherThornHunter&) {}, [](BossMotherThornHunter&) {}, 10.4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BossMotherThornHunter* boss = Thorn({});
    c.before(*boss);
    auto skill = Skill(c.id, 100.0f, 0.5f, 1.0f);
    boss->StopAllRoutines();
    boss->StartRoutine(boss->BossChannelsSkill(skill));
    BossChannelsControl* bar = boss->bossChannelsControl.Get();
    bool succeeded = false;
    auto token = bar->OnChannelsSuccesDelegate += [&] { succeeded = true; };
    EXPECT_NEAR(5.5, Until([&] { return succeeded; }, 7.0), 0.05);
    c.check(*boss);
    const std::vector<Group> groups = RecordGroups(*boss, c.cycleFrom + 0.3);
    ExpectTimes({c.cycleFrom}, Times(groups, Muzzle::Right), "the cycle's right fan");
    bar->OnChannelsSuccesDelegate -= token;
    engine::PoolManager::Get("Enemy")->DespawnAll();
  }
}

TEST_F(BossMotherThornHunterTest, TheCloneRewardMakesACloneOnceTheChannelPoseIsOver) {
  BossMotherThornHunter* boss = Thorn({});
  boss->StopAllRoutines();
  boss->StartRoutine(boss->BossChannelsSkill(Skill(7, 100.0f, 0.5f, 1.0f)));
  host().Advance(5.5);
  auto clones = [] {
    int n = 0;
    for (engine::Transform* child : engine::PoolManager::Get("Enemy")->transform()->children())
      if (child->gameObject()->activeSelf() && !child->gameObject()->GetComponent<EnemyBossHunter>()) ++n;
    return n;
  };
  EXPECT_EQ(0, clones());
  EXPECT_NEAR(kSkill3, Until([&] { return clones() == 1; }, 3.0), 0.1);
}

TEST_F(BossMotherThornHunterTest, EvolutionAtTheLastLevelOnlyBeginsTheCycleAgain) {
  BossMotherThornHunter* boss = Thorn({}, 0.0f, Four(), 3, 3);
  boss->blood = 400.0f;
  boss->StopAllRoutines();
  boss->StartRoutine(boss->BossChannelsSkill(Skill(6, 100.0f, 0.5f, 1.0f)));
  host().Advance(5.6);
  EXPECT_FLOAT_EQ(400.0f, boss->blood);
  EXPECT_FLOAT_EQ(1000.0f, boss->startBlood);
  const std::vector<Group> groups = RecordGroups(*boss, 10.6);
  ExpectTimes({10.35}, Times(groups, Muzzle::Right), "right fan");
}

TEST_F(BossMotherThornHunterTest, ABossWithoutAChannelBarSkipsTheChannelAndFightsOn) {
  BossMotherThornHunter* boss = Thorn({5}, 0.0f, Four(), 1, 3, kThornHunterBare);
  ASSERT_FALSE(boss->bossChannelsControl);
  UntilBack(*boss, 50.0);
  const std::vector<Group> groups = RecordGroups(*boss, 11.0);
  ExpectTimes({10.4}, Times(groups, Muzzle::Right), "right fan");
  EXPECT_FALSE(boss->isStun);
}

// A stun that ends with the cycle past its third step begins the cycle from its first.
TEST_F(BossMotherThornHunterTest, ACycleBegunPastItsThirdStepStartsAtTheFirst) {
  BossMotherThornHunter* boss = Thorn({});
  boss->curskill = 4;
  boss->BossStun(1.0f);
  host().Advance(1.05);
  ASSERT_FALSE(boss->isStun);
  const std::vector<Group> groups = RecordGroups(*boss, 11.0);
  ExpectTimes({10.4}, Times(groups, Muzzle::Right), "right fan");
  EXPECT_EQ(2, boss->curskill);
}

// The army-wide skills play their animation first, then start the routine and fight on.
TEST_F(BossMotherThornHunterTest, TheArmyShieldComesAfterItsAnimation) {
  BossMotherThornHunter* boss = Thorn({8});
  UntilBack(*boss, 50.0);
  EXPECT_NEAR(kSkill3 + 0.1, Until([&] { return boss->shield == 0.2f; }, 3.0), 0.05);
  EXPECT_TRUE(boss->protectShield->activeSelf());
  EXPECT_EQ(Enemy::EnemyStatus::Attack, boss->enemyStatus);
}

// Eggs hatch 0.6 s after landing and give way to a thorn 0.85 s later, even when their boss has died;
// when the boss's object is gone they stay where they landed.
TEST_F(BossMotherThornHunterTest, EggsHatchWhileTheirBossesObjectExistsAndStayWhenItIsGone) {
  for (const bool destroyed : {false, true}) {
    SCOPED_TRACE(destroyed ? "object destroyed" : "boss dead");
    BossMotherThornHunter* boss = Thorn({});
    boss->curskill = 3;
    Until([] { return !Eggs().empty(); }, 11.0);
    ASSERT_EQ(10u, Eggs().size());
    if (destroyed)
      engine::Destroy(boss->gameObject());
    else
      boss->blood = 0.0f;
    host().Advance(0.95);  // the last egg lands 0.2 × 4 + 0.4 s after the throw
    const std::vector<HunterTestEgg*> landed = Eggs();
    ASSERT_EQ(10u, landed.size());
    // The last egg hatches 0.2 × 4 + 0.4 + 0.6 s after the throw, the first thorn comes 0.05 s later.
    host().Advance(0.87);
    int hatching = 0;
    for (HunterTestEgg* egg : Eggs())
      if (egg->transform()->GetChild(0)->gameObject()->activeSelf()) ++hatching;
    EXPECT_EQ(destroyed ? 0 : 10, hatching);
    EXPECT_EQ(10u, Eggs().size());
    host().Advance(0.9);
    EXPECT_EQ(destroyed ? 10u : 0u, Eggs().size());
    if (destroyed) {
      for (HunterTestEgg* egg : Eggs()) EXPECT_LE(egg->transform()->position().y, 2.0f + 5.0f - 3.0f + 0.01f);
    }
    for (HunterTestEgg* egg : Eggs()) engine::Destroy(egg->gameObject());
    engine::PoolManager::Get("Enemy")->DespawnAll();
    host().Step();
  }
}

}  // namespace
}  // namespace game::enemies
