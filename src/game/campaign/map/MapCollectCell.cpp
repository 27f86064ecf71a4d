/*
 * Turns a global stage number into one row of a drop list and opens the stage popup when a button
 * is pressed. SetLevelData has to run first, because a press works from the zone and stage numbers
 * it stored. Both buttons then take the same path and differ only in when they are enabled.
 */
#include "game/campaign/map/MapCollectCell.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/campaign/map/StageOpenRule.h"
#include "game/data/GameDataManager.h"
#include "game/data/GameStageManager.h"
#include "game/data/PlayerModel.h"
#include "game/data/database/GameStageDBModel.h"
#include "game/data/database/PlayerDataModel.h"
#include "game/data/records/LevelModel.h"
#include "game/data/records/ListLevelSave.h"
#include "game/data/records/MapManager.h"
#include "game/services/PlayerPreferDefined.h"
#include "game/shell/app/MainController.h"

namespace game::campaign {

void MapCollectCell::SetLevelData(int level) {
  // By the numbering 10 × (zone − 1) + stage, level 23 is zone 3, stage 3.
  zoneID = data::ZoneOfLevelNumber(level);
  stageID = data::StageOfLevelNumber(level);

  data::GameDataManager* hub = data::GameDataManager::GetInstance();
  const data::PlayerDataModel* player = hub->playerData ? hub->playerData->_playerdata.get() : nullptr;
  // Without player data the stage counts as closed, which disables both buttons.
  const bool open = player && IsStageOpen(zoneID, stageID, player->zoneID, player->stageID);
  if (btnPlay) btnPlay->interactable = open;
  if (btnRaid) {
    // Raids are for stages already won on hard.
    btnRaid->interactable =
        open && data::GameStageManager::GetInstance()->GetGameStage(zoneID, stageID)->hardMode == 1;
  }
  if (lblMapName) {
    lblMapName->text = "Zone: <color=yellow>" + std::to_string(zoneID) + "</color>  Map: <color=yellow>" +
                       std::to_string(stageID) + "</color>";
  }
}

void MapCollectCell::PlayAction() { OpenStagePopup(); }

void MapCollectCell::RaidAction() { OpenStagePopup(); }

void MapCollectCell::OpenStagePopup() {
  const auto& index = data::GameDataManager::GetInstance()->_listLevelSave;
  // Looked up again at each press, so the popup gets the entry the index holds at that moment.
  _levelSaveInfo = index ? index->GetLevel(zoneID, stageID) : nullptr;
  currentLevel = data::MapManager::GetInstance().GetLevel(_levelSaveInfo);
  if (!currentLevel) {
    // The stage popup needs a stage to show; a stage the campaign lacks opens nothing.
    engine::Log::Error("MapCollectCell: no stage " + std::to_string(zoneID) + "-" + std::to_string(stageID) +
                       " in the level index");
    return;
  }
  // Cleared only once a level is found, so a failed press leaves the map tutorial flag as it was.
  engine::PlayerPrefs::SetInt(services::PlayerPreferDefined::ShowMapTutorial, 0);
  engine::PlayerPrefs::Save();
  shell::MainController::GetInstance()->ShowPopupRaidLevel(currentLevel, _levelSaveInfo, gameObject());
}

}  // namespace game::campaign
