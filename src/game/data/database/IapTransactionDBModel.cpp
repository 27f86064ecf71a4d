/*
 * Keeps the record of paid store transactions: makes its table, tells whether a transaction or a
 * kind of pack was paid, and adds and lists rows. CreateTable must have run on a file before the
 * other calls can use the table.
 */
#include "game/data/database/IapTransactionDBModel.h"

#include "game/data/database/DataService.h"

namespace game::data {

const TableMapping& IapTransactionDBModel::Mapping() {
  using T = IapTransactionDBModel;
  // NotNull is stated because SQLite otherwise accepts NULL in a text primary key.
  static const TableMapping mapping = TableMapping::Of<T>("IapTransactionDBModel")
                                          .Column("transactionID", &T::transactionID,
                                                  columns::PrimaryKey | columns::Unique | columns::NotNull)
                                          .Column("productId", &T::productId)
                                          .Column("packID", &T::packID)
                                          .Column("kind", &T::kind)
                                          .Column("priceUSD", &T::priceUSD)
                                          .Column("coins", &T::coins)
                                          .Column("gems", &T::gems)
                                          .Column("firstPurchase", &T::firstPurchase)
                                          .Column("dateTime", &T::dateTime)
                                          .Build();
  return mapping;
}

// Called separately because this table is absent from the lists in GameTables.
void IapTransactionDBModel::CreateTable(DataService& ds) { ds._connection.CreateTable(Mapping()); }

bool IapTransactionDBModel::IsStored(DataService& ds, const std::string& transactionID) {
  return ds._connection.Table<IapTransactionDBModel>()
      .Where(&IapTransactionDBModel::transactionID, transactionID)
      .Any();
}

// Runs one query per kind and stops at the first match; an empty list gives false without a query.
bool IapTransactionDBModel::AnyOfKinds(DataService& ds, const std::vector<std::string>& kinds) {
  for (const std::string& kind : kinds) {
    if (ds._connection.Table<IapTransactionDBModel>().Where(&IapTransactionDBModel::kind, kind).Any())
      return true;
  }
  return false;
}

// The primary key refuses a repeated id, not a check here, so callers ask IsStored first or handle
// the throw.
void IapTransactionDBModel::Insert(DataService& ds, IapTransactionDBModel& row) { ds.Insert(row); }

std::vector<IapTransactionDBModel> IapTransactionDBModel::ReadAll(DataService& ds) {
  return ds.ReadAll<IapTransactionDBModel>();
}

}  // namespace game::data
