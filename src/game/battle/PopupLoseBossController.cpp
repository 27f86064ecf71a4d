/*
 * Counts a lost boss-hunter battle in the boss's result row and fills the popup with a taunt, the
 * time played and a reward of 0 coins. ShowPopupLose does all of this in one pass and opens the
 * doubling offer last. The x2 button only requests a video; ClaimX2Coins is the separate step that
 * uses up the offer.
 */
#include "game/battle/PopupLoseBossController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/battle/EndPopupSupport.h"
#include "game/battle/EndlessWaveManager.h"
#include "game/battle/GamePlayController.h"
#include "game/battle/PopupLoseController.h"
#include "game/data/PlayerManager.h"
#include "game/data/database/BossHunterDBModel.h"
#include "game/data/records/BossHunterModel.h"
#include "game/live/BossHunterManager.h"
#include "game/services/MPHelper.h"
#include "game/services/SingletonHolder.h"
#include "game/services/SoundManager.h"
#include "game/shell/app/MainController.h"
#include "game/shop/admanager.h"

namespace game::battle {
namespace {

using Holder = services::ComponentHolder<PopupLoseBossController>;

}  // namespace

PopupLoseBossController* PopupLoseBossController::ins() { return Holder::Get(); }

void PopupLoseBossController::Awake() {
  // A second popup leaves the first one registered, so ins() keeps returning the first while it
  // lives.
  if (!Holder::Held()) Holder::Held() = this;
}

void PopupLoseBossController::Start() { engine::Time::SetTimeScale(1.0f); }

void PopupLoseBossController::OnDestroy() {
  if (Holder::Get() == this) Holder::Held() = nullptr;
}

void PopupLoseBossController::ShowPopupLose() {
  enemyWaveManager = EndlessWaveManager::Instance();
  live::BossHunterManager* bosses = live::BossHunterManager::GetInstance();
  curBossHunter = bosses->curBossHunter;
  if (curBossHunter) {
    _bossDBModel = bosses->GetBossHunterDBModel(curBossHunter->bossID, curBossHunter->curLevel);
    // A loss is also a play, so both counters rise together: 2 losses in 5 plays become 3 in 6.
    // The changed row is then handed back to the manager.
    _bossDBModel->lose += 1;
    _bossDBModel->numbPlay += 1;
    bosses->UpgradeBossDBModel(*_bossDBModel);
  } else {
    // A boss-hunter battle always starts from a chosen boss; without one there is no row to count in.
    engine::Log::Error("PopupLoseBossController: no boss was chosen, the loss is not counted");
  }

  coinBonus = 0;
  // The gem cell stays hidden for good: its amount is still set to 0 below, but only the coin cell
  // is shown again.
  endpopup::ShowCell(itemGems, false);

  data::PlayerManager* manager = data::PlayerManager::GetInstance();
  manager->SaveGameStats();

  const GamePlayController* game = GamePlayController::GetInstance();
  // Without a battle controller the popup still fills and shows the text for 0 seconds.
  if (lblTimePlay) lblTimePlay->text = endpopup::PlayTimeText(game ? game->GetTimePlay() : 0.0f);
  if (lblRank) lblRank->text = bossChatStrong[static_cast<size_t>(engine::Random::Range(0, kTauntsDrawn))];

  data::PlayerDataModel* player = endpopup::PlayerRow();
  // The comparison is strict: a player exactly at kTutorialDone does not get the button yet.
  endpopup::ShowIf(btnUpgradeHero, player && player->Tutorial > PopupLoseController::kTutorialDone);

  endpopup::ShowAmount(itemCoins, coinBonus);
  endpopup::ShowAmount(itemGems, 0);
  endpopup::ShowCell(itemCoins, true);
  if (player) {
    player->IncreaseMoney(coinBonus, data::CurrencyDestination::Ingame);
    player->IncreaseDiamond(0, data::CurrencyDestination::Ingame);
  }
  // Same threshold as the stage loss popup, but here VIP only shows the mark and adds no coins.
  endpopup::ShowIf(iconVip, player && player->vipLevel > 1);
  manager->SavePlayerData();

  services::SoundManager::GetInstance()->PlaySound(services::SoundManager::YouLose, 1.0f);
  endpopup::SetPressable(btnX2Coins, services::MPHelper::checkInternetAvail());
  // Opened only after the popup is filled, so a claim that comes earlier finds no offer.
  x2Open_ = true;
}

void PopupLoseBossController::ClaimX2Coins() {
  endpopup::ClaimDoubled(x2Open_, btnX2Coins, itemCoins, coinBonus);
}

void PopupLoseBossController::X2GoldAction() {
  if (shop::admanager* ads = shop::admanager::instance()) ads->ShowRewardedVideAdGeneric(kVideoPlacement);
}

void PopupLoseBossController::UpgradeHEro() {
  if (GamePlayController* game = GamePlayController::GetInstance()) game->ShowPopupUpgrade();
}

void PopupLoseBossController::HomeAction() {
  // The time scale is global, so it is set back before leaving; otherwise the lobby would run at
  // the battle's speed.
  if (GamePlayController* game = GamePlayController::GetInstance()) game->SetTimeScale(1.0f);
  shell::MainController::GetInstance()->goToScecen(kBossSceneName);
}

void PopupLoseBossController::ReplayAction() {}

void PopupLoseBossController::NextStageAction() {}

}  // namespace game::battle
