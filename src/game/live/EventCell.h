#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Routine.h"
#include "game/live/DailyEventModel.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace game::shop {
class TreaSureModel;
}

namespace game::live {

class EventTabUI;

/// One task of the events popup: its text, progress, state and prize, and the claim that pays the
/// prize. An online-time task keeps its progress up to date every 20 s while the cell is shown and
/// becomes claimable there. Main thread only.
class EventCell : public engine::ComponentOf<EventCell> {
 public:
  /// Seconds between two looks at the online time.
  static constexpr float kOnlineCheckSeconds = 20.0f;
  /// Texts of a task's state.
  static constexpr const char* kRunning = "On Progressing";
  static constexpr const char* kFinished = "Finish";
  static constexpr const char* kClaimed = "done";
  /// The gain popup's extra line for a VIP player's doubled prize.
  static constexpr const char* kVipText = "Vip X2";
  /// Offset of a box prize's loot-box id from the prize's id.
  static constexpr int32_t kLootBoxIdOffset = 100;
  /// Chance, in percent, of the normal tier of a box prize's loot box: it always rolls that list.
  static constexpr float kBoxNormalRate = 100.0f;

  /// Shows `task`: name, state, progress and prize.
  void SetEventData(const std::shared_ptr<DailyEventModel>& task);
  /// The claim button: pays the prize of a complete task once and marks it claimed.
  void ClaimEventAction();

  /// The box word of a prize: "Coins Box", "Gem Box", "Raid Ticket Box", else the prize's name.
  static std::string BoxWord(const data::EventPrizeModel& prize);
  /// The loot box a box prize opens.
  static std::shared_ptr<shop::TreaSureModel> MakeLootBox(const data::EventPrizeModel& prize);

  engine::ObjectRef<engine::ui::Text> lblName;
  engine::ObjectRef<engine::ui::Text> lblStatus;
  engine::ObjectRef<engine::ui::Text> lblPrizeName;
  engine::ObjectRef<engine::ui::Text> lblPrizeValue;
  engine::ObjectRef<engine::ui::Text> lblPrizeDes;
  engine::ObjectRef<engine::ui::Text> lblProgressTime;
  engine::ObjectRef<engine::ui::Text> lblProgressOther;
  engine::ObjectRef<engine::GameObject> btnClaim;
  /// The prize marks; exactly one shows.
  engine::ObjectRef<engine::GameObject> coinsPrize;
  engine::ObjectRef<engine::GameObject> gamePrize;
  engine::ObjectRef<engine::GameObject> raidTicket;
  engine::ObjectRef<engine::GameObject> otherPrize;
  /// Progress of an online-time task, and of a counted one (its first child carries the fill).
  engine::ObjectRef<engine::GameObject> progressTime;
  engine::ObjectRef<engine::GameObject> progressCounter;
  engine::ObjectRef<engine::ui::Image> imgProgress;
  /// Rarity background and box picture of a fixed prize.
  engine::ObjectRef<engine::ui::Image> imgBgRare;
  engine::ObjectRef<engine::ui::Image> imgCenterBox;
  /// The task shown; the manager's.
  std::shared_ptr<DailyEventModel> dailyEventModel;
  /// The running online-time routine, if any.
  engine::RoutineHandle _counterCheckTimer;
  /// The tab the cell belongs to (its parent's).
  engine::ObjectRef<EventTabUI> _eventTabUI;

 private:
  /// Writes the online time and (re)starts the routine that completes the task.
  void RefreshOnlineTime();
  /// Every 20 s: the task's progress from the online time, until it completes.
  engine::Routine CheckOnlineTime();
  /// True when the online time completed the task now.
  bool CompleteByOnlineTime();
  void ShowStatus();
  void ShowPrize(const data::EventPrizeModel& prize);
  /// Pays `amount` of the prize `m` times over (a box prize opens `m × amount` boxes).
  void GrantPrize(const data::EventPrizeModel& prize, int multiplier, int amount, const std::string& vipText);
  /// Opens `count` boxes of a box prize: in the scene's loot-box popup, else in the app-wide one.
  void OpenBoxes(const std::shared_ptr<shop::TreaSureModel>& box, int count);
};

}  // namespace game::live
