#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"
#include "game/data/database/BlackMarketDBModel.h"
#include "game/data/records/BlackMarketModel.h"

namespace game::shop {

class ItemBlackMarketUI;

/// The black-market section of the shop tab: draws a random selection of the content's entries into
/// its offer cells, keeps it in the player's black-market row and restores it, counts down to the next
/// automatic refresh, and performs the paid refresh, the slot unlock and the refill after a purchase.
/// A period starts at each automatic refresh and lasts the content's `resetTime` seconds from the
/// row's `openTime`. Main thread only.
class BlackMarket : public engine::ComponentOf<BlackMarket> {
 public:
  /// The countdown label's lead.
  static constexpr const char* kResetInPrefix = "Reset in ";

  /// Showing the section: restores the period's selection, or starts a new period when there is none
  /// or it ran out; restarts the countdown.
  void OnEnable() override;

  /// The paid refresh: a new selection for gems, each refresh of a period dearer than the last.
  void ResetBlackMarketAction();
  /// Fills the slot just bought (the row's `slotExpand` already counts it) and writes the row.
  void UnlockNewSlot();
  /// Takes `oldItem` off offer for the rest of the period and answers the entry that replaces it (null
  /// when no priced entry is left); writes the row with the new entry last.
  std::shared_ptr<data::BlackMarketItemModel> ResetItemAfterBuy(
      const std::shared_ptr<data::BlackMarketItemModel>& oldItem);

  /// The full draw of a new selection, written to the row.
  void LoadListNewBlackMarket();
  /// The row's selection shown again in stored order, with each offer's coin-only mark.
  void LoadListSaveBlackMarket();
  /// An entry of `list` drawn among those with a coin or gem price; null when none has one.
  std::shared_ptr<data::BlackMarketItemModel> GetRandomBlackMakretItem(
      const std::vector<std::shared_ptr<data::BlackMarketItemModel>>& list);
  /// The entry with `id` among those not on offer; null when none.
  std::shared_ptr<data::BlackMarketItemModel> GetBlackItemWithID(int id);

  /// The present price of a paid refresh: `resetCost` times `nextResetCost` to the power of the
  /// period's paid refreshes, truncated.
  int32_t ResetPrice() const;
  /// The offer slots of a full draw: the default and bought ones, at most as many as the content has.
  int SlotCount() const;

  engine::ObjectRef<engine::ui::Text> lblTitle;
  engine::ObjectRef<engine::ui::Text> lblResetTime;
  engine::ObjectRef<engine::ui::Text> lblResetCost;
  engine::ObjectRef<engine::ui::Text> lblReset;
  /// The parent of the offer cells.
  engine::ObjectRef<engine::GameObject> listItemUI;
  /// The offer cells; the first comes with the template, the others are copies of it made as needed.
  std::vector<engine::ObjectRef<ItemBlackMarketUI>> listItemBlackMarketUI;

  /// Seconds to the next automatic refresh; −1 before the first showing.
  float timeCounterReset = -1.0f;
  /// True once this screen restored the stored selection.
  bool isLoadListItem = false;
  /// The entries not on offer, in content order.
  std::vector<std::shared_ptr<data::BlackMarketItemModel>> listItemsRemain;
  /// The entries on offer, in slot order.
  std::vector<std::shared_ptr<data::BlackMarketItemModel>> listCurItem;
  /// The manager's content table and row: the same objects, so the manager sees every change.
  std::shared_ptr<data::BlackMarketModel> blackMarketModel;
  std::shared_ptr<data::BlackMarketDBModel> blackmarketDBModel;

 private:
  /// Seconds from now to the end of the period begun at `openTime`, on the wall clock, so the
  /// countdown never drifts from what the next showing computes; a second less than before when the
  /// start cannot be read.
  float SecondsLeft() const;
  /// A new period from now: the timer full, no paid refresh yet.
  void StartPeriod();
  /// A full draw that a failure leaves as far as it got, logged.
  void DrawGuarded();
  /// Offer `entry`, its coin-only flag drawn: true one time in `divisor` of the rolls 1 to 9 that
  /// `divisor` divides.
  void SetCoinsOnly(data::BlackMarketItemModel& entry, int divisor);
  /// `listItemID` rebuilt from `listCurItem`.
  std::string StoredIDs() const;
  /// Cell `index`, made from the first cell when missing; null when the screen has no cell at all.
  ItemBlackMarketUI* CellAt(size_t index);
  /// The offers in their cells, then the buy-a-slot cell while slots remain to buy, the rest hidden.
  void LayoutCells();
  void ShowResetCost();
  void Save();
  engine::Routine CountDown();

  engine::RoutineHandle countdown_;
};

}  // namespace game::shop
