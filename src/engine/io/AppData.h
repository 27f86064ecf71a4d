#pragma once

#include <filesystem>

namespace engine {

/// The app's persistent data folder: the database and the preferences live here.
/// `STONEWATCH_DATA_DIR` when set, else `$XDG_DATA_HOME/stonewatch` (or `~/.local/share/stonewatch`).
/// The folder is its owner's alone (0700): made so, and tightened when an existing one is wider.
class AppData {
 public:
  /// The folder, created on first use and tried for a write; throws std::runtime_error with one line
  /// naming it when it can't be made, isn't a folder or can't be written (and tries again next call).
  static const std::filesystem::path& Path();
  /// Points the data folder somewhere else (tests use a temporary folder); created if missing.
  /// The preferences are read again from the new folder (unsaved changes are dropped). Throws as
  /// `Path()` does when the folder can't be used; the folder stays chosen even then.
  static void SetPath(const std::filesystem::path& path);
  /// Forgets an override so the next `Path()` reads the environment again; reloads the preferences.
  static void Reset();
};

}  // namespace engine
