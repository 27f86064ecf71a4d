/*
 * Runs the popup of one campaign stage, which can be played in a chosen mode or raided for its
 * rewards on the spot. SetLevelData comes first: it binds the stage, its progress row and the
 * player, and the mode, play and raid handlers do nothing until then. UpdateData redraws from that
 * state. RaidLevel trims the requested count to what daily plays, tickets and stamina allow and
 * leaves it in numbRaid for CarryOutRaid, which rolls the drops, shows them, spends and grants in
 * one transaction, then redraws. _isInRaid turns away a second request meanwhile.
 */
#include "game/campaign/map/RaidLevelController.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PopupRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/battle/GamePlayController.h"
#include "game/campaign/map/PopupRaid.h"
#include "game/campaign/map/StageModes.h"
#include "game/data/GameDataManager.h"
#include "game/data/GameItemManager.h"
#include "game/data/GameStageManager.h"
#include "game/data/PlayerManager.h"
#include "game/data/PlayerModel.h"
#include "game/data/ScreenRefresh.h"
#include "game/data/database/CurrencyDestination.h"
#include "game/data/database/GameStageDBModel.h"
#include "game/data/database/PlayerDataModel.h"
#include "game/data/database/SQLiteTransaction.h"
#include "game/data/records/ListLevelSave.h"
#include "game/management/ItemEndGameRewardUI.h"
#include "game/services/Lang.h"
#include "game/services/MPHelper.h"
#include "game/services/MainThreadDispatcher.h"
#include "game/shell/app/MainController.h"
#include "game/shell/popups/GamePopupController.h"
#include "game/shell/popups/PopupController.h"
#include "platform/Analytics.h"

namespace game::campaign {
namespace {

using data::LevelMode;

// Stars from which the stage can be raided: it has been won on hard.
constexpr int kStarsToRaid = 3;

std::string Localized(const char* key) { return services::Lang::getInstance()->getString(key); }

void SetText(const engine::ObjectRef<engine::ui::Text>& label, const std::string& text) {
  if (label) label->text = text;
}

void ShowCell(const engine::ObjectRef<management::ItemEndGameRewardUI>& cell, bool show) {
  if (cell) cell->gameObject()->SetActive(show);
}

}  // namespace

// A play button already set by the template is kept; the search by child name is for a popup that
// was built without that reference.
void RaidLevelController::Start() {
  if (!_btnPlay) {
    if (engine::Transform* child = transform()->Find("BtnPlay"))
      _btnPlay = child->gameObject()->GetComponent<engine::ui::Button>();
  }
  if (_btnPlay) _btnPlay->onClick.AddListener(engine::Bind(this, &RaidLevelController::OnButtonPlayClick));
}

// Each showing begins with raids accepted again, whatever state the popup was hidden in.
void RaidLevelController::OnEnable() {
  _isInRaid = false;
  LoadLanguage();
}

void RaidLevelController::LoadLanguage() {
  SetText(langStage, Localized("zone"));
  SetText(langReward, Localized("rewards"));
  SetText(langEasy, Localized("easy"));
  SetText(langNormal, Localized("normal"));
  SetText(langHard, Localized("hard"));
}

// A null stage is logged and leaves the earlier one bound. The progress row found for the zone and
// stage ids must exist, since it is dereferenced as soon as it is fetched.
void RaidLevelController::SetLevelData(const std::shared_ptr<data::LevelModel>& level,
                                       const std::shared_ptr<data::LevelSaveModel>& levelModel) {
  if (!level) {
    engine::Log::Error("RaidLevelController: no stage given; nothing shown");
    return;
  }
  _myplayer = data::GameDataManager::GetInstance()->playerData->_playerdata;
  currentLevel = level;
  curLevelModel = levelModel;
  gameStageDBModel = data::GameStageManager::GetInstance()->GetGameStage(level->zoneId, level->id);

  // Comes before UpdateData, which reads the stage's leveMode to place the mode marker.
  PreselectStageMode(*gameStageDBModel, *currentLevel);
  UpdateData();
  // LoadLanguage writes the bare word to this same label, so the zone number has to be added after
  // it.
  SetText(langStage, Localized("zone") + " " + std::to_string(level->zoneId));
}

void RaidLevelController::UpdateData() {
  if (!currentLevel || !gameStageDBModel) return;
  const data::GameStageDBModel& row = *gameStageDBModel;
  // The pattern is built from translated words first and filled afterwards: {0} is the stage id,
  // {1} today's plays and {2} the daily limit. Stage 7 played twice out of five ends up with "7"
  // and "2/5".
  SetText(_txtLevel,
          services::MPHelper::FormatArgs(Localized("level") + " {0} - " + Localized("turn") +
                                             " <size=40><color=#FFA800>{1}/{2}</color></size>",
                                         {std::to_string(currentLevel->id), std::to_string(row.dailyPlay),
                                          std::to_string(currentLevel->dailyPlay)}));
  for (size_t i = 0; i < _stars.size(); ++i) {
    // With numbStar at 2, images 0 and 1 are lit and image 2 is dark.
    if (_stars[i]) _stars[i]->sprite = static_cast<int>(i) < row.numbStar ? _starOn : _starOff;
  }
  const bool canRaid = row.numbStar >= kStarsToRaid;
  if (btnRaidX1) btnRaidX1->interactable = canRaid;
  if (btnRaidX10) btnRaidX10->interactable = canRaid;
  if (_myplayer) SetText(_txtTicket, std::to_string(_myplayer->raidTicket));
  // CarryOutRaid adds its drops to these lists and finishes by calling this method, so the next
  // raid starts from empty ones. Calling it between the roll and the claims would lose the drops,
  // because the claims read the same lists.
  listRecipeRaid.clear();
  listItemsRaid.clear();
  UpdateListReward();
  ShowModeMarkers(static_cast<int>(currentLevel->leveMode));
}

// Shows what a raid may bring, not what one brought. Gems need both a rate and a maximum above
// zero, as either at zero rules them out. Material and recipe cells are matched to the stage's
// lists by index: with four cells and two materials, cells 0 and 1 are filled and 2 and 3 hidden,
// while entries beyond the last cell are not shown.
void RaidLevelController::UpdateListReward() {
  if (!currentLevel) return;
  const data::LevelModel& level = *currentLevel;
  ShowCell(itemCoins, level.maxCoinRaid > 0);
  ShowCell(itemGems, level.gemRaidRate > 0 && level.maxGemRaid > 0);
  for (size_t i = 0; i < listMaterialsItemUI.size(); ++i) {
    management::ItemEndGameRewardUI* cell = listMaterialsItemUI[i].Get();
    if (!cell) continue;
    const bool used = i < level.listBonusMaterial.size();
    cell->gameObject()->SetActive(used);
    if (used) cell->ShowItemBonusDetail(level.listBonusMaterial[i]);
  }
  for (size_t i = 0; i < listBonusRecipeUI.size(); ++i) {
    management::ItemEndGameRewardUI* cell = listBonusRecipeUI[i].Get();
    if (!cell) continue;
    const bool used = i < level.listBonusRecipe.size();
    cell->gameObject()->SetActive(used);
    if (used) cell->ShowRecipeDetail(level.listBonusRecipe[i]);
  }
}

// Modes open in order: normal needs easyMode to be non-zero in the progress row, hard needs
// normalMode, and easy is open from the start. A refused or unknown mode returns before anything
// changes, so the earlier choice and its marker stay. An accepted one is written to the stage
// record itself, which the caller of SetLevelData shares.
void RaidLevelController::SelectGameMode(int gameMode) {
  if (!currentLevel || !gameStageDBModel) return;
  const data::GameStageDBModel& row = *gameStageDBModel;
  switch (gameMode) {
    case static_cast<int>(LevelMode::Hard):
      if (row.normalMode == 0) {
        shell::MainController::GetInstance()->ShowAlert("", Localized("level_hard_alert"));
        return;
      }
      currentLevel->leveMode = LevelMode::Hard;
      break;
    case static_cast<int>(LevelMode::Normal):
      if (row.easyMode == 0) {
        shell::MainController::GetInstance()->ShowAlert("", Localized("level_normal_alert"));
        return;
      }
      currentLevel->leveMode = LevelMode::Normal;
      break;
    case static_cast<int>(LevelMode::Easy):
      currentLevel->leveMode = LevelMode::Easy;
      break;
    default:
      engine::Log::Error("RaidLevelController: no mode " + std::to_string(gameMode));
      return;
  }
  ShowModeMarkers(gameMode);
}

// Both checks come before any change, so a refused play costs nothing. Only stamina is taken here:
// with 12 left and a cost of 5, the player keeps 7. The row's dailyPlay is compared with the limit
// but not raised.
void RaidLevelController::OnButtonPlayClick() {
  if (!currentLevel || !gameStageDBModel || !_myplayer) return;
  data::PlayerDataModel& player = *_myplayer;
  const int cost = StaminaCost();
  if (cost > 0 && player.stamina < cost) {
    shell::MainController::GetInstance()->ShowAlertNoCoins("", "Not enough stamina to play");
    return;
  }
  if (gameStageDBModel->dailyPlay >= currentLevel->dailyPlay) {
    shell::MainController::GetInstance()->ShowAlert("", Localized("daily_max_play"));
    return;
  }
  player.stamina -= cost;
  gameObject()->SetActive(false);
  data::GameDataManager* hub = data::GameDataManager::GetInstance();
  // The selection is placed in the shared data manager before the scene change is requested, so it
  // is already there when the battle scene starts.
  hub->curLevelSelect = curLevelModel;
  hub->levelSelect = currentLevel;
  shell::MainController::GetInstance()->goToScecen(battle::GamePlayController::kSceneName);
  data::PlayerManager::GetInstance()->SavePlayerData();
  data::GameStageManager::GetInstance()->SaveGameStage(gameStageDBModel);
}

// The flag goes up before the checks, so each refusal below has to lower it again or later raids
// would be ignored. On success it stays up and CarryOutRaid lowers it.
void RaidLevelController::RaidLevel(int _numbRaid) {
  if (_isInRaid) return;
  if (!currentLevel || !gameStageDBModel || !_myplayer) return;
  numbRaid = _numbRaid;
  _isInRaid = true;
  const data::LevelModel& level = *currentLevel;
  const data::GameStageDBModel& row = *gameStageDBModel;
  data::PlayerDataModel& player = *_myplayer;
  shell::MainController* alerts = shell::MainController::GetInstance();

  if (row.dailyPlay >= level.dailyPlay) {
    alerts->ShowAlert("", "Maximum daily play");
    _isInRaid = false;
    return;
  }
  if (player.raidTicket <= 0) {
    alerts->ShowAlertNoCoins("", "Not enough raid ticket to play");
    _isInRaid = false;
    return;
  }
  // Takes the smallest limit. Asking for 10 with 2 of 5 plays used and 8 tickets gives 3; stamina
  // 25 at a cost of 10 then lowers that to 2, as the division drops the remainder.
  numbRaid = std::min({numbRaid, level.dailyPlay - row.dailyPlay, player.raidTicket});
  // A stage that takes no stamina sets no stamina limit.
  if (const int cost = StaminaCost(); cost > 0) numbRaid = std::min(numbRaid, player.stamina / cost);
  // The checks above leave at least one play and one ticket, so for a request of 1 or 10 a zero
  // here comes from stamina, such as 5 / 10 = 0.
  if (numbRaid <= 0) {
    // Too little stamina for one play: said as the play button says it, and nothing is spent.
    alerts->ShowAlertNoCoins("", "Not enough stamina to play");
    _isInRaid = false;
    return;
  }

  // Logged once per accepted request, not once per raid in it.
  platform::Analytics::Get().LogEvent(
      "raid_ticket", {{"level_id", std::to_string(level.id)}, {"zone_id", std::to_string(level.zoneId)}});
  if (gameObject()->activeInHierarchy()) {
    StartRoutine(StartRaidLevel());
  } else {
    // A hidden popup cannot own a routine; the raid has no waits, so it is carried out here.
    CarryOutRaid();
  }
}

// The co_return is what makes this a coroutine, which StartRoutine needs; the work itself is done
// without suspending.
engine::Routine RaidLevelController::StartRaidLevel() {
  CarryOutRaid();
  co_return;
}

// Relies on RaidLevel having checked the bound stage, row and player and having capped numbRaid;
// neither is tested again here.
void RaidLevelController::CarryOutRaid() {
  // However the request ends, a later one is not refused for it.
  struct ClearRaid {
    bool& inRaid;
    // Runs on a normal return and when an exception unwinds the call, such as the one RaidPopup
    // throws.
    ~ClearRaid() { inRaid = false; }
  } clearRaid{_isInRaid};
  data::LevelModel& level = *currentLevel;
  int coins = 0;
  int gems = 0;
  for (int i = 0; i < numbRaid; ++i) {
    // Coins, gems and drops are asked for anew for each raid and added up, not taken once and
    // multiplied, so the raids of one request may differ.
    coins += level.GetBonuRaidCoin();
    gems += level.GetBonusRaidGem();
    for (const data::BonusRecipe& recipe : level.GetBonusRecipe()) AddBonusRecipe(recipe);
    for (const data::BonusMaterial& material : level.GetListBonusMaterial()) AddBonusMaterial(material);
  }

  // Shown over the stage popup, whatever was opened beside it since the last raid.
  PopupRaid* popup = RaidPopup();
  popup->transform()->SetAsLastSibling();
  // The popup is opened before the transaction begins, so if RaidPopup throws, nothing has been
  // spent or granted.
  popup->Show(listRecipeRaid, listItemsRaid, coins, gems);

  data::PlayerManager* players = data::PlayerManager::GetInstance();
  // The raid's spend and everything it grants reach the file in one transaction, so a failure at any
  // point leaves the whole raid or none of it.
  data::SQLiteTransaction transaction = players->ds->BeginTransaction();
  {
    // The enclosing block ends the batch before the queued saves are run and the transaction is
    // committed, so whatever the batch does on closing falls inside the transaction.
    data::PlayerManager::SaveBatch batch(*players);
    data::PlayerDataModel& player = *_myplayer;
    player.IncreaseMoney(coins, data::CurrencyDestination::Raid);
    player.IncreaseDiamond(gems, data::CurrencyDestination::Raid);
    // Three raids at a cost of 10 take 3 tickets and 30 stamina and count as 3 plays. The caps in
    // RaidLevel keep these within what the player has.
    player.raidTicket -= numbRaid;
    player.stamina -= numbRaid * StaminaCost();
    gameStageDBModel->dailyPlay += numbRaid;

    players->SavePlayerData();
    if (data::ScreenRefresh::updatePlayerData) data::ScreenRefresh::updatePlayerData();
    data::GameStageManager::GetInstance()->SaveGameStage(gameStageDBModel);

    for (const data::BonusRecipe& recipe : listRecipeRaid) ClaimRecipe(recipe);
    for (const data::BonusMaterial& material : listItemsRaid)
      data::GameItemManager::GetInstance()->ClaimItem(material);
  }
  // Queued saves run at the next frame; the raid's run here instead, inside its transaction.
  services::MainThreadDispatcher::RunQueued();
  transaction.Commit();

  UpdateData();
}

// Repeated drops are merged by id, so one copy and later two of the same recipe become a single
// entry of 3. Entries keep the order of their first drop, and each is claimed once with its total.
void RaidLevelController::AddBonusRecipe(const data::BonusRecipe& recipe) {
  for (data::BonusRecipe& listed : listRecipeRaid) {
    if (listed.recipeID == recipe.recipeID) {
      listed.numbRecipe += recipe.numbRecipe;
      return;
    }
  }
  listRecipeRaid.push_back(recipe);
}

// Merges by materialId in the same way as AddBonusRecipe.
void RaidLevelController::AddBonusMaterial(const data::BonusMaterial& material) {
  for (data::BonusMaterial& listed : listItemsRaid) {
    if (listed.materialId == material.materialId) {
      listed.numbMaterial += material.numbMaterial;
      return;
    }
  }
  listItemsRaid.push_back(material);
}

void RaidLevelController::ClaimRecipe(const data::BonusRecipe& recipeBonus) {
  // Reward granting makes the player's recipe row when it is missing (marked new), adds the copies,
  // saves the row and raises the recipe flag.
  if (!data::GameItemManager::GetInstance()->ClaimRecipe(recipeBonus)) {
    // A drop naming a recipe that does not exist grants nothing rather than a row of nothing.
    engine::Log::Error("RaidLevelController: no recipe " + std::to_string(recipeBonus.recipeID) +
                       " to claim");
  }
}

void RaidLevelController::ClosePopup() {
  // The home scene's host closes the popup it opened (with its dark filter); the copy the app-wide
  // host opened closes itself.
  shell::GamePopupController* host = shell::GamePopupController::GetInstance();
  if (host && host->curPopup.Get() == gameObject()) {
    host->ClosePopup();
  } else if (auto* popup = GetComponent<shell::PopupController>()) {
    popup->ClosePopup();
  } else {
    gameObject()->SetActive(false);
  }
}

// A negative cost is raised to 0; otherwise subtracting it would give the player stamina.
int RaidLevelController::StaminaCost() const { return currentLevel ? std::max(currentLevel->stamina, 0) : 0; }

// A mode outside the marker array hides every marker.
void RaidLevelController::ShowModeMarkers(int mode) {
  for (size_t i = 0; i < listLevelModeSelect.size(); ++i) {
    if (listLevelModeSelect[i]) listLevelModeSelect[i]->SetActive(static_cast<int>(i) == mode);
  }
}

// Opened under the stage popup's own parent, which makes the two siblings; that is why
// CarryOutRaid can bring it to the front with SetAsLastSibling.
PopupRaid* RaidLevelController::RaidPopup() {
  if (_raidPopup) return _raidPopup.Get();
  const std::string name =
      raidPopupTemplate.empty() ? std::string(PopupRaid::kTemplateName) : raidPopupTemplate;
  engine::GameObject* popup = engine::ui::PopupRegistry::Open(name, transform()->parent());
  popup->transform()->SetLocalScale({1, 1});
  if (auto* rect = popup->GetComponent<engine::ui::RectTransform>()) {
    rect->SetAnchoredPosition({0, 0});
  } else {
    popup->transform()->SetLocalPosition({0, 0});
  }
  auto* raid = popup->GetComponent<PopupRaid>();
  if (!raid) throw std::logic_error("RaidLevelController: the popup \"" + name + "\" has no PopupRaid");
  // Stored only after the component check, so a popup that failed it is not reused by the next
  // raid.
  raidPopup = popup;
  _raidPopup = raid;
  return raid;
}

}  // namespace game::campaign
