/*
 * Pays a golden spin at purchase time and keeps what the wheel needs to show it afterwards. The
 * grant asks the ledger for a slot, turns it into a prize, pays and saves the goods, then records
 * the spin in the ledger under its transaction. Paid spins live in memory for the run, while
 * unopened boxes live in a preference and so outlast it. Both are taken by transaction ID, which
 * removes them.
 */
#include "game/shop/GoldenSpinKind.h"

#include <algorithm>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <utility>

#include "engine/io/PlayerPrefs.h"
#include "game/data/GameItemManager.h"
#include "game/data/PlayerManager.h"
#include "game/data/database/CurrencyDestination.h"
#include "game/data/database/PlayerDataModel.h"
#include "game/data/records/InAppModel.h"
#include "game/services/PlayerPreferDefined.h"
#include "game/services/SingletonHolder.h"
#include "game/shop/IapGrantRouter.h"
#include "game/shop/ListIAPManager.h"
#include "game/shop/LuckySpinRules.h"
#include "platform/Analytics.h"

namespace game::shop {
namespace {

using engine::PlayerPrefs;
using Holder = services::SingletonHolder<GoldenSpinLedger, services::ResetScope::Run, GoldenSpinLedger>;

// Splits the preference at its commas and drops empty pieces: "a,,b" gives a and b, and an empty
// preference gives an empty list.
std::vector<std::string> ReadOwed() {
  std::vector<std::string> ids;
  std::stringstream text(PlayerPrefs::GetString(GoldenSpinLedger::kOwedBoxesKey));
  for (std::string id; std::getline(text, id, ',');)
    if (!id.empty()) ids.push_back(id);
  return ids;
}

// Replaces the whole list, so callers read it, change it and write it back. The IDs themselves
// must hold no comma, or ReadOwed would split them.
void WriteOwed(const std::vector<std::string>& ids) {
  std::string text;
  for (const std::string& id : ids) text += (text.empty() ? "" : ",") + id;
  PlayerPrefs::SetString(GoldenSpinLedger::kOwedBoxesKey, text);
  PlayerPrefs::Save();
}

void GrantGoldenSpin(IapGrantContext& context) {
  data::PlayerManager* manager = data::PlayerManager::GetInstance();
  data::PlayerDataModel* player = manager->_playerdata.get();
  if (!player) throw std::logic_error("a golden spin was granted before the player row was loaded");
  GoldenSpinLedger& ledger = GoldenSpinLedger::Get();
  // Choosing leaves the ledger as it was. Should a later step throw, previousSlot has not moved
  // and the next attempt gets the same slot, though its pack variant is drawn afresh.
  const GoldenSpin spin = ledger.Choose(context.payout.transactionID);
  const GoldenPrize prize = GoldenPrize::OfSlot(spin.slot, spin.k);

  player->IncreaseMoney(prize.coins, data::CurrencyDestination::SellItem);
  player->IncreaseDiamond(prize.gems, data::CurrencyDestination::SellItem);
  // The packs' goods, each without a popup of its own: the wheel lists them when it stops. A pack the
  // catalogue lacks gives nothing.
  for (int32_t packID : prize.packs) {
    const std::shared_ptr<data::InAppModel> pack =
        ListIAPManager::GetInstance()->GetInAppModelWithPackID(packID);
    if (!pack) continue;
    for (data::BonusItems entry : pack->listBonusItems)
      data::GameItemManager::GetInstance()->ClaimBonusItem(entry, false);
  }
  // Saved only after the currency and the pack goods are in.
  manager->SavePlayerData();
  context.payout.coins = prize.coins;
  context.payout.gems = prize.gems;
  // Last, so a grant that threw above leaves neither the box nor the slot order changed.
  if (prize.boxes > 0) GoldenSpinLedger::OweBox(spin.transactionID);
  ledger.Paid(spin);

  const data::PlayerDataModel& row = *player;
  platform::Analytics::Get().LogEvent(
      "InAppPurchase",
      {{"numbBuy", std::to_string(PlayerPrefs::GetInt(services::PlayerPreferDefined::numbInApp) + 1)},
       {"packID", std::to_string(context.pack.packID)},
       {"stage", std::to_string(row.stageID)},
       {"zone", std::to_string(row.zoneID)}});
}

}  // namespace

GoldenSpinLedger& GoldenSpinLedger::Get() { return Holder::Held(); }

// The slot follows from previousSlot alone, so two calls without a Paid between them give the same
// slot; the variant is drawn anew each time.
GoldenSpin GoldenSpinLedger::Choose(const std::string& transactionID) const {
  return {transactionID, LuckySpinRules::NextGoldenSlot(previousSlot), LuckySpinRules::DrawPackVariant()};
}

void GoldenSpinLedger::Paid(const GoldenSpin& spin) {
  previousSlot = spin.slot;
  paid_[spin.transactionID] = spin;
}

std::optional<GoldenSpin> GoldenSpinLedger::TakePaid(const std::string& transactionID) {
  auto found = paid_.find(transactionID);
  if (found == paid_.end()) return std::nullopt;
  // Copied out first, because erasing the entry ends the life of the spin it holds.
  GoldenSpin spin = found->second;
  paid_.erase(found);
  return spin;
}

void GoldenSpinLedger::OweBox(const std::string& transactionID) {
  std::vector<std::string> ids = ReadOwed();
  // A transaction owes at most one box, so noting it again changes nothing and skips the write.
  if (std::find(ids.begin(), ids.end(), transactionID) != ids.end()) return;
  ids.push_back(transactionID);
  WriteOwed(ids);
}

bool GoldenSpinLedger::TakeOwedBox(const std::string& transactionID) {
  std::vector<std::string> ids = ReadOwed();
  auto found = std::find(ids.begin(), ids.end(), transactionID);
  if (found == ids.end()) return false;
  ids.erase(found);
  // The shortened list is saved before the caller hears true, so a box handed out is not found
  // again at a later start.
  WriteOwed(ids);
  return true;
}

// Filters without rewriting: an ID whose purchase is not recorded stays in the preference and
// appears here once the router has the record.
std::vector<std::string> GoldenSpinLedger::OwedBoxes() {
  std::vector<std::string> owed;
  for (const std::string& id : ReadOwed())
    if (IapGrantRouter::Get().IsRecorded(id)) owed.push_back(id);
  return owed;
}

void RegisterGoldenSpinKind() {
  IapGrantRouter::Kind kind;
  kind.name = "goldenSpin";
  kind.firstPackID = kGoldenSpinPackID;
  // First and last are the same ID, so the kind covers exactly one pack.
  kind.lastPackID = kGoldenSpinPackID;
  kind.doublesFirstPurchase = false;
  kind.grant = GrantGoldenSpin;
  IapGrantRouter::Get().RegisterKind(std::move(kind));
}

}  // namespace game::shop
