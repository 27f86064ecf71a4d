#pragma once

namespace stonewatch::test {

/// Puts all game-wide state back as a new process has it: the data singletons (`DropGameSingletons`),
/// every other game singleton and static hook, the dispatcher's queue (emptied without running it), and
/// the engine state that tests change: the assets root, the app data folder (and with it the
/// preferences), the wall clock, the audio back end and the device. Call it while no app runs, before a
/// test makes its host and after the host has gone: components of live scene objects (the dispatcher,
/// the content holder, the `Singleton` and `SingletonClass` instances) are forgotten by their handles
/// when their objects are destroyed, not by this call.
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
