/*
 * Pays out the gems, coins and stamina that push messages left in the preferences. A showing
 * copies the three amounts into fields, and both the plain claim and the video reward end in
 * Claim, which pays from those fields. isClaim, cleared in OnEnable, lets the first claim of a
 * showing through and turns later ones away. Claim empties the preference keys on disk before it
 * touches the player row, and that order has to stay.
 */
#include "game/live/NotificationMoneyControl.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/PlayerPrefs.h"
#include "game/data/PlayerManager.h"
#include "game/data/ScreenRefresh.h"
#include "game/services/MPHelper.h"
#include "game/services/PlayerPreferDefined.h"
#include "game/services/SingletonHolder.h"
#include "game/shell/app/MainController.h"
#include "game/shell/popups/PopupController.h"
#include "game/shop/admanager.h"

namespace game::live {
namespace {

using engine::PlayerPrefs;
using services::PlayerPreferDefined;

using Holder = services::ComponentHolder<NotificationMoneyControl>;

// A waiting amount; a negative one is no gift.
int32_t Waiting(const char* key) { return std::max(0, PlayerPrefs::GetInt(key, 0)); }

// Each reference is tested by itself, so a row without a label still shows or hides.
void ShowRow(const engine::ObjectRef<engine::GameObject>& row,
             const engine::ObjectRef<engine::ui::Text>& label, int32_t amount) {
  if (engine::GameObject* object = row.Get()) object->SetActive(amount > 0);
  if (engine::ui::Text* text = label.Get()) text->text = services::MPHelper::FormatGameMoney(amount);
}

// Clears a key that still holds what this showing read; a message that came since keeps its own
// amount for the next showing.
void ClearPaid(const char* key, int32_t paid) {
  const int32_t stored = PlayerPrefs::GetInt(key, 0);
  // With 50 paid and 80 stored now, neither test holds and the 80 stays. A stored -5 was read as
  // 0, so the amounts differ and the second test clears it.
  if (stored == paid || stored < 0) PlayerPrefs::SetInt(key, 0);
}

}  // namespace

NotificationMoneyControl* NotificationMoneyControl::ins() { return Holder::Get(); }

void NotificationMoneyControl::Awake() { Holder::Held() = this; }

void NotificationMoneyControl::OnEnable() {
  isClaim = false;
  ReadAmounts();
}

void NotificationMoneyControl::OnDestroy() {
  // A newer popup may have taken the holder in its own Awake; a reset here would then drop that
  // one.
  if (Holder::Held() == this) Holder::Reset();
}

void NotificationMoneyControl::ReadAmounts() {
  curGemsBonus = Waiting(PlayerPreferDefined::GemsBonusFromPushMsg);
  curCoinsBonus = Waiting(PlayerPreferDefined::CoinBonusFromPushMsg);
  curStaminasBonus = Waiting(PlayerPreferDefined::StaminasBonusFromPushMsg);
  ShowRow(itemGems, lblGems, curGemsBonus);
  ShowRow(itemCoins, lblCoins, curCoinsBonus);
  ShowRow(itemStaminas, lblStaminas, curStaminasBonus);
  if (btnX2) btnX2->interactable = services::MPHelper::checkInternetAvail();
}

void NotificationMoneyControl::ClaimCoinsAction() { Claim(1); }

void NotificationMoneyControl::X2CoinAction() {
  // The network is asked again because the button's state dates from the last ReadAmounts. isClaim
  // stays false while the video runs, so a plain claim can still come first, and the reward then
  // pays nothing.
  if (isClaim || !services::MPHelper::checkInternetAvail()) return;
  if (shop::admanager* ads = shop::admanager::GetInstance()) ads->ShowRewardedVideAdGeneric(kVideoPlacement);
}

void NotificationMoneyControl::RewardedVideoManagerVideoRewarded() {
  // A reward that finds the popup hidden pays nothing and leaves the keys alone, so an unclaimed
  // gift waits for the next showing.
  if (!gameObject()->activeInHierarchy()) return;
  Claim(2);
}

void NotificationMoneyControl::Claim(int coinFactor) {
  if (isClaim) return;
  isClaim = true;
  // The factor touches the coins alone: 500 coins and 10 gems at factor 2 pay 1000 coins and 10
  // gems.
  const int64_t coins = static_cast<int64_t>(curCoinsBonus) * coinFactor;
  engine::Log::Info("Push gift claimed: " + std::to_string(curGemsBonus) + " gems, " + std::to_string(coins) +
                    " coins, " + std::to_string(curStaminasBonus) + " stamina");
  // The amounts leave the preferences first, on disk now: a stop before the row is written loses this
  // gift rather than paying it again at the next showing.
  ClearPaid(PlayerPreferDefined::GemsBonusFromPushMsg, curGemsBonus);
  ClearPaid(PlayerPreferDefined::CoinBonusFromPushMsg, curCoinsBonus);
  ClearPaid(PlayerPreferDefined::StaminasBonusFromPushMsg, curStaminasBonus);
  PlayerPrefs::SaveIfChanged();

  data::PlayerManager* manager = data::PlayerManager::GetInstance();
  data::PlayerDataModel& player = *manager->_playerdata;
  player.IncreaseDiamond(curGemsBonus, data::CurrencyDestination::SellItem);
  player.IncreaseMoney(static_cast<int>(coins), data::CurrencyDestination::SellItem);
  // A gift may take the stamina past the refill cap.
  player.stamina += curStaminasBonus;
  manager->SavePlayerData();
  if (data::ScreenRefresh::updatePlayerData) data::ScreenRefresh::updatePlayerData();
  shell::MainController::GetInstance()->ShowPopupAddMoney(coins, curGemsBonus, curStaminasBonus, 0, "");

  // Without a PopupController on the same object, the popup is simply made inactive.
  if (auto* popup = GetComponent<shell::PopupController>()) {
    popup->ClosePopup();
  } else {
    gameObject()->SetActive(false);
  }
}

}  // namespace game::live
