/*
 * Loads the battle scene into a headless-style test host and checks both how the scene is put
 * together and how a battle in it runs. One fixture uses a small test hub and looks at places,
 * pools, templates and art; the other selects the first stage of the shipped content and plays it.
 * In both, the scene is registered before it is loaded by name, and GamePlayController is asked
 * for after the host has stepped. Objects are found by their path in the hierarchy, so renaming or
 * moving one in the scene breaks the tests that look for it. Some tests also take a screenshot,
 * which can be copied to a folder named by an environment variable.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/pool/PoolManager.h"
#include "engine/pool/SpawnPool.h"
#include "engine/render/Camera.h"
#include "engine/test/TestHost.h"
#include "engine/ui/RectTransform.h"
#include "game/battle/CastleIngameController.h"
#include "game/battle/EnemyWaveManager.h"
#include "game/battle/GamePlayController.h"
#include "game/battle/GamePlayScene.h"
#include "game/battle/GamePopupInGameController.h"
#include "game/battle/SkillGroupUI.h"
#include "game/data/GameDataManager.h"
#include "game/data/HubTestSupport.h"
#include "game/data/assets/PrefabsInGame.h"
#include "game/data/records/EnemyModel.h"
#include "game/data/records/SkillModel.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyTemplates.h"
#include "game/heroes/allies/AlliesHeroIngame.h"
#include "game/heroes/main/AutoGunShot.h"
#include "game/heroes/main/MainHeroAuto.h"
#include "game/heroes/main/MainHeroIngame.h"
#include "game/heroes/main/MainHeroIngameController.h"
#include "game/heroes/skills/BulletPlayerNormal.h"
#include "game/services/Lang.h"
#include "game/services/PlayerPreferDefined.h"
#include "game/shell/components/AutoDestroy.h"
#include "support/DrawnArt.h"

namespace game::battle {
namespace {

using engine::Vector2;

// Each test gets a fresh bed and a freshly loaded battle scene, but no frame has run when the test
// body starts. A test that needs the controllers to be up steps the host itself, which also lets a
// test look at the scene as it was built.
class GamePlaySceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // LoadScene finds the scene by its name, so registration has to come first. The hub is also
    // reached before the load, so that it is there when the scene is built.
    GamePlayScene::Register();
    data::GameDataManager::GetInstance();
    bed_.host().LoadScene(GamePlayController::kSceneName);
  }

  engine::TestHost& host() { return bed_.host(); }

  // Compares world positions, not local ones, so a child such as a hero place is checked where it
  // really stands on the field. The tolerance of 0.0001 absorbs float rounding, and the object's
  // name is printed to tell failures in a loop apart.
  static void ExpectAt(Vector2 expected, const engine::GameObject* object) {
    const Vector2 p = object->transform()->position();
    EXPECT_NEAR(expected.x, p.x, 1e-4f) << object->name;
    EXPECT_NEAR(expected.y, p.y, 1e-4f) << object->name;
  }

  data::testing::HubTestBed bed_;
};

TEST_F(GamePlaySceneTest, TheCameraShowsTwentyUnitsAndTheCastleHoldsItsFivePlaces) {
  auto* camera = host().Get("Main Camera")->GetComponent<engine::Camera>();
  // The orthographic size is half of the visible height, so 10 gives the twenty units of the
  // test's name.
  EXPECT_FLOAT_EQ(10.0f, camera->orthographicSize);

  engine::GameObject* castle = host().Get("Battle/Castle");
  EXPECT_EQ("Castle", castle->tag);
  ExpectAt(GamePlayScene::kCastlePosition, castle);
  // The places above are set by the build and can be read at once. The controller instance and its
  // castle reference are read after one frame.
  host().Step();
  ASSERT_NE(nullptr, GamePlayController::GetInstance());
  EXPECT_EQ(castle, GamePlayController::GetInstance()->castle.Get());

  ASSERT_NE(nullptr, host().Get("Battle/Castle/MainHero")->GetComponent<heroes::MainHeroIngame>());
  ExpectAt(GamePlayScene::kMainHeroPlace, host().Get("Battle/Castle/MainHero"));
  const char* places[4] = {"LeftHero1", "RightHero1", "LeftHero2", "RightHero2"};
  // Slot numbers start at 1 and the arrays at 0. Key 3, for example, is checked against places[2],
  // "LeftHero2", and kAllyPlaces[2], and its holder must carry slotID 3.
  for (int key = 1; key <= 4; ++key) {
    engine::GameObject* place = host().Get(std::string("Battle/Castle/") + places[key - 1]);
    auto* holder = place->GetComponent<heroes::AlliesHeroIngame>();
    ASSERT_NE(nullptr, holder) << places[key - 1];
    EXPECT_EQ(key, holder->slotID);
    ExpectAt(GamePlayScene::kAllyPlaces[key - 1], place);
  }
  // Front places stand nearer the enemies than the back ones, left ones left.
  EXPECT_GT(GamePlayScene::kAllyPlaces[0].y, GamePlayScene::kAllyPlaces[2].y);
  // Zero is the middle of the field in x, so the sign alone tells the left place from the right
  // one.
  EXPECT_LT(GamePlayScene::kAllyPlaces[0].x, 0.0f);
  EXPECT_GT(GamePlayScene::kAllyPlaces[1].x, 0.0f);
}

TEST_F(GamePlaySceneTest, TheSpawnGridHasEveryIndexTheStagesAndTheBossHunterUse) {
  // The enemy side is inactive at this point, but its transform and children can still be read, so
  // the grid is checked without starting any waves.
  engine::GameObject* side = host().Get("Battle/EnemyWaveManager");
  EXPECT_FALSE(side->activeSelf()) << "the enemy side waits for the heroes";
  engine::Transform* cells = side->transform();
  // A missing or additional child would shift the indices that follow it, so the total is checked
  // before single cells are. It is an ASSERT because GetChild below relies on the cells being
  // there.
  ASSERT_EQ(GamePlayScene::kGridColumns * GamePlayScene::kGridRows, cells->childCount());
  struct Cell {
    int posX, posY;
    Vector2 at;
  };
  for (const Cell& c : {Cell{0, 0, {-5.0f, 12.0f}}, Cell{20, 2, {5.0f, 10.8f}}, Cell{12, 12, {1.0f, 4.8f}},
                        Cell{17, 14, {3.5f, 3.6f}}}) {
    // Cells are stored row by row, 21 to a row. Cell (20, 2) is child 20 + 21 * 2 = 62 and cell
    // (17, 14) is child 17 + 21 * 14 = 311. The expected points show the spacing: x is -5 + 0.5 *
    // posX and y is 12 - 0.6 * posY, so (12, 12) lies at (1, 4.8).
    const int index = c.posX + 21 * c.posY;
    ExpectAt(c.at, cells->GetChild(index)->gameObject());
    // The literal points above pin the layout, while this check keeps GridPosition in agreement
    // with the children that were really built.
    ExpectAt(GamePlayScene::GridPosition(c.posX, c.posY), cells->GetChild(index)->gameObject());
  }
  // The rows the stages use lie above the top edge; the boss-hunter boss stands on the field.
  EXPECT_GT(GamePlayScene::GridPosition(0, 2).y, GamePlayScene::kHalfHeight);
  // Row 12 is at 4.8, below the top edge, while row 2 at 10.8 is still above it.
  EXPECT_LT(GamePlayScene::GridPosition(12, 12).y, GamePlayScene::kHalfHeight);
}

TEST_F(GamePlaySceneTest, EdgesPoolsAndTemplatesAreInPlace) {
  for (const char* edge : {"BoderTop", "BoderBottom", "BoderLeft", "BoderRight"})
    EXPECT_EQ("Boder", host().Get(std::string("Battle/Boders/") + edge)->tag) << edge;
  // The edges must lie outside the visible area, or they would touch things that can still be
  // seen.
  EXPECT_GT(host().Get("Battle/Boders/BoderTop")->transform()->position().y, GamePlayScene::kHalfHeight);
  EXPECT_GT(host().Get("Battle/Boders/BoderRight")->transform()->position().x, GamePlayScene::kHalfWidth);

  // A negative result means that no layer has this name.
  EXPECT_GE(engine::LayerMask::NameToLayer("Enemy"), 0);
  host().Step();
  for (const char* pool : {"Bullet", "VFXPool", "Enemy", "IngameItems"})
    EXPECT_TRUE(engine::PoolManager::Contains(pool)) << pool;

  data::PrefabsInGame* prefabs = data::PrefabsInGame::GetInstance();
  // The instance must be the component of this very scene. One left over from an earlier scene
  // would hand out templates too, so the pointers are compared before the templates are looked up.
  ASSERT_EQ(host().Get("Battle/PrefabsInGame")->GetComponent<data::PrefabsInGame>(), prefabs);
  // The getters give template names, and Has tells whether such a name is registered. This catches
  // an id whose name exists but whose template was never made.
  for (int id = 1; id <= 4; ++id) EXPECT_TRUE(engine::Templates::Has(prefabs->GetMainHero(id))) << id;
  for (int id = 1; id <= 9; ++id) EXPECT_TRUE(engine::Templates::Has(prefabs->GetPrefabsSupport(id))) << id;
  EXPECT_TRUE(engine::Templates::Has(prefabs->GetPrefabEnemyDie()));
  EXPECT_TRUE(engine::Templates::Has(prefabs->GetPrefabEnemyHitBlood()));

  EXPECT_EQ(4, host().Get("Battle/BossPositions")->transform()->childCount());
}

TEST_F(GamePlaySceneTest, TheScreenshotShowsTheFieldTheWallAndTheLabelledPlaces) {
  host().Step(2);
  // The picture goes into the bed's data folder, so a normal run writes nothing elsewhere.
  const std::filesystem::path file = host().dataPath() / "battle.png";
  ASSERT_TRUE(host().Screenshot(file.string()));
  stonewatch::test::ExpectDrawnArt(host());
  // A picture with hardly anything on it compresses to a small file, so the size is a rough second
  // check next to ExpectDrawnArt.
  EXPECT_GT(std::filesystem::file_size(file), 10000u);
  // For a look at the field: STONEWATCH_SCREENSHOTS names a folder to keep a copy in.
  if (const char* keep = std::getenv("STONEWATCH_SCREENSHOTS"))
    std::filesystem::copy_file(file, std::filesystem::path(keep) / "GamePlayScene.png",
                               std::filesystem::copy_options::overwrite_existing);
  // activeInHierarchy also fails when a parent is switched off, which activeSelf would miss.
  for (const char* pad : {"PadMainHero", "PadLeftHero1", "PadRightHero1", "PadLeftHero2", "PadRightHero2"})
    EXPECT_TRUE(host().Get(std::string("Battle/Castle/Wall/") + pad)->activeInHierarchy()) << pad;
}

TEST_F(GamePlaySceneTest, TheBattleRegistersTheEnemyTemplatesAndItsEffectsGoBackToTheirPool) {
  // A sample of ids is enough here; the next test goes through the whole range from 1 to 29.
  for (int id : {1, 2, 13, 29})
    EXPECT_TRUE(engine::Templates::Has(enemies::EnemyTemplates::TemplateName(id))) << id;
  host().Step();
  engine::SpawnPool* effects = engine::PoolManager::Get("VFXPool");
  ASSERT_NE(nullptr, effects);
  engine::GameObject* death =
      effects->Spawn(data::PrefabsInGame::GetInstance()->GetPrefabEnemyDie(), {0.0f, 3.0f});
  auto* autoDestroy = death->GetComponent<shell::AutoDestroy>();
  ASSERT_NE(nullptr, autoDestroy);
  // The delay is 2 seconds. The object must still be out at 1.9 and back at 2.1, so the two checks
  // close in on the delay from both sides without depending on the exact frame.
  autoDestroy->StartDespawn("VFXPool", 2.0f);
  host().Advance(1.9);
  EXPECT_TRUE(effects->IsSpawned(death));
  host().Advance(0.2);
  EXPECT_FALSE(effects->IsSpawned(death));
  // The pool switches the object off instead of destroying it, which is why the pointer can still
  // be read after the despawn.
  EXPECT_FALSE(death->activeSelf());
}

TEST_F(GamePlaySceneTest, EveryEnemyKindSpawnedOnTheFieldIsSeenAndCanBeHit) {
  engine::SpawnPool* pool = engine::PoolManager::Get("Enemy");
  ASSERT_NE(nullptr, pool);
  const data::GameDataManager* hub = data::GameDataManager::GetInstance();
  std::vector<enemies::Enemy*> spawned;
  for (int id = 1; id <= 29; ++id) {
    const std::shared_ptr<data::EnemyModel> record = hub->GetEnemyWithID(id);
    if (!record) continue;  // the test hub holds a few kinds only
    // Spreads the ids over rows of seven so that all of them stand inside the view. Id 9 gives
    // column 1 and row 1, that is (-3, 4.9); id 29 gives column 0 and row 4, that is (-4.5, -2.9).
    // The integer division has to happen before the cast, or the rows would slant.
    const Vector2 at{-4.5f + 1.5f * static_cast<float>((id - 1) % 7),
                     7.5f - 2.6f * static_cast<float>((id - 1) / 7)};
    engine::GameObject* object = pool->Spawn(enemies::EnemyTemplates::TemplateName(id), at);
    // SetEnemy gets a record of its own, so two enemies never share one and the hub's record
    // object is not handed to the battle.
    auto copy = std::make_shared<data::EnemyModel>();
    copy->CopyByOther(*record);
    auto* enemy = object->GetComponent<enemies::Enemy>();
    ASSERT_NE(nullptr, enemy) << id;
    enemy->SetEnemy(copy);
    // Checked before any step, since being seen is what switches the collider on. Without this
    // check, a collider that was on from the start would pass the test below.
    EXPECT_FALSE(enemy->GetCollider()->enabled) << "off until seen: " << id;
    spawned.push_back(enemy);
  }
  // Ids without a record are skipped, so a hub with none would leave the loop below with nothing
  // to check and the test would pass for no reason.
  ASSERT_FALSE(spawned.empty());
  host().Step(2);
  for (enemies::Enemy* enemy : spawned) {
    EXPECT_TRUE(enemy->_isShowOnScene) << enemy->name();
    EXPECT_TRUE(enemy->GetCollider()->enabled) << enemy->name();
  }
  const std::filesystem::path file = host().dataPath() / "enemies.png";
  ASSERT_TRUE(host().Screenshot(file.string()));
  stonewatch::test::ExpectDrawnArt(host());
  if (const char* keep = std::getenv("STONEWATCH_SCREENSHOTS"))
    std::filesystem::copy_file(file, std::filesystem::path(keep) / "GamePlaySceneEnemies.png",
                               std::filesystem::copy_options::overwrite_existing);
}

/// A battle of the first stage on the shipped content, as a player starts it.
class RunningBattleTest : public ::testing::Test {
 protected:
  // The empty map is passed on purpose instead of using the bed's default, which gives the other
  // fixture its hub with a few enemy kinds.
  RunningBattleTest() : bed_(std::map<std::string, std::string>{}) {}

  // The level and the language are set before the load, because the scene is to start with them.
  // English is fixed since the tests compare the banner texts word for word. If the level is not
  // found, the fatal failure here keeps the test body from running.
  void SetUp() override {
    GamePlayScene::Register();
    data::GameDataManager* hub = data::GameDataManager::GetInstance();
    hub->curLevelSelect = hub->_listLevelSave->GetLevel(1, 1);
    ASSERT_NE(nullptr, hub->curLevelSelect);
    services::Lang::getInstance()->setLanguage(services::Lang::kEnglish);
    host().LoadScene(GamePlayController::kSceneName);
  }

  engine::TestHost& host() { return bed_.host(); }

  /// Steps until `done`, at most `seconds`; true when done.
  bool RunUntil(const std::function<bool()>& done, double seconds) {
    // The condition is asked before each step, so one that already holds costs no frame, and once
    // more at the end to count the last step. With a step of 0.25 seconds, a limit of 5 seconds
    // gives at most 20 steps. As it may be asked again after it was true, the condition should
    // only read state.
    for (int i = 0; i < static_cast<int>(seconds / host().step()) && !done(); ++i) host().Step();
    return done();
  }

  data::testing::HubTestBed bed_;
};

TEST_F(RunningBattleTest, TheHudShowsTheBannersTheProgressBarTheCoinsTheSkillsAndTheBuffs) {
  // The enemy side starts switched off, so Instance() may be null for a while and is tested before
  // curWave. The 60 seconds are a ceiling, not a wait.
  ASSERT_TRUE(RunUntil(
      [] { return EnemyWaveManager::Instance() && EnemyWaveManager::Instance()->curWave > 0; }, 60.0));
  EnemyWaveManager* driver = EnemyWaveManager::Instance();
  const int waves = static_cast<int>(driver->GetCurrentLevel()->listWaveLevel.size());
  EXPECT_EQ("Stage 1_1 easy", host().TextOf("Canvas/lblLevelName"));
  EXPECT_EQ("Wave 1/" + std::to_string(waves), host().TextOf("Canvas/lblWaveNumb"));
  EXPECT_TRUE(host().Get("Canvas/WaveProgressBar")->activeInHierarchy());
  // The bar has ten milestones and shows one for each wave. In a stage of three waves, 0 to 2 are
  // on and 3 to 9 are off.
  for (int i = 0; i < 10; ++i)
    EXPECT_EQ(i < waves, host().Get("Canvas/WaveProgressBar/MileStone" + std::to_string(i))->activeSelf())
        << i;
  EXPECT_EQ("0", host().TextOf("Canvas/CoinGroup/txtCoin"));
  for (int i = 1; i <= 3; ++i) EXPECT_TRUE(host().Get("Canvas/SkillGroup/ButtonSkill" + std::to_string(i)));

  // A kill's coin flies to the counter and counts up there while the wave banner shows.
  const auto& live = driver->GetListEnemy();
  // With more than one enemy alive, killing the first does not empty the field, so the battle goes
  // on for the checks that follow.
  ASSERT_GT(live.size(), 1u);
  // The list is held by reference and may change with this call, so it is not used again below.
  live.front()->DestroyEnemy();
  // The money does not have to be there at once after the kill. The wait ends when it arrives, and
  // the half second after it gives the label time to count up.
  ASSERT_TRUE(RunUntil([driver] { return driver->curMoney > 0; }, 5.0));
  host().Advance(0.5);
  EXPECT_EQ(std::to_string(driver->curMoney), host().TextOf("Canvas/CoinGroup/txtCoin"));

  // A buff on the main hero shows its icon in the row.
  data::SkillModel buff;
  buff.Kind = data::SkillKind::Active;
  // Long enough to outlast the test, so the icon cannot run out before it is counted.
  buff.duaration = 30.0f;
  GamePlayController::GetInstance()->MainHeroTakeBuff(host().Get("Battle/Castle/MainHero"), buff);
  host().Step();
  EXPECT_EQ(1, host().Get("Canvas/BuffRow")->transform()->childCount());

  ASSERT_TRUE(host().Get("Canvas/PanelWaveStep/WaveFrame")->activeInHierarchy())
      << "the picture shows the banner";
  EXPECT_EQ("Wave 1/" + std::to_string(waves), host().TextOf("Canvas/PanelWaveStep/WaveFrame/txtWave"));
  const std::filesystem::path file = host().dataPath() / "battle.png";
  ASSERT_TRUE(host().Screenshot(file.string()));
  stonewatch::test::ExpectDrawnArt(host());
  if (const char* keep = std::getenv("STONEWATCH_SCREENSHOTS"))
    std::filesystem::copy_file(file, std::filesystem::path(keep) / "GamePlaySceneHud.png",
                               std::filesystem::copy_options::overwrite_existing);
}

// Remembers what touched its object.
class TouchRecord : public engine::ComponentOf<TouchRecord> {
 public:
  // Keeps plain pointers in the order of contact, and an object that enters twice is listed twice.
  void OnTriggerEnter2D(engine::Collider2D* other) override { seen.push_back(other->gameObject()); }
  std::vector<engine::GameObject*> seen;
};

TEST_F(RunningBattleTest, HeroShotsPassThroughOneAnotherButStillMeetWhatElseIsThere) {
  ASSERT_TRUE(RunUntil(
      [] { return EnemyWaveManager::Instance() && EnemyWaveManager::Instance()->curWave > 0; }, 60.0));
  // The hero's controller is needed for the bullet prefab and for the hero data that a shot
  // carries.
  heroes::MainHeroIngameController* hero =
      CastleIngameController::GetInstance()->mainHero->_mainHeroController.Get();
  ASSERT_NE(nullptr, hero);
  engine::SpawnPool* bullets = engine::PoolManager::Get(heroes::BulletPlayerNormal::kPoolName);
  ASSERT_NE(nullptr, bullets);
  // Two shots standing on one spot, and a plain trigger of the default layer on the same spot.
  engine::GameObject* post = engine::GameObject::Create("Post");
  // The post and both shots share the point (0, 2), so they overlap from the first physics step
  // and no aiming or flight is involved.
  post->transform()->SetPosition({0.0f, 2.0f});
  post->AddComponent<engine::CircleCollider2D>()->radius = 0.5f;
  std::vector<engine::GameObject*> shots;
  for (int i = 0; i < 2; ++i) {
    engine::GameObject* shot = bullets->Spawn(hero->bulletPrefab, {0.0f, 2.0f});
    auto* bullet = shot->GetComponent<heroes::BulletPlayerNormal>();
    ASSERT_NE(nullptr, bullet);
    // The shot is reset before it is set up, so that the reset cannot wipe the direction, data and
    // speed given below.
    bullet->ResetFromPool();
    bullet->SetDirection({0.0f, 1.0f, 0.0f});
    bullet->SetHeroDataModel(&hero->GetHeroDataModel());
    bullet->speed = 0.0f;  // stays on the spot
    EXPECT_EQ(heroes::BulletPlayerNormal::kShotLayer, shot->layer);
    shots.push_back(shot);
  }
  // The recorders are added before the host steps. An enter event comes once, when contact begins,
  // so a recorder added later would miss it.
  auto* first = shots[0]->AddComponent<TouchRecord>();
  auto* second = shots[1]->AddComponent<TouchRecord>();
  host().Step(2);

  auto saw = [](const TouchRecord* record, const engine::GameObject* other) {
    return std::find(record->seen.begin(), record->seen.end(), other) != record->seen.end();
  };
  // The post is the control: it shows that these shots do report contacts. Without it, the two
  // negative checks below would also pass if no trigger fired at all.
  EXPECT_TRUE(saw(first, post));
  EXPECT_TRUE(saw(second, post));
  EXPECT_FALSE(saw(first, shots[1]));
  EXPECT_FALSE(saw(second, shots[0]));
}

TEST_F(RunningBattleTest, TheSettingsSkillSideMovesTheSkillGroupAndTheTutorialSkipWins) {
  host().Step(2);
  auto* group = host().Get("Canvas/SkillGroup")->GetComponent<engine::ui::RectTransform>();
  EXPECT_FLOAT_EQ(-SkillGroupUI::kEdgeX, group->anchoredPosition().x);
  // Writing the preference comes first, and UpdateSkillUI then applies it. The group moves from
  // -kEdgeX to the same distance on the other side.
  engine::PlayerPrefs::SetInt(services::PlayerPreferDefined::SKILL_AREA, 1);
  GamePlayController::GetInstance()->UpdateSkillUI();
  EXPECT_FLOAT_EQ(SkillGroupUI::kEdgeX, group->anchoredPosition().x);

  GamePlayController::GetInstance()->SkipTutotorialScene();
  // The win may come a little after the call, so the status is read after 0.6 seconds.
  host().Advance(0.6);
  EXPECT_EQ(GameStatus::Win, GamePlayController::GetInstance()->gameStatus)
      << "the win popup's host takes it";
}

TEST_F(GamePlaySceneTest, AHeldBattleShowsItsFieldAndBeginsWhenItsControllerIsSwitchedOn) {
  // The scene builders write their result into locals captured by reference, so each scene is
  // loaded while this function is still running.
  GamePlayScene::Built plain;
  engine::SceneManager::RegisterScene("PlainBattle",
                                      [&plain](engine::Scene&) { plain = GamePlayScene::Build({}); });
  host().LoadScene("PlainBattle");
  EXPECT_EQ(host().Get("Battle"), plain.gameController)
      << "a battle that is not held keeps its controller there";

  GamePlayScene::Built built;
  engine::SceneManager::RegisterScene(
      "HeldBattle", [&built](engine::Scene&) { built = GamePlayScene::Build({.holdBattle = true}); });
  host().LoadScene("HeldBattle");
  // Several frames pass to show that the held battle does not begin by itself.
  host().Step(3);
  engine::GameObject* controller = host().Get("GameController");
  ASSERT_EQ(controller, built.gameController);
  EXPECT_FALSE(controller->activeSelf());
  EXPECT_EQ(controller->GetComponent<GamePlayController>(), built.game);
  // When held, the controller sits on an object of its own. Were it on "Battle", switching it off
  // would hide the field too.
  EXPECT_EQ(nullptr, host().Get("Battle")->GetComponent<GamePlayController>());
  EXPECT_TRUE(host().Get("Battle/Castle")->activeInHierarchy()) << "the field shows while the battle is held";
  EXPECT_EQ(nullptr, GamePlayController::GetInstance()) << "the battle began before it was let go";

  // What a scene built on the battle reaches of it.
  EXPECT_EQ(host().Get("Battle/Castle")->GetComponent<CastleIngameController>(), built.castle);
  EXPECT_EQ(host().Get("Canvas")->transform(), built.canvas);
  EXPECT_EQ(host().Get("Canvas/GamePopupInGame")->GetComponent<GamePopupInGameController>(), built.popupHost);
  EXPECT_EQ(host().Get("Canvas/SkillGroup")->GetComponent<SkillGroupUI>(), built.skillGroup);
  EXPECT_EQ(host().Get("Battle/Castle/MainHero")->GetComponent<heroes::MainHeroAuto>(), built.mainHeroAuto);
  const char* places[4] = {"LeftHero1", "RightHero1", "LeftHero2", "RightHero2"};
  // The size is asserted first because the loop indexes the vector. Slots count from 0 here, so
  // slot 0 is "LeftHero1".
  ASSERT_EQ(4u, built.alliesAuto.size());
  for (int slot = 0; slot < 4; ++slot) {
    EXPECT_EQ(host().Get(std::string("Battle/Castle/") + places[slot])->GetComponent<heroes::AutoGunShot>(),
              built.alliesAuto[slot])
        << places[slot];
  }

  // Switching the object on is all it takes to let the battle go; one step later the controller is
  // the instance and the status is Play.
  controller->SetActive(true);
  host().Step();
  EXPECT_EQ(built.game, GamePlayController::GetInstance());
  EXPECT_EQ(GameStatus::Play, built.game->gameStatus);
}

}  // namespace
}  // namespace game::battle
