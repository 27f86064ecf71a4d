#include "game/live/BonusStarUI.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Color.h"
#include "game/data/GameStageManager.h"
#include "game/data/PlayerManager.h"
#include "game/data/ScreenRefresh.h"
#include "game/services/Lang.h"
#include "game/services/SoundManager.h"
#include "game/shell/app/MainController.h"
#include "game/shell/home/HomeController.h"
#include "game/shell/popups/GamePopupController.h"
#include "game/shell/popups/MenuLook.h"

namespace game::live {
namespace {

constexpr int32_t kFirstStars = 5;
constexpr int32_t kStarStep = 10;
constexpr int64_t kFirstCoins = 2000;
constexpr int64_t kFirstGems = 20;
constexpr int64_t kBaseCoins = 20000;
constexpr int64_t kCoinsPerChest = 10000;
constexpr int64_t kGemsPerChest = 10;
// The hand points at the very first chest, the moment it can be opened.
constexpr float kHandScale = 1.15f;
constexpr float kHandSeconds = 0.3f;
const engine::Color kGrey = engine::Color::FromBytes(120, 120, 120);

// The player row; null before the game has loaded one.
data::PlayerDataModel* Player() {
  const std::shared_ptr<data::PlayerManager>& manager = data::PlayerManager::_instance;
  return manager ? manager->_playerdata.get() : nullptr;
}

}  // namespace

int32_t BonusStarUI::StarsNeeded(int32_t index) { return index == 0 ? kFirstStars : kStarStep * index; }

int64_t BonusStarUI::CoinsOf(int32_t index) {
  return index == 0 ? kFirstCoins : kBaseCoins + kCoinsPerChest * index;
}

int64_t BonusStarUI::GemsOf(int32_t index) { return index == 0 ? kFirstGems : kGemsPerChest * index; }

BonusStarUI::BonusStarUI() {
  for (int32_t i = 0; i < kChests; ++i) numbStar[static_cast<size_t>(i)] = StarsNeeded(i);
}

void BonusStarUI::Start() {
  started_ = true;
  ReloadBonusUI();
}

void BonusStarUI::OnEnable() {
  const services::Lang& lang = *services::Lang::getInstance();
  if (langPrize) langPrize->text = shell::MenuLook::LocalizedCaps("prize").text;
  if (langClaim) langClaim->text = lang.getString("claim");
  // The popup opens on the chest of the moment, not the one it showed when last closed.
  if (InPopup() && started_) ReloadBonusUI();
}

void BonusStarUI::ReloadBonusUI() {
  const data::PlayerDataModel* player = Player();
  if (!player) return;
  const int32_t index = player->starBonus;
  if (index >= kChests || (!InPopup() && player->Tutorial < kTutorialStep)) {
    canBonus = false;
    if (btnClaim) btnClaim->interactable = false;
    ShowHand(false);
    if (!InPopup()) {
      gameObject()->SetActive(false);
    } else if (shell::GamePopupController* host = shell::GamePopupController::GetInstance();
               host && host->curPopup.Get() == gameObject() && gameObject()->activeInHierarchy()) {
      // Through the host, which takes its dark filter away with the popup.
      host->ClosePopup();
    }
    return;
  }
  const int32_t stars = data::GameStageManager::GetInstance()->GetTotalStar();
  const int32_t needed = numbStar[static_cast<size_t>(std::max(index, 0))];
  ShowHand(index == 0 && stars == kFirstStars);
  if (lblNumbStar) lblNumbStar->text = std::to_string(stars) + "/" + std::to_string(needed);
  canBonus = stars >= needed;
  if (imgLooBox && !sprLootBox.empty()) {
    imgLooBox->sprite = sprLootBox[std::min(static_cast<size_t>(std::max(index, 0)), sprLootBox.size() - 1)];
    imgLooBox->color = canBonus ? engine::Color::White() : kGrey;
  }
  if (!InPopup()) {
    // The first chest opens from home itself; short of stars a press on it does nothing, so it
    // does not take one. Later chests always open the popup, where the stars still needed show.
    if (auto* button = GetComponent<engine::ui::Button>()) button->interactable = index != 0 || canBonus;
  } else {
    itemBonusCoins->SetBonusCoins(CoinsOf(index));
    if (itemBonusGem) itemBonusGem->SetBonusGem(GemsOf(index));
    if (itemBonus) itemBonus->gameObject()->SetActive(false);
    if (btnClaim) btnClaim->interactable = canBonus;
  }
}

void BonusStarUI::ClaimBonus() {
  const data::PlayerDataModel* player = Player();
  if (!player) return;
  // Once a chest has been opened, the home chest shows the popup; the very first one opens at once.
  if (!InPopup() && player->starBonus != 0) {
    if (shell::GamePopupController* host = shell::GamePopupController::GetInstance())
      host->ShowPopupStarBonus();
    return;
  }
  ClaimStarBonus();
}

void BonusStarUI::ClaimStarBonus() {
  if (!canBonus) return;
  // Taken before anything is paid: a second press before the refresh opens nothing.
  canBonus = false;
  if (btnClaim) btnClaim->interactable = false;
  data::PlayerManager* manager = data::PlayerManager::GetInstance();
  data::PlayerDataModel& player = *manager->_playerdata;
  const int32_t index = player.starBonus;
  const int64_t coins = CoinsOf(index);
  const int64_t gems = GemsOf(index);
  // The counter and the goods are in the one row, saved once: they reach the database together.
  player.starBonus = index + 1;
  player.IncreaseMoney(static_cast<int>(coins), data::CurrencyDestination::Lootbox);
  player.IncreaseDiamond(static_cast<int>(gems), data::CurrencyDestination::IAP);
  manager->SavePlayerData();
  if (data::ScreenRefresh::updatePlayerData) data::ScreenRefresh::updatePlayerData();
  shell::MainController::GetInstance()->ShowPopupAddMoney(coins, gems, 0, 0, "");
  // A delayed call, not a routine: it still runs when the popup is closed within the delay.
  Invoke("ReloadBonusUI", kReloadDelay, [this] {
    ReloadBonusUI();
    shell::HomeController* home = shell::HomeController::GetInstance();
    if (BonusStarUI* chest = home ? home->_bonusStar.Get() : nullptr; chest && chest != this)
      chest->ReloadBonusUI();
  });
  services::SoundManager::GetInstance()->PlaySound(services::SoundManager::OpenBox, 1.0f);
}

void BonusStarUI::ClosePopup() {
  if (shell::GamePopupController* host = shell::GamePopupController::GetInstance()) host->ClosePopup();
}

void BonusStarUI::ShowHand(bool show) {
  engine::GameObject* hand = btnHand.Get();
  if (!hand) return;
  if (show == hand->activeSelf() && (!show || handPulse_.IsActive())) return;
  handPulse_.Kill();
  hand->transform()->SetLocalScale({1, 1});
  hand->SetActive(show);
  if (show)
    handPulse_ = engine::Tween::DOScale(hand->transform(), kHandScale, kHandSeconds)
                     .SetLoops(-1, engine::LoopType::Yoyo)
                     .SetTarget(hand);
}

}  // namespace game::live
