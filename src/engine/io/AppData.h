#pragma once

#include <filesystem>

namespace engine {

/// The app's persistent data folder: the database and the preferences live here.
/// `STONEWATCH_DATA_DIR` when set, else `$XDG_DATA_HOME/stonewatch` (or `~/.local/share/stonewatch`).
class AppData {
 public:
  /// The folder, created on first use.
  static const std::filesystem::path& Path();
  /// Points the data folder somewhere else (tests use a temporary folder); created if missing.
  static void SetPath(const std::filesystem::path& path);
  /// Forgets an override so the next `Path()` reads the environment again.
  static void Reset();
};

}  // namespace engine
