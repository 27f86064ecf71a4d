#pragma once

// The boss-hunter lobby on the shipped content, opened from a returning player's home screen the way a
// player opens it: the fight tab's boss-hunter button (shown with the remote switch on), the covered
// switch, and the lobby's set-up and first boss show.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "LiveTestSupport.h"
#include "app/GameRegistration.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/data/GameDataManager.h"
#include "game/data/GameItemManager.h"
#include "game/data/database/BossHunterDBModel.h"
#include "game/data/database/BossHunterDetailModel.h"
#include "game/data/records/BossHunterModel.h"
#include "game/live/BossHunterManager.h"
#include "game/live/BossSceneControl.h"
#include "game/live/BossSceneScreens.h"
#include "game/live/BossUI.h"
#include "game/management/CastleManager.h"
#include "game/online/RemoteSettingSaveGame.h"

namespace game::live::test {

inline const std::string kLobby = "/Canvas/";
inline const std::string kInfo = kLobby + "BossInfo/";
inline const std::string kSelector = kLobby + "LevelSelector/";
inline const std::string kLimitPopup = kLobby + "PopupBossHunterMaxDaily/";
inline const std::string kSkillWindow = kLobby + "PopupListBossSkill/";
inline const std::string kBossButton = kFightTab + "/ButtonBossHunter";

/// Time for the set-up (0.1 s) and the first boss show (2 × 0.5 s), with room.
constexpr double kLobbyOpens = 1.5;

class BossLobbyFixture : public LiveFixture {
 public:
  void SetUp() override {
    LiveFixture::SetUp();
    ::app::GameRegistration::RegisterAll();
    online::RemoteSettingSaveGame::GetInstance()->bossHunterEnable = true;
    data::GameDataManager::GetInstance()->trialTestHero = 0;
    data::GameItemManager::GetInstance()->UnlockMainHero(1);
    player().mainHero = 1;
  }

  /// The home screen of a player at `zone`, `stage` (after `before`), then the lobby through the
  /// home's button. Returns the lobby's controller.
  BossSceneControl* OpenLobby(int zone = 4, int stage = 0,
                              const std::function<void(data::PlayerDataModel&)>& before = {}) {
    OpenHome(zone, stage, before);
    EXPECT_TRUE(Active(kBossButton)) << "the boss-hunter button is not shown";
    EXPECT_TRUE(host().Click(kBossButton));
    WaitForLobby();
    EXPECT_EQ(BossSceneScreens::kSceneName, engine::SceneManager::GetActiveScene().name());
    return Lobby();
  }

  /// Runs the covered switch until the cover is gone, then the lobby's set-up and first boss show.
  void WaitForLobby() {
    for (int i = 0; i < 100 && (app().IsSwitchingScene() || CoverShown()); ++i) host().Advance(0.1);
    host().Advance(kLobbyOpens);
  }
  bool CoverShown() {
    engine::GameObject* cover = host().Find(shell::MainController::kCoverTemplateName);
    return cover && cover->activeInHierarchy();
  }

  BossSceneControl* Lobby() {
    engine::GameObject* canvas = host().Find("/Canvas");
    return canvas ? canvas->GetComponent<BossSceneControl>() : nullptr;
  }
  static BossHunterManager& Manager() { return *BossHunterManager::GetInstance(); }
  /// The record of the boss at `position` of the list.
  static data::BossHunterModel& BossAt(int position) {
    return *Manager()._listBossModel->listBossModel.at(static_cast<size_t>(position));
  }
  /// The unlock row's level of the boss at `position`, saved.
  static void UnlockUpTo(int position, int star) {
    auto row = Manager().GetBossDetailWithID(BossAt(position).bossID);
    row->star = star;
    Manager().UpgradeBossDetailModel(*row);
  }

  std::string Text(const std::string& path) { return host().TextOf(path); }
  bool Interactable(const std::string& path) {
    engine::GameObject* object = host().Find(path);
    auto* button = object ? object->GetComponent<engine::ui::Button>() : nullptr;
    return button && button->IsInteractable();
  }
  /// The position of the figure shown (the only active one), or −1.
  int ShownFigure() {
    BossSceneControl* lobby = Lobby();
    int shown = -1;
    for (size_t i = 0; i < lobby->listBoss.size(); ++i)
      if (lobby->listBoss[i] && lobby->listBoss[i]->gameObject()->activeSelf()) {
        if (shown >= 0) return -2;
        shown = static_cast<int>(i);
      }
    return shown;
  }
  /// Lit stars of the level selector.
  int LitStars() {
    int lit = 0;
    for (const auto& star : Lobby()->starObj)
      if (star && star->color == engine::Color::White()) ++lit;
    return lit;
  }
};

}  // namespace game::live::test
