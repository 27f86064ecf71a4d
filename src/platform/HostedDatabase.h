#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform {

/// How a hosted-database task ended.
enum class HostedTaskStatus { Completed, Faulted, Cancelled };

/// One node of the hosted realtime database as a read found it.
struct HostedSnapshot {
  /// False when nothing is stored at the path.
  bool exists = false;
  /// The value of the node itself when it is a text ("" otherwise).
  std::string value;
  /// The node's children in key order: the key, and the child's value when it is a text (none when
  /// the child holds anything else: a number, or children of its own).
  std::vector<std::pair<std::string, std::optional<std::string>>> children;
};

/// The answer to a read, a write or a removal.
struct HostedDatabaseResult {
  HostedTaskStatus status = HostedTaskStatus::Faulted;
  /// Why it faulted ("" otherwise).
  std::string message;
  /// What a read found (empty for writes and removals).
  HostedSnapshot snapshot;
};

/// The hosted backend's realtime database: text values at paths of keys joined by "/". Answers may
/// come on any thread: a completion must not touch game objects itself. One instance serves the whole
/// app through `Get()`; tests put a double in its place with `Set()`.
class HostedDatabase {
 public:
  /// Called once per task, on any thread.
  using Completion = std::function<void(const HostedDatabaseResult& result)>;

  virtual ~HostedDatabase() = default;

  /// The database in use: the one given to `Set()`, else the local one (made on first use).
  static HostedDatabase& Get();
  /// Replaces the database in use; an empty pointer goes back to the local one. The one replaced
  /// waits for any answer it is still giving before it goes.
  static void Set(std::unique_ptr<HostedDatabase> database);

  /// Keeps a copy of what is read and written on the device, so it survives going offline.
  virtual void SetPersistenceEnabled(bool enabled) = 0;
  /// Reads the node at `path` once.
  virtual void GetValue(const std::string& path, Completion completion) = 0;
  /// Stores the text `value` at `path`, replacing whatever was there.
  virtual void SetValue(const std::string& path, const std::string& value, Completion completion) = 0;
  /// Removes the node at `path` with everything under it.
  virtual void RemoveValue(const std::string& path, Completion completion) = 0;
};

}  // namespace platform
