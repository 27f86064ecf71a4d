#include "game/shell/ShellTemplates.h"

#include "game/campaign/map/RaidLevelController.h"
#include "game/shell/CoverSceneController.h"
#include "game/shell/MainControllerTemplate.h"
#include "game/shell/ScenePopupTemplates.h"

namespace game::shell {

void ShellTemplates::Register() {
  // The scene popups first: the app-wide controller's template puts the item-detail popup under its
  // canvas only when that popup is registered.
  ScenePopupTemplates::Register();
  // The stage popup is opened by both hosts: the app-wide table and the home popup host.
  campaign::RaidLevelController::RegisterTemplates();
  CoverSceneController::RegisterTemplate();
  MainControllerTemplate::Register();
}

}  // namespace game::shell
