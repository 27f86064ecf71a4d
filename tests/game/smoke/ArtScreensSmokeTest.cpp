// The battles as a player sees them, drawn with their art: each zone's field with its first enemies
// walking down, before a castle as strong as the zone's number (so every wall look is seen), and the
// heaviest wave the content brings (the main hero and four allies shooting at a
// crowd of every walking kind), each saved as a screenshot in which no picture falls back to a
// labelled placeholder shape.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/pool/PoolManager.h"
#include "engine/pool/SpawnPool.h"
#include "engine/test/TestHost.h"
#include "game/battle/CastleIngameController.h"
#include "game/battle/EnemyWaveManager.h"
#include "game/battle/GamePlayController.h"
#include "game/battle/GamePlayScene.h"
#include "game/data/GameDataManager.h"
#include "game/data/HubTestSupport.h"
#include "game/data/records/EnemyModel.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyTemplates.h"
#include "game/management/CastleManager.h"
#include "game/online/RemoteSettingSaveGame.h"
#include "game/services/Lang.h"
#include "game/services/PlayerPreferDefined.h"
#include "support/DrawnArt.h"

namespace game::battle {
namespace {

constexpr int kZones = 10;
// The ordinary walking and flying kinds of the enemy table.
constexpr int kFirstKind = 1;
constexpr int kLastKind = 20;

engine::TestHost::Options Phone() {
  engine::TestHost::Options options;
  options.screenWidth = 1080;
  options.screenHeight = 1920;
  return options;
}

std::filesystem::path Shots() {
  const std::filesystem::path shots = STONEWATCH_BUILD_DIR "/screenshots";
  std::filesystem::create_directories(shots);
  return shots;
}

bool EnemiesOnField() {
  const EnemyWaveManager* waves = EnemyWaveManager::Instance();
  if (!waves) return false;
  int walking = 0;
  for (const auto& enemy : waves->GetListEnemy())
    walking += enemy && enemy->gameObject()->activeInHierarchy() ? 1 : 0;
  return walking >= 2;
}

class ArtScreensSmokeTest : public ::testing::Test {
 protected:
  ArtScreensSmokeTest() : bed_(std::map<std::string, std::string>{}, Phone()) {}

  void SetUp() override {
    online::RemoteSettingSaveGame::GetInstance();
    host().Step();
    GamePlayScene::Register();
    services::Lang::getInstance()->setLanguage(services::Lang::kEnglish);
  }

  void StartBattle(int zone, int stage, int castleLevel) {
    management::CastleManager* castles = management::CastleManager::GetInstance();
    castles->GetCastleData();
    castles->curCastleModel->level = castleLevel;
    data::GameDataManager* hub = data::GameDataManager::GetInstance();
    hub->curLevelSelect = hub->_listLevelSave->GetLevel(zone, stage);
    ASSERT_NE(nullptr, hub->curLevelSelect);
    host().LoadScene(GamePlayController::kSceneName);
  }

  engine::TestHost& host() { return bed_.host(); }

  data::testing::HubTestBed bed_;
};

TEST_F(ArtScreensSmokeTest, EachZonesFieldIsDrawnWithItsArt) {
  for (int zone = 1; zone <= kZones; ++zone) {
    SCOPED_TRACE("zone " + std::to_string(zone));
    StartBattle(zone, 1, /*castleLevel=*/zone);
    for (int i = 0; i < 2400 && !EnemiesOnField(); ++i) host().Step();
    EXPECT_TRUE(EnemiesOnField());
    host().Advance(6.0);  // the first enemies walk down into view
    EXPECT_TRUE(host().Screenshot((Shots() / ("battle_zone_" + std::to_string(zone) + ".png")).string()));
    stonewatch::test::ExpectDrawnArt(host());
  }
}

TEST_F(ArtScreensSmokeTest, TheHeaviestWaveIsDrawnWithItsArt) {
  data::GameDataManager* hub = data::GameDataManager::GetInstance();
  auto& lineUp = management::CastleManager::GetInstance()->GetListSupportHero();
  const int allies[] = {7, 6, 5, 9};
  for (int slot = 1; slot <= 4; ++slot) lineUp[slot] = hub->GetAlliesHeroWithID(allies[slot - 1]);
  engine::PlayerPrefs::SetInt(services::PlayerPreferDefined::AutoSkill, 1);
  engine::PlayerPrefs::SetInt(services::PlayerPreferDefined::AutoAttack, 1);
  engine::Random::InitState(29);
  StartBattle(1, 1, /*castleLevel=*/10);  // the strongest wall, with its lava trap
  host().Advance(6.0);                    // the castle and its five heroes stand
  if (auto* waves = EnemyWaveManager::Instance()) waves->gameObject()->SetActive(false);
  engine::SpawnPool* pool = engine::PoolManager::Get("Enemy");
  ASSERT_NE(nullptr, pool);
  // Two of every kind, in rows down the field, with hit points that never run out.
  for (int i = 0; i < 2 * (kLastKind - kFirstKind + 1); ++i) {
    const int id = kFirstKind + i % (kLastKind - kFirstKind + 1);
    const float x = -4.0f + 8.0f * static_cast<float>(i % 5) / 4.0f;
    const float y = 8.5f - 1.6f * static_cast<float>(i / 5);
    engine::GameObject* object = pool->Spawn(enemies::EnemyTemplates::TemplateName(id), {x, y});
    auto model = std::make_shared<data::EnemyModel>();
    model->CopyByOther(*hub->GetEnemyWithID(id));
    model->blood = 1.0e9f;
    object->GetComponent<enemies::Enemy>()->SetEnemy(model);
  }
  host().Advance(2.0);  // the heroes shoot, their skills and hits show
  CastleIngameController::GetInstance()->curBlood = CastleIngameController::GetInstance()->maxCastleBlood;
  EXPECT_TRUE(host().Screenshot((Shots() / "battle_heaviest_wave.png").string()));
  stonewatch::test::ExpectDrawnArt(host());
}

}  // namespace
}  // namespace game::battle
