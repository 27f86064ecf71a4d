#include "game/data/database/DatabaseFileCheck.h"

#include <sqlite3.h>

#include <cstring>
#include <fstream>
#include <system_error>

namespace game::data {
namespace {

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
};

QuickCheckAnswer QuickCheck(const std::filesystem::path& path, int flags) {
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
  if (rc != SQLITE_OK) {
    answer.result = db ? sqlite3_extended_errcode(db) : rc;
    answer.text = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
  }
  sqlite3_finalize(stmt);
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
QuickCheckAnswer QuickCheckOfACopy(const std::filesystem::path& path) {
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
    answer = QuickCheck(copy, SQLITE_OPEN_READWRITE);
  }
  RemoveCopy(copy);
  return answer;
}

}  // namespace

bool DatabaseFileCheck::HasHeader(std::string_view bytes) {
  return bytes.size() >= kHeaderSize && std::memcmp(bytes.data(), kMagic, sizeof kMagic) == 0;
}

DatabaseFileCheck DatabaseFileCheck::Run(const std::filesystem::path& path) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return {Verdict::Unchecked, "not a plain file"};
  std::ifstream in(path, std::ios::binary);
  if (!in) return {Verdict::Unchecked, "it cannot be read"};
  char header[kHeaderSize];
  in.read(header, sizeof header);
  const auto length = static_cast<std::size_t>(in.gcount());
  if (length == 0) return {Verdict::Damaged, "zero length"};
  if (!HasHeader(std::string_view(header, length))) return {Verdict::Damaged, "no SQLite header"};
  in.close();

  QuickCheckAnswer answer = QuickCheck(path, SQLITE_OPEN_READONLY);
  // A write cut short (a crash in the journal mode) left its journal: only a read-write open can
  // roll it back to the last save, so the check looks at a copy.
  if (answer.result == SQLITE_READONLY_ROLLBACK) answer = QuickCheckOfACopy(path);
  if (answer.result != SQLITE_OK) {
    return {IsDamage(answer.result) ? Verdict::Damaged : Verdict::Unchecked, OneLine(answer.text)};
  }
  if (answer.text != "ok") return {Verdict::Damaged, "quick check: " + OneLine(answer.text)};
  return {};
}

}  // namespace game::data
