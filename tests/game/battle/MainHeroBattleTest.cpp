/*
 * Plays whole stage battles on the real battle scene and checks how they end with the hero's
 * automatic attack on, with it off, and how a skill is aimed by hand. The setup selects the level
 * before a test loads the scene; each test then polls until the hero stands on the castle, since
 * nothing about the hero can be read earlier. Results are read from the shared battle singletons:
 * the controller's status, the castle, the wave manager and the damage total.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/RectF.h"
#include "engine/render/Screen.h"
#include "engine/test/TestHost.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/battle/CastleIngameController.h"
#include "game/battle/EnemyWaveManager.h"
#include "game/battle/GamePlayController.h"
#include "game/battle/GamePlayScene.h"
#include "game/battle/HeroStatManager.h"
#include "game/data/GameDataManager.h"
#include "game/data/HubTestSupport.h"
#include "game/data/records/LevelModel.h"
#include "game/data/records/ListLevelSave.h"
#include "game/data/records/MapManager.h"
#include "game/heroes/allies/AlliesHeroIngame.h"
#include "game/heroes/allies/SupportHeroInGameController.h"
#include "game/heroes/main/MainHeroAuto.h"
#include "game/heroes/main/MainHeroIngame.h"
#include "game/heroes/main/MainHeroIngameController.h"
#include "game/heroes/skills/SkillHeroInGameUI.h"

namespace game::battle {
namespace {

/// A stage battle on the real battle scene and the shipped content, fought by the new player's own
/// main hero: no test shooter, only the hero's automatic attack.
class MainHeroBattleTest : public ::testing::Test {
 protected:
  MainHeroBattleTest() : bed_(std::map<std::string, std::string>{}) {}

  // Registers the scene but leaves loading to the tests, so the level is already selected when the
  // battle is built. The level record is kept in level_ so that its enemy count can be compared
  // with the kills at the end.
  void SetUp() override {
    GamePlayScene::Register();
    data::GameDataManager* hub = data::GameDataManager::GetInstance();
    std::shared_ptr<data::LevelSaveModel> entry = hub->_listLevelSave->GetLevel(1, 1);
    ASSERT_NE(nullptr, entry);
    hub->curLevelSelect = entry;
    level_ = data::MapManager::GetInstance().GetLevel(entry);
    level_->leveMode = data::LevelMode::Easy;
  }

  engine::TestHost& host() { return bed_.host(); }

  // Turns the seconds into a whole number of frames, so a step of 0.5 s would make 30 s into 60
  // frames. The condition is tested before each step, which ends the wait early, and once more
  // after the last, so a condition met on the final frame still counts. A time shorter than one
  // step runs no frame and only tests the condition.
  bool RunUntil(const std::function<bool()>& done, double seconds) {
    const int frames = static_cast<int>(seconds / host().step());
    for (int i = 0; i < frames; ++i) {
      if (done()) return true;
      host().Step();
    }
    return done();
  }

  // Without a controller this reads Idle, so a wait on Ended goes on instead of reading a null
  // pointer.
  static GameStatus Status() {
    const GamePlayController* game = GamePlayController::GetInstance();
    return game ? game->gameStatus : GameStatus::Idle;
  }
  // True for a loss as well as a win, so callers check the outcome separately.
  static bool Ended() { return Status() == GameStatus::Win || Status() == GameStatus::GameOver; }

  /// The main hero's controller once it stands on the castle.
  heroes::MainHeroIngameController* Hero() {
    // Castle, hero and controller may each be absent while the scene comes up; a null result means
    // "keep waiting".
    CastleIngameController* castle = CastleIngameController::GetInstance();
    if (!castle || !castle->mainHero) return nullptr;
    return castle->mainHero->_mainHeroController.Get();
  }

  data::testing::HubTestBed bed_;
  std::shared_ptr<data::LevelModel> level_;
};

TEST_F(MainHeroBattleTest, TheMainHeroAloneWithAutomaticAttackWinsZoneOneStageOneOnEasy) {
  host().LoadScene(GamePlayController::kSceneName);
  ASSERT_TRUE(RunUntil([this] { return Hero() != nullptr && EnemyWaveManager::Instance() != nullptr; }, 30.0))
      << "the hero never stood";
  heroes::MainHeroIngameController* hero = Hero();
  EXPECT_EQ(1, hero->GetCurHero()->charID) << "the new player's hero";
  // Nobody else stands on the castle.
  CastleIngameController* castle = CastleIngameController::GetInstance();
  // A place passes when it is empty or when it exists without a hero controller.
  for (const auto* place : {&castle->leftHero1, &castle->rightHero1, &castle->leftHero2, &castle->rightHero2})
    EXPECT_FALSE(*place && (*place)->heroController) << "an ally fought";
  // The total is compared with this starting value, so damage counted earlier cannot satisfy the
  // check.
  const int64_t damageBefore = HeroStatManager::GetInstance()->totolDamage;

  // The 900 s are a ceiling in host time; the wait stops on the first frame that finds the battle
  // over.
  ASSERT_TRUE(RunUntil(&Ended, 900.0)) << "the battle never ended";
  EXPECT_EQ(GameStatus::Win, Status());
  EXPECT_GT(castle->curBlood, 0.0f);
  EnemyWaveManager* driver = EnemyWaveManager::Instance();
  EXPECT_EQ(level_->GetLeveEnemyAmount(), driver->numbEnemyKill) << "every enemy fell";
  // The kills came from the hero's bullets.
  EXPECT_GT(HeroStatManager::GetInstance()->totolDamage, damageBefore);
}

TEST_F(MainHeroBattleTest, WithAutomaticAttackOffNobodyShootsAndTheCastleFalls) {
  host().LoadScene(GamePlayController::kSceneName);
  ASSERT_TRUE(RunUntil([this] { return Hero() != nullptr; }, 30.0)) << "the hero never stood";
  // The switch the player would press.
  ASSERT_TRUE(host().Click("Canvas/ToggleAutoAttack"));
  // Confirms that the click really switched the attack off, as the loss below would otherwise
  // prove nothing.
  ASSERT_FALSE(CastleIngameController::GetInstance()
                   ->mainHero->gameObject()
                   ->GetComponent<heroes::MainHeroAuto>()
                   ->autoAttack);
  const int64_t damageBefore = HeroStatManager::GetInstance()->totolDamage;

  ASSERT_TRUE(RunUntil(&Ended, 900.0)) << "the battle never ended";
  EXPECT_EQ(GameStatus::GameOver, Status());
  EXPECT_EQ(damageBefore, HeroStatManager::GetInstance()->totolDamage) << "a shot was fired";
}

TEST_F(MainHeroBattleTest, ThePlayerAimsSkillOneWithTheFingerThatPressedItsButtonInSlowMotion) {
  host().LoadScene(GamePlayController::kSceneName);
  ASSERT_TRUE(RunUntil([this] { return Hero() != nullptr; }, 30.0)) << "the hero never stood";
  heroes::SkillHeroInGameUI* button = CastleIngameController::GetInstance()->mainHero->_skill1UI.Get();
  ASSERT_NE(nullptr, button);
  // The extra half second carries the wait past the end of the first cool-down instead of right
  // onto it.
  host().Advance(heroes::SkillHeroInGameUI::kFirstCooldown + 0.5);
  ASSERT_TRUE(button->IsUsable());

  // Brings the layout up to date first, so the rectangle read next is where the button really
  // lies.
  engine::ui::Canvas::ForceUpdateCanvases();
  const engine::RectF rect = button->GetComponent<engine::ui::RectTransform>()->ScreenRect();
  host().PointerDown(rect.CenterX(), rect.CenterY());
  host().Step();
  EXPECT_FLOAT_EQ(heroes::SkillHeroInGameUI::kAimTimeScale, engine::Time::timeScale())
      << "aiming slows the game";
  EXPECT_TRUE(button->IsUsable()) << "nothing fires before the finger is lifted";

  // Up the field, above the line's start, and let go.
  const float x = static_cast<float>(engine::Screen::width()) * 0.6f;
  // Fractions of the screen keep the target independent of resolution: 1000 by 500 gives the point
  // (600, 150).
  const float y = static_cast<float>(engine::Screen::height()) * 0.3f;
  host().PointerMove(x, y);
  host().Step();
  // Lifting at the point last moved to keeps the aim unchanged; the release is what fires.
  host().PointerUp(x, y);
  host().Step();
  EXPECT_FLOAT_EQ(1.0f, engine::Time::timeScale());
  EXPECT_TRUE(button->isUsedSkill) << "the line fired and its cool-down started";
  EXPECT_TRUE(Hero()->GetUsingSkilState()) << "the hero plays skill 1";
}

}  // namespace
}  // namespace game::battle
