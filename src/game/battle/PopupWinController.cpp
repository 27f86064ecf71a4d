/*
 * Runs the end of a won battle: books the win, reveals it in timed steps and answers the popup's
 * buttons. ShowPopupWin sorts the battle into trial, tutorial or stage, and RecordWin writes the
 * win inside one database transaction. Three routines then run side by side and hand over through
 * curPopupStatus: stars, rewards, buttons. They read members the booking left behind (coinBonus,
 * gems_, starImproved_, allyDue_), so the booking has to come first. The multiplied-coin offer may
 * set x2Rewared, which ClaimX2Coins later applies to the same coinBonus.
 */
#include "game/battle/PopupWinController.h"

#include <cmath>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "game/battle/CastleIngameController.h"
#include "game/battle/CountedAdvertOffer.h"
#include "game/battle/EndPopupSupport.h"
#include "game/battle/EnemyWaveManager.h"
#include "game/battle/GamePlayController.h"
#include "game/battle/GamePopupInGameController.h"
#include "game/campaign/map/StageModes.h"
#include "game/data/GameDataManager.h"
#include "game/data/GameItemManager.h"
#include "game/data/GameStageManager.h"
#include "game/data/PlayerManager.h"
#include "game/data/PlayerModel.h"
#include "game/data/database/CurrencyDestination.h"
#include "game/data/database/GameStageDBModel.h"
#include "game/data/database/GameStatsDBModel.h"
#include "game/data/database/SQLiteTransaction.h"
#include "game/data/records/CharacterModel.h"
#include "game/data/records/LevelModel.h"
#include "game/data/records/ListLevelSave.h"
#include "game/data/records/MapManager.h"
#include "game/heroes/HeroData.h"
#include "game/management/ItemEndGameRewardUI.h"
#include "game/management/heroes/HeroSupportDetailUI.h"
#include "game/online/RemoteSettingSaveGame.h"
#include "game/online/SaveGameTavrelManager.h"
#include "game/online/TopUserManager.h"
#include "game/services/Lang.h"
#include "game/services/MPHelper.h"
#include "game/services/MainThreadDispatcher.h"
#include "game/services/PlayerPreferDefined.h"
#include "game/services/PreferenceCounter.h"
#include "game/services/SingletonHolder.h"
#include "game/services/SoundManager.h"
#include "game/services/TextCase.h"
#include "game/shell/app/BaseGameController.h"
#include "game/shell/app/MainController.h"
#include "game/shell/app/NotAvailableYet.h"
#include "game/shop/PackBonusManager.h"
#include "game/shop/UserDetailManager.h"
#include "game/shop/admanager.h"
#include "platform/Analytics.h"

namespace game::battle {
namespace {

using data::CurrencyDestination;
using data::LevelMode;

// Placement of the stage win's rewarded video.
constexpr int kAdvertPlacement = 2;
// The reveal's timings, seconds.
constexpr float kStarStep = 0.5f;
// With three stars the rewards appear about 3 x 0.5 + 0.6 = 2.1 seconds into the reveal, the rank
// at 2.4 and the buttons at 2.7.
constexpr float kAfterStars = 0.6f;
constexpr float kRankDelay = 0.3f;
constexpr float kButtonDelay = 0.3f;
constexpr float kBlinkHalf = 0.5f;
// Music under the victory sound.
constexpr float kMusicVolume = 0.4f;
// Gems a finished tutorial pays.
constexpr int kTutorialGems = 100;
// The tutorial's last step: the first wins of a new player finish it.
constexpr int kTutorialDone = 9;
// The special offers of the advert button.
constexpr int kX6Multiplier = 5;
constexpr int kX4Multiplier = 4;
// Counted within zone 1: stage 5 gets no X6 offer, stage 6 can.
constexpr int kX6FirstStage = 6;
// The recipes that a stage adds once, until the player owns them: (zone, stage, recipe).
struct FixedRecipe {
  int zone;
  int stage;
  int recipe;
};
constexpr FixedRecipe kFixedRecipes[] = {{1, 10, 401}, {2, 10, 402}, {1, 9, 408}};

using Holder = services::ComponentHolder<PopupWinController>;

void SetText(const engine::ObjectRef<engine::ui::Text>& label, const std::string& text) {
  if (label) label->text = text;
}

// Back to a new hero: level 1, not worn, first tier, its three skills at level 1.
void ResetHeroRecord(data::CharacterModel& hero) {
  hero.level = 1;
  hero.equip = false;
  hero.evolutionLevel = 1;
  if (!hero.skillList) return;
  // Heroes with fewer than three skills and empty skill slots are both tolerated; a fourth skill
  // would keep its level.
  for (size_t k = 0; k < 3 && k < hero.skillList->size(); ++k) {
    if ((*hero.skillList)[k]) (*hero.skillList)[k]->level = 1;
  }
}

}  // namespace

PopupWinController* PopupWinController::ins() { return Holder::Get(); }

// A second popup waking while the first is still held does not take over, so ins() keeps answering
// with the first.
void PopupWinController::Awake() {
  if (!Holder::Held()) Holder::Held() = this;
}

// The comparison matters for such a second popup: its destruction must not clear the entry that
// belongs to the first.
void PopupWinController::OnDestroy() {
  if (Holder::Get() == this) Holder::Held() = nullptr;
}

void PopupWinController::Start() {
  engine::Time::SetTimeScale(1.0f);
  SetText(langRewared, services::UpperCase(endpopup::LangText("rewared")));
  SetText(langUpgrade, endpopup::LangText("upgrade"));
  SetText(langNextLevel, endpopup::LangText("next_level"));
  SetText(langHome, endpopup::LangText("home"));
}

// Hides what the reveal shows later, books the win and starts the routines. Nothing here guards
// against a repeat: each call books and pays again, so it has to be called once per win.
void PopupWinController::ShowPopupWin() {
  endpopup::ShowIf(handTutorial, false);
  endpopup::ShowIf(btnUpgradeHero, false);
  if (lblRank) lblRank->gameObject()->SetActive(false);
  endpopup::ShowIf(btnUnlockMode, false);
  // Must be set before the routines start: two of them wait on this value, and a leftover
  // showButton would let the buttons through at once.
  curPopupStatus = PopupWinStatus::showStar;
  GamePlayController* game = GamePlayController::GetInstance();
  istutorial = game && game->isTutorial;
  isTrail = game && game->isTrial;
  enemyWaveManager = EnemyWaveManager::Instance();
  // Without a game controller both flags are false, so the win is treated as a stage battle.
  stageBattle_ = !istutorial && !isTrail;

  const float timePlay = game ? game->GetTimePlay() : 0.0f;
  SetText(lblTimePlay, endpopup::PlayTimeText(timePlay));
  currentLevel = enemyWaveManager ? enemyWaveManager->GetCurrentLevel() : nullptr;
  // Thrown before anything is booked, because RecordStage and PayStage use the level unchecked. A
  // trial or tutorial may come without one.
  if (stageBattle_ && !currentLevel) throw std::logic_error("PopupWinController: the battle has no level");

  if (!stageBattle_) {
    SetText(lblRank, endpopup::LangText("start_win"));
  } else {
    CastleIngameController* castle = CastleIngameController::GetInstance();
    SetText(lblRank, online::TopUserManager::GetInstance()->CheckTopOnWin(
                         *currentLevel, timePlay, castle ? castle->GetBloodPecent() : 0.0f));
  }

  // Runs before the routines because they show the amounts it works out; an exception here also
  // keeps the reveal from starting.
  RecordWin();

  StartRoutine(RevealStars());
  StartRoutine(RevealRewards());
  StartRoutine(RevealButtons());
  endpopup::ShowIf(rewardObj, false);
  endpopup::ShowIf(buttonObj, false);
  engine::audio::AudioManager::SetPlaylistVolume(kMusicVolume);
  services::SoundManager::GetInstance()->PlaySound(services::SoundManager::YouWin, 1.0f);

  if (stageBattle_) OfferMultipliedCoins();
}

// The inner block has to close before RunQueued: the batch hands over its gathered save when it
// ends, and that save must run before Commit to belong to the transaction.
void PopupWinController::RecordWin() {
  data::PlayerManager* players = data::PlayerManager::GetInstance();
  // Everything the win writes reaches the file in one transaction: the stage and zone rows, the
  // statistics, the player row, the drops, the ally and the quest count, so a crash at any point
  // leaves the whole win or none of it.
  data::SQLiteTransaction transaction = players->ds->BeginTransaction();
  {
    // The player manager's saves of the win are gathered into one; an error before they are all made
    // queues none of them.
    data::PlayerManager::SaveBatch batch(*players);
    if (isTrail) {
      RecordTrial();
    } else if (istutorial) {
      RecordTutorial();
    } else {
      // Goes before PayStage, which needs the stage row and the numbStar set here.
      RecordStage();
      PayStage();
    }
  }
  // Queued saves run at the next frame; the win's run here instead, inside its transaction. One that
  // fails takes the whole transaction back with it.
  services::MainThreadDispatcher::RunQueued();
  transaction.Commit();
  // The win's rows go to the cloud save at its next quick pass.
  if (online::SaveGameTavrelManager* cloudSave = online::SaveGameTavrelManager::Instance)
    cloudSave->CheckData();
}

// Counts as three stars and pays nothing. The hero's record is reset in place and then passed to
// the player model, when there is one.
void PopupWinController::RecordTrial() {
  numbStar = 3;
  data::GameDataManager* hub = data::GameDataManager::GetInstance();
  std::shared_ptr<data::CharacterModel> hero = hub->GetMainHero();
  if (hero) ResetHeroRecord(*hero);
  data::PlayerManager* players = data::PlayerManager::GetInstance();
  if (players->_playerdata) players->_playerdata->mainHero = hub->curMainHero;
  if (hero && hub->playerData && hub->playerData->_mainHeroData)
    hub->playerData->_mainHeroData->SetHeroModel(hero);
}

// Counts as three stars, unlocks heroes 1 to 4, makes hero 1 the main hero and pays the gems.
// Needs a loaded player row, which it uses unchecked.
void PopupWinController::RecordTutorial() {
  numbStar = 3;
  data::GameDataManager* hub = data::GameDataManager::GetInstance();
  if (std::shared_ptr<data::CharacterModel> hero = hub->GetMainHero()) ResetHeroRecord(*hero);
  data::GameItemManager* items = data::GameItemManager::GetInstance();
  for (int heroID = 1; heroID <= 4; ++heroID) items->UnlockMainHero(heroID);
  data::PlayerManager* players = data::PlayerManager::GetInstance();
  data::PlayerDataModel& player = *players->_playerdata;
  player.mainHero = 1;
  player.IncreaseDiamond(kTutorialGems, CurrencyDestination::Others);
  // Step 9 lies past the limit PayStage tests (8 or lower), so a later zone 1 win does not finish
  // the tutorial again.
  player.Tutorial = kTutorialDone;
  players->SavePlayerData();
  engine::PlayerPrefs::SetInt(services::PlayerPreferDefined::ReadyTutorial, 0);
  engine::PlayerPrefs::SetInt(services::PlayerPreferDefined::AutoSkill, 1);
  engine::PlayerPrefs::Save();
}

// Changes the stage row in memory; PayStage saves it once the star result is in. Sets numbStar by
// mode (easy 1, normal 2, hard 3) and keeps the row in gameStageDBModel for PayStage,
// RevealRewards and PlayNewMode.
void PopupWinController::RecordStage() {
  data::GameStageManager* stages = data::GameStageManager::GetInstance();
  gameStageDBModel = stages->GetGameStage(currentLevel->zoneId, currentLevel->id);
  data::GameStageDBModel& row = *gameStageDBModel;
  // Raised before the switch, so a first play reads as 1 there and passes the tests for below 2.
  row.dailyPlay += 1;
  data::PlayerManager* players = data::PlayerManager::GetInstance();
  // The day's statistics row is read at start-up; a battle started without it reads it now.
  data::GameStatsDBModel* stats =
      data::GameStatsDBModel::TodayStatsRow(*players->ds, players->_gameStatsDBModel).get();
  // Statistics are optional: with no row the counting is skipped while the stage row is still
  // updated.
  auto countPass = [stats] {
    if (stats) stats->todayLevelPass += 1;
  };
  switch (currentLevel->leveMode) {
    case LevelMode::Hard:
      numbStar = 3;
      // Counts a first play or a first win in this mode, so the test has to precede setting
      // hardMode. A fourth play that is the first hard win counts; a fifth play won on hard again
      // does not.
      if (row.dailyPlay < 2 || row.hardMode == 0) {
        countPass();
        if (stats) stats->todayLevelHardPass += 1;
      }
      row.hardMode = 1;
      engine::PlayerPrefs::SetInt(services::PlayerPreferDefined::player_happy, 1);
      break;
    case LevelMode::Normal:
      numbStar = 2;
      if (row.dailyPlay < 2 || row.normalMode == 0) countPass();
      row.normalMode = 1;
      engine::PlayerPrefs::SetInt(services::PlayerPreferDefined::player_happy, 1);
      break;
    case LevelMode::Easy:
      numbStar = 1;
      row.easyMode = 1;
      // Easy wins go by the play counter alone, so it does not matter that easyMode is already set
      // here.
      if (row.dailyPlay <= 1) countPass();
      break;
  }
  online::TopUserManager::GetInstance()->CheckTopLevel(currentLevel->id, currentLevel->zoneId);
  players->SaveGameStats();
}

// Order matters: flying coins land before the sum, the old best is compared before it is
// overwritten, and the row is saved before the star ranking is checked. Expects RecordStage to
// have run and a loaded player row.
void PopupWinController::PayStage() {
  data::PlayerManager* players = data::PlayerManager::GetInstance();
  data::PlayerDataModel& player = *players->_playerdata;
  data::GameStageDBModel& row = *gameStageDBModel;

  // The last kills' coins are still flying to the counter when the popup opens; they are the battle's
  // too, so they land now and are paid with the rest.
  if (enemyWaveManager) enemyWaveManager->LandCoinsInFlight();
  coinBonus = currentLevel->GetBonusCoins(numbStar) + (enemyWaveManager ? enemyWaveManager->curMoney : 0);
  // VIP levels above 1 get half again, rounded down: 301 coins give floor(150.5) = 150 extra, 451
  // in all. Level 1 gets nothing extra.
  if (player.vipLevel > 1) coinBonus += static_cast<int>(std::floor(static_cast<float>(coinBonus) * 0.5f));

  // Read before numbStar is written below: a stored best of 0 marks a first win, and after the
  // write that could no longer be told.
  allyDue_ = row.numbStar == 0;
  gems_ = 0;
  starImproved_ = row.numbStar < numbStar;
  // Gems are paid only for beating the stored best. With a best of 1, a normal win pays the
  // two-star gems and stores 2; winning on normal again pays 0.
  if (starImproved_) {
    gems_ = currentLevel->GetBonusGem(numbStar);
    row.numbStar = numbStar;
  }
  // One save of the row with its plays, modes and best, before the star total is read from the file.
  data::GameStageManager::GetInstance()->SaveGameStage(row);
  if (starImproved_) online::TopUserManager::GetInstance()->CheckTopStar();

  player.IncreaseMoney(coinBonus, CurrencyDestination::UpgradingHero);
  player.IncreaseDiamond(gems_, CurrencyDestination::UpgradingHero);

  // Replaying an earlier stage does not move progress back: with the player at zone 1 stage 7, a
  // win on zone 1 stage 3 fails both tests.
  if (row.stageID >= player.stageID && row.zoneID >= player.zoneID) player.stageID = row.stageID;
  if (player.zoneID < row.zoneID) {
    player.zoneID = row.zoneID;
    data::GameStageManager::GetInstance()->curZonePlay = row.zoneID;
    player.stageID = 0;
  }
  players->SavePlayerData();
  players->SaveCompleteStage(data::LevelNumber(currentLevel->zoneId, currentLevel->id));

  GrantDrops();

  // Granted on the first win of the stage; an unlockAlliesID of 0 or below means the level brings
  // no ally.
  if (allyDue_ && currentLevel->unlockAlliesID > 0)
    data::GameItemManager::GetInstance()->GrantAlly(currentLevel->unlockAlliesID);

  data::GameDataManager* hub = data::GameDataManager::GetInstance();
  // The result is not kept here; NextStageAction makes the same call and stores it as the new
  // selection.
  if (hub->curLevelSelect)
    data::GameStageManager::GetInstance()->GetNextLevel(hub->curLevelSelect->id, hub->curLevelSelect->zoneID);

  // Winning a selected zone 1 stage with the tutorial at 8 or lower finishes it, without the gems
  // RecordTutorial pays. The player row changes after the save above, so it is saved again; the
  // batch in RecordWin gathers the saves.
  if (hub->curLevelSelect && hub->curLevelSelect->zoneID == 1 && player.Tutorial <= kTutorialDone - 1) {
    player.Tutorial = kTutorialDone;
    engine::PlayerPrefs::SetInt(services::PlayerPreferDefined::ReadyTutorial, 0);
    players->SavePlayerData();
    engine::PlayerPrefs::SetInt(services::PlayerPreferDefined::NewUserPlay, 1);
    engine::PlayerPrefs::Save();
  }
}

// Hands drop i to cell i and lets the cell do the claiming, so the number of cells limits what the
// player receives. Cells without a drop are hidden.
void PopupWinController::GrantDrops() {
  // A copy, so adding a fixed recipe below leaves the level's own list as it is.
  std::vector<data::BonusRecipe> recipes = currentLevel->GetBonusRecipe();
  data::PlayerModel* model = data::GameDataManager::GetInstance()->playerData.get();
  for (const FixedRecipe& fixed : kFixedRecipes) {
    if (currentLevel->zoneId != fixed.zone || currentLevel->id != fixed.stage) continue;
    // Ownership ends the extra drop: zone 1 stage 10 adds recipe 401 until the player model has
    // it. With no player model the recipe is added.
    if (model && model->GetCraftDBModel(fixed.recipe)) continue;
    data::BonusRecipe once;
    once.recipeID = fixed.recipe;
    once.numbRecipe = 1;
    // Placed behind the level's own recipes: with two of those it lands in the third cell.
    recipes.push_back(once);
  }
  // Drops beyond the cells are neither shown nor granted.
  for (size_t i = 0; i < listBonusRecipeUI.size(); ++i) {
    management::ItemEndGameRewardUI* cell = listBonusRecipeUI[i].Get();
    if (!cell) continue;
    const bool used = i < recipes.size();
    if (used) cell->ClaimRecipe(recipes[i]);
    cell->gameObject()->SetActive(used);
  }
  const std::vector<data::BonusMaterial> materials = currentLevel->GetListBonusMaterial();
  for (size_t i = 0; i < listMaterialsItemUI.size(); ++i) {
    management::ItemEndGameRewardUI* cell = listMaterialsItemUI[i].Get();
    if (!cell) continue;
    const bool used = i < materials.size();
    if (used) cell->ClaimItem(materials[i]);
    cell->gameObject()->SetActive(used);
  }
}

// Decides how the advert button is presented and pays nothing. Either the counted offer applies
// alone, or one of two special offers may set a caption and factor. When neither special fits, the
// caption and x2Rewared stay as they were.
void PopupWinController::OfferMultipliedCoins() {
  online::RemoteSettingSaveGame* settings = online::RemoteSettingSaveGame::GetInstance();
  if (settings && settings->adsHardCorePlayer) {
    shell::MainController* main = shell::MainController::GetInstance();
    int counter = 0;
    // Raised once per stage win that takes this path; with no main controller the offer is judged
    // on 0.
    if (main) counter = ++main->numbPlay;
    endpopup::ShowIf(btnX2Coins, CountedAdvertOffer(currentLevel->zoneId, counter));
    return;
  }
  shop::UserDetailManager::GetInstance()->GetUserDetail();
  // ClaimX2Coins raises x2CoinsOnWin when it pays, so this offer ends with the first paid video.
  if (engine::PlayerPrefs::GetInt(services::PlayerPreferDefined::x2CoinsOnWin, 0) == 0 &&
      currentLevel->zoneId == 1 && currentLevel->id >= kX6FirstStage) {
    SetAdvertCaption("X6 Gold Rewarded");
    // The factor is the extra on top of the coins already paid: 5 more shares make the 6 of the
    // caption.
    x2Rewared = kX6Multiplier;
    engine::PlayerPrefs::SetInt(services::PlayerPreferDefined::AdsDailyGift, 0);
    engine::PlayerPrefs::Save();
  } else if (engine::PlayerPrefs::GetInt(services::PlayerPreferDefined::AdsDailyGift, 0) == 1 &&
             currentLevel->zoneId >= 2) {
    SetAdvertCaption("X4 Gold Rewarded");
    x2Rewared = kX4Multiplier;
  }
}

// Also starts the blinking, which fades through a CanvasGroup, so one is added when the button has
// none. Each call starts another endless Blink; OfferMultipliedCoins makes at most one.
void PopupWinController::SetAdvertCaption(const std::string& caption) {
  if (!btnX2Coins) return;
  if (auto* label = btnX2Coins->GetComponentInChildren<engine::ui::Text>(true)) label->text = caption;
  auto* group = btnX2Coins->GetComponent<engine::ui::CanvasGroup>();
  if (!group) group = btnX2Coins->AddComponent<engine::ui::CanvasGroup>();
  StartRoutine(Blink(group));
}

// Loops until the group is gone. The pointer is put into a reference first, because the group may
// be destroyed between two frames and has to be tested again before each use.
engine::Routine PopupWinController::Blink(engine::ui::CanvasGroup* group) {
  engine::ObjectRef<engine::ui::CanvasGroup> blinking = group;
  for (;;) {
    // Down to clear and back up, half a second each way.
    for (float t = 0.0f; t < 2.0f * kBlinkHalf; t += engine::Time::unscaledDeltaTime()) {
      if (!blinking) co_return;
      // Rises from 0 to 1 and falls back: at 0.25 s the phase is 0.5, at 0.5 s it is 1 (fully
      // clear), at 0.75 s it is 2 - 1.5 = 0.5 again.
      const float phase = t < kBlinkHalf ? t / kBlinkHalf : 2.0f - t / kBlinkHalf;
      blinking->alpha = 1.0f - phase;
      co_await engine::NextFrame();
    }
  }
}

// A missing castle counts as whole and gives three stars. The limits differ in kind: exactly 90
// still gives three, while exactly 60 gives one and 61 gives two.
engine::Routine PopupWinController::RevealStars() {
  CastleIngameController* castle = CastleIngameController::GetInstance();
  const float blood = castle ? castle->GetBloodPecent() : 100.0f;
  // The stars shown tell how whole the castle came out, whatever the mode paid.
  shownStars_ = blood >= 90.0f ? 3 : (blood > 60.0f ? 2 : 1);
  // A missing star object or particle skips just its own visual; the sound and the wait still run,
  // so the timing stays the same.
  for (int i = 0; i < shownStars_; ++i) {
    if (static_cast<size_t>(i) < listStar.size() && listStar[static_cast<size_t>(i)]) {
      engine::GameObject* star = listStar[static_cast<size_t>(i)].Get();
      star->SetActive(true);
      if (auto* animator = star->GetComponent<engine::Animator>()) animator->Play("ShowStarEndGame");
    }
    if (static_cast<size_t>(i) < listStarParticle.size())
      endpopup::ShowIf(listStarParticle[static_cast<size_t>(i)], true);
    services::SoundManager::GetInstance()->PlaySound("star_explore", 1.0f);
    co_await engine::Wait(kStarStep);
  }
  co_await engine::Wait(kAfterStars);
  // Releases RevealRewards, which has been waiting since the popup opened.
  curPopupStatus = PopupWinStatus::showReward;
}

// Shows what the booking worked out, then moves the status on to release RevealButtons. The unlock
// offer, the analytics event and the pack offer at the end are for stage battles.
engine::Routine PopupWinController::RevealRewards() {
  co_await engine::WaitUntil([this] { return curPopupStatus == PopupWinStatus::showReward; });
  endpopup::ShowIf(rewardObj, true);
  data::PlayerManager* players = data::PlayerManager::GetInstance();
  const bool vip = players->_playerdata && players->_playerdata->vipLevel > 1;
  endpopup::ShowIf(iconVip, vip);
  // Trial and tutorial wins compute no coins or gems, so their cells are left alone.
  if (stageBattle_) {
    endpopup::ShowCell(itemCoins, coinBonus > 0);
    endpopup::ShowAmount(itemCoins, coinBonus);
    endpopup::ShowCell(itemGems, gems_ > 0);
    endpopup::ShowAmount(itemGems, gems_);
    endpopup::ShowCell(itemStar, starImproved_);
  }
  // Checked once at this moment; a connection gained later does not make the button pressable
  // here.
  endpopup::SetPressable(btnX2Coins, services::MPHelper::checkInternetAvail());

  co_await engine::Wait(kRankDelay);
  if (lblRank) lblRank->gameObject()->SetActive(true);
  co_await engine::Wait(kButtonDelay);
  curPopupStatus = PopupWinStatus::showButton;
  endpopup::ShowIf(buttonObj, true);

  // allyDue_ was taken before the row was updated, so it still tells a first win although the row
  // now holds stars.
  if (allyDue_ && currentLevel && currentLevel->unlockAlliesID > 0) ShowUnlockedAlly();
  // RecordStage fills gameStageDBModel, and trial and tutorial wins skip it; leaving here keeps
  // the code below from using an empty row.
  if (!stageBattle_) co_return;

  // Offers the mode above the best one won, highest tested first: hard leaves nothing to unlock,
  // normal offers hard, easy alone offers normal. PlayNewMode picks its mode by the same row, so
  // the two have to stay in step.
  if (gameStageDBModel->hardMode != 0) {
    endpopup::ShowIf(btnUnlockMode, false);
  } else if (gameStageDBModel->normalMode != 0) {
    endpopup::ShowIf(btnUnlockMode, true);
    SetText(lblUnlockMode, endpopup::LangText("unlock_hard_mode"));
  } else if (gameStageDBModel->easyMode != 0) {
    endpopup::ShowIf(btnUnlockMode, true);
    SetText(lblUnlockMode, endpopup::LangText("unlock_normal_mode"));
  }

  // The name runs stage, zone, mode number: stage 4 of zone 2 begins with win_level_4_2_.
  platform::Analytics::Get().LogEvent("win_level_" + std::to_string(currentLevel->id) + "_" +
                                          std::to_string(currentLevel->zoneId) + "_" +
                                          std::to_string(static_cast<int>(currentLevel->leveMode)),
                                      {{"daily_play", std::to_string(currentLevel->dailyPlay)}});

  shell::MainController* main = shell::MainController::GetInstance();
  // The pack offer is reached when ShowAds returns false or there is no main controller.
  if (!main || !main->ShowAds()) {
    // The game's own offer: a pack screen not built yet is not the player's question.
    shell::OfferedByTheGame unasked;
    shop::PackBonusManager::GetInstance()->CheckShowBonusPackOnWin(currentLevel->zoneId);
  }
}

// Asks the host for the unlock popup even when _heroUnlock is set; the popup is searched for a
// card when that reference is empty. With no card or no ally nothing is filled in and the reveal
// goes on.
void PopupWinController::ShowUnlockedAlly() {
  std::shared_ptr<data::CharacterModel> ally =
      data::GameDataManager::GetInstance()->GetAlliesHeroWithID(currentLevel->unlockAlliesID);
  GamePopupInGameController* host = GamePopupInGameController::GetInstance();
  engine::GameObject* popup = host ? host->ShowPopupUnlockHero() : nullptr;
  management::HeroSupportDetailUI* card = _heroUnlock.Get();
  if (!card && popup) card = popup->GetComponentInChildren<management::HeroSupportDetailUI>(true);
  if (card && ally) card->SetHeroData(ally, 0);
}

// Waits for the last status, which the other routines do not change again, so the moment cannot be
// missed. The upgrade button stays hidden after a trial or tutorial.
engine::Routine PopupWinController::RevealButtons() {
  co_await engine::WaitUntil([this] { return curPopupStatus == PopupWinStatus::showButton; });
  endpopup::ShowIf(btnUpgradeHero, stageBattle_);
  endpopup::ShowIf(buttonObj, true);
}

// The row already includes the play just won. With a daily limit of 3, a win that brought the
// count to 3 fails 3 < 3, so the alert comes up and the popup stays. Without a level the tap does
// nothing.
void PopupWinController::ReplayAction() {
  if (!currentLevel) return;
  std::shared_ptr<data::GameStageDBModel> row =
      data::GameStageManager::GetInstance()->GetGameStage(currentLevel->zoneId, currentLevel->id);
  if (row->dailyPlay < currentLevel->dailyPlay) {
    GoTo(GamePlayController::kSceneName);
  } else if (shell::MainController* main = shell::MainController::GetInstance()) {
    main->ShowAlert("", "Maximum daily play");
  }
}

// Moves the selection to the following stage and enters it if its own daily plays allow; every
// other outcome leads home.
void PopupWinController::NextStageAction() {
  data::GameDataManager* hub = data::GameDataManager::GetInstance();
  data::GameStageManager* stages = data::GameStageManager::GetInstance();
  // The selection moves before the daily check, so it stays on the next stage even when the player
  // is sent home.
  if (hub->curLevelSelect)
    hub->curLevelSelect = stages->GetNextLevel(hub->curLevelSelect->id, hub->curLevelSelect->zoneID);
  // Covers both a battle without a selection and a stage with none after it.
  if (!hub->curLevelSelect) {
    GoTo(GamePlayController::kHomeSceneName);
    return;
  }
  std::shared_ptr<data::LevelModel> next = data::MapManager::GetInstance().GetLevel(hub->curLevelSelect);
  if (!next) {
    GoTo(GamePlayController::kHomeSceneName);
    return;
  }
  std::shared_ptr<data::GameStageDBModel> row = stages->GetGameStage(next->zoneId, next->id);
  // The next stage opens on the mode above its best won, as its stage popup would offer it.
  campaign::PreselectStageMode(*row, *next);
  if (row->dailyPlay < next->dailyPlay) {
    GoTo(GamePlayController::kSceneName);
    return;
  }
  if (shell::MainController* main = shell::MainController::GetInstance())
    main->ShowAlert("", "Maximum daily play");
  GoTo(GamePlayController::kHomeSceneName);
}

void PopupWinController::HomeAction() { GoTo(GamePlayController::kHomeSceneName); }

void PopupWinController::UpgradeHEro() {
  if (GamePlayController* game = GamePlayController::GetInstance()) game->ShowPopupUpgrade();
}

// Writes the unlocked mode into the level before changing scene. Needs the stage row, so it does
// nothing after a trial or tutorial.
void PopupWinController::PlayNewMode() {
  if (!currentLevel || !gameStageDBModel) return;
  if (gameStageDBModel->normalMode != 0) {
    currentLevel->leveMode = LevelMode::Hard;
  } else if (gameStageDBModel->easyMode != 0) {
    currentLevel->leveMode = LevelMode::Normal;
  }
  GoTo(GamePlayController::kSceneName);
}

// Pays nothing itself; the coins come through ClaimX2Coins. Without an advert service the tap has
// no effect.
void PopupWinController::X2GoldAction() {
  if (shop::admanager* ads = shop::admanager::instance()) ads->ShowRewardedVideAdGeneric(kAdvertPlacement);
}

// Pays on top of the coins PayStage already gave, so the amount added is the extra alone.
void PopupWinController::ClaimX2Coins() {
  // One video pays once, however often the advert layer calls back.
  if (x2Claimed_) return;
  // Set before paying, so a callback arriving during the steps below finds the claim closed.
  // ShowPopupWin does not reset it.
  x2Claimed_ = true;
  if (btnX2Coins) {
    endpopup::SetPressable(btnX2Coins, false);
    btnX2Coins->SetActive(false);
  }
  services::MPHelper::DebugLog("The ad was successfully shown.");
  // Clears the flag that the zone 2 and later offer in OfferMultipliedCoins looks for.
  engine::PlayerPrefs::SetInt(services::PlayerPreferDefined::AdsDailyGift, 0);
  services::IncrementPreference(services::PlayerPreferDefined::x2CoinsOnWin);  // saves both
  data::PlayerManager* players = data::PlayerManager::GetInstance();
  // With a coinBonus of 451 and a factor of 5 the extra is 2255, and the cell then shows 451 x 6 =
  // 2706, both payments together.
  const int extra = coinBonus * x2Rewared;
  players->_playerdata->IncreaseMoney(extra, CurrencyDestination::UpgradingHero);
  endpopup::ShowAmount(itemCoins, coinBonus * (x2Rewared + 1));
  endpopup::SavePlayerAndRefresh();
  if (shell::MainController* main = shell::MainController::GetInstance())
    main->ShowPopupAddMoney(extra, 0, 0, 0, "");
}

// The appCalls hook takes precedence over the main controller when it is set; with neither, the
// call does nothing.
void PopupWinController::GoTo(const char* sceneName) {
  if (shell::BaseGameController::appCalls.goToScecen) {
    shell::BaseGameController::appCalls.goToScecen(sceneName);
  } else if (shell::MainController* main = shell::MainController::GetInstance()) {
    main->goToScecen(sceneName);
  }
}

}  // namespace game::battle
