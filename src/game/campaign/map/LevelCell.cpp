#include "game/campaign/map/LevelCell.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/battle/GamePlayController.h"
#include "game/campaign/map/StageOpenRule.h"
#include "game/data/GameDataManager.h"
#include "game/data/GameStageManager.h"
#include "game/data/PlayerManager.h"
#include "game/data/PlayerModel.h"
#include "game/data/database/GameStageDBModel.h"
#include "game/data/database/PlayerDataModel.h"
#include "game/data/records/LevelModel.h"
#include "game/data/records/ListLevelSave.h"
#include "game/management/ItemEndGameRewardUI.h"
#include "game/services/MPHelper.h"
#include "game/shell/app/MainController.h"

namespace game::campaign {
namespace {

constexpr const char* kNoStaminaText = "Not enough stamina to play";
constexpr const char* kMaxDailyPlayText = "Maximum daily play";
/// Seconds a cell takes to fold or expand.
constexpr float kFoldTime = 0.3f;
/// The star count of a stage won on hard: only such a stage can be raided.
constexpr int kRaidStars = 3;

/// The player row of the run, or null before the player model exists.
data::PlayerDataModel* Player() {
  data::GameDataManager* hub = data::GameDataManager::GetInstance();
  return hub->playerData ? hub->playerData->_playerdata.get() : nullptr;
}

void SetText(const engine::ObjectRef<engine::ui::Text>& label, const std::string& text) {
  if (label) label->text = text;
}

void SetActive(const engine::ObjectRef<engine::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

/// Shows or hides a reward cell's object.
void ShowCell(const engine::ObjectRef<management::ItemEndGameRewardUI>& cell, bool show) {
  if (cell) cell->gameObject()->SetActive(show);
}

/// Shows a three-star coin or gem cell only for an amount above 0, the amount in both count labels.
void ShowAmount(const engine::ObjectRef<management::ItemEndGameRewardUI>& cell, int amount) {
  if (!cell) return;
  cell->gameObject()->SetActive(amount > 0);
  if (amount <= 0) return;
  const std::string text = services::MPHelper::FormatGameMoney(amount);
  SetText(cell->lblNumb, text);
  SetText(cell->lblNumbTMP, text);
}

}  // namespace

void LevelCell::SetLevelData(const std::shared_ptr<data::LevelModel>& _level,
                             const std::shared_ptr<data::LevelSaveModel>& levelModel) {
  currentLevel = _level;
  _levelModel = levelModel;
  if (!currentLevel) {
    // A stage whose level file is missing has nothing to show or play: the cell takes itself away.
    engine::Destroy(gameObject());
    return;
  }
  gameStageDBModel =
      data::GameStageManager::GetInstance()->GetGameStage(currentLevel->zoneId, currentLevel->id);
  SetText(lblLevel, "Stage " + std::to_string(currentLevel->id));
  SetText(lblStamina, std::to_string(currentLevel->stamina));
  UpdateRaidTicketLabel();

  ShowAmount(itemCoins, currentLevel->GetBonusCoins(kRaidStars));
  ShowAmount(itemGems, currentLevel->GetBonusGem(kRaidStars));

  // The cells offer the most copies a drop can bring; the entry keeps that count for whoever shows it.
  auto& recipes = currentLevel->listBonusRecipe;
  for (size_t i = 0; i < listRecipeItemUI.size(); ++i) {
    const bool shown = i < recipes.size();
    ShowCell(listRecipeItemUI[i], shown);
    if (!shown || !listRecipeItemUI[i]) continue;
    recipes[i].numbRecipe = recipes[i].maxNumbRecipe;
    listRecipeItemUI[i]->ShowRecipeDetail(recipes[i]);
  }
  const auto& materials = currentLevel->listBonusMaterial;
  for (size_t i = 0; i < listMaterialsItemUI.size(); ++i) {
    const bool shown = i < materials.size();
    ShowCell(listMaterialsItemUI[i], shown);
    if (shown && listMaterialsItemUI[i]) listMaterialsItemUI[i]->ShowItemBonusDetail(materials[i]);
  }

  for (size_t i = 0; i < listStar.size(); ++i) {
    if (listStar[i]) listStar[i]->SetIsOn(static_cast<int>(i) < gameStageDBModel->numbStar);
  }

  const data::PlayerDataModel* player = Player();
  canPlay = player &&
            IsStageOpen(gameStageDBModel->zoneID, gameStageDBModel->stageID, player->zoneID, player->stageID);
  if (!canPlay) gameObject()->SetActive(false);
  SetActive(lockObj, !canPlay);

  UpdateDailyPlay();
  UpdateRaidButtons();
}

void LevelCell::ReloadData() {
  if (!currentLevel || !gameStageDBModel) return;
  UpdateDailyPlay();
  UpdateRaidButtons();
  SetText(lblStamina, std::to_string(currentLevel->stamina));
  UpdateRaidTicketLabel();
}

void LevelCell::UpdateRaidTicket() {
  UpdateRaidTicketLabel();
  if (currentLevel && gameStageDBModel) UpdateDailyPlay();
}

void LevelCell::SelectLevel() {
  if (!canPlay || !currentLevel || !gameStageDBModel) return;
  data::PlayerDataModel* player = Player();
  if (!player) return;
  shell::MainController* popups = shell::MainController::GetInstance();
  if (player->stamina < currentLevel->stamina) {
    popups->ShowAlertNoCoins("", kNoStaminaText);
    return;
  }
  if (gameStageDBModel->dailyPlay >= currentLevel->dailyPlay) {
    popups->ShowAlert("", kMaxDailyPlayText);
    return;
  }
  player->stamina -= currentLevel->stamina;
  data::GameDataManager* hub = data::GameDataManager::GetInstance();
  hub->curLevelSelect = _levelModel;
  // The battle plays the mode the shared definition holds: the one last chosen in a stage popup.
  hub->levelSelect = currentLevel;
  popups->goToScecen(battle::GamePlayController::kSceneName);
  data::PlayerManager::GetInstance()->SavePlayerData();
  data::GameStageManager::GetInstance()->SaveGameStage(gameStageDBModel);
}

void LevelCell::ShowHideLevel() { ShowLevelDetail(!isShow); }

void LevelCell::ShowLevelDetail(bool show) {
  isShow = show;
  SetActive(titleObj, show);
  SetActive(infoPlayObj, show);
  engine::ui::RectTransform* rect = engine::ui::EnsureRectTransform(gameObject());
  // A fold started before this one gives way, so the last press decides the height.
  engine::Tween::Kill(rect);
  engine::Tween::DOSizeDelta(rect, {rect->sizeDelta().x, show ? kExpandedHeight : kFoldedHeight}, kFoldTime);
}

void LevelCell::UpdateDailyPlay() {
  SetText(lblDailyPlay,
          std::to_string(gameStageDBModel->dailyPlay) + "/" + std::to_string(currentLevel->dailyPlay));
}

void LevelCell::UpdateRaidButtons() {
  const bool raidable = gameStageDBModel->numbStar == kRaidStars;
  if (btnRaidX1) btnRaidX1->interactable = raidable;
  if (btnRaidX10) btnRaidX10->interactable = raidable;
}

void LevelCell::UpdateRaidTicketLabel() {
  const data::PlayerDataModel* player = Player();
  SetText(lblRaidTicket, services::MPHelper::FormatGameMoney(player ? player->raidTicket : 0));
}

}  // namespace game::campaign
