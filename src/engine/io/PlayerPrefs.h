#pragma once

#include <string>

namespace engine {

/// The key-value preferences store: ints, floats and strings with defaults, kept as one file
/// ("prefs.json") in the app data folder. Writes go to a temporary file that is then renamed, so a
/// crash never leaves a half-written store; a damaged file is reported and moved aside, not lost.
/// Changes are held in memory until `Save()` (the store also saves itself when the app quits).
class PlayerPrefs {
 public:
  static int GetInt(const std::string& key, int defaultValue = 0);
  static float GetFloat(const std::string& key, float defaultValue = 0.0f);
  static std::string GetString(const std::string& key, const std::string& defaultValue = "");
  static void SetInt(const std::string& key, int value);
  static void SetFloat(const std::string& key, float value);
  static void SetString(const std::string& key, const std::string& value);
  static bool HasKey(const std::string& key);
  static void DeleteKey(const std::string& key);
  static void DeleteAll();
  /// Writes the store to disk atomically.
  static void Save();
  /// Drops the in-memory copy so the next call reads the file again (after the data folder moves).
  static void Reload();
};

}  // namespace engine
