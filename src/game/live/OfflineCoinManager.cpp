#include "game/live/OfflineCoinManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/io/PlayerPrefs.h"
#include "game/data/GameStageManager.h"
#include "game/data/PlayerManager.h"
#include "game/data/database/GameStageDBModel.h"
#include "game/online/RemoteSettingSaveGame.h"
#include "game/services/MPHelper.h"
#include "game/services/PlayerPreferDefined.h"
#include "game/shell/popups/GamePopupController.h"

namespace game::live {
namespace {

using engine::PlayerPrefs;
using services::PlayerPreferDefined;

constexpr int32_t kFirstZone = 1;
constexpr int32_t kLastZone = 10;
// A zone counts as cleared once its last stage is reached.
constexpr int32_t kLastStage = 10;
constexpr int32_t kCoinsPerZone = 75;
constexpr int32_t kHardBonus = 50;
constexpr int32_t kNormalBonus = 25;

}  // namespace

int32_t OfflineCoinManager::BaseCoins(int32_t zoneID, int32_t stageID) {
  if (zoneID < kFirstZone || zoneID > kLastZone) return 0;
  const int32_t cleared = stageID >= kLastStage ? zoneID : zoneID - 1;
  if (cleared < 1) return 0;
  int32_t base = kCoinsPerZone * cleared;
  // The hard win is looked at first: a stage won on hard was usually won on normal before.
  const auto finalStage = data::GameStageManager::GetInstance()->GetGameStage(cleared, kLastStage);
  if (finalStage && finalStage->hardMode > 0) {
    base += kHardBonus;
  } else if (finalStage && finalStage->normalMode > 0) {
    base += kNormalBonus;
  }
  return base;
}

void OfflineCoinManager::Start() {
  if (!online::RemoteSettingSaveGame::GetInstance()->showOfflineCoins) {
    // Switched off: the minutes stay waiting for the day it is on again.
    gameObject()->SetActive(false);
    return;
  }
  const data::PlayerDataModel& player = *data::PlayerManager::GetInstance()->_playerdata;
  offLineminutes = PlayerPrefs::GetInt(PlayerPreferDefined::OflineMinutes, 0);
  if (offLineminutes <= 0 || player.Tutorial < kTutorialStep) {
    // Nothing to pay, or time away during the tutorial, which earns nothing later either.
    PlayerPrefs::SetInt(PlayerPreferDefined::OflineMinutes, 0);
    PlayerPrefs::Save();
    offLineminutes = 0;
    gameObject()->SetActive(false);
  } else {
    offLineminutes = std::min(offLineminutes, kMaxMinutes);
    bonusCoins = BaseCoins(player.zoneID, player.stageID);
    if (bonusCoins == 0) gameObject()->SetActive(false);
  }
  bonusCoins /= 2;
  if (lblCoins)
    lblCoins->text = services::MPHelper::FormatGameMoney(static_cast<double>(bonusCoins) * offLineminutes);
}

void OfflineCoinManager::ClaimCoinOffline() {
  if (shell::GamePopupController* host = shell::GamePopupController::GetInstance())
    host->ShowPoppupOfflieConInfo(bonusCoins, offLineminutes);
}

}  // namespace game::live
