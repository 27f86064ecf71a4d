/*
 * Fills a row of reused cells with a random set of offers and replaces the set when its time is
 * up. Showing the section starts it all: the stored start time decides whether the saved draw
 * still counts, and a routine then ticks the time left down. The player's row is the lasting
 * state, with the start time and the drawn ids as text; the countdown and the pool of undrawn
 * entries are worked out again from the row and the content. Both ways of filling the cells first
 * refill that pool, then take entries out of it, so an entry placed in one cell is gone for the
 * next.
 */
#include "game/shop/SpecialOfferController.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "game/data/database/TimeText.h"
#include "game/services/MPHelper.h"
#include "game/shop/SpecialOfferItemUI.h"
#include "game/shop/SpecialOfferManager.h"

namespace game::shop {
namespace {

constexpr char kIdSeparator = '#';

// The ids of a stored draw, in order; pieces that are not whole numbers are left out (logged).
std::vector<int> SplitIds(const std::string& text) {
  // "4#x#9" gives 4 and 9 and logs x; an empty text gives an empty list and logs nothing.
  std::vector<int> ids;
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find(kIdSeparator, start);
    if (end == std::string::npos) end = text.size();
    const std::string_view piece(text.data() + start, end - start);
    int id = 0;
    const auto [at, error] = std::from_chars(piece.data(), piece.data() + piece.size(), id);
    // from_chars stops at the first character that does not fit, so the end check is what turns
    // away "12a"; a number too large for an int comes back as an error.
    if (!piece.empty() && error == std::errc() && at == piece.data() + piece.size()) {
      ids.push_back(id);
    } else if (!piece.empty()) {
      engine::Log::Error("SpecialOfferController: the saved offer \"" + std::string(piece) + "\" is no id");
    }
    start = end + 1;
  }
  return ids;
}

}  // namespace

void SpecialOfferController::OnEnable() {
  SpecialOfferManager* manager = SpecialOfferManager::GetInstance();
  listSpecialOfferModel = manager->listSpecialOfferModel;
  specialOfferDBModel = manager->specialOfferDBModel;
  if (specialOfferDBModel->timeCreate.empty()) {
    StartNewDraw();
  } else {
    const std::optional<data::TimeText::TimePoint> created =
        data::TimeText::ParseStoredDateTime(specialOfferDBModel->timeCreate);
    _timeCounterReset = 0;
    if (created) {
      // With a timeReset of 3600 and a start 600 seconds ago, 3000 seconds are left. Counting from
      // the stored start lets the time run on while the section is hidden or the game is closed.
      const auto elapsed = std::chrono::duration_cast<std::chrono::seconds>(engine::Clock::Now() - *created);
      _timeCounterReset =
          static_cast<float>(listSpecialOfferModel->timeReset) - static_cast<float>(elapsed.count());
    }
    if (_timeCounterReset <= 0) {
      StartNewDraw();
    } else if (!isLoadListItem) {
      // Skipping the fill on later showings also keeps a cell hidden that was switched off after
      // its purchase; ShowCell would switch it on again.
      isLoadListItem = true;
      loadListSaveSepcialOfferItem();
    }
  }
  // Each showing starts a countdown, so the earlier one has to stop first: two at once would take
  // two seconds off per tick.
  StopRoutine(_counterTimer);
  _counterTimer = StartRoutine(CounterTimerReset());
}

void SpecialOfferController::StartNewDraw() {
  _timeCounterReset = static_cast<float>(listSpecialOfferModel->timeReset);
  specialOfferDBModel->timeCreate = data::TimeText::FormatDateTime(engine::Clock::Now());
  loadListNewSepcialOfferItem();
  // The cells hold the draw now: later showings keep them as they are.
  isLoadListItem = true;
  // The save comes last because the draw writes its ids into the same row; saved earlier, the new
  // start time would be stored with the old ids.
  SaveRow();
}

void SpecialOfferController::SaveRow() {
  SpecialOfferManager::GetInstance()->SaveSpecialDBModel(*specialOfferDBModel);
}

void SpecialOfferController::loadListNewSepcialOfferItem() {
  listItemsRemain = SoldEntries();
  // A negative numbItem counts as 0, and 6 wanted with 4 on sale gives 4, so the pool can't run
  // empty inside the loop.
  const size_t count =
      std::min(static_cast<size_t>(std::max(listSpecialOfferModel->numbItem, 0)), listItemsRemain.size());
  std::string drawn;
  for (size_t i = 0; i < count; ++i) {
    // Positions 0 to remaining - 2: the last remaining entry only once it is the only one.
    const int last = static_cast<int>(listItemsRemain.size()) - 1;
    const auto pick = static_cast<size_t>(engine::Random::Range(0, last));
    // A copy of the pointer, not a reference: the erase below shifts the pool, and the cell is
    // filled after it.
    const std::shared_ptr<data::SpecialOfferModel> entry = listItemsRemain[pick];
    if (!drawn.empty()) drawn += kIdSeparator;
    drawn += std::to_string(entry->id);
    listItemsRemain.erase(listItemsRemain.begin() + static_cast<std::ptrdiff_t>(pick));
    if (SpecialOfferItemUI* cell = ShowCell(i)) cell->SetSpecialOfferData(entry);
  }
  // Changes the row in memory only; StartNewDraw, the caller, saves it.
  specialOfferDBModel->listItem = drawn;
  HideCellsFrom(count);
}

void SpecialOfferController::loadListSaveSepcialOfferItem() {
  listItemsRemain = SoldEntries();
  // Read before the loop, which may take every entry out of the pool.
  const bool anyEntry = !listItemsRemain.empty();
  const size_t most = static_cast<size_t>(std::max(listSpecialOfferModel->numbItem, 0));
  size_t shown = 0;
  for (const int id : SplitIds(specialOfferDBModel->listItem)) {
    if (shown >= most) break;
    const std::shared_ptr<data::SpecialOfferModel> entry = GetSpecialOfferItemWithID(id);
    // The content changed under the saved draw: an entry it no longer has (or no longer sells) is
    // left out.
    if (!entry) continue;
    // The lookup searches this same pool, so the find succeeds. With the entry gone, a repeat of
    // its id in the saved text no longer finds it.
    listItemsRemain.erase(std::find(listItemsRemain.begin(), listItemsRemain.end(), entry));
    // Cells are numbered by what is shown, not by the place in the saved text: "5#8#2" without
    // entry 8 puts 5 in cell 0 and 2 in cell 1, with no gap.
    if (SpecialOfferItemUI* cell = ShowCell(shown)) cell->SetSpecialOfferData(entry);
    ++shown;
  }
  // With nothing to sell or no cells wanted, a new draw would be just as empty, so the stored one
  // is left alone.
  if (shown == 0 && most > 0 && anyEntry) {
    // Nothing of the saved draw is left to show: a new draw takes its place.
    StartNewDraw();
    return;
  }
  HideCellsFrom(shown);
}

std::vector<std::shared_ptr<data::SpecialOfferModel>> SpecialOfferController::SoldEntries() const {
  std::vector<std::shared_ptr<data::SpecialOfferModel>> sold;
  for (const std::shared_ptr<data::SpecialOfferModel>& entry : listSpecialOfferModel->listSpecialModel) {
    if (entry && SpecialOfferItemUI::IsSold(*entry)) sold.push_back(entry);
  }
  return sold;
}

std::shared_ptr<data::SpecialOfferModel> SpecialOfferController::GetSpecialOfferItemWithID(int itemID) const {
  for (const std::shared_ptr<data::SpecialOfferModel>& entry : listItemsRemain) {
    if (entry && entry->id == itemID) return entry;
  }
  return nullptr;
}

engine::Routine SpecialOfferController::CounterTimerReset() {
  for (;;) {
    co_await engine::Wait(kTick);
    // Ticks are not stored; the next showing works the time left out again from the start time.
    _timeCounterReset -= 1;
    if (lblResetTime) {
      const int left = std::max(0, static_cast<int>(_timeCounterReset));
      lblResetTime->text = "End in " + services::MPHelper::ForMatTimeCounter(left) + "s";
    }
    if (_timeCounterReset <= 0) StartNewDraw();
  }
}

SpecialOfferItemUI* SpecialOfferController::ShowCell(size_t i) {
  while (listSpecialOfflerUI.size() <= i) {
    if (listSpecialOfflerUI.empty() || !listSpecialOfflerUI.front()) return nullptr;
    const SpecialOfferItemUI* first = listSpecialOfflerUI.front().Get();
    // Copies go under the first cell's parent, so they join the same row; without a first cell
    // there is nothing to copy and the caller gets null.
    SpecialOfferItemUI* made = engine::Instantiate(first, first->transform()->parent());
    made->transform()->SetLocalScale({1.0f, 1.0f});
    made->gameObject()->name = "SpecialOffer" + std::to_string(listSpecialOfflerUI.size());
    // A copy comes without its click listeners.
    SpecialOfferItemUI::WireButtons(*made);
    listSpecialOfflerUI.emplace_back(made);
  }
  SpecialOfferItemUI* cell = listSpecialOfflerUI[i].Get();
  // Switched on before the caller fills it, because SetSpecialOfferData may hide the cell again
  // for an ally offer.
  if (cell) cell->gameObject()->SetActive(true);
  return cell;
}

// Cells are hidden, not destroyed, so a later and larger draw can use them again.
void SpecialOfferController::HideCellsFrom(size_t first) {
  for (size_t i = first; i < listSpecialOfflerUI.size(); ++i) {
    if (listSpecialOfflerUI[i]) listSpecialOfflerUI[i]->gameObject()->SetActive(false);
  }
}

}  // namespace game::shop
