/*
 * Works out what a lost stage pays, shows it, credits it to the player, saves, and then reports
 * the loss and checks for a pack offer. The order in ShowPopupLose matters: flying coins land
 * before the sum is taken, the VIP share is added before the amount is shown and credited, and
 * saving follows the credit. The final coinBonus stays in the popup, where ClaimX2Coins later uses
 * it for the doubling, so a claim makes sense only after ShowPopupLose.
 */
#include "game/battle/PopupLoseController.h"

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/battle/CastleIngameController.h"
#include "game/battle/CountedAdvertOffer.h"
#include "game/battle/EndPopupSupport.h"
#include "game/battle/EnemyWaveManager.h"
#include "game/battle/GamePlayController.h"
#include "game/data/PlayerManager.h"
#include "game/data/records/LevelModel.h"
#include "game/management/ItemEndGameRewardUI.h"
#include "game/online/RemoteSettingSaveGame.h"
#include "game/online/TopUserManager.h"
#include "game/services/Lang.h"
#include "game/services/MPHelper.h"
#include "game/services/SingletonHolder.h"
#include "game/services/SoundManager.h"
#include "game/services/TextCase.h"
#include "game/shell/app/MainController.h"
#include "game/shell/app/NotAvailableYet.h"
#include "game/shop/PackBonusManager.h"
#include "game/shop/admanager.h"
#include "platform/Analytics.h"

namespace game::battle {
namespace {

using Holder = services::ComponentHolder<PopupLoseController>;

/// Stars a loss earns: the level's bonus for it is 0 in every level file, but the popup reads it.
constexpr int kLossStars = 0;
/// VIP players (level above 1) get half as much again.
constexpr int kVipFrom = 2;
constexpr float kVipShare = 0.5f;

// A popup built without one of the labels is accepted: the missing caption is skipped.
void SetCaption(const engine::ObjectRef<engine::ui::Text>& label, const std::string& text) {
  if (label) label->text = text;
}

// Easy leaves the switch and shares the final return, so a value outside the enum is also reported
// as "Easy". With no default label, compilers that check enum switches can point out a newly added
// mode.
const char* ModeName(data::LevelMode mode) {
  switch (mode) {
    case data::LevelMode::Normal:
      return "Normal";
    case data::LevelMode::Hard:
      return "Hard";
    case data::LevelMode::Easy:
      break;
  }
  return "Easy";
}

}  // namespace

PopupLoseController* PopupLoseController::ins() { return Holder::Get(); }

void PopupLoseController::Awake() {
  if (!Holder::Held()) Holder::Held() = this;
}

void PopupLoseController::Start() {
  // Set on the clock directly, whereas the home and replay buttons go through the battle
  // controller.
  engine::Time::SetTimeScale(1.0f);
  // Replaces the captions the builder set and fills the title and the tip, which were built empty.
  SetCaption(langRewared, services::UpperCase(endpopup::LangText("rewared")));
  SetCaption(langUpgrade, endpopup::LangText("upgrade"));
  SetCaption(langReplay, endpopup::LangText("replay"));
  SetCaption(langHome, endpopup::LangText("home"));
  SetCaption(langTips, endpopup::LangText("lose_tip"));
}

void PopupLoseController::OnDestroy() {
  if (Holder::Get() == this) Holder::Held() = nullptr;
}

void PopupLoseController::ShowPopupLose() {
  // With no wave manager there is no level either: coins and gems come to 0, and rank, analytics
  // and pack offer are skipped.
  enemyWaveManager = EnemyWaveManager::Instance();
  const std::shared_ptr<data::LevelModel> level =
      enemyWaveManager ? enemyWaveManager->GetCurrentLevel() : nullptr;

  // Coins of the last kills may still be flying to the counter as the castle falls: they land now and
  // are paid with the rest.
  if (enemyWaveManager) enemyWaveManager->LandCoinsInFlight();
  coinBonus =
      (level ? level->GetBonusCoins(kLossStars) : 0) + (enemyWaveManager ? enemyWaveManager->curMoney : 0);
  const int gems = level ? level->GetBonusGem(kLossStars) : 0;

  data::PlayerManager* manager = data::PlayerManager::GetInstance();
  manager->SaveGameStats();

  const GamePlayController* game = GamePlayController::GetInstance();
  const float timePlay = game ? game->GetTimePlay() : 0.0f;
  if (lblTimePlay) lblTimePlay->text = endpopup::PlayTimeText(timePlay);
  // The rank needs the level, so without one the line keeps its old text. A missing castle is
  // passed on as 0 blood left.
  if (lblRank && level) {
    const CastleIngameController* castle = CastleIngameController::GetInstance();
    lblRank->text = online::TopUserManager::GetInstance()->CheckTopOnLose(
        *level, timePlay, castle ? castle->GetBloodPecent() : 0.0f);
  }

  data::PlayerDataModel* player = endpopup::PlayerRow();
  endpopup::ShowIf(btnUpgradeHero, player && player->Tutorial > kTutorialDone);
  const bool vip = player && player->vipLevel >= kVipFrom;
  // The cast drops the fraction: 101 coins give 50.5, so 50 are added and the loss pays 151.
  // Because this comes before the display and the credit, the player sees exactly what is paid.
  // Gems get no VIP share.
  if (vip) coinBonus += static_cast<int>(static_cast<float>(coinBonus) * kVipShare);

  endpopup::ShowAmount(itemCoins, coinBonus);
  endpopup::ShowAmount(itemGems, gems);
  endpopup::ShowCell(itemCoins, true);
  // The gem cell disappears when there are no gems, while the coin cell is shown even for 0 coins.
  endpopup::ShowCell(itemGems, gems > 0);

  // Without a player row the popup still shows the amounts, but nothing is credited.
  if (player) {
    player->IncreaseMoney(coinBonus, data::CurrencyDestination::Ingame);
    player->IncreaseDiamond(gems, data::CurrencyDestination::Ingame);
  }
  endpopup::ShowIf(iconVip, vip);
  // Has to follow the two increases, or the save would miss this loss's reward.
  manager->SavePlayerData();

  services::SoundManager::GetInstance()->PlaySound(services::SoundManager::YouLose, 1.0f);

  // The doubling needs a video from the network, so the button cannot be pressed while offline.
  endpopup::SetPressable(btnX2Coins, services::MPHelper::checkInternetAvail());
  x2Open_ = true;

  // With this setting on, the x2 button is offered only on some losses. The count is raised before
  // the test, so the current loss is included, and it is kept in MainController, so it outlasts
  // this popup. A missing level counts as zone 0. With the setting off, neither the count nor the
  // button's visibility changes.
  if (online::RemoteSettingSaveGame::GetInstance()->adsHardCorePlayer) {
    shell::MainController* main = shell::MainController::GetInstance();
    main->numbPlay += 1;
    endpopup::ShowIf(btnX2Coins, CountedAdvertOffer(level ? level->zoneId : 0, main->numbPlay));
  }

  // By now the popup is filled and the reward saved; only the report and the pack offer, which
  // read the level, are left out.
  if (!level) return;
  platform::Analytics::Get().LogEvent("lose_level", {{"daily_play", std::to_string(level->dailyPlay)},
                                                     {"zone_id", std::to_string(level->zoneId)},
                                                     {"level_mode", ModeName(level->leveMode)}});
  // The game's own offer: a pack screen not built yet is not the player's question.
  shell::OfferedByTheGame unasked;
  // `unasked` must be declared before this call and still be in scope during it, so keep the two
  // together in this order.
  shop::PackBonusManager::GetInstance()->CheckShowBonusPackOnlose(level->zoneId);
}

// coinBonus was already credited once when the popup was filled, and it includes the VIP share.
// x2Open_ is handed over with it so that the offer can be used only once.
void PopupLoseController::ClaimX2Coins() {
  endpopup::ClaimDoubled(x2Open_, btnX2Coins, itemCoins, coinBonus);
}

void PopupLoseController::X2GoldAction() {
  // Only asks for the video and pays nothing itself; without an advert service the press has no
  // effect.
  if (shop::admanager* ads = shop::admanager::instance()) ads->ShowRewardedVideAdGeneric(kVideoPlacement);
}

void PopupLoseController::UpgradeHEro() {
  if (GamePlayController* game = GamePlayController::GetInstance()) game->ShowPopupUpgrade();
}

void PopupLoseController::HomeAction() {
  // The battle may be gone already; the scene change goes ahead either way.
  if (GamePlayController* game = GamePlayController::GetInstance()) game->SetTimeScale(1.0f);
  shell::MainController::GetInstance()->goToScecen(GamePlayController::kHomeSceneName);
}

void PopupLoseController::ReplayAction() {
  // Replay loads the battle scene again instead of resetting the running one, with the clock first
  // put back to normal speed.
  if (GamePlayController* game = GamePlayController::GetInstance()) game->SetTimeScale(1.0f);
  shell::MainController::GetInstance()->goToScecen(GamePlayController::kSceneName);
}

void PopupLoseController::NextStageAction() {}

}  // namespace game::battle
