#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "RangeTestField.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/io/PlayerPrefs.h"
#include "game/battle/GamePlayController.h"
#include "game/battle/GameStatus.h"
#include "game/data/records/CharacterModel.h"
#include "game/data/records/SkillModel.h"
#include "game/enemies/Enemy.h"
#include "game/heroes/main/MainHeroAuto.h"
#include "game/heroes/main/MainHeroIngame.h"
#include "game/heroes/main/MainHeroIngameController.h"
#include "game/heroes/skills/SkillHeroInGameUI.h"
#include "game/heroes/skills/SkillIngameController.h"
#include "game/services/PlayerPreferDefined.h"

namespace game::heroes {
namespace {

using battle::GameStatus;
using enemies::Enemy;
using testing::EnemyField;
using testing::MakeUnfit;
using testing::Name;
using testing::Unfit;

/// Where the hero stands and shoots from.
constexpr engine::Vector2 kHero{0.0f, -7.0f};

/// The main hero's automatic attack over the enemy field, with the main hero's place and a hero on
/// it. The place's skill-2 button is kept ready and its automatic-skill clock run out before every
/// frame, so each attack the place is asked for shows as that button firing (the place restarts its
/// clock then).
class MainHeroAutoTest : public testing::RangeTestField {
 protected:
  MainHeroAutoTest() {
    engine::GameObject* point = engine::GameObject::Create("MainHeroPoint");
    point->transform()->SetPosition(kHero);
    place_ = point->AddComponent<MainHeroIngame>();
    engine::GameObject* hero = engine::GameObject::Create("MainHero", point->transform());
    controller_ = hero->AddComponent<MainHeroIngameController>();
    place_->mainHero = hero;
    place_->_mainHeroController = controller_;

    auto* dispatcher =
        engine::GameObject::Create("SkillIngameController")->AddComponent<SkillIngameController>();
    probe_ = engine::GameObject::Create("ButtonSkill2")->AddComponent<SkillHeroInGameUI>();
    probe_->skillID = 2;
    probe_->_skillInGameController = dispatcher;
    probe_->curSkill = std::make_shared<data::SkillModel>();
    probe_->curSkill->coolDown = 100.0f;
    probe_->curHero = std::make_shared<data::CharacterModel>();
    probe_->readyToUsed = true;
    place_->_skill2UI = probe_;

    gun_ = engine::GameObject::Create("Gun", point->transform());
    gun_->transform()->SetLocalPosition({0.0f, 0.5f});
    auto_ = MakeAuto();
    wokeAt_ = engine::Time::frameCount();
  }

  /// An automatic attack wired to the place, the range list and the battle; it wakes at once.
  MainHeroAuto* MakeAuto() {
    engine::GameObject* object = engine::GameObject::Create("MainHeroAuto");
    object->transform()->SetPosition(kHero);
    MainHeroAuto* made = object->AddComponent<MainHeroAuto>();
    made->gun = gun_;
    made->gamePlayController = field_.game();
    made->enemyOnRange = range_;
    made->_mainHeroIngame = place_;
    return made;
  }

  /// Runs one frame; true when the automatic attack asked the place to attack in it.
  bool AttackedInNextFrame() {
    probe_->ResetCooldown();
    place_->counterTimeNextSkill = -1000.0f;
    field_.Step();
    return place_->counterTimeNextSkill > 0.0f;
  }

  /// The frame numbers among the next `frames` in which an attack was asked for.
  std::set<int> AttackFrames(int frames) {
    std::set<int> attacked;
    for (int i = 0; i < frames; ++i)
      if (AttackedInNextFrame()) attacked.insert(engine::Time::frameCount());
    return attacked;
  }

  /// Frames since `auto_` woke: it acts on those the interval divides.
  int FramesAwake() const { return engine::Time::frameCount() - wokeAt_; }

  /// Runs frames up to and including the next one the automatic attack acts on (interval 3).
  bool AttackedInNextActingFrame() {
    for (;;) {
      const bool attacked = AttackedInNextFrame();
      if (FramesAwake() % 3 == 0) return attacked;
      EXPECT_FALSE(attacked);
    }
  }

  MainHeroIngame* place_ = nullptr;
  MainHeroIngameController* controller_ = nullptr;
  SkillHeroInGameUI* probe_ = nullptr;
  MainHeroAuto* auto_ = nullptr;
  engine::GameObject* gun_ = nullptr;
  int wokeAt_ = 0;  // the frame `auto_` woke on
};

TEST_F(MainHeroAutoTest, TheHeroAttacksOnlyOnFramesWhoseCountSinceItWokeIsAMultipleOfTheInterval) {
  struct Case {
    int interval;
    int every;  // frames between attacks
  };
  // An interval of 0 or less cannot divide the frame count: the hero acts on every frame.
  for (const Case& c : {Case{3, 3}, Case{1, 1}, Case{4, 4}, Case{0, 1}, Case{-2, 1}}) {
    SCOPED_TRACE(c.interval);
    Enemy* enemy = Seen({0.0f, 2.0f});
    List({enemy});
    auto_->interval = c.interval;
    auto_->_tempTime = 0.0f;  // the last row's dead target is dropped by the re-pick
    const std::set<int> attacked = AttackFrames(12);
    std::set<int> expected;
    for (int frame = engine::Time::frameCount() - 11; frame <= engine::Time::frameCount(); ++frame)
      if ((frame - wokeAt_) % c.every == 0) expected.insert(frame);
    EXPECT_EQ(expected, attacked);
    EXPECT_EQ(enemy, auto_->targetEnemy.Get());
    enemy->DestroyEnemy();
  }
}

// A battle scene loads on whatever frame the run has reached: its hero acts on the same frames of the
// battle either way.
TEST_F(MainHeroAutoTest, TheActingFramesCountFromTheFrameTheComponentWokeOn) {
  Enemy* enemy = Seen({0.0f, 2.0f});
  List({enemy});
  auto_->gameObject()->SetActive(false);
  for (int wakeRemainder : {1, 2, 0}) {
    SCOPED_TRACE(wakeRemainder);
    while (engine::Time::frameCount() % 3 != wakeRemainder) field_.Step();
    const int woke = engine::Time::frameCount();
    MainHeroAuto* late = MakeAuto();
    const std::set<int> expected{woke + 3, woke + 6, woke + 9, woke + 12};
    EXPECT_EQ(expected, AttackFrames(12));
    late->gameObject()->SetActive(false);
  }
}

TEST_F(MainHeroAutoTest, NothingHappensUnlessTheBattleIsPlayedAndTheSwitchIsOn) {
  Enemy* enemy = Seen({0.0f, 2.0f});
  List({enemy});
  for (GameStatus status : {GameStatus::Idle, GameStatus::Pause, GameStatus::GameOver, GameStatus::Win}) {
    SCOPED_TRACE(static_cast<int>(status));
    field_.game()->gameStatus = status;
    EXPECT_TRUE(AttackFrames(9).empty());
    EXPECT_EQ(nullptr, auto_->targetEnemy.Get());
  }
  field_.game()->gameStatus = GameStatus::Play;

  auto_->autoAttack = false;
  EXPECT_TRUE(AttackFrames(9).empty());
  auto_->autoAttack = true;
  auto_->gamePlayController = nullptr;
  EXPECT_TRUE(AttackFrames(9).empty());
  auto_->gamePlayController = field_.game();
  auto_->_tempTime = 0.0f;
  EXPECT_EQ(3u, AttackFrames(9).size());
}

TEST_F(MainHeroAutoTest, TheTargetIsKeptUntilTheRepickTimerRunsOutInActingTime) {
  Enemy* first = Seen({2.0f, 2.0f});
  List({first});
  auto_->_tempTime = 0.0f;
  ASSERT_TRUE(AttackedInNextActingFrame());
  ASSERT_EQ(first, auto_->targetEnemy.Get());
  Enemy* nearer = Seen({0.0f, -3.0f});
  List({nearer});

  // 2 s of acting time on one frame in three: about 6 s of play.
  field_.Advance(5.6);
  EXPECT_EQ(first, auto_->targetEnemy.Get());
  EXPECT_TRUE(AttackedInNextActingFrame());
  field_.Advance(0.6);
  EXPECT_EQ(nearer, auto_->targetEnemy.Get());
}

TEST_F(MainHeroAutoTest, AnUnfitTargetIsReplacedAtOnceWithoutAnAttackOnThatFrame) {
  struct Case {
    Unfit unfit;
    bool replaced;
  };
  const Case cases[] = {
      {Unfit::Dead, true},
      {Unfit::Hidden, true},
      {Unfit::InvisibleStatus, true},
      {Unfit::Inactive, true},
      // The pick passes over no enemy for its collider: the nearer one is taken again and again and
      // never attacked.
      {Unfit::ColliderOff, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Name(c.unfit));
    Enemy* target = Seen({0.0f, -3.0f});
    Enemy* other = Seen({1.0f, 3.0f});
    List({target, other});
    auto_->_tempTime = 0.0f;
    ASSERT_TRUE(AttackedInNextActingFrame());
    ASSERT_EQ(target, auto_->targetEnemy.Get());

    MakeUnfit(target, c.unfit);
    EXPECT_FALSE(AttackedInNextActingFrame());
    EXPECT_EQ(c.replaced ? other : target, auto_->targetEnemy.Get());
    EXPECT_EQ(c.replaced, AttackedInNextActingFrame());

    target->gameObject()->SetActive(false);
    other->gameObject()->SetActive(false);
  }
}

TEST_F(MainHeroAutoTest, ASingleEnemySixtyUnitsAwayIsStillAttacked) {
  auto_->transform()->SetPosition({0.0f, -62.0f});
  Enemy* enemy = Seen({0.0f, -2.0f});
  List({enemy});
  auto_->_tempTime = 0.0f;
  EXPECT_TRUE(AttackedInNextActingFrame());
  EXPECT_EQ(enemy, auto_->targetEnemy.Get());
}

TEST_F(MainHeroAutoTest, WithoutAPlaceAListOrAStunMarkNothingIsAttacked) {
  Enemy* enemy = Seen({0.0f, 2.0f});
  List({enemy});
  auto_->_tempTime = 0.0f;
  auto_->_mainHeroIngame = nullptr;
  EXPECT_FALSE(AttackedInNextActingFrame());
  EXPECT_EQ(enemy, auto_->targetEnemy.Get());  // the target is still kept
  auto_->_mainHeroIngame = place_;

  // The hero aims at the stun mark over the enemy's head; a body without one gives it nothing.
  Enemy* bare = field_.SpawnSeen({0.0f, -2.0f}, {}, EnemyField::kBareEnemy);
  ASSERT_FALSE(bare->stunObj);
  List({bare});
  auto_->targetEnemy = bare;
  EXPECT_FALSE(AttackedInNextActingFrame());

  auto_->enemyOnRange = nullptr;
  auto_->targetEnemy = nullptr;
  auto_->_tempTime = 0.0f;
  EXPECT_FALSE(AttackedInNextActingFrame());
  EXPECT_EQ(nullptr, auto_->targetEnemy.Get());
}

TEST_F(MainHeroAutoTest, TheToggleFlipsTheSwitchAndStoresIt) {
  auto_->OnChangeAutoAttack();
  EXPECT_FALSE(auto_->autoAttack);
  engine::PlayerPrefs::WaitForWrites();
  engine::PlayerPrefs::Reload();  // what reached the disk
  EXPECT_EQ(0, engine::PlayerPrefs::GetInt(services::PlayerPreferDefined::AutoAttack, -1));

  auto_->OnChangeAutoAttack();
  EXPECT_TRUE(auto_->autoAttack);
  engine::PlayerPrefs::WaitForWrites();
  engine::PlayerPrefs::Reload();
  EXPECT_EQ(1, engine::PlayerPrefs::GetInt(services::PlayerPreferDefined::AutoAttack, -1));
}

TEST_F(MainHeroAutoTest, AUsableEnemyIsThereActiveOnAndNeitherHiddenNorDeadNorInvisible) {
  EXPECT_FALSE(MainHeroAuto::IsUsable(nullptr));
  EXPECT_TRUE(MainHeroAuto::IsUsable(Seen({0.0f, 2.0f})));
  for (Unfit unfit :
       {Unfit::Dead, Unfit::Hidden, Unfit::InvisibleStatus, Unfit::Inactive, Unfit::ColliderOff}) {
    SCOPED_TRACE(Name(unfit));
    Enemy* enemy = Seen({0.0f, 2.0f});
    MakeUnfit(enemy, unfit);
    EXPECT_FALSE(MainHeroAuto::IsUsable(enemy));
  }
  Enemy* stunned = Seen({0.0f, 2.0f});
  stunned->enemyStatus = Enemy::EnemyStatus::Stun;
  EXPECT_TRUE(MainHeroAuto::IsUsable(stunned));
  // Not yet seen on screen: its collider is still off.
  EXPECT_FALSE(MainHeroAuto::IsUsable(field_.Spawn({0.0f, 30.0f})));
}

TEST_F(MainHeroAutoTest, TheHerosControllerTakesTheAttack) {
  place_->_autoSkill = false;
  // A hero that stands: the controller skips attacks before it is set up.
  controller_->CurHero = std::make_shared<data::CharacterModel>();
  field_.Advance(1.0);
  Enemy* enemy = Seen({0.0f, 2.0f});
  List({enemy});
  auto_->_tempTime = 0.0f;
  do field_.Step();
  while (FramesAwake() % 3 != 0);
  EXPECT_FLOAT_EQ(engine::Time::timeSinceLevelLoad(), controller_->lastShootTime);
}

}  // namespace
}  // namespace game::heroes
