#pragma once

#include <string>

namespace engine {

/// The key-value preferences store: ints, floats and strings with defaults, kept as one JSON file
/// ("prefs.json", the owner's alone) in the app data folder. Writes go to a temporary file that is
/// flushed to disk and then renamed over the old one, so a crash never leaves a half-written store; a
/// damaged file is reported on stderr and moved aside ("prefs.json.damaged-<time>"), not lost.
/// Each key holds one type: a getter of another type than the stored one returns its default, and a
/// setter replaces the key whatever type it held. Changes are held in memory until `Save()`; during a
/// frame a save waits for the end of the frame, so the file is written at most once a frame however
/// many values change, by a writer thread so the frame never waits for the disk. The app also writes every
/// change at once when it pauses, goes to the background or quits, and the store saves itself when the
/// program ends. All calls are safe from any thread.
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
  /// written, in which case the values stay in memory for the next try. During a frame (on the app's
  /// thread, `App::savesDeferred`) it only asks for the write, made at the end of the frame if the
  /// store changed, and returns true.
  static bool Save();
  /// Hands the store to a writer thread when a `Save()` made during a frame is waiting and the store
  /// changed since it was last written (engine use: the end of each frame, which must not wait for the
  /// disk). A write that fails there is reported on stderr and the changes are written by the next save.
  static bool SavePending();
  /// Waits until the writer thread has put the last copy handed to it on disk (tests, and before the
  /// file is read or copied by other code).
  static void WaitForWrites();
  /// Writes the store now when it holds any change not yet on disk, asked for or not (engine use:
  /// when the app pauses, goes to the background or quits). False when the write failed.
  static bool SaveIfChanged();
  /// Drops the in-memory copy, unsaved changes included, so the next call reads the file again
  /// (done by `AppData::SetPath` and `AppData::Reset` when the data folder moves).
  static void Reload();
};

}  // namespace engine
