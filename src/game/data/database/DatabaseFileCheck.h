#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace game::data {

/// What a look at a database file found before the game opens it: sound, damaged (it must not be
/// opened as the player's save), or not checkable now (busy, unreadable), which says nothing about
/// the file itself.
struct DatabaseFileCheck {
  enum class Verdict { Sound, Damaged, Unchecked };

  Verdict verdict = Verdict::Sound;
  /// Why the file is damaged or could not be checked; empty when it is sound.
  std::string why;

  /// Checks the file at `path` without writing to it: the SQLite header first (a zero-length file is
  /// damaged too), then SQLite's quick check on a read-only connection. A file whose last write was cut
  /// short, its rollback journal still beside it, is checked as a copy ("<file>.check", removed
  /// after), where SQLite may first roll that write back as the game's own open of the file will.
  static DatabaseFileCheck Run(const std::filesystem::path& path);
  /// `Run`, and on a sound file a look at what it holds as the player's save: damaged too when it
  /// lacks one of `gameTables` (the tables of the packaged copy; another program's file, or tables
  /// dropped), or when it holds the player's progress (stage, hero, item or ally rows) but not the
  /// player row the game reads the player from (the first row of the player table), which would start
  /// a new player over the old progress. A file with neither (a packaged copy not yet played on) is
  /// sound. With no `gameTables`, only `Run`.
  static DatabaseFileCheck RunOnSave(const std::filesystem::path& path,
                                     const std::vector<std::string>& gameTables);
  /// The names of the tables of the database file whose bytes are `bytes` (SQLite's own left out),
  /// read without writing anything; throws std::runtime_error when they are not a readable database.
  static std::vector<std::string> TablesOf(std::string_view bytes);
  /// True when `bytes`, the start of a file, begin with the SQLite header ("SQLite format 3" and a
  /// zero byte) and hold the whole 100-byte header.
  static bool HasHeader(std::string_view bytes);
};

}  // namespace game::data
