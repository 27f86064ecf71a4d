#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/campaign/QuestProgressCounters.h"

namespace game::data {
class DataService;
struct GameStatsDBModel;
struct PlayerDataModel;
struct PlayerQuestData;
}  // namespace game::data

namespace game::campaign {

/// Which quest tasks have been claimed, and the daily side of the quests. A task is claimed once; its
/// key "{quest id}.{task id}" goes into the story or the daily list, and the lists are stored in the
/// player row's `Quest` and `DailyQuest` texts, joined by "_". With the progress counters this forms
/// the quest half of the player manager, which derives from it and supplies the player row, the
/// statistics row and the database. Main thread only.
class QuestClaims : public QuestProgressCounters {
 public:
  /// Keys of claimed story-quest tasks, in claim order.
  std::vector<std::string> _questClaimedData;
  /// Keys of claimed daily-quest tasks, in claim order; emptied by the new-day reset.
  std::vector<std::string> _dailyQuestClaimedData;

  virtual ~QuestClaims() = default;

  /// The key of a task: "{0}.{1}" of the quest's id and the task's id ("3.2").
  static std::string QuestKey(int questId, int questChildId);

  /// Loads every progress row; when the player last started on an earlier day, each row's count of
  /// the day restarts at 0 with today's date and its write is queued.
  void UpdateQuestDatabase();
  /// Queues the write of one progress row for the next frame (no lock, no cloud-save mark).
  void SaveQuestData(std::shared_ptr<data::PlayerQuestData> quest);
  /// Records a claimed story task in the list and the player row's `Quest` text, and saves the row;
  /// a task already recorded changes nothing.
  void AddQuestClaimList(int questId, int questChildId);
  /// The same for a daily task and `DailyQuest`.
  void AddDailyQuestClaimList(int questId, int questChildId);
  /// Whether the task's key stands in the daily list (isDaily) or the story list.
  bool CheckQuestClaimState(bool isDaily, int questId, int childQuestId) const;
  /// Appends the keys of the player row's `Quest` text to the story list (empty pieces skipped); with
  /// no row or an empty text the list becomes empty.
  void UpdateQuestClaimList();
  /// The same for `DailyQuest` and the daily list.
  void UpdateDailyQuestClaimList();
  /// Deletes every progress row now, marks the table for the cloud save and empties both claimed lists
  /// (the texts are the caller's).
  void ResetQuestAsNew();
  /// The new-day reset: empties the daily list, restarts every row's count of the day (writes
  /// queued) and zeroes today's battle statistics (saved, queued).
  void ResetDailyQuest();

 protected:
  /// The player row held now, or null.
  virtual std::shared_ptr<data::PlayerDataModel> ClaimPlayerRow() = 0;
  /// The player row to read the last play time from at load; may fetch it from the player model.
  virtual std::shared_ptr<data::PlayerDataModel> PlayerRowForQuestLoad() = 0;
  /// Queues the save of the player row.
  virtual void SaveClaimPlayerRow() = 0;
  /// The statistics row, loaded (or made) when not held yet.
  virtual std::shared_ptr<data::GameStatsDBModel> TodayStatsRow() = 0;
  /// Queues the save of the statistics row.
  virtual void SaveTodayStats() = 0;
  /// The run's database.
  virtual std::shared_ptr<data::DataService> QuestDataService() = 0;

 private:
  void AddClaim(std::vector<std::string>& list, std::string data::PlayerDataModel::*text, int questId,
                int questChildId);
  void FillClaims(std::vector<std::string>& list, std::string data::PlayerDataModel::*text);
};

}  // namespace game::campaign
