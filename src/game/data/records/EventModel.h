/*
 * Models the daily events as a three-level tree: the root lists events, and each event lists its
 * goals. Every level has its own field table, which is how the JSON mapping descends from the root
 * to a single goal. Events and goals are held by shared pointers, so code that keeps one of them
 * keeps it alive without the root.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "game/services/JsonMapping.h"

namespace game::data {

/// What a daily-event goal counts.
enum class DailyEventType : int32_t {
  // The numbers are written out so that adding or moving an entry leaves the others' values as
  // they are.
  Time = 0,
  LevelPass = 1,
  HardLevelPass = 2,
  KillEnemy = 3,
  KillBoss = 4
};

/// One goal of a daily event, with the chances of a prize of each rarity when it is reached.
struct EventTypeModel {
  int32_t id = 0;
  std::string name;
  DailyEventType eventType = DailyEventType::Time;
  int32_t RequestValue1 = 0;
  int32_t RequestValue2 = 0;
  int32_t TargetID = 0;
  // The four rates follow the order of `GameItemsType`, from `Common` to `Legendary`.
  float commonPrizeRate = 0;
  float rarePrizeRate = 0;
  float epicPrizeRate = 0;
  // The JSON key has this same spelling, so changing the string in the field table means changing
  // the content with it.
  float legendDaryPrizeRate = 0;

  static constexpr auto JsonFields() {
    using T = EventTypeModel;
    return std::tuple{services::Field("id", &T::id),
                      services::Field("name", &T::name),
                      services::Field("eventType", &T::eventType),
                      services::Field("RequestValue1", &T::RequestValue1),
                      services::Field("RequestValue2", &T::RequestValue2),
                      services::Field("TargetID", &T::TargetID),
                      services::Field("commonPrizeRate", &T::commonPrizeRate),
                      services::Field("rarePrizeRate", &T::rarePrizeRate),
                      services::Field("epicPrizeRate", &T::epicPrizeRate),
                      services::Field("legendDaryPrizeRate", &T::legendDaryPrizeRate)};
  }
};

/// One daily event and its goals.
struct EventModel {
  int32_t id = 0;
  std::string name;
  std::string description;
  // Copying an event copies only these pointers, so both copies share their goals.
  std::vector<std::shared_ptr<EventTypeModel>> listEventType;

  static constexpr auto JsonFields() {
    using E = EventModel;
    return std::tuple{services::Field("id", &E::id), services::Field("name", &E::name),
                      services::Field("description", &E::description),
                      services::Field("listEventType", &E::listEventType)};
  }
};

/// The root of the daily-event table.
struct ListDailyEventModel {
  std::vector<std::shared_ptr<EventModel>> listDailyEventModel;

  static constexpr auto JsonFields() {
    return std::tuple{services::Field("listDailyEventModel", &ListDailyEventModel::listDailyEventModel)};
  }
};

}  // namespace game::data
