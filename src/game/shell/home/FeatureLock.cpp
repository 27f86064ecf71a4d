/*
 * Progress is compared with the required zone and stage once, and the stored result then decides
 * whether a click raises an alert or goes on to the tab bar.
 */
#include "game/shell/home/FeatureLock.h"

#include <array>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/data/PlayerManager.h"
#include "game/data/database/PlayerDataModel.h"
#include "game/services/Lang.h"
#include "game/shell/app/MainController.h"
#include "game/shell/home/GameTabbar.h"
#include "platform/Analytics.h"

namespace game::shell {

namespace {

// Analytics events of the tab presses, by tab id.
constexpr std::array<const char*, 5> kTabEvents = {"press_shop_tab", "press_craft_tab", "press_fight_tab",
                                                   "press_heroes_tab", "press_castle_tab"};

}  // namespace

void FeatureLock::Start() {
  // A player with no row yet has reached nothing.
  const data::PlayerDataModel* player = data::PlayerManager::GetInstance()->_playerdata.get();
  const int zone = player ? player->zoneID : 0;
  const int stage = player ? player->stageID : 0;
  // The zone outranks the stage: with zone 2, stage 5 required, a player at zone 1, stage 9 or
  // zone 2, stage 4 is locked out, while zone 3, stage 1 gets in.
  isLock = zone < zoneID || (zone == zoneID && stage < stageID);
  if (engine::ui::Image* image = imgLock.Get()) image->gameObject()->SetActive(isLock);
}

void FeatureLock::OnTabButtonClicked(int index) {
  if (isLock) {
    MainController::GetInstance()->ShowAlert(
        "", services::Lang::getInstance()->getString("alert_unlock") + std::to_string(stageID));
    return;
  }
  if (GameTabbar* bar = _gameTabBar.Get()) bar->OnTabButtonClicked(index);
  // An index outside 0 to 4 still reaches the bar but logs no event, as the table has no name for
  // it.
  if (index >= 0 && index < static_cast<int>(kTabEvents.size()))
    platform::Analytics::Get().LogEvent(kTabEvents[static_cast<size_t>(index)], {});
}

}  // namespace game::shell
