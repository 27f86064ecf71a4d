/*
 * Runs a shop whose offers are drawn at random from the content's list and replaced when a timed
 * period ends. OnEnable begins a period or restores the stored offers, then starts CountDown,
 * which opens each following period. blackMarketModel holds the content's rules;
 * blackmarketDBModel is the player's row, with the start time, the paid refreshes, the extra slots
 * and the offers as text. listCurItem holds what is on offer and listItemsRemain what can still be
 * drawn, so a change of offers must update both lists and listItemID before Save.
 */
#include "game/shop/BlackMarket.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <exception>
#include <utility>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "game/data/GameDataManager.h"
#include "game/data/PlayerManager.h"
#include "game/data/ScreenRefresh.h"
#include "game/data/database/CurrencyDestination.h"
#include "game/data/database/PlayerDataModel.h"
#include "game/data/database/SQLiteTransaction.h"
#include "game/data/database/TimeText.h"
#include "game/services/Lang.h"
#include "game/services/MainThreadDispatcher.h"
#include "game/services/SoundManager.h"
#include "game/shell/app/MainController.h"
#include "game/shop/BlackMarketManager.h"
#include "game/shop/ItemBlackMarketUI.h"

namespace game::shop {
namespace {

using Entry = std::shared_ptr<data::BlackMarketItemModel>;

// The coin-only roll: a draw from 1 to 9 that the divisor divides (a full draw one in three, a slot
// opened or refilled two in nine).
constexpr int kRollLow = 1;
constexpr int kRollHigh = 9;
constexpr int kFullDrawDivisor = 3;
constexpr int kSingleDrawDivisor = 4;
// The coin-only mark after an id in the stored list, and the separator between ids.
constexpr char kSeparator = '#';
constexpr const char* kCoinsOnlyMark = "_1";

void Log(const std::string& line) { engine::Log::Error("BlackMarket: " + line); }

void SetText(const engine::ObjectRef<engine::ui::Text>& label, const std::string& text) {
  if (engine::ui::Text* shown = label.Get()) shown->text = text;
}

// An entry with neither a coin nor a gem price is never drawn, though it still counts towards the
// list size that caps SlotCount.
bool Priced(const data::BlackMarketItemModel& entry) { return entry.coins > 0 || entry.gem > 0; }

// Compares pointers, not ids, and takes out one match at most; an entry that is not in the list
// changes nothing.
void Remove(std::vector<Entry>& list, const Entry& entry) {
  const auto found = std::find(list.begin(), list.end(), entry);
  if (found != list.end()) list.erase(found);
}

/// The whole of `text` as a number; empty otherwise.
std::optional<int> Number(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first character it cannot use: "12x" yields 12 with end at the x, and
  // comparing end with the end of the text turns that down.
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

}  // namespace

void BlackMarket::OnEnable() {
  services::Lang* lang = services::Lang::getInstance();
  SetText(lblTitle, lang->getString("black_market"));
  SetText(lblReset, lang->getString("reset"));
  BlackMarketManager* manager = BlackMarketManager::GetInstance();
  manager->GetBlackMarketModel();
  blackMarketModel = manager->blackMarketModel;
  blackmarketDBModel = manager->blackmarketDBModel;
  if (!blackMarketModel || !blackmarketDBModel)
    return Log("the player has no black-market row; nothing shown");

  data::BlackMarketDBModel& row = *blackmarketDBModel;
  if (row.openTime.empty()) {
    StartPeriod();
    Save();
    DrawGuarded();
  } else {
    const std::optional<engine::Clock::TimePoint> opened = data::TimeText::ParseStoredDateTime(row.openTime);
    if (opened) timeCounterReset = SecondsLeft();
    // An unreadable start time is handled like an expired period: both begin a new one, so the row
    // gets a valid time again.
    if (!opened || timeCounterReset <= 0.0f) {
      StartPeriod();
      // No separate save is needed here, because LoadListNewBlackMarket saves the row together
      // with the new offers.
      DrawGuarded();
    } else if (!isLoadListItem) {
      // The restore runs once per instance; later enables keep the cells as they are. A fresh draw
      // leaves the flag false, so the next enable reads the same offers back from the stored text.
      isLoadListItem = true;
      try {
        LoadListSaveBlackMarket();
      } catch (const std::exception& error) {
        Log(std::string("the stored selection could not be shown: ") + error.what());
      }
    }
  }
  // The old countdown must end first, or every reopening would add another loop changing the same
  // period.
  StopRoutine(countdown_);
  countdown_ = StartRoutine(CountDown());
  ShowResetCost();
}

// Computed from the wall clock, so time spent with the screen closed counts too: a resetTime of
// 3600 opened 600 seconds ago gives 3000, and a lapsed period gives 0 or less. If the start time
// cannot be read, the last value drops by 1, which matches the countdown's one-second step.
float BlackMarket::SecondsLeft() const {
  const std::optional<engine::Clock::TimePoint> opened =
      data::TimeText::ParseStoredDateTime(blackmarketDBModel->openTime);
  if (!opened) return timeCounterReset - 1.0f;
  const std::chrono::duration<float> since = engine::Clock::Now() - *opened;
  return static_cast<float>(blackMarketModel->resetTime) - since.count();
}

// Changes the row in memory only; the caller saves it, directly or through the draw that follows.
// Clearing numbReset brings the refresh price back to its base.
void BlackMarket::StartPeriod() {
  timeCounterReset = static_cast<float>(blackMarketModel->resetTime);
  blackmarketDBModel->openTime = data::TimeText::FormatDateTime(engine::Clock::Now());
  blackmarketDBModel->numbReset = 0;
}

// Holds back an exception from the draw so that the caller goes on, for instance to start the
// countdown.
void BlackMarket::DrawGuarded() {
  try {
    LoadListNewBlackMarket();
  } catch (const std::exception& error) {
    Log(std::string("the new selection stopped: ") + error.what());
  }
}

int BlackMarket::SlotCount() const {
  if (!blackMarketModel || !blackmarketDBModel) return 0;
  const int wanted = blackMarketModel->defaultSlot + blackmarketDBModel->slotExpand;
  // Offers are distinct entries, so there can be no more slots than entries: 4 default slots and 2
  // extra with 5 entries give 5.
  return std::clamp(wanted, 0, static_cast<int>(blackMarketModel->listItems.size()));
}

int32_t BlackMarket::ResetPrice() const {
  if (!blackMarketModel || !blackmarketDBModel) return 0;
  // The price grows by a constant factor with each paid refresh of the period. With resetCost 10
  // and nextResetCost 2 it runs 10, 20, 40; a fraction is cut off, not rounded.
  const double price =
      static_cast<double>(blackMarketModel->resetCost) *
      std::pow(static_cast<double>(blackMarketModel->nextResetCost), blackmarketDBModel->numbReset);
  return static_cast<int32_t>(std::trunc(price));
}

// Range leaves out its upper bound, hence the + 1 that lets 9 come up. With divisor 4 a draw of 8
// sets the flag and a draw of 6 clears it.
void BlackMarket::SetCoinsOnly(data::BlackMarketItemModel& entry, int divisor) {
  // An entry without a coin price keeps its flag: it can only be sold for gems anyway.
  if (entry.coins > 0) entry.coinsOnly = engine::Random::Range(kRollLow, kRollHigh + 1) % divisor == 0;
}

// Picks with equal chance but takes nothing out of the list. The caller must remove the entry, or
// it could be drawn again for another slot.
Entry BlackMarket::GetRandomBlackMakretItem(const std::vector<Entry>& list) {
  // Only priced entries are candidates, so the draw always ends; with none left the slot stays empty.
  std::vector<Entry> priced;
  for (const Entry& entry : list) {
    if (entry && Priced(*entry)) priced.push_back(entry);
  }
  if (priced.empty()) return nullptr;
  return priced[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(priced.size())))];
}

// Looks only among entries not yet on offer. An id that stands twice in the stored text is
// therefore not found the second time, unless the content lists it twice.
Entry BlackMarket::GetBlackItemWithID(int id) {
  for (const Entry& entry : listItemsRemain) {
    if (entry && entry->itemID == id) return entry;
  }
  return nullptr;
}

// Writes the form LoadListSaveBlackMarket reads: a coin-only entry 12 followed by entry 7 becomes
// "12_1#7".
std::string BlackMarket::StoredIDs() const {
  std::string ids;
  for (const Entry& entry : listCurItem) {
    if (!ids.empty()) ids += kSeparator;
    ids += std::to_string(entry->itemID);
    if (entry->coinsOnly) ids += kCoinsOnlyMark;
  }
  return ids;
}

void BlackMarket::LoadListNewBlackMarket() {
  if (!blackMarketModel || !blackmarketDBModel) return;
  const int slots = SlotCount();
  // Copies the pointers, not the entries, so a coinsOnly flag set on an offer is also set in the
  // content model.
  listItemsRemain = blackMarketModel->listItems;
  listCurItem.clear();
  blackmarketDBModel->listItemID.clear();
  for (int i = 0; i < slots; ++i) {
    Entry entry = GetRandomBlackMakretItem(listItemsRemain);
    // When the priced entries run out, the selection simply stays shorter than the slot count.
    if (!entry) break;
    SetCoinsOnly(*entry, kFullDrawDivisor);
    Remove(listItemsRemain, entry);
    listCurItem.push_back(entry);
  }
  blackmarketDBModel->listItemID = StoredIDs();
  LayoutCells();
  Save();
}

void BlackMarket::LoadListSaveBlackMarket() {
  if (!blackMarketModel || !blackmarketDBModel) return;
  listItemsRemain = blackMarketModel->listItems;
  listCurItem.clear();
  // Works on a copy because the views below point into it, while a draw started inside the loop
  // rewrites the row's own text.
  const std::string stored = blackmarketDBModel->listItemID;
  size_t start = 0;
  // For "12_1#7" the first pass reads "12_1" and moves start to 5; the second reads "7" and moves
  // it to 7, past the size of 6, which ends the loop. A trailing separator gives one more, empty
  // element, which is not an id.
  while (!stored.empty() && start <= stored.size()) {
    size_t end = stored.find(kSeparator, start);
    if (end == std::string::npos) end = stored.size();
    const std::string_view element(stored.data() + start, end - start);
    start = end + 1;
    const size_t mark = element.find('_');
    const bool coinsOnly = mark != std::string_view::npos;
    const std::optional<int> id = Number(element.substr(0, mark));
    if (!id) {
      Log("the stored offer \"" + std::string(element) + "\" is not an id; the restore stops there");
      // The offers read so far are kept and shown, and the stored text is left unchanged.
      break;
    }
    Entry entry = GetBlackItemWithID(*id);
    if (!entry) {
      // The content no longer has it: the stored selection is void, so a new period begins.
      StartPeriod();
      // The draw clears listCurItem first, so offers restored before the missing one are dropped
      // as well.
      DrawGuarded();
      return;
    }
    entry->coinsOnly = coinsOnly;
    Remove(listItemsRemain, entry);
    listCurItem.push_back(entry);
  }
  LayoutCells();
}

// Returns the replacement, or null when no priced entry is left, and leaves the cells alone. The
// replacement joins the end of the list, so after a restore it appears last and not in the bought
// entry's place.
Entry BlackMarket::ResetItemAfterBuy(const Entry& oldItem) {
  Entry next = GetRandomBlackMakretItem(listItemsRemain);
  if (next) {
    SetCoinsOnly(*next, kSingleDrawDivisor);
    Remove(listItemsRemain, next);
  }
  // The bought entry does not go back among the remaining ones: it comes again at the next selection.
  Remove(listCurItem, oldItem);
  if (next) listCurItem.push_back(next);
  if (blackmarketDBModel) {
    blackmarketDBModel->listItemID = StoredIDs();
    Save();
  }
  return next;
}

// Does not raise slotExpand itself. Save writes the row as it stands, and LayoutCells uses its
// slotExpand to decide whether the add-slot cell still appears.
void BlackMarket::UnlockNewSlot() {
  if (!blackMarketModel || !blackmarketDBModel) return;
  if (Entry next = GetRandomBlackMakretItem(listItemsRemain)) {
    SetCoinsOnly(*next, kSingleDrawDivisor);
    Remove(listItemsRemain, next);
    listCurItem.push_back(next);
  }
  blackmarketDBModel->listItemID = StoredIDs();
  Save();
  LayoutCells();
}

void BlackMarket::ResetBlackMarketAction() {
  if (!blackMarketModel || !blackmarketDBModel) return;
  const int32_t price = ResetPrice();
  data::PlayerManager* players = data::PlayerManager::GetInstance();
  data::PlayerDataModel* wallet = players->_playerdata.get();
  if (!wallet || wallet->diamond < price) {
    shell::MainController::GetInstance()->ShowAlertNoGem("", "");
    return;
  }
  // The gems and the selection they pay for reach the file together.
  data::SQLiteTransaction transaction = players->ds->BeginTransaction();
  {
    data::PlayerManager::SaveBatch batch(*players);
    wallet->DecreaseDiamond(price, data::CurrencyDestination::BlackMarket);
    players->SavePlayerData();
  }
  // Raised before the draw, whose save then stores the new count, and after the price was taken,
  // so this refresh costs the old price and ShowResetCost displays the next. The start time is not
  // touched, so the countdown keeps running.
  ++blackmarketDBModel->numbReset;
  DrawGuarded();
  // Work waiting in the dispatcher runs before Commit; left for later, its writes would fall
  // outside the transaction.
  services::MainThreadDispatcher::RunQueued();
  transaction.Commit();
  if (data::ScreenRefresh::updatePlayerData) data::ScreenRefresh::updatePlayerData();
  ShowResetCost();
  services::SoundManager::GetInstance()->PlaySound(services::SoundManager::LevelUpItem, 1.0f);
}

// The first cell serves as the template and copies are added until the index exists, so cells are
// reused between layouts. Without a template the result is null.
ItemBlackMarketUI* BlackMarket::CellAt(size_t index) {
  if (listItemBlackMarketUI.empty() || !listItemBlackMarketUI.front()) return nullptr;
  while (listItemBlackMarketUI.size() <= index) {
    engine::Transform* parent =
        listItemUI ? listItemUI->transform() : listItemBlackMarketUI.front()->transform()->parent();
    ItemBlackMarketUI* copy = engine::Instantiate(listItemBlackMarketUI.front().Get(), parent);
    copy->transform()->SetLocalScale({1.0f, 1.0f});
    copy->gameObject()->name = "ItemBlackMarket" + std::to_string(listItemBlackMarketUI.size());
    listItemBlackMarketUI.emplace_back(copy);
  }
  return listItemBlackMarketUI[index].Get();
}

// Fills cells from the front: offers, then the add-slot cell while the player's slotExpand is
// below the content's limit, then hides the rest. With 3 offers, cells 0 to 2 show them, cell 3
// can add a slot and cells from 4 on are hidden. Both models must be set, as the callers check.
void BlackMarket::LayoutCells() {
  size_t next = 0;
  for (const Entry& entry : listCurItem) {
    ItemBlackMarketUI* cell = CellAt(next++);
    if (!cell) return Log("the screen has no offer cell");
    cell->blackMarket = this;
    cell->gameObject()->SetActive(true);
    cell->SetBlackMarketItem(entry);
  }
  if (blackmarketDBModel->slotExpand < blackMarketModel->slotExpand) {
    if (ItemBlackMarketUI* cell = CellAt(next++)) {
      cell->blackMarket = this;
      cell->gameObject()->SetActive(true);
      cell->SetAddSlot(blackMarketModel, blackmarketDBModel);
    }
  }
  for (size_t i = next; i < listItemBlackMarketUI.size(); ++i) {
    if (ItemBlackMarketUI* cell = listItemBlackMarketUI[i].Get()) cell->gameObject()->SetActive(false);
  }
}

void BlackMarket::ShowResetCost() { SetText(lblResetCost, std::to_string(ResetPrice())); }

void BlackMarket::Save() {
  if (blackmarketDBModel) BlackMarketManager::GetInstance()->SaveBlackMarketDBModel(*blackmarketDBModel);
}

engine::Routine BlackMarket::CountDown() {
  // With a resetTime of 0 or less the inner loop would never be entered, and the outer one would
  // spin without ever suspending.
  if (!blackMarketModel || blackMarketModel->resetTime <= 0) {
    Log("the content's refresh time is not above 0; no countdown");
    co_return;
  }
  const data::GameDataManager* hub = data::GameDataManager::GetInstance();
  for (;;) {
    SetText(lblResetTime, kResetInPrefix + hub->ForMatTimeCounter(static_cast<int32_t>(timeCounterReset)));
    while (timeCounterReset > 0.0f) {
      co_await engine::WaitRealtime(1.0f);
      // The remaining time is worked out afresh after each wait, not counted down, so late
      // wake-ups do not add up.
      timeCounterReset = SecondsLeft();
      SetText(lblResetTime, kResetInPrefix + hub->ForMatTimeCounter(static_cast<int32_t>(timeCounterReset)));
    }
    StartPeriod();
    // Saved before the draw, so the new start time is stored even if drawing the offers fails.
    Save();
    DrawGuarded();
    ShowResetCost();
  }
}

}  // namespace game::shop
