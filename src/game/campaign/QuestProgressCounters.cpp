/*
 * Counts quest events in the shared `_questData` rows and reads them back for the quest window. A
 * counter builds a Key, Find looks up its row, Count changes or creates the row and writes it to
 * the database, and AskWindow then tells an open window to check that quest type again. The
 * progress readers go through Read, which picks the running total or today's count, while the
 * stage, gathering and development readers can also ask the bound callbacks. BindQuestDatabase has
 * to come first: it supplies the database that Count needs and the day that daily counts are
 * compared with.
 */
#include "game/campaign/QuestProgressCounters.h"

#include <cstdint>
#include <limits>
#include <stdexcept>

#include "game/data/database/DataService.h"
#include "game/data/database/DatabaseSeams.h"
#include "game/data/database/PlayerDataModel.h"
#include "game/data/database/TimeText.h"
#include "game/data/records/LevelModel.h"

namespace game::campaign {
namespace {

// Counts saturate at the 32-bit limits rather than wrap round.
int SaturatingAdd(int a, int b) {
  // The sum is made in 64 bits, where two 32-bit values cannot overflow, and is then cut to the
  // int range: 2147483647 + 5 stays 2147483647.
  std::int64_t sum = static_cast<std::int64_t>(a) + b;
  if (sum > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (sum < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(sum);
}

}  // namespace

void QuestProgressCounters::BindQuestDatabase(std::shared_ptr<data::DataService> ds, TimePoint now) {
  questDs_ = std::move(ds);
  _currentDate = data::TimeText::StartOfDay(now);
}

bool QuestProgressCounters::IsDatedToday(const data::PlayerQuestData& row) const {
  auto day = data::TimeText::ParseDate(row.DailyDate);
  // `_currentDate` is a midnight, so a date without a time can be compared for equality.
  return day && *day == _currentDate;
}

std::shared_ptr<data::PlayerQuestData> QuestProgressCounters::Find(const Key& key) const {
  // Rows store the type as text, so the name is made once before the loop. The first match wins,
  // and the result is null when there is none. `value2` takes part only with `matchValue2`, which
  // keeps a purchase apart from a sale of the same target.
  const std::string name = QuestTypeName(key.type);
  for (const auto& row : _questData) {
    if (row && row->Type == name && row->TargetID == key.target &&
        (!key.matchValue2 || row->Value2 == key.value2))
      return row;
  }
  return nullptr;
}

void QuestProgressCounters::Count(const Key& key, const std::shared_ptr<data::PlayerQuestData>& found,
                                  int amount, int newValue2) {
  // Thrown before any row is touched, so an unbound use leaves the counts unchanged.
  if (!questDs_) throw std::logic_error("Quest counters used before the database was bound");
  const std::string today = data::TimeText::FormatDate(_currentDate);
  if (found) {
    // The total grows whatever the date, while the daily count depends on it. With an amount of 2,
    // a row dated yesterday at total 40 and daily 7 becomes total 42 and daily 2; dated today it
    // would reach daily 9.
    found->Value1 = SaturatingAdd(found->Value1, amount);
    // A row last counted on another day starts today's count afresh instead of adding to it.
    found->DailyCurrentValue =
        IsDatedToday(*found) ? SaturatingAdd(found->DailyCurrentValue, amount) : amount;
    found->DailyDate = today;
    questDs_->Update(*found);
  } else {
    // For keys that match on `value2`, callers pass the same number as `newValue2`. Otherwise the
    // next Find would miss this row and a second one would be made.
    auto row = std::make_shared<data::PlayerQuestData>(key.type, amount, newValue2, key.target);
    row->DailyDate = today;
    row->DailyCurrentValue = amount;
    _questData.push_back(row);
    questDs_->Insert(*row);
  }
  data::DatabaseSeams::MarkChanged("PlayerQuestData");
}

void QuestProgressCounters::AskWindow(QuestType type) {
  // The callback is empty while no quest window exists, and the count then stands without a
  // notice.
  if (updateNewClaimable) updateNewClaimable(static_cast<int>(type));
}

void QuestProgressCounters::SaveKillQuestData(const std::map<int, int>& data) {
  // One row for each enemy kind, but a single notice to the window after all of them are counted.
  for (const auto& [enemyId, kills] : data) CountOn({QuestType::Kill, enemyId, false, 0}, kills, -1);
  AskWindow(QuestType::Kill);
}

void QuestProgressCounters::SaveCompleteStage(int stageId) {
  CountOn({QuestType::CompleteStage, stageId, false, 0}, 1, 0);
  AskWindow(QuestType::CompleteStage);
}

void QuestProgressCounters::SaveCurrentUsingQuest(UsingQuestTarget target,
                                                  data::CurrencyDestination destination, int value) {
  int dest = static_cast<int>(destination);
  CountOn({QuestType::Using, static_cast<int>(target), true, dest}, value, dest);
  AskWindow(QuestType::Using);
}

void QuestProgressCounters::SaveCurrentShopQuest(ShopQuestTarget target, ShopQuestAction action, int value1) {
  int act = static_cast<int>(action);
  // One trade feeds two rows with the same action: buying for 50 coins adds 50 to the Coin row and
  // 1 to the Something row.
  Key amountKey{QuestType::Shop, static_cast<int>(target), true, act};
  Key purchaseKey{QuestType::Shop, static_cast<int>(ShopQuestTarget::Something), true, act};
  auto amountRow = Find(amountKey);
  auto purchaseRow = Find(purchaseKey);
  Count(amountKey, amountRow, value1, act);
  Count(purchaseKey, purchaseRow, 1, act);
  AskWindow(QuestType::Shop);
}

void QuestProgressCounters::SaveCurrentUpgradeQuest(UpgradeQuestTarget target, int times) {
  // This also catches the error that Count throws while no database is bound.
  try {
    CountOn({QuestType::Upgrade, static_cast<int>(target), false, 0}, times, -1);
    AskWindow(QuestType::Upgrade);
  } catch (const std::exception&) {
    // The upgrade itself has happened; a count that could not be written is dropped.
  }
}

void QuestProgressCounters::SaveCurrentEvovleQuest(DevEvolveQuestTarget target, int times) {
  CountOn({QuestType::Evovle, static_cast<int>(target), false, 0}, times, -1);
  AskWindow(QuestType::Evovle);
}

void QuestProgressCounters::SaveCurrentChestQuest(int targetId, int times) {
  CountOn({QuestType::Chest, targetId, false, 0}, times, -1);
  AskWindow(QuestType::Chest);
}

void QuestProgressCounters::SaveCurrentLuckySpinQuest(int targetId, int times) {
  CountOn({QuestType::LuckySpin, targetId, false, 0}, times, -1);
  AskWindow(QuestType::LuckySpin);
}

int QuestProgressCounters::Read(QuestSequenceType type, const Key& key, bool sumAll) const {
  const std::string name = QuestTypeName(key.type);
  const bool daily = type == QuestSequenceType::Daily;
  int total = 0;
  // Without `sumAll` the first matching row is the answer; with it, matches add up and saturate. A
  // daily read skips rows not dated today, so yesterday's 7 reads as 0 even if the row was never
  // reset. No match gives 0 in both modes.
  for (const auto& row : _questData) {
    if (!row || row->Type != name) continue;
    if (!key.anyTarget && row->TargetID != key.target) continue;
    if (key.matchValue2 && row->Value2 != key.value2) continue;
    if (daily && !IsDatedToday(*row)) continue;
    int value = daily ? row->DailyCurrentValue : row->Value1;
    if (!sumAll) return value;
    total = SaturatingAdd(total, value);
  }
  return total;
}

int QuestProgressCounters::GetCurrentKillQuest(QuestSequenceType type, int targetID) const {
  if (targetID <= 0) return Read(type, {QuestType::Kill, 0, false, 0, true}, true);
  return Read(type, {QuestType::Kill, targetID, false, 0}, false);
}

int QuestProgressCounters::GetCurrentUsingQuest(QuestSequenceType type, UsingQuestTarget target) const {
  // SaveCurrentUsingQuest keeps a row for each destination, so they are summed here: 30 gems spent
  // on one and 20 on another read as 50.
  return Read(type, {QuestType::Using, static_cast<int>(target), false, 0}, true);
}

int QuestProgressCounters::GetCurrentUpgradeQuest(QuestSequenceType type, UpgradeQuestTarget target) const {
  return Read(type, {QuestType::Upgrade, static_cast<int>(target), false, 0}, false);
}

int QuestProgressCounters::GetCurrentEvovleQuest(QuestSequenceType type, DevEvolveQuestTarget target) const {
  return Read(type, {QuestType::Evovle, static_cast<int>(target), false, 0}, false);
}

int QuestProgressCounters::GetCurrentChestQuest(QuestSequenceType type, int targetId) const {
  return Read(type, {QuestType::Chest, targetId, false, 0}, false);
}

int QuestProgressCounters::GetCurrentLuckySpinQuest(QuestSequenceType type, int targetId) const {
  return Read(type, {QuestType::LuckySpin, targetId, false, 0}, false);
}

int QuestProgressCounters::GetCurrentShopQuest(QuestSequenceType type, ShopQuestTarget target,
                                               ShopQuestAction action) const {
  return Read(type, {QuestType::Shop, static_cast<int>(target), true, static_cast<int>(action)}, false);
}

int QuestProgressCounters::GetCurrentStageId() const {
  const data::PlayerDataModel* player = questPlayerRow ? questPlayerRow() : nullptr;
  if (!player) return 0;
  return data::LevelNumber(player->zoneID, player->stageID);
}

int QuestProgressCounters::GetCurrentCompleteStage(int stageId, bool moreTimes) const {
  if (moreTimes) {
    return Read(QuestSequenceType::Complete, {QuestType::CompleteStage, stageId, false, 0}, false);
  }
  // `stageId` plays no part on this path.
  const data::PlayerDataModel* player = questPlayerRow ? questPlayerRow() : nullptr;
  return player ? player->stageID : 0;
}

}  // namespace game::campaign

namespace game::campaign {

int QuestProgressCounters::GetCurrentGatherQuest(GatherQuestTarget target) const {
  switch (target) {
    case GatherQuestTarget::Heroes:
      return questMainHeroEvolutions ? static_cast<int>(questMainHeroEvolutions().size()) : 0;
    case GatherQuestTarget::Allies:
      return questAllyEvolutions ? static_cast<int>(questAllyEvolutions().size()) : 0;
    case GatherQuestTarget::Stars:
      return questTotalStar ? questTotalStar() : 0;
  }
  return 0;
}

int QuestProgressCounters::GetCurrentDevelopmentQuest(DevEvolveQuestTarget target, int rank) const {
  // Bound by reference, so the callback is not copied. For tiers 1, 3 and 3, a rank of 3 counts 2.
  const auto& source = target == DevEvolveQuestTarget::Heroes ? questMainHeroEvolutions : questAllyEvolutions;
  if (!source) return 0;
  int count = 0;
  for (int tier : source()) count += tier >= rank ? 1 : 0;
  return count;
}

}  // namespace game::campaign
