#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace battlesim {

/// A line-up that cannot be fielded: a file that can't be read, a key the format doesn't have, a hero,
/// item or level the content doesn't hold. The message names what is wrong.
class LineUpError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// One worn item: its content id and its level.
struct WornItem {
  int32_t id = 0;
  int32_t level = 1;
};

/// One hero of a line-up: its content id, level, evolution tier and worn items.
struct LineUpHero {
  int32_t id = 0;
  int32_t level = 1;
  int32_t tier = 1;
  std::vector<WornItem> items;
};

/// What the player fields in a battle: the main hero, up to four allies (slots 1 to 4 in order) and,
/// when given, the castle's level. A new player's line-up is main hero 1 at level 1, tier 1, no allies,
/// no items and the castle as a new player has it. The saved line-up is whatever the save folder's
/// player fields already: its main hero, the allies on its castle slots, their levels and worn items.
///
/// The file format (JSON; every key but "main" may be left out):
///
///   {
///     "castle": 4,
///     "main": {"id": 1, "level": 20, "tier": 2, "items": [{"id": 1, "level": 5}]},
///     "allies": [{"id": 7, "level": 15, "tier": 2, "items": [{"id": 21}]}, {"id": 5, "level": 10}]
///   }
///
/// "level" (within the tier, as the hero screens count it) and "tier" default to 1, an item's "level"
/// to 1; a hero wears at most one weapon, one armour and one artifact.
struct LineUp {
  /// The new player's line-up.
  static LineUp NewPlayer();
  /// The save folder's own line-up, fielded as it stands (on a folder with no save yet, the new player's).
  static LineUp Saved();
  /// Reads a line-up from JSON text; `source` names it in errors. Throws `LineUpError`.
  static LineUp Parse(const std::string& text, const std::string& source);
  /// Reads a line-up file: a regular file of at most `kMaxFileBytes`. Throws `LineUpError`.
  static LineUp Load(const std::string& path);

  /// Throws `LineUpError`, naming the file, for a hero, item, tier, level or castle level the content
  /// doesn't have. Reads the built content files itself and opens no data folder, so a line-up can be
  /// refused before anything of a save folder changes. The new player's and the saved line-up pass.
  void Check() const;

  /// Gives the line-up to the player of the running game, as the game's own grants would: the main
  /// hero unlocked and chosen, each ally granted as a new copy and put on its slot, each item granted
  /// and worn, levels and tiers set on the heroes and their rows, the castle's level set. A new player's
  /// line-up and the saved one change nothing. Call once the game has loaded the player. Throws
  /// `LineUpError` naming the hero, item or level the content doesn't have, before anything is granted.
  void Field() const;

  /// Puts the player's ally copy `index` on the castle's first open slot that stands empty (a slot the
  /// castle's level opens, as the castle screen counts them) and saves the castle row, as the castle
  /// screen does when the player places an ally; false, changing nothing, when every open slot is taken,
  /// the copy stands on a slot already or the player has no such copy.
  static bool PlaceOnFreeSlot(int32_t index);

  /// The largest line-up file read.
  static constexpr std::size_t kMaxFileBytes = 1024 * 1024;
  /// No content id, level or tier comes near this; a larger number in a file is a slip.
  static constexpr int32_t kLargestNumber = 1000000;

  /// The file (or text) the line-up was read from, named in its errors; empty for the built-in ones.
  std::string source;
  bool isNew = false;
  bool isSaved = false;
  LineUpHero main;
  std::vector<LineUpHero> allies;
  std::optional<int32_t> castle;
};

}  // namespace battlesim
