#pragma once

#include <string>

#include "engine/core/Event.h"

namespace engine {
class App;
}

namespace game::data {

class SQLiteConnection;

/// The frame's database transaction. The first write made during a frame (while the app defers its
/// saves, `engine::App::savesDeferred`) opens it; every later write of the frame joins it, the queued
/// saves the dispatcher runs and the immediate ones (quest counts, first-run rows) alike, and the end
/// of the frame (`App::onSave`) commits it: a frame's saves reach the file together, with one commit,
/// or not at all. A `SQLiteTransaction` made meanwhile is a savepoint inside it. Outside a frame
/// (start-up, tools, tests between frames, no app) every write is its own, as it always was.
/// A commit that fails is reported and the transaction stays open with everything in it, so a later
/// commit (the next frame that writes, or the service closing) writes it all; nothing is dropped
/// unless SQLite itself rolls the transaction back, which is reported too.
class FrameTransaction {
 public:
  /// The frame transactions of `connection`, which must outlive it.
  explicit FrameTransaction(SQLiteConnection& connection);
  /// Commits what is still open.
  ~FrameTransaction();
  FrameTransaction(const FrameTransaction&) = delete;
  FrameTransaction& operator=(const FrameTransaction&) = delete;

  /// Before a write: opens the frame's transaction when the write comes during a frame. Outside a
  /// frame, first commits one a failed commit left open, so the write is not held back with it.
  void BeforeWrite();
  /// Commits the open transaction now (the end of the frame, a pause, the service closing).
  void Commit();
  /// True while a transaction opened for a frame is open.
  bool IsOpen() const { return open_; }

 private:
  void Listen(engine::App& app);
  void StopListening();
  /// Says that the frame's saves could not be written, on the app's error report when there is an
  /// app, else on stderr.
  void Report(const std::string& problem);

  SQLiteConnection& connection_;
  bool open_ = false;
  // The app whose next save commits the open transaction; set only between a write and that save.
  engine::App* app_ = nullptr;
  engine::EventToken token_;
  int failedCommits_ = 0;
};

}  // namespace game::data
