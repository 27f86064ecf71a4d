#include "game/live/DailyEventManager.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/io/PlayerPrefs.h"
#include "game/data/PlayerManager.h"
#include "game/data/database/TimeText.h"
#include "game/data/records/ContentEnums.h"
#include "game/data/records/GameTextAssets.h"
#include "game/services/FileUtils.h"
#include "game/services/JsonMapping.h"
#include "game/services/MPHelper.h"
#include "game/services/PlayerPreferDefined.h"

namespace game::live {

std::unique_ptr<DailyEventManager>& DailyEventManager::instance = Holder::Held();

namespace {

using data::GameItemsType;

// The tables as the content holder carries them. Without a holder (tools, tests, or after the covered
// scene switch destroyed it) the resources the holder fills its fields from are read instead, so the
// text is the same either way.
template <class T>
std::shared_ptr<T> LoadTable(data::GameTextAssets::AssetField field, const char* resource) {
  if (const data::GameTextAssets* holder = data::GameTextAssets::GetInstance()) {
    return services::FileUtils::LoadJsonFileWithtextAsset<T>((holder->*field).get());
  }
  return services::FileUtils::LoadJsonFile<T>(resource);
}

// Saturdays and Sundays of the player's own calendar bring the fifth event.
bool IsWeekend(engine::Clock::TimePoint now) {
  const std::string date = data::TimeText::FormatDate(now);  // "MM/dd/yyyy"
  const auto month = static_cast<unsigned>(std::stoi(date.substr(0, 2)));
  const auto day = static_cast<unsigned>(std::stoi(date.substr(3, 2)));
  const int year = std::stoi(date.substr(6, 4));
  const std::chrono::weekday weekday{
      std::chrono::sys_days{std::chrono::year{year} / std::chrono::month{month} / std::chrono::day{day}}};
  return weekday == std::chrono::Saturday || weekday == std::chrono::Sunday;
}

// The rarity a draw `v` in [0, 1] falls under with four rates in percent, or none when it falls in the
// chance the rates leave over.
std::optional<GameItemsType> RarityOfDraw(float v, float common, float rare, float epic, float legendary) {
  if (v <= common / 100.0f) return GameItemsType::Common;
  if (v <= (common + rare) / 100.0f) return GameItemsType::Rare;
  if (v <= (common + rare + epic) / 100.0f) return GameItemsType::Epic;
  if (v <= (common + rare + epic + legendary) / 100.0f) return GameItemsType::Legendary;
  return std::nullopt;
}

// A task must get a prize: its row stores the prize's id, and the events screen shows and pays it.
std::shared_ptr<data::EventPrizeModel> RequirePrize(std::shared_ptr<data::EventPrizeModel> prize,
                                                    GameItemsType rarity) {
  if (!prize) {
    throw services::ContentError(
        DailyEventManager::kEventPrizeAsset, "PrizeRare",
        "no prize of rarity " + std::to_string(static_cast<int>(rarity)) + " for a daily task to draw");
  }
  return prize;
}

}  // namespace

DailyEventManager* DailyEventManager::GetInstance() {
  return Holder::GetOrMake([] {
    auto made = std::make_unique<DailyEventManager>();
    made->Init();
    return made;
  });
}

void DailyEventManager::ResetInstance() { Holder::Reset(); }

void DailyEventManager::Init() {
  _listDailyEvent =
      *LoadTable<data::ListDailyEventModel>(&data::GameTextAssets::dailyEvent, kDailyEventAsset);
  listPrizeDetail =
      *LoadTable<data::ListPrizeDetailModel>(&data::GameTextAssets::eventPrize, kEventPrizeAsset);
  ds = data::PlayerManager::GetInstance()->ds;
}

void DailyEventManager::CheckDailyEvent() {
  if (engine::PlayerPrefs::GetInt(services::PlayerPreferDefined::DailyEvent, 0) == 1) {
    MakeNewDay();
  } else if (!listDailyEventModel.empty()) {
    RefreshTasks();
  } else {
    RebuildFromRows();
  }
}

void DailyEventManager::MakeNewDay() {
  dictPrizeCount.clear();
  engine::PlayerPrefs::SetInt(services::PlayerPreferDefined::DailyEvent, 0);
  engine::PlayerPrefs::Save();
  totalNotifi = 0;
  if (!ds) ds = data::PlayerManager::GetInstance()->ds;
  ds->DeleteAll<data::EventDBModel>();
  ClearTasks();

  int count = IsWeekend(engine::Clock::Now()) ? kWeekendEvents
                                              : engine::Random::Range(kFewestEvents, kMostWeekdayEvents + 1);
  auto& events = _listDailyEvent.listDailyEventModel;
  count = std::min(count, static_cast<int>(events.size()));
  services::ShufferList::ShuffleMe(events);

  int rowId = 1;
  for (int n = 0; n < count; ++n) {
    const std::shared_ptr<data::EventModel>& event = events[static_cast<size_t>(n)];
    for (const std::shared_ptr<data::EventTypeModel>& taskRecord : event->listEventType) {
      auto row = std::make_shared<data::EventDBModel>();
      row->id = rowId++;
      row->eventType = static_cast<int>(taskRecord->eventType);
      row->eventMainId = event->id;
      row->eventChildId = taskRecord->id;
      row->eventValue = taskRecord->RequestValue1;
      row->currentValue = 0;
      row->eventStatus = 0;

      auto task = std::make_shared<DailyEventModel>();
      task->id = row->id + 10 * event->id;
      task->name = event->name;
      task->description = event->description;
      task->eventDBModel = row;
      task->eventPrizeModel = GetPrizeNewEvent(*taskRecord);
      row->eventPrize = task->eventPrizeModel->id;
      task->eventTypeModel = taskRecord;

      listDailyEventModel.push_back(task);
      AddToTypedList(task);
      SaveEventDBModel(*row);
    }
  }
  // A new day's tasks start at 0 and are not read until the next check, so none is claimable yet.
}

void DailyEventManager::RefreshTasks() {
  totalNotifi = 0;
  for (const std::shared_ptr<DailyEventModel>& task : listDailyEventModel) {
    task->CheckEvent();
    if (task->eventDBModel->eventStatus == 1) ++totalNotifi;
  }
}

void DailyEventManager::RebuildFromRows() {
  dictPrizeCount.clear();
  totalNotifi = 0;
  if (!ds) ds = data::PlayerManager::GetInstance()->ds;
  for (data::EventDBModel& stored : ds->ReadAll<data::EventDBModel>()) {
    // A content update may have removed what an old row names; such a row is left out of today's
    // tasks rather than shown without its event, task or prize.
    const std::shared_ptr<data::EventModel> event = GetEventWithID(stored.eventMainId);
    if (!event) {
      engine::Log::Error("DailyEventManager: row " + std::to_string(stored.id) +
                         " of EventDBModel names event " + std::to_string(stored.eventMainId) + ", which \"" +
                         kDailyEventAsset + "\" no longer holds; row skipped");
      continue;
    }
    std::shared_ptr<data::EventTypeModel> taskRecord = GetEventTypeWithID(stored.eventChildId, *event);
    if (!taskRecord) {
      engine::Log::Error("DailyEventManager: row " + std::to_string(stored.id) +
                         " of EventDBModel names task " + std::to_string(stored.eventChildId) + " of event " +
                         std::to_string(stored.eventMainId) + ", which \"" + kDailyEventAsset +
                         "\" no longer holds; row skipped");
      continue;
    }
    std::shared_ptr<data::EventPrizeModel> prize = GetPrizeWithID(stored.eventPrize);
    if (!prize) {
      engine::Log::Error("DailyEventManager: row " + std::to_string(stored.id) +
                         " of EventDBModel names prize " + std::to_string(stored.eventPrize) + ", which \"" +
                         kEventPrizeAsset + "\" no longer holds; row skipped");
      continue;
    }

    auto task = std::make_shared<DailyEventModel>();
    task->id = stored.id + 10 * event->id;
    task->name = event->name;
    task->description = event->description;
    task->eventDBModel = std::make_shared<data::EventDBModel>(stored);
    task->eventPrizeModel = std::move(prize);
    task->eventTypeModel = std::move(taskRecord);
    listDailyEventModel.push_back(task);
    task->CheckEvent();
    AddToTypedList(task);
    if (task->eventDBModel->eventStatus == 1) ++totalNotifi;
  }

  if (listDailyEventModel.empty()) {
    // No task for today (an empty table, or only rows the content no longer knows): make a new set.
    engine::PlayerPrefs::SetInt(services::PlayerPreferDefined::DailyEvent, 1);
    engine::PlayerPrefs::Save();
    CheckDailyEvent();
  }
}

void DailyEventManager::SaveEventDBModel(const data::EventDBModel& row) {
  try {
    ds->SaveRow(row);
  } catch (const std::exception& error) {
    // The task keeps its state in memory; its next write tries again.
    engine::Log::Error("DailyEventManager: row " + std::to_string(row.id) +
                       " of EventDBModel not written: " + error.what());
  }
}

std::shared_ptr<data::EventModel> DailyEventManager::GetEventWithID(int32_t id) const {
  for (const std::shared_ptr<data::EventModel>& event : _listDailyEvent.listDailyEventModel) {
    if (event && event->id == id) return event;
  }
  return nullptr;
}

std::shared_ptr<data::EventPrizeModel> DailyEventManager::GetPrizeWithID(int32_t id) const {
  for (const std::shared_ptr<data::EventPrizeModel>& prize : listPrizeDetail.listPrizeModel) {
    if (prize && prize->id == id) return prize;
  }
  return nullptr;
}

std::shared_ptr<data::EventTypeModel> DailyEventManager::GetEventTypeWithID(
    int32_t id, const data::EventModel& event) const {
  for (const std::shared_ptr<data::EventTypeModel>& task : event.listEventType) {
    if (task && task->id == id) return task;
  }
  return nullptr;
}

std::shared_ptr<data::EventPrizeModel> DailyEventManager::GetPrizeNewEvent(const data::EventTypeModel& task) {
  const float v = engine::Random::value();
  const std::optional<GameItemsType> rarity =
      RarityOfDraw(v, task.commonPrizeRate, task.rarePrizeRate, task.epicPrizeRate, task.legendDaryPrizeRate);
  if (!rarity)
    return RequirePrize(listPrizeDetail.GetRandomPrize(GameItemsType::Common), GameItemsType::Common);

  std::shared_ptr<data::EventPrizeModel> prize =
      RequirePrize(listPrizeDetail.GetRandomPrize(*rarity), *rarity);
  // A first pick enters with 1 and is never raised, so no pick is drawn again: the same prize may go
  // to several tasks of a day.
  dictPrizeCount.try_emplace(prize->id, 1);
  return prize;
}

std::shared_ptr<data::EventPrizeModel> DailyEventManager::GetEventPrizeWithPercent(float common, float rare,
                                                                                   float epic,
                                                                                   float legendary) {
  const float v = engine::Random::value();
  const std::optional<GameItemsType> rarity = RarityOfDraw(v, common, rare, epic, legendary);
  if (!rarity) return nullptr;
  std::shared_ptr<data::EventPrizeModel> prize = listPrizeDetail.GetRandomPrize(*rarity);
  // Currency is the dullest prize for a victory: the draw tries a few times for something else.
  for (int repick = 0;
       repick < kMaxRepicks && prize &&
       (prize->prizeType == data::EventPrizeType::coins || prize->prizeType == data::EventPrizeType::gem);
       ++repick) {
    prize = listPrizeDetail.GetRandomPrize(*rarity);
  }
  return prize;
}

void DailyEventManager::ClearTasks() {
  listDailyEventModel.clear();
  listDailyEventTime.clear();
  listDailyEventLevelPass.clear();
  listDailyLevelHardPass.clear();
  listDailyEventKillEnemy.clear();
  listDailyEventKillBoss.clear();
}

void DailyEventManager::AddToTypedList(const std::shared_ptr<DailyEventModel>& task) {
  switch (task->eventTypeModel->eventType) {
    case data::DailyEventType::Time:
      listDailyEventTime.push_back(task);
      break;
    case data::DailyEventType::LevelPass:
      listDailyEventLevelPass.push_back(task);
      break;
    case data::DailyEventType::HardLevelPass:
      listDailyLevelHardPass.push_back(task);
      break;
    case data::DailyEventType::KillEnemy:
      listDailyEventKillEnemy.push_back(task);
      break;
    case data::DailyEventType::KillBoss:
      listDailyEventKillBoss.push_back(task);
      break;
    default:
      break;  // a kind the game does not count joins no typed list
  }
}

}  // namespace game::live
