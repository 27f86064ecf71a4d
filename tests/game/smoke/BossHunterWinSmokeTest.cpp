// The boss-hunter battle's own screens on the shipped content, over the battle field: its header with
// the boss's name, portrait, stars and skills, and the victory popup after its reveal, with a prize to
// claim and without one.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/test/TestHost.h"
#include "game/battle/GamePlayScene.h"
#include "game/battle/GamePopupInGameController.h"
#include "game/data/GameItemManager.h"
#include "game/data/assets/PlaceholderArt.h"
#include "game/data/records/BossHunterModel.h"
#include "game/live/BossHunterManager.h"
#include "game/live/BossHunterScreens.h"
#include "game/live/PopupWinBossHunterUI.h"
#include "game/shell/app/MainController.h"
#include "game/shell/app/ShellTemplates.h"
#include "game/smoke/Launch.h"
#include "support/DrawnArt.h"
#include "support/FreshHome.h"

namespace {

namespace fs = std::filesystem;
using game::live::BossHunterManager;
using game::live::PopupWinBossHunterUI;
using stonewatch::test::Launch;
using stonewatch::test::Shots;

constexpr const char* kScene = "BossHunterSmokeBattle";

// The battle field of a boss battle with its header on the battle canvas.
void RegisterBattle() {
  engine::SceneManager::RegisterScene(kScene, [](engine::Scene&) {
    game::battle::GamePlayScene::Options options;
    options.bossHunter = true;
    const game::battle::GamePlayScene::Built built = game::battle::GamePlayScene::Build(options);
    // The stage battle's pieces a boss battle has no use for.
    for (const char* name : {"PanelWaveStep", "WaveProgressBar", "CoinGroup"})
      if (engine::Transform* piece = built.canvas->Find(name)) piece->gameObject()->SetActive(false);
    game::live::BossHunterScreens::BuildBattleHeader(built.canvas);
  });
}

// Boss 21 at level 3, its prize rates as shipped or all 0.
void ChooseBoss(bool prize) {
  BossHunterManager* bosses = BossHunterManager::GetInstance();
  for (const auto& boss : bosses->_listBossModel->listBossModel) {
    if (boss->bossID != 21) continue;
    boss->curLevel = 3;
    bosses->curBossHunter = boss;
  }
  ASSERT_NE(nullptr, bosses->curBossHunter);
  game::data::BossModel& level = bosses->curBossHunter->listBossModel.at(2);
  if (!prize)
    level.commonPrizeRate = level.rarePrizeRate = level.epicPrizeRate = level.legendDaryPrizeRate = 0;
}

// The battle won after a minute and a half: the host opens the popup, which fills itself or is filled
// here, and reveals to its end.
PopupWinBossHunterUI* Win(engine::TestHost& host) {
  host.LoadScene(kScene);
  host.Advance(90.0);
  game::battle::GamePopupInGameController* popups = game::battle::GamePopupInGameController::GetInstance();
  if (!popups) return nullptr;
  popups->ShowPopupWinBoss();
  PopupWinBossHunterUI* win = PopupWinBossHunterUI::ins();
  if (!win) return nullptr;
  if (win->curPopupStatus == game::live::PopupWinStatus::showPopup) win->ShowPopupWin();
  host.Advance(4.0);
  for (engine::Transform* popup : game::shell::MainController::GetInstance()->transform()->children())
    popup->gameObject()->SetActive(false);
  host.Step();
  return win;
}

TEST(BossHunterWinSmokeTest, ScreenshotsOfTheHeaderAndTheVictory) {
  const fs::path dir = fs::temp_directory_path() / ("stonewatch-bosswin-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  {
    Launch launch(dir);
    engine::TestHost& host = launch.host();
    game::shell::ShellTemplates::Register();
    game::data::PlaceholderArt::RegisterTemplates();
    engine::Instantiate(game::data::PlaceholderArt::kGamePrefabsTemplate);
    game::battle::GamePlayScene::Register();
    stonewatch::test::PrepareHome(host);
    ASSERT_NE(nullptr, stonewatch::test::OpenFreshHome(host));
    game::data::GameItemManager::GetInstance()->UnlockMainHero(1);
    RegisterBattle();
    engine::Random::InitState(3);

    ChooseBoss(true);
    host.LoadScene(kScene);
    host.Advance(2.0);
    engine::GameObject* header = host.Find("/Canvas/BossInGameUI");
    ASSERT_NE(nullptr, header);
    engine::GameObject* popups = host.Find("/Canvas/GamePopupInGame");
    ASSERT_NE(nullptr, popups);
    EXPECT_LT(header->transform()->GetSiblingIndex(), popups->transform()->GetSiblingIndex())
        << "the battle's popups cover the header";
    EXPECT_TRUE(host.Screenshot((Shots() / "boss_hunter_header.png").string()));
    stonewatch::test::ExpectDrawnArt(host);

    PopupWinBossHunterUI* win = Win(host);
    ASSERT_NE(nullptr, win);
    ASSERT_NE(nullptr, win->eventPrize);
    EXPECT_TRUE(host.Screenshot((Shots() / "boss_hunter_win_prize.png").string()));
    stonewatch::test::ExpectDrawnArt(host);

    ChooseBoss(false);
    win = Win(host);
    ASSERT_NE(nullptr, win);
    ASSERT_EQ(nullptr, win->eventPrize);
    EXPECT_TRUE(host.Screenshot((Shots() / "boss_hunter_win.png").string()));
    stonewatch::test::ExpectDrawnArt(host);
  }
  fs::remove_all(dir);
}

}  // namespace
