#include "game/live/EventButtonUI.h"

#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "game/data/PlayerManager.h"
#include "game/data/database/PlayerDataModel.h"
#include "game/data/records/LevelModel.h"
#include "game/live/DailyEventManager.h"

namespace game::live {

void EventButtonUI::Start() {
  try {
    DailyEventManager::GetInstance()->CheckDailyEvent();
  } catch (const std::exception& error) {
    // Content the events cannot be made from leaves the button as it is; the home screen goes on.
    engine::Log::Error(std::string("EventButtonUI: today's events could not be made: ") + error.what());
  }
  const data::PlayerDataModel& player = *data::PlayerManager::GetInstance()->_playerdata;
  if (iconLock) iconLock->SetActive(data::LevelNumber(player.zoneID, player.stageID) < kUnlockLevel);
}

void EventButtonUI::Update() {
  if (!lblNotifi) return;
  const DailyEventManager* manager = DailyEventManager::Holder::Get();
  const int count = manager ? manager->totalNotifi : 0;
  engine::Transform* badge = lblNotifi->transform()->parent();
  if (count > 0) lblNotifi->text = std::to_string(count);
  if (badge && badge->gameObject()->activeSelf() != (count > 0)) badge->gameObject()->SetActive(count > 0);
}

}  // namespace game::live
