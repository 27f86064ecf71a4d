#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "battlesim/LineUp.h"
#include "game/data/records/LevelModel.h"

namespace engine {
class TestHost;
}

namespace battlesim {

/// A battle that could not be played to its end: a stage the content lacks, a field that never ends.
class BattleError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// What one battle came to.
struct BattleResult {
  int zone = 0;
  int stage = 0;
  game::data::LevelMode mode = game::data::LevelMode::Easy;
  uint32_t seed = 0;
  bool won = false;
  /// The seconds the battle counted as played.
  double battleSeconds = 0.0;
  /// The castle's hit points when the battle ended (0 or below when it fell).
  double castleHpLeft = 0.0;
  /// Enemies killed.
  int kills = 0;
  /// Coins collected on the field.
  int coins = 0;
  /// Frames from the battle scene's start to the battle's end.
  long frames = 0;
  /// Real seconds the battle took to play.
  double wallSeconds = 0.0;

  /// The result as one JSON line (no line break): zone, stage, mode, seed, outcome, battle_seconds,
  /// castle_hp_left, kills, coins, frames, wall_seconds.
  std::string ToJson() const;
};

/// What one boss-hunter battle came to.
struct BossBattleResult {
  int boss = 0;
  int bossLevel = 0;
  uint32_t seed = 0;
  bool won = false;
  /// The seconds the battle counted as played; a battle still going at the time cap is a loss.
  double battleSeconds = 0.0;
  double castleHpLeft = 0.0;
  /// The boss's hit points when the battle ended (0 when it was killed; its full ones when it never
  /// came).
  double bossHpLeft = 0.0;
  /// Kills counted in the player's statistics, the boss's among them.
  int kills = 0;
  /// Waves the director sent.
  int waves = 0;
  long frames = 0;
  double wallSeconds = 0.0;

  /// The result as one JSON line: boss, boss_level, seed, outcome, battle_seconds, castle_hp_left,
  /// boss_hp_left, kills, waves, frames, wall_seconds.
  std::string ToJson() const;
};

/// The name of a mode on the command line and in results: "easy", "normal", "hard".
const char* ModeName(game::data::LevelMode mode);
/// The mode of a name; none for a name that isn't one.
std::optional<game::data::LevelMode> ModeOfName(const std::string& name);

/// The game, started headless on the virtual clock, playing stage battles one after another on its own
/// battle scene with automatic attack and automatic skills. Without a save folder the game runs on a
/// temporary data folder that is removed afterwards; with one, each battle ends through the game's own
/// win or loss popup (claimed without a video) on that folder, so its database holds what the battle
/// paid, as in the game. The player is the returning one the battle tutorial's win leaves, so a save
/// folder started again is loaded as it stands. One simulator at a time per process.
class BattleSimulator {
 public:
  /// Settings of a simulator.
  struct Options {
    /// The line-up given to the player before the first battle. The saved one needs `saveDir`; with it,
    /// the ally a first clear grants is put on a free open castle slot and fights in the next battles.
    LineUp lineUp = LineUp::NewPlayer();
    /// The data folder to play on and keep; none plays on a temporary one.
    std::optional<std::filesystem::path> saveDir;
  };

  /// Checks the line-up against the content, then starts the game (its registrations, content and the
  /// player's data), switches the log's ordinary lines off as the started game does, and fields the
  /// line-up. Throws `LineUpError` for a line-up the content can't field (before the save folder is
  /// touched) or the saved line-up without a save folder.
  explicit BattleSimulator(Options options);
  ~BattleSimulator();
  BattleSimulator(const BattleSimulator&) = delete;
  BattleSimulator& operator=(const BattleSimulator&) = delete;

  /// Plays stage `stage` of zone `zone` in `mode` from a random generator seeded with `seed`, until it
  /// is won or lost. Throws `BattleError` for a stage the content lacks or a battle that never ends.
  BattleResult Play(int zone, int stage, game::data::LevelMode mode, uint32_t seed);

  /// Plays the boss-hunter battle against hunter boss `bossID` at boss level `bossLevel` (the boss
  /// chosen as the lobby chooses it) from a random generator seeded with `seed`, until it is won or
  /// lost; still going after `kBossTimeCap` seconds of battle it counts as lost. Throws `BattleError`
  /// for a boss the content has no hunter for. Needs no save folder; with one nothing is claimed.
  BossBattleResult PlayBoss(int bossID, int bossLevel, uint32_t seed);

  /// Seconds of boss-hunter battle after which the battle counts as lost.
  static constexpr double kBossTimeCap = 600.0;
  /// The virtual seconds of one frame.
  static constexpr double kStep = 1.0 / 60.0;
  /// A battle still running this long past its waves' start times is reported as never ending.
  static constexpr double kSecondsAfterLastWave = 600.0;

 private:
  // Steps until the battle's end popup offers its buttons, closes what opened over it (each popup by
  // its own close button, top-most first), presses its home button and steps until home is shown.
  void ClaimEndPopup(bool won);

  Options options_;
  std::unique_ptr<engine::TestHost> host_;
};

}  // namespace battlesim
