#pragma once

#include <filesystem>

namespace game::data {

/// The database file that ships with the game: the tables no code creates, with the rows the game
/// expects to find in them (the castle, the black market, the starter and bonus packs, the special
/// offers and one row per zone). Built at build time by the makedb tool.
class PackagedDatabase {
 public:
  /// Writes a fresh packaged database to `path` (through a temporary file, so a failed build
  /// leaves no file behind); throws on any failure.
  static void Build(const std::filesystem::path& path);
  /// The number of zones of the campaign, each shipped with its zone row.
  static constexpr int kZoneCount = 10;
};

}  // namespace game::data
