#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"
#include "game/data/database/SpecialOfferDBModel.h"
#include "game/data/records/SpecialOfferModel.h"

namespace game::shop {

class SpecialOfferItemUI;

/// The shop's special-offer section: shows the current draw of offers in its cells and counts down
/// to the next draw. A draw lasts the content's `timeReset` seconds from its start, kept in the
/// player's row with the ids drawn, so it survives restarts; when it runs out, a new one is drawn.
/// Every draw is random through the engine's generator. Main thread only.
class SpecialOfferController : public engine::ComponentOf<SpecialOfferController> {
 public:
  /// Seconds between two ticks of the countdown.
  static constexpr float kTick = 1.0f;

  /// The draw check: a new draw when there is none or it has run out (an unreadable start counts as
  /// run out), else the saved draw unless the cells hold it already; then the countdown restarts.
  void OnEnable() override;

  /// A new draw of `numbItem` entries (all of them when there are fewer), shown in the cells in draw
  /// order; the last remaining entry is taken only when it is the only one left. Entries of a kind
  /// the cells do not sell are never drawn.
  void loadListNewSepcialOfferItem();
  /// Shows the saved draw in its order; ids the content no longer has (or does not sell) are skipped, and a
  /// draw with none left (or none saved) is replaced by a new one, started now and saved.
  void loadListSaveSepcialOfferItem();
  /// The first entry not drawn yet with id `itemID`; null when none.
  std::shared_ptr<data::SpecialOfferModel> GetSpecialOfferItemWithID(int itemID) const;
  /// The countdown: once a second the time left goes down by one and is shown; at 0 a new draw starts
  /// now and is saved, and the countdown goes on from the full length.
  engine::Routine CounterTimerReset();

  std::shared_ptr<data::ListSpecialOfferModel> listSpecialOfferModel;
  std::shared_ptr<data::SpecialOfferDBModel> specialOfferDBModel;
  /// The offer cells: the section's first cell and the copies made of it.
  std::vector<engine::ObjectRef<SpecialOfferItemUI>> listSpecialOfflerUI;
  /// The entries not drawn yet.
  std::vector<std::shared_ptr<data::SpecialOfferModel>> listItemsRemain;
  /// Seconds left of the current draw; -1 before the first check.
  float _timeCounterReset = -1;
  /// True once this section's cells hold the current draw (saved or new): later showings within the
  /// draw keep them as they are.
  bool isLoadListItem = false;
  engine::RoutineHandle _counterTimer;
  engine::ObjectRef<engine::ui::Text> lblResetTime;

 private:
  /// The content's entries in content order, without those the cells do not sell (raid tickets):
  /// the entries a draw takes from.
  std::vector<std::shared_ptr<data::SpecialOfferModel>> SoldEntries() const;
  /// Starts a new draw now: the full time left, the start stored, the draw made and the row saved.
  void StartNewDraw();
  /// Cell `i`, shown; a copy of the first cell under its parent when there are not enough.
  SpecialOfferItemUI* ShowCell(size_t i);
  /// Hides every cell from `first` on.
  void HideCellsFrom(size_t first);
  /// The ids of the current draw in order, as stored.
  void SaveRow();
};

}  // namespace game::shop
