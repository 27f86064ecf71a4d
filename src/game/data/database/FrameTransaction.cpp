#include "game/data/database/FrameTransaction.h"

#include <stdexcept>

#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "game/data/database/SQLiteConnection.h"
#include "game/data/database/SQLiteException.h"

namespace game::data {

FrameTransaction::FrameTransaction(SQLiteConnection& connection) : connection_(connection) {}

FrameTransaction::~FrameTransaction() {
  try {
    Commit();
  } catch (...) {
    // Commit reports its own failures; a destructor must not throw.
  }
  StopListening();
}

void FrameTransaction::BeforeWrite() {
  engine::App* app = engine::App::TryCurrent();
  if (!app || !app->savesDeferred()) {
    // One that a failed commit left open, with no frame's end to commit it, goes first: this write is
    // not to wait with it. (A frame's own, awaiting its end, takes in a write from another thread.)
    if (open_ && !app_) Commit();
    return;
  }
  if (open_ && !connection_.InTransaction()) {
    // SQLite ended it itself after an error in one of the frame's writes.
    open_ = false;
    Report("the saves made so far in this frame to " + connection_.DatabasePath() +
           " were rolled back by SQLite");
  }
  if (!open_) {
    // An explicit transaction opened before the frame keeps its writes; the frame does not take them over.
    if (connection_.InTransaction()) return;
    // Immediate: the write lock is taken now, so no write of the frame can find the file busy later.
    connection_.Execute("begin immediate");
    open_ = true;
  }
  if (app_ != app) Listen(*app);
}

void FrameTransaction::Commit() {
  StopListening();
  if (!open_) return;
  if (!connection_.InTransaction()) {
    open_ = false;
    Report("the saves of this frame to " + connection_.DatabasePath() + " were rolled back by SQLite");
    return;
  }
  try {
    connection_.Execute("commit");
  } catch (const SQLiteException& e) {
    if (!connection_.InTransaction()) {
      open_ = false;
      Report("the saves of this frame could not be written to " + connection_.DatabasePath() +
             " and are lost: " + e.what());
      return;
    }
    // Still open: everything stays in it for the next try. Reported once, not every frame.
    if (++failedCommits_ == 1) {
      Report("the saves of this frame could not be written to " + connection_.DatabasePath() + " (" +
             e.what() + "); they are kept and written with the next commit");
    }
    return;
  }
  open_ = false;
  if (failedCommits_ > 0) {
    engine::Log::Error("FrameTransaction: the kept saves were written to " + connection_.DatabasePath() +
                       " after " + std::to_string(failedCommits_) + " failed commits");
    failedCommits_ = 0;
  }
}

void FrameTransaction::Listen(engine::App& app) {
  StopListening();
  app_ = &app;
  token_ = app.onSave += [this] { Commit(); };
}

void FrameTransaction::StopListening() {
  if (!app_) return;
  app_->onSave -= token_;
  app_ = nullptr;
}

void FrameTransaction::Report(const std::string& problem) {
  if (engine::App* app = engine::App::TryCurrent()) {
    app->ReportError("the database", std::make_exception_ptr(std::runtime_error(problem)));
  } else {
    engine::Log::Error("FrameTransaction: " + problem);
  }
}

}  // namespace game::data
