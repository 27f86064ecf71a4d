#include "game/shell/app/ShellTemplates.h"

#include "game/campaign/map/RaidLevelController.h"
#include "game/management/heroes/AlliesScreens.h"
#include "game/management/heroes/HeroPreviewScreens.h"
#include "game/management/heroes/SkillScreens.h"
#include "game/management/items/PopupSellItem.h"
#include "game/shell/app/CoverSceneController.h"
#include "game/shell/app/MainControllerTemplate.h"
#include "game/shell/popups/RewardPopups.h"
#include "game/shell/popups/ScenePopupTemplates.h"

namespace game::shell {

void ShellTemplates::Register() {
  // The scene popups first: the app-wide controller's template puts the item-detail popup under its
  // canvas only when that popup is registered.
  ScenePopupTemplates::Register();
  // The stage popup is opened by both hosts: the app-wide table and the home popup host.
  campaign::RaidLevelController::RegisterTemplates();
  // The sell popup is entry 1 of the app-wide popup table.
  management::PopupSellItem::RegisterTemplate();
  // The ally detail popup is entry 16 of the app-wide popup table.
  management::AlliesScreens::Register();
  // The hero screens' popups: skill details and the upgrade frame.
  management::SkillScreens::Register();
  management::HeroPreviewScreens::Register();
  CoverSceneController::RegisterTemplate();
  MainControllerTemplate::Register();
  // Rewards granted from now on show their popups.
  data::RewardPresenter::Set(&RewardPopups::Get());
}

}  // namespace game::shell
