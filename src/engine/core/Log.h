#pragma once

#include <string>

namespace engine {

/// The app's log on stderr, and the one way the app writes there. Ordinary lines (`Info`) can be
/// switched off for the rest of a run, as the game does once it has started; error lines (`Error`)
/// always reach stderr, so a damaged save or a failed start-up step is never kept from the person
/// running the game. Callable from any thread.
class Log {
 public:
  /// Writes an ordinary line while the log is on.
  static void Info(const std::string& line);
  /// Writes an error line, whether the log is on or not.
  static void Error(const std::string& line);
  /// Switches ordinary lines on or off.
  static void SetEnabled(bool enabled);
  /// True while ordinary lines are written (the default).
  static bool IsEnabled();
};

}  // namespace engine
