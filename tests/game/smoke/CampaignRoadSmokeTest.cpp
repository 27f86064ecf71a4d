// The main road of the game, headless, clicked as a player would: a fresh install's first launch,
// the battle tutorial, the home screen, the world map, zone 1, stage 1 played and won, and back to
// the zone with stage 2 open; the database file then holds what the win paid. A screenshot of each
// screen goes to the build folder.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "app/GameRegistration.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/io/Resources.h"
#include "engine/test/TestHost.h"
#include "engine/ui/Button.h"
#include "game/battle/GamePlayController.h"
#include "game/battle/GameStatus.h"
#include "game/campaign/tutorials/TutorialScene.h"
#include "game/data/GameDataManager.h"
#include "game/data/PlayerManager.h"
#include "game/data/PlayerModel.h"
#include "game/data/database/DatabaseTestSupport.h"
#include "game/data/database/GameStageDBModel.h"
#include "game/data/database/PlayerDataModel.h"
#include "game/data/database/SQLiteConnection.h"
#include "game/data/records/ListLevelSave.h"
#include "game/data/records/MapManager.h"
#include "game/shell/app/MainController.h"
#include "game/shell/app/SplashController.h"
#include "game/shell/home/HomeController.h"
#include "game/shell/home/HomeScene.h"
#include "game/shell/popups/GamePopupController.h"
#include "support/ControlSweep.h"
#include "support/DrawnArt.h"
#include "support/GameTest.h"

namespace {

namespace fs = std::filesystem;
using game::battle::GamePlayController;
using game::battle::GameStatus;

constexpr const char* kIntro = "Canvas/TutorialIntro";
constexpr const char* kShootPanel = "Canvas/TutorialSteps/StepShoot";
constexpr const char* kSkillButton = "Canvas/TutorialSteps/StepSkill/SkillGroup/ButtonSkill";
constexpr const char* kWinPopup = "Canvas/GamePopupInGame/PopupWin";
constexpr const char* kWinHome = "Canvas/GamePopupInGame/PopupWin/Panel/buttonObj/ButtonHome";
constexpr const char* kZoneCard1 = "Canvas/WorldMap/Zones/Content/Zone1/BG/ButtonSelect";
constexpr const char* kZoneMapNodes = "Canvas/WorldMap/MapZone/Panel/Map/Stage";
constexpr const char* kStagePopup = "MainController/PopupRaidLevel";

class CampaignRoadSmokeTest : public stonewatch::test::GameTest {
 protected:
  CampaignRoadSmokeTest() {
    engine::Resources::SetRoot(STONEWATCH_BUILD_DIR "/assets");
    engine::Clock::SetFixed(game::data::testing::LocalTime(2026, 3, 3, 10));
    app::GameRegistration::RegisterAll();
    engine::Random::InitState(7);
    fs::create_directories(Shots());
  }

  static fs::path Shots() { return STONEWATCH_BUILD_DIR "/screenshots"; }
  void Shot(const std::string& name) {
    EXPECT_TRUE(host_.Screenshot((Shots() / ("road_" + name + ".png")).string()));
    stonewatch::test::ExpectDrawnArt(host_);
  }

  static std::string Scene() { return engine::SceneManager::GetActiveScene().name(); }

  bool Shown(const std::string& path) {
    engine::GameObject* object = host_.Find(path);
    return object && object->activeInHierarchy();
  }
  bool Pressable(const std::string& path) {
    engine::GameObject* object = host_.Find(path);
    auto* button = object ? object->GetComponent<engine::ui::Button>() : nullptr;
    return button && object->activeInHierarchy() && button->IsInteractable();
  }

  /// Runs frames until `done` or `seconds` have passed; true when `done`.
  bool AdvanceUntil(const std::function<bool()>& done, double seconds) {
    const int frames = static_cast<int>(seconds / host_.step());
    for (int i = 0; i < frames && !done(); ++i) host_.Step();
    return done();
  }

  static GameStatus Status() {
    GamePlayController* game = GamePlayController::GetInstance();
    return game ? game->gameStatus : GameStatus::Idle;
  }
  /// The switch to a scene is over once its cover has lifted: only then do touches reach the scene.
  static bool Arrived() { return !game::shell::MainController::GetInstance()->IsSwitchingScene(); }
  static bool AtHome() { return game::shell::HomeController::GetInstance() != nullptr && Arrived(); }

  /// The login gift greets each arrival home until it is taken: put away, as the player may.
  void PutAwayDailyGift() {
    engine::GameObject* gift = game::shell::GamePopupController::GetInstance()->popupDailyGift.Get();
    if (!gift || !gift->activeSelf()) return;
    ASSERT_TRUE(host_.Click(stonewatch::test::PathOf(*gift) + "/Panel/ButtonClose"));
    host_.Advance(1.0);
  }

  /// From the fight tab: the world map, zone 1's card and its zone map.
  void OpenZoneOne() {
    PutAwayDailyGift();
    ASSERT_TRUE(host_.Click("Canvas/Panels/FightTab/ButtonWorldMap"));
    host_.Advance(0.6);
    ASSERT_TRUE(host_.Click(kZoneCard1));
    host_.Advance(1.0);
    ASSERT_TRUE(Shown("Canvas/WorldMap/MapZone"));
  }

  game::data::PlayerDataModel& Player() {
    return *game::data::GameDataManager::GetInstance()->playerData->_playerdata;
  }

  struct Saved {
    std::optional<game::data::GameStageDBModel> stage;  // zone 1, stage 1
    game::data::PlayerDataModel player;
  };
  /// What the database file holds now, read without the game's classes.
  Saved ReadFile() {
    game::data::SQLiteConnection db((host_.dataPath() / game::data::PlayerManager::DB_NAME).string());
    Saved saved;
    for (const auto& row : db.Table<game::data::GameStageDBModel>().ToList())
      if (row.zoneID == 1 && row.stageID == 1) saved.stage = row;
    saved.player = db.Table<game::data::PlayerDataModel>().First();
    return saved;
  }

  engine::TestHost host_;
};

TEST_F(CampaignRoadSmokeTest, AFreshInstallPlaysTheTutorialThenWinsTheFirstStageFromTheWorldMap) {
  // A fresh install's first launch sends the new player to the battle tutorial.
  host_.LoadScene(game::shell::SplashController::kSceneName);
  ASSERT_TRUE(AdvanceUntil(
      [this] { return Scene() == game::campaign::TutorialScene::kSceneName && Shown(kIntro) && Arrived(); },
      30.0))
      << "the first launch did not reach the tutorial, but " << Scene();
  host_.Advance(2.0);  // the chat bubble slides in
  Shot("1_Tutorial");

  // The intro's three texts, the touch that starts the battle, then the two lessons.
  ASSERT_TRUE(host_.Click(std::string(kIntro) + "/ButtonNext"));
  ASSERT_TRUE(host_.Click(std::string(kIntro) + "/ButtonNext"));
  ASSERT_TRUE(host_.Click(std::string(kIntro) + "/TouchArea"));
  ASSERT_TRUE(AdvanceUntil([this] { return Shown(kShootPanel); }, 10.0)) << "no shooting lesson";
  host_.Advance(2.0);  // the hand shows the touch before the panel takes it
  Shot("2_TutorialShoot");
  ASSERT_TRUE(host_.Click(std::string(kShootPanel) + "/TouchArea"));
  ASSERT_TRUE(AdvanceUntil([this] { return Shown(kSkillButton); }, 20.0)) << "no skill lesson";
  ASSERT_TRUE(host_.Click(kSkillButton));
  ASSERT_TRUE(AdvanceUntil([] { return Status() == GameStatus::Win; }, 600.0))
      << "the tutorial battle was not won";
  host_.Advance(5.0);  // the win popup's reveal, to its buttons
  Shot("3_TutorialWon");
  EXPECT_EQ(9, Player().Tutorial);
  ASSERT_TRUE(host_.Click(kWinHome));

  // The home screen, then the world map's zone 1: only its first stage is open.
  ASSERT_TRUE(AdvanceUntil(AtHome, 20.0)) << "the tutorial's win popup did not lead home";
  host_.Advance(2.0);
  EXPECT_EQ(std::string(game::shell::HomeScene::kSceneName), Scene());
  PutAwayDailyGift();
  Shot("4_Home");
  OpenZoneOne();
  Shot("5_ZoneMap");
  EXPECT_TRUE(Pressable(std::string(kZoneMapNodes) + "1"));
  EXPECT_FALSE(Pressable(std::string(kZoneMapNodes) + "2"));

  // Stage 1's popup, played on easy.
  const int staminaBefore = Player().stamina;
  const int moneyBefore = Player().money;
  ASSERT_TRUE(host_.Click(std::string(kZoneMapNodes) + "1"));
  host_.Advance(1.0);
  ASSERT_TRUE(Shown(kStagePopup));
  Shot("6_StagePopup");
  auto* index = game::data::GameDataManager::GetInstance()->_listLevelSave.get();
  const auto level = game::data::MapManager::GetInstance().GetLevel(index->GetLevel(1, 1));
  ASSERT_NE(nullptr, level);
  EXPECT_EQ(game::data::LevelMode::Easy, level->leveMode);
  ASSERT_TRUE(host_.Click(std::string(kStagePopup) + "/BtnPlay"));
  EXPECT_EQ(staminaBefore - level->stamina, Player().stamina);

  ASSERT_TRUE(AdvanceUntil([] { return GamePlayController::GetInstance() != nullptr && Arrived(); }, 20.0))
      << "the stage battle did not open";
  host_.Advance(3.0);
  Shot("7_Battle");
  ASSERT_TRUE(
      AdvanceUntil([] { return Status() == GameStatus::Win || Status() == GameStatus::GameOver; }, 600.0));
  ASSERT_EQ(GameStatus::Win, Status()) << "the new player's hero did not win zone 1, stage 1";
  host_.Advance(5.0);
  ASSERT_TRUE(Shown(kWinPopup));
  Shot("8_StageWon");
  const int moneyWon = Player().money;
  const int gemsWon = Player().diamond;
  EXPECT_GT(moneyWon, moneyBefore) << "the win paid no coins";
  host_.Step(2);  // the frame's saves reach the file
  {
    // The file holds the win as the next launch would read it.
    const Saved saved = ReadFile();
    ASSERT_TRUE(saved.stage) << "no row of zone 1, stage 1";
    EXPECT_EQ(1, saved.stage->numbStar);
    EXPECT_EQ(1, saved.stage->easyMode);
    EXPECT_EQ(0, saved.stage->normalMode);
    EXPECT_EQ(1, saved.stage->dailyPlay);
    EXPECT_EQ(moneyWon, saved.player.money);
    EXPECT_EQ(gemsWon, saved.player.diamond);
    EXPECT_EQ(1, saved.player.zoneID);
    EXPECT_EQ(1, saved.player.stageID);
    EXPECT_EQ(9, saved.player.Tutorial);
  }
  ASSERT_TRUE(host_.Click(kWinHome));

  // Back home: the zone map now opens stage 2 and shows stage 1's star.
  ASSERT_TRUE(AdvanceUntil(AtHome, 20.0)) << "the win popup did not lead home";
  host_.Advance(2.0);
  OpenZoneOne();
  Shot("9_ZoneMapAfterWin");
  EXPECT_TRUE(Pressable(std::string(kZoneMapNodes) + "1"));
  EXPECT_TRUE(Pressable(std::string(kZoneMapNodes) + "2"));
  EXPECT_FALSE(Pressable(std::string(kZoneMapNodes) + "3"));
  EXPECT_TRUE(Shown(std::string(kZoneMapNodes) + "1/Star0"));
  host_.Step(2);
  const Saved saved = ReadFile();
  EXPECT_EQ(moneyWon, saved.player.money);
  EXPECT_EQ(Player().stamina, saved.player.stamina);
  EXPECT_EQ(1, saved.player.stageID);
}

}  // namespace
