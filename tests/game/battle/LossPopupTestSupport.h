#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioManager.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/test/TestHost.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PopupRegistry.h"
#include "engine/ui/UIFactory.h"
#include "game/battle/GamePlayController.h"
#include "game/battle/LossPopupTemplates.h"
#include "game/data/GameDataManager.h"
#include "game/data/PlayerManager.h"
#include "game/data/PlayerModel.h"
#include "game/data/database/DatabaseTestSupport.h"
#include "game/data/database/PlayerDataModel.h"
#include "game/online/RemoteSettingSaveGame.h"
#include "game/services/Lang.h"
#include "game/shell/popups/PopupController.h"
#include "platform/Analytics.h"
#include "platform/AnalyticsDouble.h"
#include "platform/Device.h"
#include "platform/DeviceDouble.h"
#include "support/GameTest.h"

namespace game::battle::test {

/// A battle's loss, made small: a player database in a temporary data folder with the player and
/// statistics rows loaded, the analytics and device doubles (online), the remote settings with the
/// rarely-watching players' rule off, a canvas, and the loss templates registered. A popup is opened
/// the way the in-battle host opens it: built from its template, shown, then filled.
class LossPopupTest : public stonewatch::test::GameTest {
 protected:
  LossPopupTest() {
    auto analytics = std::make_unique<platform::AnalyticsDouble>();
    analytics_ = analytics.get();
    platform::Analytics::Set(std::move(analytics));
    auto device = std::make_unique<platform::DeviceDouble>();
    device_ = device.get();
    platform::Device::Set(std::move(device));
    services::Lang::getInstance()->languageData = {
        {"rewared", "Rewards"},     {"upgrade", "Upgrade"},   {"replay", "Replay"}, {"home", "Home"},
        {"lose_tip", "Train more"}, {"continue", "Continue"}, {"pause", "Pause"}};

    data::PlayerManager* manager = data::PlayerManager::GetInstance();
    manager->SetPlayerData(manager->GetSavePlayerDataModel());
    manager->_gameStatsDBModel = manager->GetGameStatsDBModel();
    data::GameDataManager::instance = std::make_unique<data::GameDataManager>();
    data::GameDataManager::instance->playerData = std::make_shared<data::PlayerModel>();
    data::GameDataManager::instance->playerData->_playerdata = manager->_playerdata;

    settings_ = online::RemoteSettingSaveGame::GetInstance();
    canvas_ = engine::ui::UIFactory::CreateCanvas("Canvas");
    LossPopupTemplates::Register();
    host_.Step();
    settings_->adsHardCorePlayer = false;
  }

  ~LossPopupTest() override {
    engine::ui::PopupRegistry::Unregister(LossPopupTemplates::kPopupLose);
    engine::ui::PopupRegistry::Unregister(LossPopupTemplates::kPopupLoseBoss);
  }

  /// Builds the popup `name` under the canvas and shows it, as the host does before filling it.
  template <class Popup>
  Popup* Open(const char* name) {
    engine::GameObject* root = engine::ui::PopupRegistry::Open(name, canvas_->transform());
    root->GetComponent<shell::PopupController>()->ShowPopup();
    return root->GetComponent<Popup>();
  }

  /// The battle controller, started, with `timePlay` seconds played.
  GamePlayController* StartBattle(float timePlay = 0.0f) {
    auto* game = engine::GameObject::Create("GamePlayController")->AddComponent<GamePlayController>();
    // The speed-up button: with it, a request for normal speed restores the player's speed-up choice.
    game->btnSpeedUp = engine::GameObject::Create("ButtonSpeedUp", canvas_->transform())
                           ->AddComponent<engine::ui::CanvasGroup>();
    host_.Step();
    game->timePlay = timePlay;
    return game;
  }

  static data::PlayerDataModel& Player() { return *data::PlayerManager::GetInstance()->_playerdata; }

  /// The coins in the stored player row, once the queued saves have run.
  int StoredMoney() {
    host_.Step();
    return data::PlayerManager::GetInstance()->ds->_connection.Table<data::PlayerDataModel>().First().money;
  }

  /// "x2CoinsOnLose" as a new run reads it.
  static int StoredX2CoinsOnLose() {
    engine::PlayerPrefs::WaitForWrites();
    engine::PlayerPrefs::Reload();
    return engine::PlayerPrefs::GetInt("x2CoinsOnLose");
  }

  static bool Pressable(const engine::ObjectRef<engine::GameObject>& button) {
    return button->GetComponent<engine::ui::Button>()->interactable;
  }

  static bool Played(const std::string& clip) {
    for (const std::string& played : engine::audio::AudioManager::Null()->PlayedClips())
      if (played == clip) return true;
    return false;
  }

  /// Registers a bare scene under `name` with a marker object, to see a switch arrive.
  static void RegisterMarkedScene(const std::string& name) {
    engine::SceneManager::RegisterScene(name,
                                        [](engine::Scene&) { engine::GameObject::Create("ArrivedMarker"); });
  }

  engine::TestHost host_;
  data::testing::TempGameFolders folders_;
  platform::AnalyticsDouble* analytics_ = nullptr;
  platform::DeviceDouble* device_ = nullptr;
  online::RemoteSettingSaveGame* settings_ = nullptr;
  engine::GameObject* canvas_ = nullptr;
};

}  // namespace game::battle::test
