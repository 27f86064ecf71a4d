/*
 * Raises one reload flag per leaderboard tab at each opening and lowers them all at closing.
 * `ReloadFlag` returns a reference, so a tab can clear its own flag in place.
 */
#include "game/live/PopupTopUserUI.h"

#include "game/data/PlayerManager.h"
#include "game/data/database/PlayerDataModel.h"
#include "game/online/TopUserManager.h"

namespace game::live {

void PopupTopUserUI::OnEnable() {
  reLoadStar = true;
  reLoadLevel = true;
  reLoadCP = true;
  online::TopUserManager* bests = online::TopUserManager::GetInstance();
  const data::PlayerManager* players = data::PlayerManager::GetInstance();
  // Without a player row the level check is skipped; the star check still runs.
  if (players && players->_playerdata)
    bests->CheckTopLevel(players->_playerdata->stageID, players->_playerdata->zoneID);
  bests->CheckTopStar();
}

void PopupTopUserUI::OnDisable() {
  reLoadStar = false;
  reLoadLevel = false;
  reLoadCP = false;
  if (engine::GameObject* overlay = popupLoading.Get()) overlay->SetActive(false);
}

bool& PopupTopUserUI::ReloadFlag(TopUserType type) {
  switch (type) {
    case TopUserType::Level:
      return reLoadLevel;
    case TopUserType::CombatPower:
      return reLoadCP;
    case TopUserType::Star:
      break;
  }
  return reLoadStar;
}

}  // namespace game::live
