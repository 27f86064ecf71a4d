/*
 * Pays a store delivery into the player's data and keeps a record by transaction id, so that a
 * repeat delivery is confirmed but not paid again. Deliver first runs its checks, then calls the
 * grant of the pack's kind inside one save batch with the player row and the record. It flushes,
 * reads the record back, and only then updates the preferences and confirms to the store. Kinds
 * have to be registered before a delivery arrives, because a pack without one is refused. Payouts
 * nobody asked for collect in a list until TakeRedelivered empties it.
 */
#include "game/shop/IapGrantRouter.h"

#include <exception>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/io/PlayerPrefs.h"
#include "game/data/PlayerManager.h"
#include "game/data/database/IapTransactionDBModel.h"
#include "game/data/database/PlayerDataModel.h"
#include "game/data/database/TimeText.h"
#include "game/data/records/InAppModel.h"
#include "game/online/SaveGameTavrelManager.h"
#include "game/services/PlayerPreferDefined.h"
#include "game/services/SingletonHolder.h"
#include "game/shop/ListIAPManager.h"
#include "game/shop/Tariff.h"
#include "platform/SandboxStore.h"

namespace game::shop {
namespace {

using engine::Log;
using engine::PlayerPrefs;
using services::PlayerPreferDefined;
using Holder = services::SingletonHolder<IapGrantRouter, services::ResetScope::Run, IapGrantRouter>;

// Only writes the log line. The purchase stays pending because the caller then returns without
// calling ConfirmPendingPurchase.
void Refuse(const platform::StorePurchase& purchase, const std::string& why) {
  Log::Error("IAP: transaction \"" + purchase.transactionID + "\" (" + purchase.productId + ") " + why +
             "; it stays pending at the store");
}

// The purchase bookkeeping that lives in the preferences, written once the goods are in the file.
void KeepAccounts(const data::InAppModel& pack, bool doublingKind) {
  // These are running totals, so this must run once per granted transaction. Deliver ensures that
  // by returning early for an id already recorded.
  PlayerPrefs::SetInt(PlayerPreferDefined::numbInApp,
                      PlayerPrefs::GetInt(PlayerPreferDefined::numbInApp) + 1);
  PlayerPrefs::SetInt(PlayerPreferDefined::PurchasePlayer, 1);
  PlayerPrefs::SetFloat(PlayerPreferDefined::totalMoneyBuy,
                        PlayerPrefs::GetFloat(PlayerPreferDefined::totalMoneyBuy) + pack.priceUSD);
  // Set for any purchase of a doubling kind, even one that was not itself doubled.
  if (doublingKind) PlayerPrefs::SetInt(PlayerPreferDefined::FirstPurchase, 1);
  PlayerPrefs::Save();
}

}  // namespace

IapGrantRouter::IapGrantRouter() : verifyReceipt(&platform::SandboxStore::VerifyReceipt) {}

IapGrantRouter& IapGrantRouter::Get() { return Holder::Held(); }

void IapGrantRouter::RegisterKind(Kind kind) {
  // A replaced kind keeps its place in the list, and FindKind uses list order to settle ties
  // between ranges of equal width.
  for (Kind& known : kinds_) {
    if (known.name == kind.name) {
      known = std::move(kind);
      return;
    }
  }
  kinds_.push_back(std::move(kind));
}

const IapGrantRouter::Kind* IapGrantRouter::FindKind(int32_t packID) const {
  const Kind* best = nullptr;
  for (const Kind& kind : kinds_) {
    if (packID < kind.firstPackID || packID > kind.lastPackID) continue;
    // Widened to 64 bits so that subtracting extreme pack ids cannot overflow. With ranges 1 to 9
    // and 7 to 7, pack 7 compares widths 8 and 0 and takes the second.
    const int64_t width = int64_t{kind.lastPackID} - kind.firstPackID;
    // The "or equal" lets the later of two equally wide ranges win.
    if (!best || width <= int64_t{best->lastPackID} - best->firstPackID) best = &kind;
  }
  return best;
}

std::string IapGrantRouter::KindOf(int32_t packID) const {
  const Kind* kind = FindKind(packID);
  return kind ? kind->name : std::string();
}

std::vector<std::string> IapGrantRouter::DoublingKinds() const {
  std::vector<std::string> names;
  for (const Kind& kind : kinds_)
    if (kind.doublesFirstPurchase) names.push_back(kind.name);
  return names;
}

std::string IapGrantRouter::ProductIdOf(const std::string& receipt) {
  using nlohmann::json;
  // Each level is JSON text inside a text member of the level above.
  const json outer = json::parse(receipt, nullptr, false);
  // Parsing with exceptions off gives a discarded value for bad text, which is not an object, so
  // malformed input ends here as an empty id. The contains test must come before the indexing,
  // since reading a missing key of a const json object is undefined.
  if (!outer.is_object() || !outer.contains("Payload") || !outer["Payload"].is_string()) return {};
  const json payload = json::parse(outer["Payload"].get<std::string>(), nullptr, false);
  if (!payload.is_object() || !payload.contains("json") || !payload["json"].is_string()) return {};
  const json record = json::parse(payload["json"].get<std::string>(), nullptr, false);
  if (!record.is_object() || !record.contains("productId") || !record["productId"].is_string()) return {};
  return record["productId"].get<std::string>();
}

bool IapGrantRouter::IsRecorded(const std::string& transactionID) const {
  data::PlayerManager* manager = data::PlayerManager::GetInstance();
  // Answers false when no database is open, which does not mean unpaid. Deliver therefore checks
  // the database itself before it asks.
  return manager->ds && data::IapTransactionDBModel::IsStored(*manager->ds, transactionID);
}

std::optional<IapPayout> IapGrantRouter::Deliver(const platform::StorePurchase& purchase, Delivery delivery) {
  const std::string& id = purchase.transactionID;
  if (id.empty()) {
    Refuse(purchase, "has no transaction id");
    return std::nullopt;
  }
  if (!verifyReceipt || !verifyReceipt(purchase)) {
    Refuse(purchase, "has a receipt that does not verify");
    return std::nullopt;
  }
  // The pack is chosen by the product id inside the verified receipt, not by the purchase's own
  // productId, which serves only for the log.
  const std::string productId = ProductIdOf(purchase.receipt);
  if (productId.empty()) {
    Refuse(purchase, "has a receipt without its product id");
    return std::nullopt;
  }

  data::PlayerManager& manager = *data::PlayerManager::GetInstance();
  if (!manager.ds || !manager._playerdata) {
    Refuse(purchase, "came before the player's data was loaded");
    return std::nullopt;
  }
  // A failed lookup is refused rather than read as "not recorded", since granting on an unknown
  // answer could pay twice.
  try {
    if (IsRecorded(id)) {
      // Paid at an earlier delivery whose confirmation did not reach the store.
      platform::Store::Get().ConfirmPendingPurchase(id);
      return std::nullopt;
    }
  } catch (const std::exception& error) {
    Refuse(purchase, std::string("cannot be looked up in the records: ") + error.what());
    return std::nullopt;
  }

  const std::shared_ptr<data::InAppModel> pack =
      ListIAPManager::GetInstance()->GetInAppModelWithProductID(productId);
  if (!pack) {
    Refuse(purchase, "is of a product the catalogue lacks (" + productId + ")");
    return std::nullopt;
  }
  const Kind* kind = FindKind(pack->packID);
  // A kind registered with an empty grant function is refused like a missing kind, before anything
  // is changed.
  if (!kind || !kind->grant) {
    Refuse(purchase, "is of pack " + std::to_string(pack->packID) + ", which no kind grants");
    return std::nullopt;
  }

  const Tariff tariff(pack->packID, pack->packName, pack->priceUSD, pack->coins, pack->gem, 0, 1,
                      pack->storePackName);
  IapPayout payout;
  payout.transactionID = id;
  payout.packID = pack->packID;
  payout.redelivered = delivery == Delivery::Unasked;
  data::PlayerDataModel& player = *manager._playerdata;
  // A full copy of the player row, put back if the grant throws or the record turns out not to be
  // written.
  const data::PlayerDataModel before = player;
  try {
    // Older installs kept only the preference; either says the doubled purchase was had.
    const bool first = kind->doublesFirstPurchase &&
                       PlayerPrefs::GetInt(PlayerPreferDefined::FirstPurchase) == 0 &&
                       !data::IapTransactionDBModel::AnyOfKinds(*manager.ds, DoublingKinds());
    // The context refers to locals of this call, so a grant must not keep it after returning. The
    // doubling was decided above, before this purchase's own record exists and could count as an
    // earlier one.
    IapGrantContext context{tariff, *pack, first, payout};
    payout.doubled = first;
    // Opened before the grant so that its saves, the player row and the record are queued
    // together. It closes with the try block, ahead of FlushSaves.
    data::PlayerManager::SaveBatch batch(manager);
    kind->grant(context);
    if (kind->removesAds) player.removeAds = 1;
    manager.SavePlayerData();
    auto record = std::make_shared<data::IapTransactionDBModel>();
    record->transactionID = id;
    record->productId = productId;
    record->packID = pack->packID;
    record->kind = kind->name;
    record->priceUSD = pack->priceUSD;
    record->coins = static_cast<int>(payout.coins);
    record->gems = static_cast<int>(payout.gems);
    // Taken from the payout and not from the earlier decision, so a grant that changes the flag is
    // recorded as it paid.
    record->firstPurchase = payout.doubled ? 1 : 0;
    record->dateTime = data::TimeText::FormatDateTime(engine::Clock::Now());
    manager.SaveIapTransaction(std::move(record));
  } catch (const std::exception& error) {
    // The batch queued nothing; what the grant changed in the player row is taken back with it.
    player = before;
    Refuse(purchase, std::string("could not be granted: ") + error.what());
    return std::nullopt;
  }

  const bool committed = manager.FlushSaves();
  try {
    // The record read back, not the flush result, decides whether the purchase counts as granted.
    // The flush result only decides whether it may be confirmed now.
    if (!IsRecorded(id)) {
      player = before;
      Refuse(purchase, "could not be written");
      return std::nullopt;
    }
  } catch (const std::exception& error) {
    Refuse(purchase, std::string("cannot be looked up in the records: ") + error.what());
    return std::nullopt;
  }
  // Runs after the record is known to exist, so a refused purchase does not raise the totals.
  KeepAccounts(*pack, kind->doublesFirstPurchase);
  if (online::SaveGameTavrelManager* cloudSave = online::SaveGameTavrelManager::Instance)
    cloudSave->CheckData();
  if (committed) {
    // Confirming comes last: if the run ends before this, the store still holds the purchase, and
    // the next delivery finds the record and only confirms.
    platform::Store::Get().ConfirmPendingPurchase(id);
  } else {
    // Granted in the open transaction, which the next commit writes; confirmed at the next delivery.
    Log::Error("IAP: transaction \"" + id + "\" is granted but not yet in the file; not confirmed yet");
  }
  if (payout.redelivered) redelivered_.push_back(payout);
  return payout;
}

// Swaps in an empty list, so a second call returns nothing until another unasked payout arrives.
std::vector<IapPayout> IapGrantRouter::TakeRedelivered() { return std::exchange(redelivered_, {}); }

}  // namespace game::shop
