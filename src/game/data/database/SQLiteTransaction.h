#pragma once

#include <string>

namespace game::data {

class SQLiteConnection;

/// A transaction that rolls back unless committed: every write between its start and `Commit()`
/// reaches the file together or not at all. Nested transactions are savepoints of the outer one, and
/// one made during a frame is a savepoint of the frame's transaction (`FrameTransaction`): committed,
/// its writes reach the file with the rest of the frame's.
class SQLiteTransaction {
 public:
  /// Starts a transaction (or a savepoint inside the one already open) on `connection`.
  explicit SQLiteTransaction(SQLiteConnection& connection);
  /// Rolls back when `Commit()` was not called.
  ~SQLiteTransaction();
  SQLiteTransaction(const SQLiteTransaction&) = delete;
  SQLiteTransaction& operator=(const SQLiteTransaction&) = delete;

  /// Makes the writes permanent (or part of the outer transaction).
  void Commit();
  /// Undoes the writes now.
  void Rollback();

 private:
  SQLiteConnection& connection_;
  std::string savepoint_;
  bool open_ = true;
};

}  // namespace game::data
