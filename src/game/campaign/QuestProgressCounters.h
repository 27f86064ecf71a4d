#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/Clock.h"
#include "game/campaign/QuestVocabulary.h"
#include "game/data/database/CurrencyDestination.h"
#include "game/data/database/PlayerQuestData.h"
#include "game/services/SingletonHolder.h"

namespace game::data {
class DataService;
struct PlayerDataModel;
}  // namespace game::data

namespace game::campaign {

/// The quest half of the player manager: counters that gameplay calls when something a quest
/// measures happens, and readers that the quest window measures its tasks with. The counts live in
/// progress rows (`PlayerQuestData`), one per quest type and target, with a running total and the
/// count of one day. The player manager owns one of these (derives from it) and binds it to the run's
/// database when it initialises.
class QuestProgressCounters {
 public:
  using TimePoint = engine::Clock::TimePoint;
  /// Day texts of the progress rows, written and read culture-independently.
  static constexpr const char* DATE_FORMAT = "MM/dd/yyyy";

  /// Every progress row in memory: the stored rows in table order, then those made in this run.
  std::vector<std::shared_ptr<data::PlayerQuestData>> _questData;
  /// Today at 00:00, fixed when the counters are bound; it does not advance during the run.
  TimePoint _currentDate{};

  /// Binds the counters to the run's database and fixes today as the day of `now`.
  void BindQuestDatabase(std::shared_ptr<data::DataService> ds, TimePoint now);
  /// Where the stage readers take the player row from: the player manager's own, or, while it has
  /// none, the player model's, which the manager then keeps.
  std::function<const data::PlayerDataModel*()> questPlayerRow;
  /// What the gathering and development readers count, from the player model's hero copies: the
  /// evolution tier of every owned main hero, of every owned ally copy, and the stage keeper's star
  /// total.
  std::function<std::vector<int>()> questMainHeroEvolutions;
  std::function<std::vector<int>()> questAllyEvolutions;
  std::function<int()> questTotalStar;
  /// The open quest window's re-check of one quest type (`QuestPanel::UpdateNewClaimable`); set by
  /// the window while it exists, empty otherwise.
  static inline services::ResetOnNewRun<std::function<void(int questType)>> updateNewClaimable;

  // Counters: each adds to its row (made when missing) and writes it at once.
  void SaveKillQuestData(const std::map<int, int>& data);
  void SaveCompleteStage(int stageId);
  void SaveCurrentUsingQuest(UsingQuestTarget target, data::CurrencyDestination destination, int value);
  void SaveCurrentShopQuest(ShopQuestTarget target, ShopQuestAction action, int value1);
  /// Never fails its caller: an upgrade goes on even when its count could not be written.
  void SaveCurrentUpgradeQuest(UpgradeQuestTarget target, int times);
  void SaveCurrentEvovleQuest(DevEvolveQuestTarget target, int times);
  void SaveCurrentChestQuest(int targetId, int times);
  void SaveCurrentLuckySpinQuest(int targetId, int times);

  // Readers: `Daily` reads today's counts, any other sequence type the totals.
  /// Kills of one enemy kind; a target of 0 or less sums every kind.
  int GetCurrentKillQuest(QuestSequenceType type, int targetID) const;
  /// Spends of one currency over every destination.
  int GetCurrentUsingQuest(QuestSequenceType type, UsingQuestTarget target) const;
  int GetCurrentUpgradeQuest(QuestSequenceType type, UpgradeQuestTarget target) const;
  int GetCurrentEvovleQuest(QuestSequenceType type, DevEvolveQuestTarget target) const;
  int GetCurrentChestQuest(QuestSequenceType type, int targetId) const;
  int GetCurrentLuckySpinQuest(QuestSequenceType type, int targetId) const;
  int GetCurrentShopQuest(QuestSequenceType type, ShopQuestTarget target, ShopQuestAction action) const;
  /// The level number of the highest stage cleared: 10 × zone + stage − 10 of the player row.
  int GetCurrentStageId() const;
  /// moreTimes: wins of that level; otherwise the player row's `stageID`.
  int GetCurrentCompleteStage(int stageId, bool moreTimes) const;

  /// Owned main heroes, owned allies (one per copy) or stars; 0 for any other target.
  int GetCurrentGatherQuest(GatherQuestTarget target) const;
  /// Owned main heroes (target `Heroes`) or allies (any other target) at evolution tier `rank` or above.
  int GetCurrentDevelopmentQuest(DevEvolveQuestTarget target, int rank) const;

  /// Whether the row counts today: its `DailyDate` reads as today's date. A date that does not
  /// read counts as another day.
  bool IsDatedToday(const data::PlayerQuestData& row) const;

 private:
  struct Key {
    QuestType type;
    int target;
    bool matchValue2;
    int value2;
    bool anyTarget = false;
  };
  std::shared_ptr<data::PlayerQuestData> Find(const Key& key) const;
  /// Adds `amount` to the row (or makes one with `newValue2`), writes it and marks the table changed.
  void Count(const Key& key, const std::shared_ptr<data::PlayerQuestData>& found, int amount, int newValue2);
  void CountOn(const Key& key, int amount, int newValue2) { Count(key, Find(key), amount, newValue2); }
  int Read(QuestSequenceType type, const Key& key, bool sumAll) const;
  static void AskWindow(QuestType type);

  std::shared_ptr<data::DataService> questDs_;
};

}  // namespace game::campaign
