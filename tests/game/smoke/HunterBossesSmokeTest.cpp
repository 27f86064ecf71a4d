// Both hunter bosses of the boss-hunter battle from the shipped templates on the real battle field, each
// channelling with its bar over it, a hero's hit having pushed one of the bars back.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/pool/PoolManager.h"
#include "engine/pool/SpawnPool.h"
#include "engine/test/TestHost.h"
#include "game/battle/CastleIngameController.h"
#include "game/battle/GamePlayScene.h"
#include "game/data/GameDataManager.h"
#include "game/data/records/BossHunterModel.h"
#include "game/data/records/EnemyModel.h"
#include "game/data/records/SkillModel.h"
#include "game/enemies/EnemyTemplates.h"
#include "game/enemies/bosses/BossChannelsControl.h"
#include "game/enemies/bosses/EnemyBossHunter.h"
#include "game/heroes/HeroDataModel.h"
#include "game/smoke/Launch.h"
#include "support/DrawnArt.h"

namespace {

namespace fs = std::filesystem;
using stonewatch::test::Launch;
using stonewatch::test::Shots;

constexpr const char* kScene = "HunterBossesSmokeScene";

TEST(HunterBossesSmokeTest, BothHunterBossesChannellingOnTheField) {
  const fs::path dir = fs::temp_directory_path() / ("stonewatch-hunters-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  {
    Launch launch(dir);
    engine::TestHost& host = launch.host();
    game::battle::GamePlayScene::Register();
    // The options are filled in when the scene is built, so the callback needs nothing from this
    // test.
    engine::SceneManager::RegisterScene(kScene, [](engine::Scene&) {
      game::battle::GamePlayScene::Options options;
      options.bossHunter = true;
      game::battle::GamePlayScene::Build(options);
    });
    host.LoadScene(kScene);
    auto* castle = game::battle::CastleIngameController::GetInstance();
    // Loading runs over many frames. The limit of 600 makes a load that never finishes fail at the
    // check below instead of hanging the test.
    for (int i = 0; i < 600 && !castle->isFinishLoad; ++i) host.Step();
    ASSERT_TRUE(castle->isFinishLoad);

    const std::map<int32_t, std::string> assets = game::enemies::EnemyTemplates::BossHunterAssets();
    // `stands` has two places and is indexed by `n`, so a third asset would read past its end.
    ASSERT_EQ(2u, assets.size());
    // The map is walked in ascending id, so the boss with the lower id gets the first place and
    // becomes bosses[0].
    const engine::Vector2 stands[] = {{-2.2f, 4.0f}, {2.2f, 1.0f}};
    std::vector<game::enemies::EnemyBossHunter*> bosses;
    int n = 0;
    for (const auto& [id, name] : assets) {
      SCOPED_TRACE(name);
      // Each boss gets a model of its own, so the blood and speed set below do not touch the
      // shared content. An id without content keeps the default values for the rest.
      auto model = std::make_shared<game::data::EnemyModel>();
      if (auto content = game::data::GameDataManager::GetInstance()->GetEnemyWithID(id))
        model->CopyByOther(*content);
      model->blood = 50000.0f;
      // Keeps the boss at its place for the picture.
      model->speed = 0.0f;
      auto record = std::make_shared<game::data::BossHunterModel>();
      record->bossID = id;
      engine::GameObject* object = engine::PoolManager::Get("Enemy")->Spawn(name, stands[n]);
      auto* boss = object->GetComponent<game::enemies::EnemyBossHunter>();
      ASSERT_NE(nullptr, boss);
      boss->_curEnemy = model;
      boss->SetBossPos({stands[n]});
      boss->SetBossHunterModel(record);
      // Called last, when the model, the position and the hunter record are already set.
      boss->SetEnemy(model);
      bosses.push_back(boss);
      ++n;
    }
    host.Advance(4.2);  // the mother thorn's appearance has faded
    auto skill = std::make_shared<game::data::SkillModel>();
    skill->skillID = 5;
    skill->timeProgress = 30.0f;
    for (game::enemies::EnemyBossHunter* boss : bosses) {
      ASSERT_TRUE(boss->bossChannelsControl);
      // Both bars start from the same 200000, so a difference between them later comes from the
      // hit.
      boss->bossChannelsControl->SetChannelsData(skill, 200000.0f);
    }
    host.Advance(1.0);
    game::heroes::HeroDataModel hero;
    // More than the boss's 50000 blood but well under the bar's 200000: taken in full by the bar,
    // the hit would leave 140000, so the channel goes on.
    hero.damage = 60000.0f;
    // Only the second boss is hit; the first is the measure for the comparison below.
    bosses[1]->AttachByHero(&hero, false, 0.0f);
    host.Advance(0.2);
    for (game::enemies::EnemyBossHunter* boss : bosses)
      EXPECT_TRUE(boss->bossChannelsControl->progressObj->activeSelf()) << boss->name();
    // Compares the two bars and no exact figure, so the check holds however much of the damage the
    // bar takes.
    EXPECT_LT(bosses[1]->bossChannelsControl->curDefence, bosses[0]->bossChannelsControl->curDefence);
    EXPECT_TRUE(host.Screenshot((Shots() / "hunter_bosses_channelling.png").string()));
    stonewatch::test::ExpectDrawnArt(host);
  }
  fs::remove_all(dir);
}

}  // namespace
