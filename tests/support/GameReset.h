#pragma once

namespace stonewatch::test {

/// Puts all game-wide state back as a new process has it: the dispatcher's queue (emptied without
/// running it), then everything on the game's reset list (`services::ResetRegistry::ResetAll`: the data
/// singletons of `DropGameSingletons`, every other singleton, the registrations of the components kept
/// across scenes, the static hooks and tables, each listed by itself), then the engine and platform
/// state that tests change: the assets root, the app data folder (and with it the preferences), the wall
/// clock, the audio back end, the log switch, the device and the platform services. Call it while no app
/// runs, before a test makes its host and after the host has gone: it forgets the registrations of
/// components, it does not destroy their objects.
void ResetGame();

/// Calls `ResetGame` when made and again when destroyed. Declared as the first member of a test helper
/// that owns a host, it resets before the host is made and after it has gone.
class GameReset {
 public:
  /// Resets the game.
  GameReset();
  /// Resets the game.
  ~GameReset();
  GameReset(const GameReset&) = delete;
  GameReset& operator=(const GameReset&) = delete;
};

}  // namespace stonewatch::test
