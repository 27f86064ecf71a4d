#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Button.h"
#include "game/data/records/BonusItems.h"
#include "game/data/records/DailyBonusModel.h"

namespace game::live {

/// The thirty-day gift window: one day cell per entry of "DailyGift", today's collected by the claim
/// button, its reward flying out of the cell into the box before the window closes. Shares the player
/// row's `loginDay` and "DailyGiftLogin" with the login calendar. Main thread only.
class DailyGiftController : public engine::ComponentOf<DailyGiftController> {
 public:
  /// The content resource of the thirty gifts.
  static constexpr const char* kResource = "DailyGift";
  /// The days of the window; `loginDay` wraps to 1 after the last.
  static constexpr int kDays = 30;

  /// The window's day of `loginDay`: itself up to 30; the calendar counts on past 30, and those days
  /// go round the thirty cells again (31 is day 1).
  static int WindowDay(int loginDay);

  /// Loads the gifts and fills the cells each time the window shows: the popup host keeps the window
  /// and shows it again, and the day may have been collected since.
  void OnEnable() override;
  /// Loads "DailyGift" (an empty list when it cannot be read), shows a cell per entry with its day and
  /// hides the others, and lets the claim button work only while today's gift waits.
  void Refresh();
  /// The claim button: collects today's cell and makes the button unusable.
  void ClaimAction();
  /// The reward of `entry` grows out of `cell`, waits in the middle and shrinks into the box; then the
  /// popup host's popup closes.
  void ShowBonusItem(const data::BonusItems& entry, engine::GameObject* cell);

  /// The gifts loaded, one per day.
  std::vector<std::shared_ptr<data::DailyBonusModel>> listDailyGiftSave;
  /// The object whose children are the day cells, in day order.
  engine::ObjectRef<engine::GameObject> listItemUIObj;
  /// A spare day cell that carries the flying reward.
  engine::ObjectRef<engine::GameObject> bonusItemObj;
  /// Where the reward flies to.
  engine::ObjectRef<engine::GameObject> boxPos;
  engine::ObjectRef<engine::ui::Button> btnClaim;
};

}  // namespace game::live
