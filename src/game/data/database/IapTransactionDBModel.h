#pragma once

#include <string>
#include <vector>

#include "game/data/database/TableMapping.h"

namespace game::data {

class DataService;

/// One store transaction the game has paid: written in the same database transaction as the goods and
/// the player row, so a purchase is paid exactly when its row exists. Kept for good (a data reset
/// leaves it, the cloud save does not carry it): the store may deliver a transaction again at any
/// later start, and its row is what says it was paid.
struct IapTransactionDBModel {
  /// The store's transaction id.
  std::string transactionID;
  /// The store product bought.
  std::string productId;
  int packID = 0;
  /// The name of the pack kind that granted it ("gem", "removeAds", "vip", ...).
  std::string kind;
  /// The catalogue price in dollars.
  float priceUSD = 0;
  int coins = 0;
  int gems = 0;
  /// 1 when this purchase was paid double as the player's first.
  int firstPurchase = 0;
  /// When it was paid ("MM/dd/yyyy HH:mm:ss", local time).
  std::string dateTime;

  /// The table "IapTransactionDBModel", a column per field, keyed by `transactionID`.
  static const TableMapping& Mapping();

  /// Makes the table when the file lacks it.
  static void CreateTable(DataService& ds);
  /// True when a row has that transaction id.
  static bool IsStored(DataService& ds, const std::string& transactionID);
  /// True when any row was granted by one of `kinds`.
  static bool AnyOfKinds(DataService& ds, const std::vector<std::string>& kinds);
  /// Inserts the row; a second row with the same transaction id is refused (throws).
  static void Insert(DataService& ds, IapTransactionDBModel& row);
  /// Every row, in the order paid.
  static std::vector<IapTransactionDBModel> ReadAll(DataService& ds);
};

}  // namespace game::data
