#pragma once

#include <string>

namespace engine {

/// The key-value preferences store: ints, floats and strings with defaults, kept as one JSON file
/// ("prefs.json") in the app data folder. Writes go to a temporary file that is flushed to disk and
/// then renamed over the old one, so a crash never leaves a half-written store; a damaged file is
/// reported on stderr and moved aside ("prefs.json.damaged-<time>"), not lost.
/// Each key holds one type: a getter of another type than the stored one returns its default, and a
/// setter replaces the key whatever type it held. Changes are held in memory until `Save()` (the
/// store also saves itself when the program ends). All calls are safe from any thread.
class PlayerPrefs {
 public:
  /// The int stored under `key`, else `defaultValue`.
  static int GetInt(const std::string& key, int defaultValue = 0);
  /// The float stored under `key`, else `defaultValue`.
  static float GetFloat(const std::string& key, float defaultValue = 0.0f);
  /// The string stored under `key`, else `defaultValue`.
  static std::string GetString(const std::string& key, const std::string& defaultValue = "");
  /// Stores an int under `key`.
  static void SetInt(const std::string& key, int value);
  /// Stores a float under `key`.
  static void SetFloat(const std::string& key, float value);
  /// Stores a string under `key`.
  static void SetString(const std::string& key, const std::string& value);
  /// True when `key` holds a value of any type.
  static bool HasKey(const std::string& key);
  /// Removes `key` and its value.
  static void DeleteKey(const std::string& key);
  /// Removes every key.
  static void DeleteAll();
  /// Writes the store to disk atomically; false (and one line on stderr) when the file could not be
  /// written, in which case the values stay in memory for the next try.
  static bool Save();
  /// Drops the in-memory copy, unsaved changes included, so the next call reads the file again
  /// (done by `AppData::SetPath` and `AppData::Reset` when the data folder moves).
  static void Reload();
};

}  // namespace engine
