#pragma once

#include <filesystem>
#include <mutex>

#include "platform/HostedDatabase.h"
#include "platform/HostedDatabaseTree.h"

namespace platform {

/// The realtime database of this build: one JSON file ("hosted_database.json") in the app data folder,
/// its owner's alone (0600), written whole through a temporary file and a rename after every change,
/// so it is never seen half written. Answers come at once, on the calling thread. A file that does not
/// parse is set aside (kept, never deleted) and the database starts empty.
class HostedDatabaseLocal : public HostedDatabase {
 public:
  /// Name of the file in the app data folder.
  static constexpr const char* kFileName = "hosted_database.json";

  /// The file in the current data folder.
  static std::filesystem::path FilePath();

  /// The file is always kept: nothing to switch.
  void SetPersistenceEnabled(bool enabled) override;
  void GetValue(const std::string& path, Completion completion) override;
  void SetValue(const std::string& path, const std::string& value, Completion completion) override;
  void RemoveValue(const std::string& path, Completion completion) override;

 private:
  /// The tree as the file holds it now (read again when the data folder has moved).
  HostedDatabaseTree& Tree();
  /// Writes the tree whole; what went wrong, or empty.
  std::string WriteTree();

  std::mutex mutex_;
  HostedDatabaseTree tree_;
  std::filesystem::path loadedFrom_;
};

}  // namespace platform
