/*
 * Keeps the claimed task keys twice, as lists in memory for lookups and as joined texts in the
 * player row for storage, and handles the daily restart of the progress rows. The public story and
 * daily methods choose a list and the matching text field, then share AddClaim and FillClaims
 * through a pointer to member. Rows, statistics and the database come from the deriving class
 * through the virtual methods. `_currentDate` has to be bound before UpdateQuestDatabase or
 * ResetDailyQuest runs, since both compare with it or stamp it on rows.
 */
#include "game/campaign/QuestClaims.h"

#include <algorithm>
#include <utility>

#include "engine/core/App.h"
#include "game/data/database/DataService.h"
#include "game/data/database/DatabaseSeams.h"
#include "game/data/database/GameStatsDBModel.h"
#include "game/data/database/PlayerDataModel.h"
#include "game/data/database/PlayerQuestData.h"
#include "game/data/database/TimeText.h"
#include "game/services/MainThreadDispatcher.h"

namespace game::campaign {
namespace {

// Claimed keys are stored one after another with this between them.
constexpr char kClaimSeparator = '_';

}  // namespace

std::string QuestClaims::QuestKey(int questId, int questChildId) {
  // The dot inside a key differs from the "_" between keys, so a stored text such as "3.2_3.10"
  // splits back without doubt.
  return std::to_string(questId) + "." + std::to_string(questChildId);
}

void QuestClaims::UpdateQuestDatabase() {
  std::shared_ptr<data::DataService> ds = QuestDataService();
  std::vector<data::PlayerQuestData> rows = ds->ReadAll<data::PlayerQuestData>();
  if (rows.empty()) return;
  _questData.clear();

  std::shared_ptr<data::PlayerDataModel> player = PlayerRowForQuestLoad();
  const std::string lastTimePlay = player ? player->lastTimePlay : std::string();
  std::optional<TimePoint> lastPlay = data::TimeText::ParseDateTime(lastTimePlay);
  if (!lastPlay) lastPlay = data::TimeText::ParseDate(lastTimePlay);
  // A time that does not read counts as now, so it never wipes today's counts.
  if (!lastPlay) lastPlay = engine::Clock::Now();
  // `_currentDate` is today's midnight, so only a last play before it makes a new day: yesterday
  // 23:50 does, today 08:00 does not. A bare date of today reads as midnight itself and, being
  // equal, does not either. An empty time, as with no player row, resets nothing.
  const bool newDay = !lastTimePlay.empty() && _currentDate > *lastPlay;

  const std::string today = data::TimeText::FormatDate(_currentDate);
  for (auto& row : rows) {
    auto quest = std::make_shared<data::PlayerQuestData>(std::move(row));
    if (newDay) {
      quest->ResetDaily(today);
      SaveQuestData(quest);
    }
    _questData.push_back(std::move(quest));
  }
}

void QuestClaims::SaveQuestData(std::shared_ptr<data::PlayerQuestData> quest) {
  if (engine::App::TryCurrent()) services::MainThreadDispatcher::Instance();
  // The queued write shares the row instead of copying it, so changes made before it runs are
  // written too. The capture also keeps the row and the database alive until then.
  services::MainThreadDispatcher::Enqueue([ds = QuestDataService(), quest = std::move(quest)] {
    if (quest) ds->Update(*quest);
  });
}

void QuestClaims::AddQuestClaimList(int questId, int questChildId) {
  AddClaim(_questClaimedData, &data::PlayerDataModel::Quest, questId, questChildId);
}

void QuestClaims::AddDailyQuestClaimList(int questId, int questChildId) {
  AddClaim(_dailyQuestClaimedData, &data::PlayerDataModel::DailyQuest, questId, questChildId);
}

void QuestClaims::AddClaim(std::vector<std::string>& list, std::string data::PlayerDataModel::*text,
                           int questId, int questChildId) {
  const std::string key = QuestKey(questId, questChildId);
  // This test keeps a key from entering the list and the stored text a second time.
  if (std::find(list.begin(), list.end(), key) != list.end()) return;
  std::shared_ptr<data::PlayerDataModel> player = ClaimPlayerRow();
  if (player) {
    std::string& stored = (*player).*text;
    stored += stored.empty() ? key : kClaimSeparator + key;
  }
  list.push_back(key);
  if (player) SaveClaimPlayerRow();
}

bool QuestClaims::CheckQuestClaimState(bool isDaily, int questId, int childQuestId) const {
  const std::vector<std::string>& list = isDaily ? _dailyQuestClaimedData : _questClaimedData;
  return std::find(list.begin(), list.end(), QuestKey(questId, childQuestId)) != list.end();
}

void QuestClaims::UpdateQuestClaimList() { FillClaims(_questClaimedData, &data::PlayerDataModel::Quest); }

void QuestClaims::UpdateDailyQuestClaimList() {
  FillClaims(_dailyQuestClaimedData, &data::PlayerDataModel::DailyQuest);
}

void QuestClaims::FillClaims(std::vector<std::string>& list, std::string data::PlayerDataModel::*text) {
  std::shared_ptr<data::PlayerDataModel> player = ClaimPlayerRow();
  if (!player || ((*player).*text).empty()) {
    list = std::vector<std::string>();
    return;
  }
  const std::string& stored = (*player).*text;
  std::size_t start = 0;
  // For "3.2_3.10" the first pass takes 0 to 3, the second 4 to 8, and `start` then becomes 9,
  // past the size of 8, which ends the loop. Two separators in a row give `end == start`, and
  // nothing is added.
  while (start <= stored.size()) {
    std::size_t end = stored.find(kClaimSeparator, start);
    if (end == std::string::npos) end = stored.size();
    if (end > start) list.push_back(stored.substr(start, end - start));
    start = end + 1;
  }
}

void QuestClaims::ResetQuestAsNew() {
  QuestDataService()->DeleteAll<data::PlayerQuestData>();
  // The cloud copy would otherwise bring the wiped progress back with the next download.
  data::DatabaseSeams::MarkChanged(data::PlayerQuestData::Mapping().TableName());
  _questClaimedData.clear();
  _dailyQuestClaimedData.clear();
}

void QuestClaims::ResetDailyQuest() {
  _dailyQuestClaimedData.clear();
  const std::string today = data::TimeText::FormatDate(_currentDate);
  for (const auto& quest : _questData) {
    if (!quest) continue;
    quest->ResetDaily(today);
    SaveQuestData(quest);
  }
  std::shared_ptr<data::GameStatsDBModel> stats = TodayStatsRow();
  stats->todayBossKill = 0;
  stats->todayenemyKill = 0;
  stats->todayLevelPass = 0;
  stats->todayLevelHardPass = 0;
  SaveTodayStats();
}

}  // namespace game::campaign
