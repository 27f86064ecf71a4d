/*
 * Picks the guide to activate from the saved lesson step each time the tab is enabled; a guide
 * whose reference is unset is passed over.
 */
#include "game/campaign/tutorials/UpgradeTabController.h"

#include "engine/core/GameObject.h"
#include "game/campaign/tutorials/HomeLesson.h"
#include "game/data/PlayerManager.h"
#include "game/data/database/PlayerDataModel.h"

namespace game::campaign {
namespace {

// Gives 0 without a manager or player data, which is below kRepeatStage, so the repeat can't start
// then.
int StageReached() {
  data::PlayerManager* manager = data::PlayerManager::GetInstance();
  return manager && manager->_playerdata ? manager->_playerdata->stageID : 0;
}

}  // namespace

void UpgradeTabController::OnEnable() {
  // Read once, so a step changed by activating a guide can't also trigger the repeat check below.
  const int step = HomeLesson::Step();
  if (step == TutorialStep::EquipHero) {
    ShowTutorialEquipHero();
  } else if (step == TutorialStep::UpgradeCastle && tutorialUpgradeCastle) {
    tutorialUpgradeCastle->SetActive(true);
  }
  // The repeat needs exactly 9: after it the step is 10 and the lesson is over for good.
  if (step == TutorialStep::Finished && tutorialUpgradeCastle &&
      HomeLesson::CastleLevel() == kRepeatCastleLevel && StageReached() >= kRepeatStage)
    tutorialUpgradeCastle->SetActive(true);
}

void UpgradeTabController::ShowTutorialEquipHero() {
  if (tutorialEquipHero) tutorialEquipHero->SetActive(true);
}

}  // namespace game::campaign
