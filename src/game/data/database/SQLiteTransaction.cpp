#include "game/data/database/SQLiteTransaction.h"

#include <atomic>

#include "game/data/database/SQLiteConnection.h"

namespace game::data {
namespace {
std::atomic<int> nextSavepoint{0};
}

SQLiteTransaction::SQLiteTransaction(SQLiteConnection& connection)
    : connection_(connection), savepoint_("sw_tx_" + std::to_string(++nextSavepoint)) {
  // A savepoint outside any transaction opens one, inside one it nests: one form for both. During a
  // frame the frame's transaction is opened first, so this one nests in it and lands with the frame.
  connection_.BeforeWrite();
  connection_.Execute("savepoint " + savepoint_);
}

SQLiteTransaction::~SQLiteTransaction() {
  if (!open_) return;
  try {
    Rollback();
  } catch (...) {
    // A destructor must not throw; SQLite rolls an unfinished transaction back itself on close.
  }
}

void SQLiteTransaction::Commit() {
  if (!open_) return;
  connection_.Execute("release " + savepoint_);
  open_ = false;
}

void SQLiteTransaction::Rollback() {
  if (!open_) return;
  open_ = false;
  connection_.Execute("rollback to " + savepoint_);
  connection_.Execute("release " + savepoint_);
}

}  // namespace game::data
