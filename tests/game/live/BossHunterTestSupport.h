#pragma once

// The boss-hunter battle's own screens on the shipped content, made small: the app-wide controller
// and its popups (the reward counter, the loot-box popup), scripted advert networks, a settable
// network, and a battle-like scene with a canvas and a running battle controller. The victory popup is
// opened the way the battle's popup host opens it: built from its template under the canvas, shown,
// then filled.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/ui/PopupRegistry.h"
#include "engine/ui/UIFactory.h"
#include "game/battle/GamePlayController.h"
#include "game/data/PlayerManager.h"
#include "game/data/database/BossHunterDBModel.h"
#include "game/data/database/BossHunterDetailModel.h"
#include "game/data/database/DataService.h"
#include "game/data/database/SQLiteConnection.h"
#include "game/data/records/BossHunterModel.h"
#include "game/live/BossHunterManager.h"
#include "game/live/BossHunterScreens.h"
#include "game/live/LiveTestSupport.h"
#include "game/live/PopupWinBossHunterUI.h"
#include "game/shell/popups/PopupController.h"

namespace game::live::test {

inline constexpr const char* kBossBattleScene = "BossHunterTestBattle";
inline const std::string kWinPopup = std::string("/Canvas/") + BossHunterScreens::kPopupWinBossHunter;
inline const std::string kWinPanel = kWinPopup + "/Panel";
/// From `ShowPopupWin` to the reward step: 0.6 s, three stars of 0.5 s, 0.6 s.
inline constexpr double kToRewards = 0.6 + 3 * 0.5 + 0.6;
/// From the reward step to the prize step: the rank after 0.3 s, the prize 0.3 s later.
inline constexpr double kToPrize = 0.3 + 0.3;
/// One frame of the test host, for waits that land exactly on a step.
inline constexpr double kFrame = 1.0 / 60.0;

class BossHunterFixture : public LiveFixture {
 public:
  void SetUp() override {
    LiveFixture::SetUp();
    engine::SceneManager::RegisterScene(kBossBattleScene, [](engine::Scene&) {
      engine::ui::UIFactory::CreateCanvas("Canvas");
      engine::GameObject::Create("GamePlayController")->AddComponent<battle::GamePlayController>();
    });
    // The lobby, as a bare scene with a marker, to see the switch arrive.
    engine::SceneManager::RegisterScene(PopupWinBossHunterUI::kBossSceneName, [](engine::Scene&) {
      engine::GameObject::Create("BossSceneMarker");
    });
    for (engine::Transform* popup : app().transform()->children()) popup->gameObject()->SetActive(false);
  }
  void TearDown() override {
    BossHunterManager::ResetInstance();
    LiveFixture::TearDown();
  }

  static BossHunterManager& bosses() { return *BossHunterManager::GetInstance(); }

  /// Chooses the boss `bossID` at boss level `level` for the battle, as the lobby does.
  static data::BossHunterModel& ChooseBoss(int bossID, int level) {
    for (const auto& boss : bosses()._listBossModel->listBossModel) {
      if (boss->bossID != bossID) continue;
      boss->curLevel = level;
      bosses().curBossHunter = boss;
      return *boss;
    }
    ADD_FAILURE() << "no boss " << bossID << " in the shipped list";
    return *bosses()._listBossModel->listBossModel.front();
  }

  /// The record of the chosen boss at its chosen level.
  static data::BossModel& ChosenLevel() {
    auto& boss = *bosses().curBossHunter;
    return boss.listBossModel.at(static_cast<size_t>(boss.curLevel - 1));
  }

  /// The battle scene with `timePlay` seconds played; returns its canvas.
  engine::GameObject* StartBattle(float timePlay = 0.0f) {
    host().LoadScene(kBossBattleScene);
    host().Step();
    battle::GamePlayController::GetInstance()->timePlay = timePlay;
    return host().Find("/Canvas");
  }

  /// The victory popup built under the battle's canvas, shown, and filled by `ShowPopupWin`.
  PopupWinBossHunterUI* ShowWin() {
    engine::GameObject* canvas = host().Find("/Canvas");
    if (!canvas) canvas = StartBattle();
    engine::GameObject* root =
        engine::ui::PopupRegistry::Open(BossHunterScreens::kPopupWinBossHunter, canvas->transform());
    root->GetComponent<shell::PopupController>()->ShowPopup();
    auto* win = root->GetComponent<PopupWinBossHunterUI>();
    win->ShowPopupWin();
    return win;
  }

  /// The whole reveal, to the prize step and a little past it.
  void Reveal() { host().Advance(kToRewards + kToPrize + 0.1); }

  /// No prize at the chosen level: every rate 0.
  static void NoPrize() {
    data::BossModel& level = ChosenLevel();
    level.commonPrizeRate = level.rarePrizeRate = level.epicPrizeRate = level.legendDaryPrizeRate = 0;
  }

  /// The stored unlock row of `bossID`.
  static data::BossHunterDetailModel StoredDetail(int bossID) {
    return data::PlayerManager::GetInstance()
        ->ds->_connection.Table<data::BossHunterDetailModel>()
        .Where(&data::BossHunterDetailModel::bossId, bossID)
        .First();
  }
  /// The stored result row of `bossID` at `star`, if any.
  static std::optional<data::BossHunterDBModel> StoredResult(int bossID, int star) {
    return data::PlayerManager::GetInstance()
        ->ds->_connection.Table<data::BossHunterDBModel>()
        .Where(&data::BossHunterDBModel::bossID, bossID)
        .Where(&data::BossHunterDBModel::star, star)
        .FirstOrDefault();
  }

  /// "x2CoinsOnWin" as a new run reads it.
  static int StoredX2CoinsOnWin() {
    engine::PlayerPrefs::WaitForWrites();
    engine::PlayerPrefs::Reload();
    return engine::PlayerPrefs::GetInt("x2CoinsOnWin");
  }

  bool ActivePath(const std::string& path) {
    engine::GameObject* object = host().Find(path);
    return object && object->activeInHierarchy();
  }
};

}  // namespace game::live::test
