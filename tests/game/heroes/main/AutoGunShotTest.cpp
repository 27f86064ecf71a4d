#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "RangeTestField.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/battle/GamePlayController.h"
#include "game/battle/GameStatus.h"
#include "game/enemies/Enemy.h"
#include "game/heroes/HeroDataModel.h"
#include "game/heroes/allies/AlliesHeroIngame.h"
#include "game/heroes/allies/SupportHeroInGameController.h"
#include "game/heroes/main/AutoGunShot.h"

namespace game::heroes {
namespace {

using battle::GameStatus;
using enemies::Enemy;
using testing::MakeUnfit;
using testing::Name;
using testing::Unfit;

constexpr engine::Vector2 kAlly{-2.0f, -7.0f};

/// An ally that writes down every attack it is asked for, with the game time.
class RecordingAlly : public engine::ComponentOf<RecordingAlly, SupportHeroInGameController> {
 public:
  struct Call {
    Enemy* enemy;
    float time;
  };
  void SetAlliesHero(const std::shared_ptr<data::CharacterModel>&, bool) override {}
  HeroDataModel& GetHeroDataModel() override { return bundle; }
  void StunHero(float) override {}
  void BulfFromMainHeroSkill(const std::shared_ptr<data::SkillModel>&) override {}
  void UsedSkillBulf(const HeroDataModel&) override {}
  void AttachNormal(Enemy* enemy) override { calls.push_back({enemy, engine::Time::time()}); }

  HeroDataModel bundle;
  std::vector<Call> calls;
};

/// One ally's automatic attack over the enemy field, with the ally's place and a recording ally.
class AutoGunShotTest : public testing::RangeTestField {
 protected:
  AutoGunShotTest() {
    engine::GameObject* point = engine::GameObject::Create("AlliesHeroPoint");
    point->transform()->SetPosition(kAlly);
    place_ = point->AddComponent<AlliesHeroIngame>();
    ally_ = engine::GameObject::Create("Ally", point->transform())->AddComponent<RecordingAlly>();
    ally_->shootInterval = 0.5f;
    place_->heroController = ally_;

    // Built switched off and wired before it wakes, as a scene builder does.
    gunObject_ = engine::GameObject::Create("AutoGunShot");
    gunObject_->transform()->SetPosition(kAlly);
    gunObject_->SetActive(false);
    gun_ = gunObject_->AddComponent<AutoGunShot>();
    gun_->gamePlayController = field_.game();
    gun_->_alliesHeroIngame = place_;
    gun_->enemyOnRange = range_;
  }

  /// Wakes the automatic attack and lets it start.
  void Wake() {
    gunObject_->SetActive(true);
    field_.Step();
  }

  std::vector<Enemy*> Targets() const {
    std::vector<Enemy*> targets;
    for (const RecordingAlly::Call& call : ally_->calls) targets.push_back(call.enemy);
    return targets;
  }

  AlliesHeroIngame* place_ = nullptr;
  RecordingAlly* ally_ = nullptr;
  engine::GameObject* gunObject_ = nullptr;
  AutoGunShot* gun_ = nullptr;
};

TEST_F(AutoGunShotTest, TheAllyAttacksItsTargetOncePerShotInterval) {
  struct Case {
    float interval;
    double seconds;
    size_t attacks;
  };
  for (const Case& c : {Case{0.5f, 2.2, 5}, Case{0.25f, 1.1, 5}, Case{1.5f, 3.2, 3}}) {
    SCOPED_TRACE(c.interval);
    Enemy* enemy = Seen({0.0f, 2.0f});
    List({enemy});
    ally_->shootInterval = c.interval;
    ally_->calls.clear();
    gun_->targetEnemy = nullptr;  // the last row's enemy lies dead, its body still on
    gunObject_->SetActive(false);
    Wake();
    field_.Advance(c.seconds);
    ASSERT_EQ(c.attacks, ally_->calls.size());
    for (size_t i = 1; i < ally_->calls.size(); ++i) {
      EXPECT_EQ(enemy, ally_->calls[i].enemy);
      // Waits end on the first frame their time has passed.
      const float gap = ally_->calls[i].time - ally_->calls[i - 1].time;
      EXPECT_GE(gap, c.interval - 1e-4f);
      EXPECT_LT(gap, c.interval + 1.5f / 60.0f);
    }
    enemy->DestroyEnemy();
  }
}

TEST_F(AutoGunShotTest, APlaceWithoutAFightingAllyIsAskedAgainAfterASecond) {
  Enemy* enemy = Seen({0.0f, 2.0f});
  List({enemy});
  place_->heroController = nullptr;
  Wake();
  const float woke = engine::Time::time();
  field_.Advance(0.3);
  place_->heroController = ally_;
  field_.Advance(0.5);
  EXPECT_TRUE(ally_->calls.empty());
  field_.Advance(0.3);
  ASSERT_EQ(1u, ally_->calls.size());
  EXPECT_NEAR(1.0f, ally_->calls[0].time - woke, 2.0f / 60.0f);
}

TEST_F(AutoGunShotTest, APausedOrFinishedBattleStopsTheAttacksAndTheRoutineKeepsLookingEverySecond) {
  Enemy* enemy = Seen({0.0f, 2.0f});
  List({enemy});
  for (GameStatus status : {GameStatus::Pause, GameStatus::GameOver, GameStatus::Win, GameStatus::Idle}) {
    SCOPED_TRACE(static_cast<int>(status));
    field_.game()->gameStatus = status;
    gunObject_->SetActive(false);
    gunObject_->SetActive(true);  // a fresh loop looks at once
    const float woke = engine::Time::time();
    field_.Advance(2.35);
    EXPECT_TRUE(ally_->calls.empty());

    // Back in play: the attack comes at the loop's next look, on the second.
    field_.game()->gameStatus = GameStatus::Play;
    field_.Advance(1.0);
    ASSERT_EQ(1u, ally_->calls.size());
    EXPECT_NEAR(3.0f, ally_->calls[0].time - woke, 1.5f / 60.0f);
    ally_->calls.clear();
  }
}

TEST_F(AutoGunShotTest, AnEmptyListOrNoBattleControllerMeansNoAttack) {
  Wake();
  field_.Advance(1.5);
  EXPECT_TRUE(ally_->calls.empty());
  Enemy* enemy = Seen({0.0f, 2.0f});
  List({enemy});
  field_.Advance(1.0);
  ASSERT_FALSE(ally_->calls.empty());
  for (Enemy* target : Targets()) EXPECT_EQ(enemy, target);

  gun_->gamePlayController = nullptr;
  ally_->calls.clear();
  field_.Advance(2.0);
  EXPECT_TRUE(ally_->calls.empty());
}

TEST_F(AutoGunShotTest, AnUnfitTargetIsReplacedByTheNearestAndOnlyAUsableOneIsAttacked) {
  struct Case {
    Unfit unfit;
    enum { Same, Other, None } next;
  };
  const Case cases[] = {
      // The ally's test does not look at the status: a dying enemy whose body is still on is hit.
      {Unfit::Dead, Case::Same},
      {Unfit::Hidden, Case::Other},
      {Unfit::InvisibleStatus, Case::Other},
      // Its pick keeps switched-off entries and looks at no collider: the nearer one is picked again
      // and not attacked.
      {Unfit::Inactive, Case::None},
      {Unfit::ColliderOff, Case::None},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Name(c.unfit));
    Enemy* target = Seen({-2.0f, -3.0f});
    Enemy* other = Seen({2.0f, 4.0f});
    range_->listEnemy = {target->gameObject(), other->gameObject()};
    gun_->targetEnemy = nullptr;
    ally_->calls.clear();
    gunObject_->SetActive(false);
    gunObject_->SetActive(true);  // a fresh loop attacks at once
    ASSERT_EQ(std::vector<Enemy*>{target}, Targets());

    MakeUnfit(target, c.unfit);
    ally_->calls.clear();
    field_.Advance(1.1);
    switch (c.next) {
      case Case::Same:
        EXPECT_EQ((std::vector<Enemy*>{target, target}), Targets());
        break;
      case Case::Other:
        EXPECT_EQ((std::vector<Enemy*>{other, other}), Targets());
        break;
      case Case::None:
        EXPECT_TRUE(ally_->calls.empty());
        EXPECT_EQ(target, gun_->targetEnemy.Get());
        break;
    }
    target->gameObject()->SetActive(false);
    other->gameObject()->SetActive(false);
  }
}

TEST_F(AutoGunShotTest, OneSelectionLoopRunsAndSwitchingOffStopsIt) {
  Enemy* enemy = Seen({0.0f, 2.0f});
  List({enemy});
  Wake();  // enabled, then started: still one loop
  EXPECT_EQ(1, gun_->routineCount());
  EXPECT_EQ(1u, ally_->calls.size());

  gun_->enabled = false;
  EXPECT_EQ(0, gun_->routineCount());
  ally_->calls.clear();
  field_.Advance(2.0);
  EXPECT_TRUE(ally_->calls.empty());

  // Switched on again: a fresh loop attacks at once.
  gun_->enabled = true;
  EXPECT_EQ(1, gun_->routineCount());
  EXPECT_EQ(1u, ally_->calls.size());

  gunObject_->SetActive(false);
  gunObject_->SetActive(true);
  EXPECT_EQ(1, gun_->routineCount());
  field_.Advance(1.0);
  EXPECT_EQ(1, gun_->routineCount());
}

TEST_F(AutoGunShotTest, AUsableEnemyIsActiveInTheSceneOnAndNeitherHiddenNorInvisible) {
  EXPECT_FALSE(AutoGunShot::IsUsable(nullptr));
  EXPECT_TRUE(AutoGunShot::IsUsable(Seen({0.0f, 2.0f})));
  struct Case {
    Unfit unfit;
    bool usable;
  };
  for (const Case& c :
       {Case{Unfit::Dead, true}, Case{Unfit::Hidden, false}, Case{Unfit::InvisibleStatus, false},
        Case{Unfit::Inactive, false}, Case{Unfit::ColliderOff, false}}) {
    SCOPED_TRACE(Name(c.unfit));
    Enemy* enemy = Seen({0.0f, 2.0f});
    MakeUnfit(enemy, c.unfit);
    EXPECT_EQ(c.usable, AutoGunShot::IsUsable(enemy));
  }
  // Under a switched-off parent the enemy is not in the scene's play.
  Enemy* enemy = Seen({0.0f, 2.0f});
  engine::GameObject* holder = engine::GameObject::Create("Holder");
  enemy->transform()->SetParent(holder->transform());
  holder->SetActive(false);
  EXPECT_FALSE(AutoGunShot::IsUsable(enemy));
}

}  // namespace
}  // namespace game::heroes
