#include "game/data/database/DatabaseFileCheck.h"

#include <sqlite3.h>

#include <cstring>
#include <fstream>
#include <set>
#include <stdexcept>
#include <system_error>
#include <vector>

#include "game/data/database/AllyHeroesDBModel.h"
#include "game/data/database/GameStageDBModel.h"
#include "game/data/database/ItemsDBModel.h"
#include "game/data/database/MainHeroesDBModel.h"
#include "game/data/database/PlayerDataModel.h"

namespace game::data {
namespace {

using Verdict = DatabaseFileCheck::Verdict;

// With its zero byte, the 16 bytes every database file starts with.
constexpr char kMagic[] = "SQLite format 3";
constexpr std::size_t kHeaderSize = 100;
constexpr int kBusyTimeoutMs = 100;

bool IsDamage(int result) {
  const int primary = result & 0xff;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

constexpr std::size_t kLongestReason = 200;

// SQLite's findings may run over several lines; the player is told in one.
std::string OneLine(const std::string& text) {
  std::string line;
  for (char c : text) {
    if (c == '\n') {
      line += "; ";
    } else if (c != '\r') {
      line += c;
    }
  }
  if (line.size() > kLongestReason) line = line.substr(0, kLongestReason) + "...";
  return line;
}

struct QuickCheckAnswer {
  int result = SQLITE_OK;  // the extended code of the call that failed, else SQLITE_OK
  std::string text;        // the check's first line, or SQLite's message when a call failed
  std::string contents;    // what the look at the contents found wrong; empty when nothing
};

// The tables a save must hold, for the look at its contents; none means no look.
using GameTableNames = std::vector<std::string>;

// Runs `sql`, and `row` on each row it gives; SQLITE_OK when all of it ran.
template <class OnRow>
int ForEachRow(sqlite3* db, const std::string& sql, OnRow row) {
  sqlite3_stmt* stmt = nullptr;
  int rc = sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr);
  while (rc == SQLITE_OK && (rc = sqlite3_step(stmt)) == SQLITE_ROW) {
    row(stmt);
    rc = SQLITE_OK;
  }
  sqlite3_finalize(stmt);
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// True (in `any`) when the table holds a row. The name comes from a row mapping, never from the file.
int HasRow(sqlite3* db, const std::string& table, bool& any) {
  any = false;
  return ForEachRow(db, "select 1 from \"" + table + "\" limit 1", [&any](sqlite3_stmt*) { any = true; });
}

// The tables whose rows only play makes: a stage played, a hero, an item or an ally of the player's.
// The packaged copy ships them empty and a new player starts with them empty.
const std::vector<const TableMapping*>& ProgressTables() {
  static const std::vector<const TableMapping*> tables{
      &GameStageDBModel::Mapping(),
      &MainHeroesDBModel::Mapping(),
      &ItemsDBModel::Mapping(),
      &AllyHeroesDBModel::Mapping(),
  };
  return tables;
}

// The names of the tables of the open file, SQLite's own left out.
int TableNames(sqlite3* db, std::set<std::string>& tables) {
  return ForEachRow(
      db, "select name from sqlite_master where type = 'table' and name not like 'sqlite\\_%' escape '\\'",
      [&tables](sqlite3_stmt* stmt) {
        if (const unsigned char* name = sqlite3_column_text(stmt, 0))
          tables.insert(reinterpret_cast<const char*>(name));
      });
}

// A save of this game has every table of `gameTables` (the packaged copy's), and its player row once
// it holds anything the player made: without the row the game would start a new player over the old
// player's progress. Sets `answer.contents` to what is wrong, or returns the code of a call that failed.
int LookAtSave(sqlite3* db, const GameTableNames& gameTables, QuickCheckAnswer& answer) {
  std::set<std::string> tables;
  int rc = TableNames(db, tables);
  if (rc != SQLITE_OK) return rc;
  std::string missing;
  std::size_t found = 0;
  for (const std::string& table : gameTables) {
    if (tables.count(table)) {
      ++found;
    } else {
      missing += (missing.empty() ? "" : ", ") + table;
    }
  }
  if (found == 0) {
    answer.contents = "it holds none of the game's tables";
    return SQLITE_OK;
  }
  if (!missing.empty()) {
    answer.contents = "it lacks the game's tables " + missing;
    return SQLITE_OK;
  }

  const std::string& playerTable = PlayerDataModel::Mapping().TableName();
  bool hasPlayer = false;
  if (tables.count(playerTable)) {
    rc = HasRow(db, playerTable, hasPlayer);
    if (rc != SQLITE_OK || hasPlayer) return rc;
  }
  for (const TableMapping* table : ProgressTables()) {
    if (!tables.count(table->TableName())) continue;
    bool progress = false;
    rc = HasRow(db, table->TableName(), progress);
    if (rc != SQLITE_OK) return rc;
    if (progress) {
      answer.contents = "it holds " + table->TableName() + " rows but no player row in " + playerTable;
      return SQLITE_OK;
    }
  }
  return SQLITE_OK;
}

QuickCheckAnswer QuickCheck(const std::filesystem::path& path, int flags, const GameTableNames& gameTables) {
  QuickCheckAnswer answer;
  sqlite3* db = nullptr;
  sqlite3_stmt* stmt = nullptr;
  int rc = sqlite3_open_v2(path.c_str(), &db, flags, nullptr);
  if (db) {
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
  }
  if (rc == SQLITE_OK) rc = sqlite3_prepare_v2(db, "pragma quick_check", -1, &stmt, nullptr);
  if (rc == SQLITE_OK) {
    rc = sqlite3_step(stmt);
    if (rc == SQLITE_ROW) {
      const unsigned char* text = sqlite3_column_text(stmt, 0);
      answer.text = text ? reinterpret_cast<const char*>(text) : "";
      rc = SQLITE_OK;
    }
  }
  sqlite3_finalize(stmt);
  if (rc == SQLITE_OK && answer.text == "ok" && !gameTables.empty()) rc = LookAtSave(db, gameTables, answer);
  if (rc != SQLITE_OK) {
    answer.result = db ? sqlite3_extended_errcode(db) : rc;
    answer.text = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
  }
  sqlite3_close_v2(db);
  return answer;
}

std::filesystem::path WithSuffix(std::filesystem::path file, const char* suffix) {
  file += suffix;
  return file;
}

// The file and what SQLite reads beside it; the index ("-shm") is rebuilt from the log.
constexpr const char* kCopied[] = {"", "-journal", "-wal"};

void RemoveCopy(const std::filesystem::path& copy) {
  for (const char* suffix : {"", "-journal", "-wal", "-shm"}) {
    std::error_code ec;
    std::filesystem::remove(WithSuffix(copy, suffix), ec);
  }
}

// Checks a copy of the file and its journal, read-write, so SQLite can roll the unfinished write
// back in the copy while the file itself stays as it is until the game opens it.
QuickCheckAnswer QuickCheckOfACopy(const std::filesystem::path& path, const GameTableNames& gameTables) {
  const std::filesystem::path copy = WithSuffix(path, ".check");
  RemoveCopy(copy);  // a check cut short leaves its copy behind
  QuickCheckAnswer answer;
  std::error_code ec;
  for (const char* suffix : kCopied) {
    const std::filesystem::path from = WithSuffix(path, suffix);
    if (*suffix && !std::filesystem::exists(from, ec)) continue;
    std::filesystem::copy_file(from, WithSuffix(copy, suffix), ec);
    if (ec) break;
  }
  if (ec) {
    answer.result = SQLITE_CANTOPEN;
    answer.text = "cannot copy it to check it: " + ec.message();
  } else {
    answer = QuickCheck(copy, SQLITE_OPEN_READWRITE, gameTables);
  }
  RemoveCopy(copy);
  return answer;
}

DatabaseFileCheck CheckWith(const std::filesystem::path& path, const GameTableNames& gameTables) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return {Verdict::Unchecked, "not a plain file"};
  std::ifstream in(path, std::ios::binary);
  if (!in) return {Verdict::Unchecked, "it cannot be read"};
  char header[kHeaderSize];
  in.read(header, sizeof header);
  const auto length = static_cast<std::size_t>(in.gcount());
  if (length == 0) return {Verdict::Damaged, "zero length"};
  if (!DatabaseFileCheck::HasHeader(std::string_view(header, length)))
    return {Verdict::Damaged, "no SQLite header"};
  in.close();

  QuickCheckAnswer answer = QuickCheck(path, SQLITE_OPEN_READONLY, gameTables);
  // A write cut short (a crash in the journal mode) left its journal: only a read-write open can
  // roll it back to the last save, so the check looks at a copy.
  if (answer.result == SQLITE_READONLY_ROLLBACK) answer = QuickCheckOfACopy(path, gameTables);
  if (answer.result != SQLITE_OK) {
    return {IsDamage(answer.result) ? Verdict::Damaged : Verdict::Unchecked, OneLine(answer.text)};
  }
  if (answer.text != "ok") return {Verdict::Damaged, "quick check: " + OneLine(answer.text)};
  if (!answer.contents.empty()) return {Verdict::Damaged, answer.contents};
  return {};
}

}  // namespace

bool DatabaseFileCheck::HasHeader(std::string_view bytes) {
  return bytes.size() >= kHeaderSize && std::memcmp(bytes.data(), kMagic, sizeof kMagic) == 0;
}

DatabaseFileCheck DatabaseFileCheck::Run(const std::filesystem::path& path) { return CheckWith(path, {}); }

DatabaseFileCheck DatabaseFileCheck::RunOnSave(const std::filesystem::path& path,
                                               const std::vector<std::string>& gameTables) {
  return CheckWith(path, gameTables);
}

std::vector<std::string> DatabaseFileCheck::TablesOf(std::string_view bytes) {
  if (!HasHeader(bytes)) throw std::runtime_error("not an SQLite database");
  // Read in place from a copy SQLite may neither grow nor free, and never written.
  std::string copy(bytes);
  sqlite3* db = nullptr;
  int rc = sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_MEMORY, nullptr);
  if (rc == SQLITE_OK) {
    rc = sqlite3_deserialize(db, "main", reinterpret_cast<unsigned char*>(copy.data()),
                             static_cast<sqlite3_int64>(copy.size()), static_cast<sqlite3_int64>(copy.size()),
                             SQLITE_DESERIALIZE_READONLY);
  }
  std::set<std::string> tables;
  if (rc == SQLITE_OK) rc = TableNames(db, tables);
  const std::string error = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
  sqlite3_close_v2(db);
  if (rc != SQLITE_OK) throw std::runtime_error(error);
  return {tables.begin(), tables.end()};
}

}  // namespace game::data
