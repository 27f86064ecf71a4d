#pragma once

#include <functional>
#include <string>

#include "game/services/SingletonHolder.h"

namespace game::campaign {
class QuestProgressCounters;
}

namespace game::data {

struct MainHeroesDBModel;
struct AllyHeroesDBModel;

/// The few calls the rows make into managers that own them. Each is set by its owner when it comes
/// into being (the player manager); left empty, the call is skipped.
struct DatabaseSeams {
  /// The run's quest counters (the player manager's), fed by every currency spend.
  static inline services::ResetOnNewRun<std::function<campaign::QuestProgressCounters*()>,
                                        services::ResetScope::Launch>
      questCounters;
  /// The player manager's queued save of a main-hero row (`PlayerManager::SaveMainHeroes`).
  static inline services::ResetOnNewRun<std::function<void(MainHeroesDBModel&)>, services::ResetScope::Launch>
      saveMainHeroes;
  /// The player manager's queued save of an ally row (`PlayerManager::SaveAllyHeroes`).
  static inline services::ResetOnNewRun<std::function<void(AllyHeroesDBModel&)>, services::ResetScope::Launch>
      saveAllyHeroes;

  /// Marks a table changed for the cloud save, when a cloud-save manager exists.
  static void MarkChanged(const std::string& tableName);
};

}  // namespace game::data
