/*
 * Runs a list of pack offers together with the countdown of the saved row behind it. Start picks
 * the row and the packs by id range, fills the cells and starts CounterTime, which ticks once a
 * second and, at the end of a period, renews the row, saves it and redraws the rotation. Disabling
 * stops the routine; enabling works out the remaining time anew from the row.
 */
#include "game/shop/ListBonusPackUI.h"

#include "engine/core/GameObject.h"
#include "engine/io/PlayerPrefs.h"
#include "game/data/GameDataManager.h"
#include "game/data/PlayerManager.h"
#include "game/data/database/GameStatsDBModel.h"
#include "game/services/Lang.h"
#include "game/services/PlayerPreferDefined.h"
#include "game/shop/BonusPackManager.h"
#include "game/shop/BonusPackUI.h"
#include "game/shop/ListIAPManager.h"

namespace game::shop {
namespace {

using engine::PlayerPrefs;
using services::PlayerPreferDefined;

// Pack ids of each kind, first and last included.
struct IdRange {
  int first;
  int last;
};
// The kind names differ from those in ListIAPManager: ids 30 to 39 are SpecialPack here but bonus
// packs there, and 40 to 49 are BonusPack here but lie in its special range.
IdRange RangeOf(ListBonusPackUI::BonusPackType type) {
  switch (type) {
    case ListBonusPackUI::BonusPackType::StartPack:
      return {20, 29};
    case ListBonusPackUI::BonusPackType::SpecialPack:
      return {30, 39};
    case ListBonusPackUI::BonusPackType::BonusPack:
      break;
  }
  return {40, 49};
}

// The new player's starter offer is seen: the home screen stops greeting with it.
bool ClearNewUserPlay() {
  if (PlayerPrefs::GetInt(PlayerPreferDefined::NewUserPlay) != 1) return false;
  PlayerPrefs::SetInt(PlayerPreferDefined::NewUserPlay, 0);
  PlayerPrefs::Save();
  return true;
}

}  // namespace

const PackPeriods& ListBonusPackUI::Periods() const {
  switch (bonusType) {
    case BonusPackType::StartPack:
      return kStarterPeriods;
    case BonusPackType::SpecialPack:
      return kSpecialPeriods;
    case BonusPackType::BonusPack:
      break;
  }
  return kBonusPeriods;
}

void ListBonusPackUI::Start() {
  BonusPackManager* rows = BonusPackManager::GetInstance();
  // The row and the filtered list must both be ready before the cells are loaded, since
  // GetNewBonusPackModel returns null when either is missing.
  curBonusPack = bonusType == BonusPackType::StartPack ? rows->startPack : rows->bonusPack;
  const IdRange range = RangeOf(bonusType);
  listInAppModel.clear();
  for (const std::shared_ptr<data::InAppModel>& pack :
       ListIAPManager::GetInstance()->listInApp->listInAppModel) {
    if (pack && pack->packID >= range.first && pack->packID <= range.last) listInAppModel.push_back(pack);
  }
  if (bonusType == BonusPackType::StartPack) ClearNewUserPlay();
  LoadListBonusPackItem();
  CounterTimeReset();
}

void ListBonusPackUI::OnEnable() {
  // The row is null until Start assigns it, so an enabling before that leaves the countdown to
  // Start.
  if (curBonusPack) CounterTimeReset();
  services::Lang* lang = services::Lang::getInstance();
  if (langEndIn) langEndIn->text = lang->getString("end_in");
  if (langNoteStarterPack) langNoteStarterPack->text = lang->getString("notes_starter_pack");
}

void ListBonusPackUI::OnDisable() { StopRoutine(_counterTimer); }

void ListBonusPackUI::LoadListBonusPackItem() {
  switch (bonusType) {
    case BonusPackType::SpecialPack:
      ShowRotationPack();
      break;
    case BonusPackType::StartPack:
      // Pack and cell share one index: an empty cell reference also skips its pack, and with 2
      // packs and 3 cells the third cell is left as it was.
      for (size_t i = 0; i < listInAppModel.size() && i < listItemBonus.size(); ++i) {
        BonusPackUI* cell = listItemBonus[i].Get();
        if (!cell) continue;
        cell->gameObject()->SetActive(true);
        cell->SetItemBonus(listInAppModel[i]);
      }
      break;
    case BonusPackType::BonusPack:
      break;
  }
}

void ListBonusPackUI::ShowRotationPack() {
  if (listItemBonus.empty() || !listItemBonus.front()) return;
  std::shared_ptr<data::InAppModel> pack = GetNewBonusPackModel();
  if (!pack) return;
  BonusPackUI* cell = listItemBonus.front().Get();
  cell->gameObject()->SetActive(true);
  cell->SetItemBonus(pack);
  if (lblName) lblName->text = pack->packName;
}

std::shared_ptr<data::InAppModel> ListBonusPackUI::GetNewBonusPackModel() {
  if (listInAppModel.empty() || !curBonusPack) return nullptr;
  const std::string bought = PlayerPrefs::GetString(PlayerPreferDefined::BuyBonusPack);
  const int count = static_cast<int>(listInAppModel.size());
  // numbOpen may exceed the list: with 10 packs, 12 gives entry 2. If entries 2 and 3 are bought,
  // the loop below raises it to 14 and entry 4 is shown.
  auto entry = [&] { return listInAppModel[static_cast<size_t>(curBonusPack->numbOpen % count)]; };
  std::shared_ptr<data::InAppModel> pack = entry();
  // Once round the list at most: with every pack bought, the row has moved on by the list's length
  // and the pack it started from is shown.
  for (int tried = 0; tried < count && PackTimer::IsPackBought(bought, pack->packID); ++tried) {
    curBonusPack->numbOpen += 1;
    pack = entry();
    BonusPackManager::GetInstance()->SaveBonusPackDBModel(*curBonusPack);
  }
  return pack;
}

void ListBonusPackUI::ClosePopup() {
  if (!ClearNewUserPlay()) return;
  if (const std::shared_ptr<data::GameStatsDBModel>& stats =
          data::PlayerManager::GetInstance()->_gameStatsDBModel)
    stats->userSubGroup = 0;
}

// One, not zero: the next tick lowers it to 0 inside the loop and renews the period, whereas 0
// would fail the loop's condition and end the countdown without a renewal.
void ListBonusPackUI::FinishBuyItem() { _timeCounterReset = 1; }

void ListBonusPackUI::CounterTimeReset() {
  if (!curBonusPack) return;
  _timeCounterReset = PackTimer::CounterTimeReset(*curBonusPack, Periods()).remaining;
  // A routine left running would lower the same counter as the new one, and the time would run
  // down twice as fast.
  StopRoutine(_counterTimer);
  _counterTimer = StartRoutine(CounterTime());
}

engine::Routine ListBonusPackUI::CounterTime() {
  while (_timeCounterReset > 0) {
    co_await engine::Wait(1.0f);
    _timeCounterReset -= 1;
    if (lblTime)
      lblTime->text =
          data::GameDataManager::GetInstance()->ForMatTimeCounter(static_cast<int>(_timeCounterReset));
    // Tested after the tick, so the period turns at 1: from 3 the label shows 2, then 1, and the
    // counter jumps to atExpiry, 1800 for the special kind. That value is above 0, which keeps the
    // loop going until StopRoutine.
    if (_timeCounterReset <= 1) {
      PackTimer::StartNextPeriod(*curBonusPack);
      _timeCounterReset = Periods().atExpiry;
      BonusPackManager::GetInstance()->SaveBonusPackDBModel(*curBonusPack);
      // Comes after the renewal, because the pack is chosen from the row's current numbOpen.
      if (bonusType == BonusPackType::SpecialPack) ShowRotationPack();
    }
  }
}

}  // namespace game::shop
