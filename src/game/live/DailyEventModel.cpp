#include "game/live/DailyEventModel.h"

#include "engine/io/PlayerPrefs.h"
#include "game/data/PlayerManager.h"
#include "game/live/DailyEventManager.h"
#include "game/services/PlayerPreferDefined.h"
#include "game/shell/app/MainController.h"

namespace game::live {
namespace {

// Seconds online today: the app-wide controller's counter while it runs, else the count it stored.
int OnlineSeconds() {
  if (shell::MainController::Exists()) return shell::MainController::GetInstance()->timeOnline;
  return engine::PlayerPrefs::GetInt(services::PlayerPreferDefined::TimeOnline, 0);
}

// Today's counters come from the statistics row the player manager holds; it is read when the
// manager has not loaded it yet, as the manager's own quest counters do.
const data::GameStatsDBModel& TodayStats() {
  data::PlayerManager* manager = data::PlayerManager::GetInstance();
  return *data::GameStatsDBModel::TodayStatsRow(*manager->ds, manager->_gameStatsDBModel);
}

}  // namespace

void DailyEventModel::CheckEvent() {
  data::EventDBModel& row = *eventDBModel;
  switch (eventTypeModel->eventType) {
    case data::DailyEventType::Time:
      row.currentValue = OnlineSeconds();
      break;
    case data::DailyEventType::LevelPass:
      row.currentValue = TodayStats().todayLevelPass;
      break;
    case data::DailyEventType::HardLevelPass:
      row.currentValue = TodayStats().todayLevelHardPass;
      break;
    case data::DailyEventType::KillEnemy:
      row.currentValue = TodayStats().todayenemyKill;
      break;
    case data::DailyEventType::KillBoss:
      row.currentValue = TodayStats().todayBossKill;
      break;
    default:
      return;  // a kind the game does not count never moves
  }
  // Only a running task completes; a claimed one stays claimed however far its counter goes.
  if (row.eventStatus == 0 && row.currentValue >= row.eventValue) {
    row.eventStatus = 1;
    DailyEventManager::GetInstance()->SaveEventDBModel(row);
  }
}

}  // namespace game::live
