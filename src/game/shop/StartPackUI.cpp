/*
 * Counts a pack's period down on a badge and opens the matching popup when tapped. `packType`
 * decides which row, which periods and which popup are used. A check against the row's stored
 * start gives the seconds left, and a routine then takes one off each second; hiding the badge
 * stops the routine and showing it checks again. Once a period runs out, the routine moves the
 * shared row on and keeps counting.
 */
#include "game/shop/StartPackUI.h"

#include "engine/core/GameObject.h"
#include "game/data/GameDataManager.h"
#include "game/shell/app/MainController.h"
#include "game/shop/BonusPackKinds.h"
#include "game/shop/BonusPackManager.h"
#include "game/shop/ListBonusPackUI.h"
#include "platform/Analytics.h"

namespace game::shop {

const PackPeriods& StartPackUI::Periods() const { return packType == 0 ? kStarterPeriods : kBonusPeriods; }

void StartPackUI::TakeRow() {
  BonusPackManager* rows = BonusPackManager::GetInstance();
  curBonusPack = packType != 0 ? rows->bonusPack : rows->startPack;
}

void StartPackUI::Start() {
  TakeRow();
  CounterTimeReset();
}

void StartPackUI::OnEnable() {
  // Shown again: the time away is read back from the row's start.
  if (curBonusPack) CounterTimeReset();
}

void StartPackUI::OnDisable() { StopRoutine(_counterTimer); }

void StartPackUI::SetPackType(int type) {
  packType = type;
  StopAllRoutines();
  TakeRow();
  CounterTimeReset();
}

void StartPackUI::ShowStartPack() {
  shell::MainController* app = shell::MainController::GetInstance();
  if (packType != 0) {
    platform::Analytics::Get().LogEvent("bonus_pack_acvite", {});
    app->ShowPopupBonusSpecialPack();
  } else {
    platform::Analytics::Get().LogEvent("starter_pack_active", {});
    app->ShowPopupBonusStartPack();
  }
}

// One second is left rather than none, because the countdown loop ends at 0 without starting a new
// period. The next tick brings 1 to 0, which passes the `<= 1` test and rolls over.
void StartPackUI::FinishBuyItem() { _timeCounterReset = 1; }

void StartPackUI::CounterTimeReset() {
  if (!curBonusPack) return;
  const PackTimer::Check check = PackTimer::CounterTimeReset(*curBonusPack, Periods());
  _timeCounterReset = check.remaining;
  // Raised with the new remaining time already stored, so a handler that reads `RemainingTime`
  // sees the new period.
  if (check.expired) OnTimeCounterEnd.Raise();
  // The old countdown has to stop first: two running at once would take off two seconds per
  // second.
  StopRoutine(_counterTimer);
  _counterTimer = StartRoutine(CounterTime());
}

engine::Routine StartPackUI::CounterTime() {
  while (_timeCounterReset > 0) {
    co_await engine::Wait(1.0f);
    _timeCounterReset -= 1;
    if (lblTime)
      lblTime->text = kEndPrefix + data::GameDataManager::GetInstance()->ForMatTimeCounter(
                                       static_cast<int>(_timeCounterReset));
    // The period turns over at 1, not 0: from 2 the tick shows 1, then the counter is refilled.
    // Since the refill happens inside the loop, the countdown goes on without a new routine.
    if (_timeCounterReset <= 1) {
      // The badge only follows the row on screen; the row is written by the next period check.
      if (curBonusPack) PackTimer::StartNextPeriod(*curBonusPack);
      _timeCounterReset = Periods().atExpiry;
    }
  }
}

void ShortenBonusPackTimer(int boughtPackID) {
  if (boughtPackID < BonusPackKinds::kFirstBonusPackID || boughtPackID > BonusPackKinds::kLastBonusPackID)
    return;
  // The starter list and badge count another row: only those of the bonus row move on.
  for (ListBonusPackUI* list : engine::FindObjectsOfType<ListBonusPackUI>()) {
    if (list->bonusType == ListBonusPackUI::BonusPackType::StartPack) continue;
    list->FinishBuyItem();
    return;
  }
  for (StartPackUI* badge : engine::FindObjectsOfType<StartPackUI>()) {
    if (badge->packType == 0) continue;
    badge->FinishBuyItem();
    return;
  }
}

}  // namespace game::shop
