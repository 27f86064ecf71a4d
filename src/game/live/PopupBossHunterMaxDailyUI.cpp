/*
 * Turns a press on the popup into a change of the player row and, when the lobby exists, a boss
 * battle. The gem path does this at once in `ResetDailyPlay`. The video path takes several steps:
 * `ShowAdsPlay` asks for the video, `RewardedVideoManagerVideoRewarded` starts the short wait, and
 * `AdsFinised` counts the video and starts the battle. Without a lobby both paths save the row
 * themselves.
 */
#include "game/live/PopupBossHunterMaxDailyUI.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/data/PlayerManager.h"
#include "game/data/database/PlayerDataModel.h"
#include "game/live/BossSceneControl.h"
#include "game/online/RemoteSettingSaveGame.h"
#include "game/services/MPHelper.h"
#include "game/services/SingletonClass.h"
#include "game/services/SingletonHolder.h"
#include "game/shell/app/MainController.h"
#include "game/shell/home/PlayerController.h"
#include "game/shell/popups/PopupController.h"
#include "game/shop/admanager.h"
#include "platform/Analytics.h"

namespace game::live {
namespace {

using Holder = services::ComponentHolder<PopupBossHunterMaxDailyUI>;

// Needs a loaded player row, as the pointer is followed unchecked; `OnEnable` can run earlier and
// so tests the row itself.
data::PlayerDataModel& Player() { return *data::PlayerManager::GetInstance()->_playerdata; }

}  // namespace

PopupBossHunterMaxDailyUI* PopupBossHunterMaxDailyUI::ins() { return Holder::Get(); }

void PopupBossHunterMaxDailyUI::Awake() { Holder::Held() = this; }

void PopupBossHunterMaxDailyUI::OnDestroy() {
  // Another popup may have taken the holder since; only the one still held clears it.
  if (Holder::Held() == this) Holder::Reset();
}

void PopupBossHunterMaxDailyUI::OnEnable() {
  // `Awake` runs once per object, so a popup shown again takes the holder back here.
  Holder::Held() = this;
  // Opened on its own (the popup registry's check) there may be no player row yet.
  const data::PlayerDataModel* player = data::PlayerManager::GetInstance()->_playerdata.get();
  if (!lblAdsNotes || !player) return;
  // With a remote limit of 5 and 2 videos counted, the label reads "ADS (3 left)".
  const int left =
      online::RemoteSettingSaveGame::GetInstance()->numbAdsBossHunter - player->numbAdsBossHunter;
  lblAdsNotes->text = services::MPHelper::FormatArgs("ADS ({0} left)", {std::to_string(left)});
}

void PopupBossHunterMaxDailyUI::BeComeVip() {
  platform::Analytics::Get().LogEvent("vip_pack_acvite", {});
  shell::MainController::GetInstance()->ShowPopupSubscribe();
  Close();
}

void PopupBossHunterMaxDailyUI::ResetDailyPlay() {
  const int price = online::RemoteSettingSaveGame::GetInstance()->gemResetBossHunter;
  data::PlayerDataModel& player = Player();
  // A balance equal to the price is enough: 50 gems pay a price of 50 and leave 0. The return
  // comes before any field changes.
  if (player.diamond < price) {
    shell::MainController::GetInstance()->ShowAlertNoGem("", "");
    return;
  }
  BossSceneControl* lobby = services::SingletonClass<BossSceneControl>::Instance();
  {
    // The charge and the cleared counts reach the file in one write, with the battle's count when the
    // battle starts from here.
    data::PlayerManager::SaveBatch batch;
    player.DecreaseDiamond(price, data::CurrencyDestination::Others);
    player.bossHunterDaily = 0;
    player.numbAdsBossHunter = 0;
    if (lobby) {
      lobby->PlayBossHunter();
    } else {
      // No battle starts without the lobby, so the charge and the cleared counts are saved here.
      data::PlayerManager::GetInstance()->SavePlayerData();
    }
  }
  if (shell::PlayerController* bar = services::SingletonClass<shell::PlayerController>::Instance())
    bar->UpdatePlayerData();
}

void PopupBossHunterMaxDailyUI::ShowAdsPlay() {
  // The count rises only in `AdsFinised`, so a video that brings no reward uses up none of the
  // day's videos.
  if (Player().numbAdsBossHunter >= online::RemoteSettingSaveGame::GetInstance()->numbAdsBossHunter) return;
  if (shop::admanager* ads = shop::admanager::GetInstance()) ads->ShowRewardedVideAdGeneric(kVideoPlacement);
}

void PopupBossHunterMaxDailyUI::RewardedVideoManagerVideoRewarded() {
  if (!gameObject()->activeInHierarchy()) return;
  // The lobby runs the half second, so a popup closed meanwhile still gives the battle the video paid.
  if (BossSceneControl* lobby = services::SingletonClass<BossSceneControl>::Instance()) {
    lobby->StartRoutine(FinishAfterVideo());
  } else {
    // Without a lobby the popup runs the wait itself.
    StartRoutine(FinishAfterVideo());
  }
}

engine::Routine PopupBossHunterMaxDailyUI::FinishAfterVideo() {
  co_await engine::Wait(kAfterVideo);
  AdsFinised();
}

void PopupBossHunterMaxDailyUI::AdsFinised() {
  // Counted before the lobby is called, so the row already holds this video when the battle
  // starts.
  Player().numbAdsBossHunter += 1;
  if (BossSceneControl* lobby = services::SingletonClass<BossSceneControl>::Instance()) {
    lobby->PlayBossHunter();
  } else {
    data::PlayerManager::GetInstance()->SavePlayerData();
  }
}

void PopupBossHunterMaxDailyUI::CloseAction() { Close(); }

void PopupBossHunterMaxDailyUI::Close() {
  if (auto* popup = GetComponent<shell::PopupController>()) {
    popup->ClosePopup();
  } else {
    // Without a popup component, hiding the object is the way to close it.
    gameObject()->SetActive(false);
  }
}

}  // namespace game::live
