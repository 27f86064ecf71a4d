/*
 * Shows and pays the coins earned while the game was closed. SetOfflineCoinData stores the rate
 * and the minutes, and both claims work out their coins from these fields and meet in Pay. isClaim
 * is set before any coins move and is not reset here, so one popup pays at most once. The video's
 * claim is taken at once but paid after kDoubleDelay.
 */
#include "game/live/OfflineCoinsClaim.h"

#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/io/PlayerPrefs.h"
#include "game/data/PlayerManager.h"
#include "game/data/ScreenRefresh.h"
#include "game/data/database/TimeText.h"
#include "game/live/OfflineCoinManager.h"
#include "game/services/MPHelper.h"
#include "game/services/PlayerPreferDefined.h"
#include "game/services/SingletonClass.h"
#include "game/services/SingletonHolder.h"
#include "game/shell/app/MainController.h"
#include "game/shell/popups/PopupController.h"
#include "game/shop/admanager.h"

namespace game::live {
namespace {

using engine::PlayerPrefs;
using services::PlayerPreferDefined;

using Holder = services::ComponentHolder<OfflineCoinsClaim>;

constexpr int kSecondsPerMinute = 60;

void Hide(engine::GameObject* object) {
  if (object) object->SetActive(false);
}

}  // namespace

OfflineCoinsClaim* OfflineCoinsClaim::ins() { return Holder::Get(); }

void OfflineCoinsClaim::Awake() { Holder::Held() = this; }

void OfflineCoinsClaim::Start() {
  // Tells SetOfflineCoinData that the first network check is done; a call before Start leaves
  // btnX2 to the check below.
  startCalled_ = true;
  if (btnX2) btnX2->interactable = services::MPHelper::checkInternetAvail();
}

void OfflineCoinsClaim::OnDestroy() {
  // The holder is cleared only while it still names this popup, so a newer one that has taken it
  // stays reachable.
  if (Holder::Held() == this) Holder::Reset();
}

void OfflineCoinsClaim::SetOfflineCoinData(int32_t coins, int32_t minutes) {
  coinsBonus = coins;
  bonusMinutes = minutes;
  // A rate of 100 over 90 minutes shows a total of 9000, and the time text below is given 90 × 60
  // = 5400 seconds.
  if (lblCoins)
    lblCoins->text = services::MPHelper::FormatGameMoney(static_cast<double>(coinsBonus) * bonusMinutes);
  if (lblTimes) lblTimes->text = services::MPHelper::ForMatTimeCounter(bonusMinutes * kSecondsPerMinute);
  if (lblCurCoins) lblCurCoins->text = std::to_string(coinsBonus) + "/Min";
  // Asked again at each showing: the network may have come back since the popup was made.
  if (btnX2 && startCalled_) btnX2->interactable = services::MPHelper::checkInternetAvail();
}

void OfflineCoinsClaim::ClaimCoinsAction() {
  if (isClaim) return;
  isClaim = true;
  Pay(static_cast<int64_t>(coinsBonus) * bonusMinutes);
}

void OfflineCoinsClaim::X2CoinAction() {
  // Asking for the video does not take the claim, so the single claim stays open until the reward
  // arrives.
  if (isClaim || !services::MPHelper::checkInternetAvail()) return;
  if (shop::admanager* ads = shop::admanager::GetInstance()) ads->ShowRewardedVideAdGeneric(kVideoPlacement);
}

void OfflineCoinsClaim::RewardedVideoManagerVideoRewarded() {
  // Taken at once, so a single claim pressed during the wait pays nothing on top.
  if (!gameObject()->activeInHierarchy() || isClaim) return;
  isClaim = true;
  // Worked out now and captured by value, so new data set during the delay cannot change the sum:
  // 2 × 100 × 90 pays 18000.
  const int64_t coins = 2 * static_cast<int64_t>(coinsBonus) * bonusMinutes;
  Invoke("DoubleClaim", kDoubleDelay, [this, coins] {
    PlayerPrefs::SetInt(PlayerPreferDefined::x2CoinsOffline,
                        PlayerPrefs::GetInt(PlayerPreferDefined::x2CoinsOffline) + 1);
    Pay(coins);
  });
}

// Pay has no guard of its own; a caller must have tested and set isClaim first.
void OfflineCoinsClaim::Pay(int64_t coins) {
  // The minutes go first, on disk now: a stop before the row is written loses this claim rather than
  // paying these minutes at the next start as well.
  PlayerPrefs::SetInt(PlayerPreferDefined::OflineMinutes, 0);
  PlayerPrefs::SetString(PlayerPreferDefined::OfflineCoinsClaimTime,
                         data::TimeText::FormatDateTime(engine::Clock::Now()));
  // One save covers both the cleared minutes and the claim time.
  PlayerPrefs::SaveIfChanged();

  data::PlayerManager* manager = data::PlayerManager::GetInstance();
  // The highest rate and time OfflineCoinManager works out, 400 and 360, give 288000 when doubled,
  // which fits an int easily.
  manager->_playerdata->IncreaseMoney(static_cast<int>(coins), data::CurrencyDestination::SellItem);
  manager->SavePlayerData();
  if (data::ScreenRefresh::updatePlayerData) data::ScreenRefresh::updatePlayerData();
  shell::MainController::GetInstance()->ShowPopupAddMoney(coins, 0, 0, 0, "");

  // The home button still shows the total just paid, so it is hidden too; there may be no button
  // at all.
  if (OfflineCoinManager* button = services::SingletonClass<OfflineCoinManager>::Instance())
    Hide(button->gameObject());
  if (auto* popup = GetComponent<shell::PopupController>()) {
    popup->ClosePopup();
  } else {
    Hide(gameObject());
  }
}

}  // namespace game::live
