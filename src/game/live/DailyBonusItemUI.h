#pragma once

#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/records/BonusItems.h"

namespace game::live {

class Popup7DayBonusUI;

/// One day cell, shared by the login gift calendar, the thirty-day gift and the seven-day gift: the
/// day's text, its reward and the marks that say whether the day was collected or can be collected
/// now. Main thread only.
class DailyBonusItemUI : public engine::ComponentOf<DailyBonusItemUI> {
 public:
  /// Shows one day of the thirty-day window: its reward entry, its count, the collected mark for a
  /// day before `loginDay`, the claim mark for today's day while "DailyGiftLogin" is 1, and the frame
  /// and backdrop of the reward's rarity.
  void SetDailyBonusItem(const data::BonusItems& entry, int day);
  /// Collects the thirty-day cell's reward when it is today's gift: `loginDay` moves on (30 wraps to
  /// 1), the reward is granted with its own popup, "DailyGiftLogin" becomes 0, and the window's
  /// reward flies into its box (not for a loot box, which opens at once). Paid once.
  void CollectDailyGift();
  /// Calendar day cell: the collected mark when `hasClaim`, the pulsing claim mark when `canClaim`,
  /// and the localized "day" and the day number when the cell has a day text.
  void SetNewDailyGift(bool canClaim, bool hasClaim, int day);
  /// Writes the cell's prize text.
  void SetItemPrize(const std::string& text);
  /// Seven-day cell of gift index `day` (0 to 6) in `popup`: the day text, the collected mark for an
  /// index below `gift7day`, the claim mark when `canClaim`.
  void SeBonusGift7Day(bool canClaim, int day, Popup7DayBonusUI* popup);
  /// Claims the seven-day cell's gift when it is today's (see `Popup7DayBonusUI`). Paid once.
  void CollectGift7Day();

  /// Optional.
  engine::ObjectRef<engine::ui::Text> lblDay;
  engine::ObjectRef<engine::ui::Text> lblNumbItem;
  engine::ObjectRef<engine::ui::Image> imgItem;
  /// Rarity frame and backdrop; optional.
  engine::ObjectRef<engine::ui::Image> imgBoder;
  engine::ObjectRef<engine::ui::Image> _imgBG;
  /// The collected mark and the claim mark.
  engine::ObjectRef<engine::GameObject> hasCollectObj;
  engine::ObjectRef<engine::GameObject> canCollectObj;
  /// The reward entry shown (`_items` and `_itemBonusItem` are the same entry).
  std::optional<data::BonusItems> _items;
  std::optional<data::BonusItems> _itemBonusItem;
  /// The cell may be collected now.
  bool todayGift = false;
  /// The seven-day window the cell belongs to (seven-day cells only).
  engine::ObjectRef<Popup7DayBonusUI> popup7dayGift;
};

}  // namespace game::live
