#include "game/data/database/PackagedDatabase.h"

#include <stdexcept>
#include <string>

#include "game/data/database/BlackMarketDBModel.h"
#include "game/data/database/BonusPackDBModel.h"
#include "game/data/database/CastleDBModel.h"
#include "game/data/database/GameTables.h"
#include "game/data/database/SQLiteConnection.h"
#include "game/data/database/SQLiteTransaction.h"
#include "game/data/database/SpecialOfferDBModel.h"
#include "game/data/database/ZoneDBModel.h"

namespace game::data {
namespace {

constexpr int kCastleId = 1;
constexpr int kStarterPackId = 1;
constexpr int kBonusPackId = 2;

void Fill(SQLiteConnection& db) {
  SQLiteTransaction tx(db);
  for (const TableMapping* table : ShippedTables()) db.CreateTable(*table);

  // The castle manager reads this row and no code inserts one.
  CastleDBModel castle;
  castle.id = kCastleId;
  castle.level = 1;
  db.Insert(castle);

  // Empty countdown texts make the shops draw their first offers on first use.
  BlackMarketDBModel market;
  market.id = 1;
  db.Insert(market);

  BonusPackDBModel starter;
  starter.id = kStarterPackId;
  db.Insert(starter);
  BonusPackDBModel bonus;
  bonus.id = kBonusPackId;
  db.Insert(bonus);

  SpecialOfferDBModel offer;
  offer.id = 1;
  db.Insert(offer);

  // The zone screen reads the row of every zone it can open.
  for (int zone = 1; zone <= PackagedDatabase::kZoneCount; ++zone) {
    ZoneDBModel row;
    row.id = zone;
    row.zoneID = zone;
    db.Insert(row);
  }
  tx.Commit();
}

}  // namespace

void PackagedDatabase::Build(const std::filesystem::path& path) {
  std::filesystem::path temp = path;
  temp += ".building";
  std::filesystem::remove(temp);
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
  try {
    {
      SQLiteConnection db(temp.string());
      Fill(db);
      DbValue check = db.ExecuteScalar("pragma integrity_check");
      if (DbValueText(check) != "ok")
        throw std::runtime_error("integrity check of " + temp.string() + ": " + DbValueText(check));
    }
    std::filesystem::rename(temp, path);
  } catch (...) {
    std::filesystem::remove(temp);
    throw;
  }
}

}  // namespace game::data
