/*
 * Records and pays a boss victory, then reveals it in timed steps. `ShowPopupWin` calls
 * `RecordWin` before any animation, and only a recorded win starts the three routines, which wait
 * for one another through `curPopupStatus`: `showStar`, `showReward`, `showButton`. The reveal
 * ends in `DrawPrize`, whose prize `claimPrize` pays on a press, while `ClaimX2Coins` pays the
 * level's coins a second time after a video. When the win cannot be recorded or no prize is drawn,
 * the footer is shown so that the player can leave.
 */
#include "game/live/PopupWinBossHunterUI.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <stdexcept>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/EndPopupSupport.h"
#include "game/battle/GamePlayController.h"
#include "game/data/PlayerManager.h"
#include "game/data/ScreenRefresh.h"
#include "game/data/assets/GamePrefabsManager.h"
#include "game/data/database/BossHunterDBModel.h"
#include "game/data/database/BossHunterDetailModel.h"
#include "game/data/database/CurrencyDestination.h"
#include "game/data/database/DataService.h"
#include "game/data/database/PlayerDataModel.h"
#include "game/data/database/SQLiteTransaction.h"
#include "game/data/records/BossHunterModel.h"
#include "game/data/records/ListPrizeDetailModel.h"
#include "game/live/BossHunterManager.h"
#include "game/live/DailyEventManager.h"
#include "game/management/ItemEndGameRewardUI.h"
#include "game/online/TopUserManager.h"
#include "game/services/MPHelper.h"
#include "game/services/MainThreadDispatcher.h"
#include "game/services/PlayerPreferDefined.h"
#include "game/services/PreferenceCounter.h"
#include "game/services/SingletonHolder.h"
#include "game/services/SoundManager.h"
#include "game/services/TextCase.h"
#include "game/shell/app/BaseGameController.h"
#include "game/shell/app/MainController.h"
#include "game/shell/popups/GamePopupController.h"
#include "game/shop/TreaSureModel.h"
#include "game/shop/admanager.h"

namespace game::live {
namespace {

using data::CurrencyDestination;
using data::EventPrizeType;
namespace endpopup = battle::endpopup;

using Holder = services::ComponentHolder<PopupWinBossHunterUI>;

// The reveal's timings, seconds.
constexpr float kBeforeStars = 0.6f;
constexpr float kStarStep = 0.5f;
constexpr float kAfterStars = 0.6f;
constexpr float kRankDelay = 0.3f;
constexpr float kPrizeDelay = 0.3f;
// The stars a victory shows.
constexpr int kVictoryStars = 3;
// Music under the victory sound.
constexpr float kMusicVolume = 0.4f;
constexpr float kSoundVolume = 1.0f;
// VIP players get half the level's coins again.
constexpr float kVipCoinShare = 0.5f;
// A player of this VIP level is a normal player; every other level doubles the prize.
constexpr int kNormalVipLevel = 1;
constexpr int kVipPrizeMultiplier = 2;
// A range of coins pays whole thousands, times the zone's coin multiplier.
constexpr int kCoinsStep = 1000;
// A box prize is a box of the normal tier only.
constexpr float kBoxNormalRate = 100.0f;

void SetText(const engine::ObjectRef<engine::ui::Text>& label, const std::string& text) {
  if (label) label->text = text;
}

// These kinds are paid by opening boxes; coins, gems and raid tickets go straight onto the player
// row.
bool IsBox(EventPrizeType type) {
  return type == EventPrizeType::allies || type == EventPrizeType::items ||
         type == EventPrizeType::material || type == EventPrizeType::allItem;
}

// The picture of `list` at a rarity's index; none past its end.
void SetRarityPicture(const engine::ObjectRef<engine::ui::Image>& image,
                      const std::vector<engine::Sprite>& list, data::GameItemsType rarity) {
  // A negative rarity becomes a huge unsigned index, so the single size test below covers both
  // ends.
  const auto index = static_cast<size_t>(rarity);
  if (image && index < list.size()) image->sprite = list[index];
}

// The loot-box popup of the scene opens the boxes when the scene has a free popup host; the battle has
// none, so there the app-wide item popup opens them, and the prize is never lost.
void OpenBoxes(const std::shared_ptr<shop::TreaSureModel>& box, int count) {
  if (count <= 0) {
    engine::Log::Error("PopupWinBossHunterUI: the box prize \"" + box->name + "\" opens " +
                       std::to_string(count) + " boxes; nothing to open");
    return;
  }
  // A host that is already open is passed over as well, and the main controller opens the boxes.
  shell::GamePopupController* host = shell::GamePopupController::GetInstance();
  if (host && !host->isOpen) {
    host->ShowPopupLootBoxInfo(box, count, false);
    return;
  }
  if (shell::MainController::Exists()) shell::MainController::GetInstance()->OpenLootBox(box, count);
}

// The application's scene hook comes first when one is set; the direct load lets the popup leave
// the battle without it.
void GoTo(const char* sceneName) {
  if (shell::BaseGameController::appCalls.goToScecen) {
    shell::BaseGameController::appCalls.goToScecen(sceneName);
  } else {
    engine::SceneManager::LoadScene(sceneName);
  }
}

}  // namespace

PopupWinBossHunterUI* PopupWinBossHunterUI::ins() { return Holder::Get(); }

void PopupWinBossHunterUI::Awake() {
  // The first popup keeps the holder; a later one does not replace it.
  if (!Holder::Held()) Holder::Held() = this;
}

void PopupWinBossHunterUI::OnDestroy() {
  // Cleared only by the popup that is held, so destroying a second one leaves the first reachable.
  if (Holder::Get() == this) Holder::Held() = nullptr;
}

void PopupWinBossHunterUI::Start() {
  // Puts time back to normal speed, whatever scale the battle left.
  engine::Time::SetTimeScale(1.0f);
  SetText(langRewared, services::UpperCase(endpopup::LangText("rewared")));
  SetText(langUpgrade, endpopup::LangText("upgrade"));
  SetText(langHome, endpopup::LangText("home"));
}

void PopupWinBossHunterUI::ShowPopupWin() {
  endpopup::ShowIf(btnUpgradeHero, false);
  if (lblRank) lblRank->gameObject()->SetActive(false);
  endpopup::ShowIf(btnUnlockMode, false);
  endpopup::ShowIf(prizeItems, false);
  // Has to be set before the routines start: a `showButton` left from an earlier victory would let
  // the footer's routine pass its wait at once.
  curPopupStatus = PopupWinStatus::showStar;

  // Kept as a member because `RecordWin` and, seconds later, `DrawPrize` read the level from it.
  curBossHunter = BossHunterManager::GetInstance()->curBossHunter;
  if (!curBossHunter) {
    // A boss-hunter battle always starts from a chosen boss; without one there is nothing to count.
    engine::Log::Error("PopupWinBossHunterUI: no boss was chosen, the win is not counted");
    ShowFooterOnly();
    return;
  }
  try {
    RecordWin();
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("PopupWinBossHunterUI: the win of ") + curBossHunter->bossName +
                       " was not written: " + e.what());
    // Nothing is revealed for a win that was not written, so the player is not shown coins that
    // were not saved.
    ShowFooterOnly();
    return;
  }

  const battle::GamePlayController* game = battle::GamePlayController::GetInstance();
  SetText(lblTimePlay, endpopup::PlayTimeText(game ? game->GetTimePlay() : 0.0f));
  // Checked only after the win is recorded. The text is set while the label is hidden;
  // `ShowPopupReward` shows it later.
  SetText(lblRank, online::TopUserManager::GetInstance()->CheckTopOnWinBoss(*curBossHunter));

  numbStar = kVictoryStars;
  // All three routines start together, but the second and third stay in their waits until the one
  // before moves the status on.
  StartRoutine(ShowStarEndGame(numbStar));
  StartRoutine(ShowPopupReward());
  StartRoutine(ShowButtonFooter());
  // Hiding these after the routines have started is fine, as none of them shows either object
  // before its first wait is over.
  endpopup::ShowIf(rewardObj, false);
  endpopup::ShowIf(buttonObj, false);
  // Allows one doubling for this victory; `ClaimX2Coins` takes it away again.
  x2Open_ = true;
  engine::audio::AudioManager::SetPlaylistVolume(kMusicVolume);
  services::SoundManager::GetInstance()->PlaySound(services::SoundManager::YouWin, kSoundVolume);
}

void PopupWinBossHunterUI::RecordWin() {
  // The level's record first: a level without one writes nothing.
  const data::BossModel& level = curBossHunter->GetCurrentBossModel();
  data::PlayerManager* players = data::PlayerManager::GetInstance();
  data::PlayerDataModel* player = endpopup::PlayerRow();
  // Thrown before the transaction begins, so no row has changed; `ShowPopupWin` catches it and
  // shows only the footer.
  if (!player || !players->ds) throw std::logic_error("the player's data is not loaded");
  BossHunterManager* bosses = BossHunterManager::GetInstance();

  // The win's rows and its coins and gems reach the file in one transaction, so a crash at any point
  // leaves the whole win or none of it: never a level unlocked but unpaid, nor paid twice on a replay.
  data::SQLiteTransaction transaction = players->ds->BeginTransaction();
  {
    // The inner block ends the batch before `RunQueued`, which has to find the save queued, and
    // `RunQueued` has to come before the commit. Moving either one takes the player row out of the
    // transaction.
    data::PlayerManager::SaveBatch batch(*players);
    _bossDetailModel = bosses->GetBossDetailWithID(curBossHunter->bossID);
    _bossDBModel = bosses->GetBossHunterDBModel(curBossHunter->bossID, curBossHunter->curLevel);
    _bossDBModel->win += 1;
    _bossDBModel->numbPlay += 1;
    // `star` is the highest level open: at 4, a win on level 4 makes it 5, while a replay of level
    // 2 leaves it at 4. Without the row the win is still counted and paid, but no level opens.
    if (!_bossDetailModel) {
      engine::Log::Error("PopupWinBossHunterUI: " + curBossHunter->bossName + " has no unlock row");
    } else if (curBossHunter->curLevel >= _bossDetailModel->star) {
      // A win at the highest level open opens the next one.
      _bossDetailModel->star += 1;
      bosses->UpgradeBossDetailModel(*_bossDetailModel);
    }
    // Written for replays too, since wins and plays are counted per level whether or not a new one
    // opens.
    bosses->UpgradeBossDBModel(*_bossDBModel);

    // A refund of 1501 pays 1501 to a player of VIP level 1 and 1501 + 750 = 2251 from level 2 on,
    // the half being rounded down. The sum stays in `coinBonus` for the reward cell and for the
    // doubling.
    coinBonus = level.coinRefund;
    if (player->vipLevel > 1)
      coinBonus += static_cast<int>(std::floor(static_cast<float>(level.coinRefund) * kVipCoinShare));
    // Gems get no VIP share.
    gems_ = level.gemRefund;
    player->IncreaseMoney(coinBonus, CurrencyDestination::UpgradingHero);
    player->IncreaseDiamond(gems_, CurrencyDestination::UpgradingHero);
    players->SavePlayerData();
  }
  // Queued saves run at the next frame; the win's run here instead, inside its transaction.
  services::MainThreadDispatcher::RunQueued();
  transaction.Commit();
  // Runs after the commit, so the screens redraw from amounts that are already stored.
  if (data::ScreenRefresh::updatePlayerData) data::ScreenRefresh::updatePlayerData();
}

void PopupWinBossHunterUI::ShowFooterOnly() {
  endpopup::ShowIf(rewardObj, false);
  endpopup::ShowIf(buttonObj, true);
  // The doubling is hidden too, because no coins were paid that it could double.
  endpopup::ShowIf(btnX2Coins, false);
}

engine::Routine PopupWinBossHunterUI::ShowStarEndGame(int stars) {
  co_await engine::Wait(kBeforeStars);
  for (int i = 0; i < stars; ++i) {
    const auto at = static_cast<size_t>(i);
    // The lists may be shorter than the star count or have empty places; the sound and the pause
    // still run, so the timing stays the same.
    if (at < listStar.size() && listStar[at]) {
      engine::GameObject* star = listStar[at].Get();
      star->SetActive(true);
      if (auto* animator = star->GetComponent<engine::Animator>()) animator->Play("ShowStarEndGame");
    }
    if (at < listStarParticle.size()) endpopup::ShowIf(listStarParticle[at], true);
    services::SoundManager::GetInstance()->PlaySound("star_explore", kSoundVolume);
    co_await engine::Wait(kStarStep);
  }
  co_await engine::Wait(kAfterStars);
  // Releases `ShowPopupReward`, which waits for this status.
  curPopupStatus = PopupWinStatus::showReward;
}

engine::Routine PopupWinBossHunterUI::ShowPopupReward() {
  co_await engine::WaitUntil([this] { return curPopupStatus == PopupWinStatus::showReward; });
  endpopup::ShowIf(rewardObj, true);
  const data::PlayerDataModel* player = endpopup::PlayerRow();
  // The same test as in `RecordWin`, so the icon appears for players who got the extra half.
  endpopup::ShowIf(iconVip, player && player->vipLevel > 1);
  // A reward of zero hides its cell instead of showing a 0.
  endpopup::ShowCell(itemCoins, coinBonus > 0);
  endpopup::ShowAmount(itemCoins, coinBonus);
  endpopup::ShowCell(itemGems, gems_ > 0);
  endpopup::ShowAmount(itemGems, gems_);
  // The doubling is paid for by watching a video, so the button needs a connection.
  endpopup::SetPressable(btnX2Coins, services::MPHelper::checkInternetAvail());
  co_await engine::Wait(kRankDelay);
  if (lblRank) lblRank->gameObject()->SetActive(true);
  co_await engine::Wait(kPrizeDelay);
  // No wait stands between this line and `DrawPrize`, so when the footer's routine resumes,
  // `eventPrize` is already decided.
  curPopupStatus = PopupWinStatus::showButton;
  DrawPrize();
}

void PopupWinBossHunterUI::DrawPrize() {
  // Cleared first, so a draw that throws cannot leave the prize of an earlier victory to be
  // claimed.
  eventPrize = nullptr;
  try {
    const data::BossModel& level = curBossHunter->GetCurrentBossModel();
    eventPrize = DailyEventManager::GetInstance()->GetEventPrizeWithPercent(
        level.commonPrizeRate, level.rarePrizeRate, level.epicPrizeRate, level.legendDaryPrizeRate);
  } catch (const std::exception& e) {
    // The victory is paid already; without its prize the player still leaves by the footer.
    engine::Log::Error(std::string("PopupWinBossHunterUI: no prize could be drawn: ") + e.what());
  }
  if (!eventPrize) {
    endpopup::ShowIf(prizeItems, false);
    // With no prize to claim, nothing else would bring the footer up, so it opens here.
    endpopup::ShowIf(buttonObj, true);
    return;
  }
  // Set only once a prize exists; `claimPrize` pays nothing while it is false.
  prizeOpen_ = true;
  endpopup::ShowIf(prizeItems, true);
  endpopup::ShowIf(btnClaimPrize, true);
  endpopup::SetPressable(btnClaimPrize, true);
  if (const data::GamePrefabsManager* art = data::GamePrefabsManager::GetInstance()) {
    SetRarityPicture(imgBgRare, art->GetListImgRareBg(), eventPrize->PrizeRare);
    SetRarityPicture(imgCenterBox, art->GetlistImgLootBoxes(), eventPrize->PrizeRare);
  }
  SetText(lblPrizeName, kPrizeName);
}

engine::Routine PopupWinBossHunterUI::ShowButtonFooter() {
  co_await engine::WaitUntil([this] { return curPopupStatus == PopupWinStatus::showButton; });
  // While a prize waits the footer stays hidden, and `claimPrize` shows it after paying.
  endpopup::ShowIf(buttonObj, !eventPrize);
}

void PopupWinBossHunterUI::claimPrize() {
  // One prize per victory: the claim closes it before anything is paid, so a second press finds
  // nothing to pay.
  if (!prizeOpen_ || !eventPrize) return;
  prizeOpen_ = false;
  endpopup::SetPressable(btnClaimPrize, false);
  endpopup::ShowIf(btnClaimPrize, false);
  PayPrize(*eventPrize);
  // Shown whatever `PayPrize` did, even when it returned early, so the player can always go on.
  endpopup::ShowIf(buttonObj, true);
}

void PopupWinBossHunterUI::PayPrize(const data::EventPrizeModel& prize) {
  data::PlayerDataModel* player = endpopup::PlayerRow();
  if (!player) return;
  const bool normalPlayer = player->vipLevel == kNormalVipLevel;
  const int multiplier = normalPlayer ? 1 : kVipPrizeMultiplier;
  const std::string vipText = normalPlayer ? "" : kVipText;
  // A positive fixed value is used as it stands. Otherwise the amount is drawn from the range, and
  // a maximum below the minimum is raised to the minimum so that the range is never reversed.
  int amount = prize.fixValue > 0
                   ? prize.fixValue
                   : engine::Random::Range(prize.minValue, std::max(prize.minValue, prize.maxValue));
  int coins = 0;
  int gems = 0;
  int tickets = 0;
  switch (prize.prizeType) {
    case EventPrizeType::coins:
      // The whole-number division comes first and drops the rest: 3700 with a zone multiplier of 2
      // gives 3 × 2 × 1000 = 6000, and a doubled prize then pays 12000. A fixed amount skips both
      // the rounding and the zone multiplier.
      if (prize.fixValue <= 0) amount = amount / kCoinsStep * player->GetCoinsMultiply() * kCoinsStep;
      coins = amount * multiplier;
      player->IncreaseMoney(coins, CurrencyDestination::Others);
      break;
    case EventPrizeType::gem:
      gems = amount * multiplier;
      player->IncreaseDiamond(gems, CurrencyDestination::Others);
      break;
    case EventPrizeType::raidTicket:
      tickets = amount * multiplier;
      player->raidTicket += tickets;
      break;
    default:
      if (IsBox(prize.prizeType)) {
        std::shared_ptr<shop::TreaSureModel> box = CreateTreasureBoxPrize(prize);
        box->name = prize.name;
        box->id = prize.id + kLootBoxIdOffset;
        // For a box prize the amount is a number of boxes, so the VIP doubling opens twice as
        // many.
        OpenBoxes(box, amount * multiplier);
      } else {
        engine::Log::Error("PopupWinBossHunterUI: the prize \"" + prize.name + "\" is of no known kind (" +
                           std::to_string(static_cast<int>(prize.prizeType)) + "); nothing is paid");
      }
      // Leaves before the save and the money popup below, as this branch has put nothing on the
      // player row.
      return;
  }
  // Saved before the popup is shown, so the amounts announced are already on the row.
  endpopup::SavePlayerAndRefresh();
  if (shell::MainController::Exists())
    shell::MainController::GetInstance()->ShowPopupAddMoney(coins, gems, 0, tickets, vipText);
  services::SoundManager::GetInstance()->PlaySound(services::SoundManager::CollectReward, kSoundVolume);
}

std::shared_ptr<shop::TreaSureModel> PopupWinBossHunterUI::CreateTreasureBoxPrize(
    const data::EventPrizeModel& eventPrize) {
  auto box = std::make_shared<shop::TreaSureModel>();
  box->normalRare = kBoxNormalRate;
  box->listItemsNormal = eventPrize.listItemsNormal;
  // The rarity also picks the box type. A value outside 0 to `Legendary` leaves the type at its
  // default instead of casting to one that does not exist.
  const auto rarity = static_cast<int>(eventPrize.PrizeRare);
  if (rarity >= 0 && rarity <= static_cast<int>(data::GameItemsType::Legendary))
    box->treasureType = static_cast<shop::TreaSureModel::TreasureType>(rarity);
  return box;
}

void PopupWinBossHunterUI::X2GoldAction() {
  // Only asks for the video; the coins are paid in `ClaimX2Coins`.
  if (shop::admanager* ads = shop::admanager::GetInstance()) ads->ShowRewardedVideAdGeneric(kVideoPlacement);
}

void PopupWinBossHunterUI::ClaimX2Coins() {
  // One video pays once, however often the advert layer calls back.
  if (!x2Open_) return;
  x2Open_ = false;
  endpopup::SetPressable(btnX2Coins, false);
  endpopup::ShowIf(btnX2Coins, false);
  // Has to come before the increment, whose save also stores this value.
  engine::PlayerPrefs::SetInt(services::PlayerPreferDefined::AdsDailyGift, 0);
  services::IncrementPreference(services::PlayerPreferDefined::x2CoinsOnWin);  // saves both
  // Pays the victory's coins again, VIP share included: after 2251 from `RecordWin`, another 2251
  // are added, the cell shows 4502 and the popup announces the 2251 just gained.
  if (data::PlayerDataModel* player = endpopup::PlayerRow())
    player->IncreaseMoney(coinBonus, CurrencyDestination::UpgradingHero);
  endpopup::ShowAmount(itemCoins, 2 * coinBonus);
  endpopup::SavePlayerAndRefresh();
  if (shell::MainController::Exists())
    shell::MainController::GetInstance()->ShowPopupAddMoney(coinBonus, 0, 0, 0, "");
}

void PopupWinBossHunterUI::HomeAction() { GoTo(kBossSceneName); }

void PopupWinBossHunterUI::UpgradeHEro() {
  if (battle::GamePlayController* game = battle::GamePlayController::GetInstance()) game->ShowPopupUpgrade();
}

}  // namespace game::live
