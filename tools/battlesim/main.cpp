// battlesim: plays stage battles headless on the game's own battle scene, on the virtual clock, and
// prints one JSON line per battle. `battlesim --help` says how.

#include <charconv>
#include <cstdio>
#include <cstring>
#include <exception>
#include <iostream>
#include <optional>
#include <string>

#include "battlesim/BattleSimulator.h"
#include "battlesim/LineUp.h"

namespace {

// Printed as it stands by --help. The ranges given here (zone and stage 1 to 10, boss level 1 to
// 9, the seed's 32 bits) are typed by hand and Parse holds its own copies of them, so a limit
// changed in one place has to be changed in the other.
constexpr const char* kHelp =
    R"(usage: battlesim --zone Z --stage S [--to-stage S2] --mode easy|normal|hard --seed N
                 --lineup new|FILE.json [--save DIR]
       battlesim --zone Z --stage S [--to-stage S2] --mode easy|normal|hard --seed N
                 --save DIR [--lineup saved|new|FILE.json]
       battlesim --boss ID --boss-level N --seed S --lineup new|FILE.json

Plays stage S of zone Z (or stages S to S2, one after another) headless on the game's own battle
scene, with automatic attack and automatic skills, on the virtual clock at 60 frames a second. Every
battle starts from a random generator seeded with N, so the same stage, line-up and seed give the
same battle on every run.

  --zone Z          zone, 1 to 10
  --stage S         stage of the zone, 1 to 10
  --to-stage S2     the last stage to play (S2 >= S); one battle per stage
  --mode M          easy, normal or hard
  --seed N          seed of the battle's random generator, 0 to 4294967295
  --lineup new      a new player's line-up: main hero 1 at level 1, no allies, no items; with --save
                    nothing is given, so on a folder played before the player keeps what it fields
  --lineup FILE     a line-up file (below)
  --lineup saved    the save folder's own line-up, as it stands: its main hero, the allies on its
                    castle slots, their levels and worn items and the castle's level. An ally that a
                    first clear brings is put on the castle's first free slot (of those its level
                    opens), as a player would, and fights from the next battle on (with new or a
                    file it is only owned). On a folder with no save yet the game makes a new
                    player there, so this is the new player's line-up. Needs --save; with --save it
                    is the default.
  --save DIR        play on the data folder DIR (made when missing) and end each battle through the
                    game's win or loss popup, claimed without a video: what opened over it (the
                    ally a first clear brings) is closed by its own close button, then the popup's
                    home button is pressed, so DIR's database holds what the battle paid, as in the
                    game. A line-up file is given to DIR's player first. DIR's player is a returning
                    player who has done the battle tutorial, so the next run on DIR goes on from
                    where this one ended, wherever its first battle was.
                    Without --save the game plays on a temporary folder and writes nothing.
  --boss ID         play the boss-hunter battle ("BossHunterScene") against hunter boss ID (21
                    Mother Thorn, 22 Stone Golem) instead of a stage: the boss is chosen as the
                    lobby chooses it, with its level, and the battle runs until the boss dies (a
                    win) or the castle falls (a loss); a battle still going after 600 s of battle
                    counts as a loss. Takes no --zone, --stage, --to-stage, --mode or --save.
  --boss-level N    the boss level (its stars), 1 to 9; needed with --boss
  --help            this text

A line-up file is JSON in a regular file of at most 1 MiB; every key but "main" may be left out;
"level" and "tier" default to 1. It is checked whole against the content before the save folder is
made, opened or written, so a refused line-up leaves DIR as it was:

  {
    "castle": 4,
    "main":   {"id": 1, "level": 20, "tier": 2, "items": [{"id": 1, "level": 5}]},
    "allies": [{"id": 7, "level": 15, "tier": 2, "items": [{"id": 21}]}, {"id": 5, "level": 10}]
  }

"castle" is the castle's level; "main" the main hero; "allies" up to four allies, put on the
castle's slots 1 to 4 in order; a hero's "level" counts within its "tier", as the hero screens
count it; "items" the worn weapon, armour and artifact (at most one of each) by content id and level.

Output: one JSON line per battle, with the keys zone, stage, mode, seed, outcome ("win" or "loss"),
battle_seconds (the seconds the battle counted), castle_hp_left, kills, coins (collected on the
field), frames and wall_seconds (real time taken; the only key that differs between runs). The
game's error lines go to stderr.

A boss battle's line has the keys boss, boss_level, seed, outcome ("win" or "loss"),
battle_seconds, castle_hp_left, boss_hp_left (the boss's hit points at the end: 0 when killed),
kills (the boss's among them), waves (the waves the battle sent), frames and wall_seconds.

Exit status: 0 when every battle was played, 1 when the game failed, 2 for bad arguments.
)";

// These two words are compared with the whole --lineup value before it is taken as a path, so a
// file that is itself called "new" has to be given as "./new".
constexpr const char* kNewLineUp = "new";
constexpr const char* kSavedLineUp = "saved";

// What the command line gave, with "not given" kept apart from every value that can be given: 0
// for zone and stage, which ParseNumber refuses as input, an empty string for the line-up, and an
// empty optional for the rest.
struct Arguments {
  int zone = 0;
  int stage = 0;
  std::optional<int> toStage;
  std::optional<game::data::LevelMode> mode;
  // Optional because 0 is a seed like any other, so no number is free to mean "not given".
  std::optional<uint32_t> seed;
  std::string lineUp;
  std::optional<std::string> saveDir;
  std::optional<int> boss;
  std::optional<int> bossLevel;
};

// Thrown for a command line that can't be run. main catches it as a std::exception around Parse
// and ends with status 2.
class BadArguments : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Reads the whole of `text` as a decimal number from `low` to `high`, both included, or throws
// BadArguments naming the flag. Number is deduced from the limits, so plain int limits give an
// int.
template <class Number>
Number ParseNumber(const std::string& flag, const char* text, Number low, Number high) {
  Number value{};
  const char* end = text + std::strlen(text);
  auto [at, ec] = std::from_chars(text, end, value);
  // from_chars sets `ec` when there are no digits or the number doesn't fit the type, and leaves
  // `at` on the first character it didn't use. So "3x" fails on `at`, "99999999999" as an int
  // fails on `ec`, and "12" for a zone parses but fails on `high`. Leading spaces and a plus sign
  // are refused too, since from_chars skips neither.
  if (ec != std::errc() || at != end || *text == '\0' || value < low || value > high) {
    throw BadArguments(flag + " needs a whole number from " + std::to_string(low) + " to " +
                       std::to_string(high) + ", not \"" + text + "\"");
  }
  return value;
}

// Works in two passes: the loop reads flags in any order, then the checks below judge the
// combination, so no flag has to come before another. A flag given twice keeps its last value. The
// result is either a complete boss battle or a complete stage run.
Arguments Parse(int argc, char** argv) {
  Arguments a;
  for (int i = 1; i < argc; ++i) {
    const std::string flag = argv[i];
    // Takes the word after the flag and moves `i` onto it, so the loop doesn't read that word as a
    // flag. Call it once per flag, because each call uses up one more word.
    auto value = [&]() -> const char* {
      if (i + 1 >= argc) throw BadArguments(flag + " needs a value");
      return argv[++i];
    };
    if (flag == "--zone") {
      a.zone = ParseNumber(flag, value(), 1, 10);
    } else if (flag == "--stage") {
      a.stage = ParseNumber(flag, value(), 1, 10);
    } else if (flag == "--to-stage") {
      a.toStage = ParseNumber(flag, value(), 1, 10);
    } else if (flag == "--mode") {
      const std::string name = value();
      a.mode = battlesim::ModeOfName(name);
      if (!a.mode) throw BadArguments("--mode is easy, normal or hard, not \"" + name + "\"");
    } else if (flag == "--seed") {
      // The type is spelled out because 0 and UINT32_MAX have different types, and deducing Number
      // from them would fail.
      a.seed = ParseNumber<uint32_t>(flag, value(), 0, UINT32_MAX);
    } else if (flag == "--lineup") {
      a.lineUp = value();
      if (a.lineUp.empty()) throw BadArguments("--lineup needs \"new\", \"saved\" or a file");
    } else if (flag == "--boss") {
      a.boss = ParseNumber(flag, value(), 1, 1000);
    } else if (flag == "--boss-level") {
      a.bossLevel = ParseNumber(flag, value(), 1, 9);
    } else if (flag == "--save") {
      a.saveDir = value();
      if (a.saveDir->empty()) throw BadArguments("--save needs a folder");
    } else {
      // A bare word ends up here as well, since the program takes no positional arguments.
      throw BadArguments("unknown argument \"" + flag + "\"");
    }
  }
  // Either boss flag selects the boss battle, so giving only one is reported as a missing partner.
  // This block has to come before the stage checks, which would otherwise ask a boss run for
  // --zone.
  if (a.boss || a.bossLevel) {
    if (!a.boss) throw BadArguments("--boss-level needs --boss");
    if (!a.bossLevel) throw BadArguments("--boss needs --boss-level");
    if (a.zone != 0 || a.stage != 0 || a.toStage || a.mode)
      throw BadArguments(
          "--boss plays the boss-hunter battle: it takes no --zone, --stage, --to-stage or --mode");
    if (a.saveDir) throw BadArguments("--boss plays on a temporary folder: it takes no --save");
    if (!a.seed) throw BadArguments("--seed is needed");
    if (a.lineUp.empty()) throw BadArguments("--lineup is needed");
    if (a.lineUp == kSavedLineUp)
      throw BadArguments("--lineup saved is the line-up of a save folder: it needs --save DIR");
    return a;
  }
  // Zones and stages count from 1, so 0 is one not given.
  if (a.zone == 0) throw BadArguments("--zone is needed");
  if (a.stage == 0) throw BadArguments("--stage is needed");
  if (!a.mode) throw BadArguments("--mode is needed");
  if (!a.seed) throw BadArguments("--seed is needed");
  // Must run before the empty check below: `--save DIR` alone becomes the saved line-up here, and
  // without this step it would be refused as having none.
  if (a.lineUp.empty() && a.saveDir) a.lineUp = kSavedLineUp;
  if (a.lineUp.empty()) throw BadArguments("--lineup is needed (or --save, which plays the save's own)");
  if (a.lineUp == kSavedLineUp && !a.saveDir)
    throw BadArguments("--lineup saved is the line-up of a save folder: it needs --save DIR");
  // Equal stages pass and play one battle.
  if (a.toStage && *a.toStage < a.stage) throw BadArguments("--to-stage must not come before --stage");
  return a;
}

}  // namespace

int main(int argc, char** argv) {
  // Help is looked for before anything is parsed, so it is printed even when the other arguments
  // are wrong or incomplete: `--zone 99 --help` prints the text and returns 0.
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
      std::fputs(kHelp, stdout);
      return 0;
    }
  }
  Arguments arguments;
  battlesim::BattleSimulator::Options options;
  // Everything that fails in this block, a line-up file that can't be read included, is put down
  // to the call: status 2 with a pointer to --help, before a simulator exists.
  try {
    arguments = Parse(argc, argv);
    if (arguments.lineUp == kSavedLineUp) {
      // For "new" neither branch runs and `options.lineUp` stays as Options sets it up.
      options.lineUp = battlesim::LineUp::Saved();
    } else if (arguments.lineUp != kNewLineUp) {
      options.lineUp = battlesim::LineUp::Load(arguments.lineUp);
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "battlesim: %s\n(battlesim --help says how to call it)\n", e.what());
    return 2;
  }
  if (arguments.saveDir) options.saveDir = *arguments.saveDir;

  try {
    // `options` is moved from here, so it must be complete by now and not be read afterwards. The
    // one simulator plays every stage of the run.
    battlesim::BattleSimulator simulator(std::move(options));
    if (arguments.boss) {
      std::cout << simulator.PlayBoss(*arguments.boss, *arguments.bossLevel, *arguments.seed).ToJson()
                << std::endl;
      return 0;
    }
    // Without --to-stage the last stage is the first one and the loop runs once. With --stage 3
    // --to-stage 5 it plays stages 3, 4 and 5, each called with the same seed.
    const int last = arguments.toStage.value_or(arguments.stage);
    for (int stage = arguments.stage; stage <= last; ++stage) {
      const battlesim::BattleResult result =
          simulator.Play(arguments.zone, stage, *arguments.mode, *arguments.seed);
      // std::endl flushes after each battle, so the results already played are out if a later
      // stage throws.
      std::cout << result.ToJson() << std::endl;
    }
  } catch (const battlesim::LineUpError& e) {
    // Has to stand before the std::exception handler, which would also match a LineUpError and
    // turn its status 2, a refused line-up, into 1, a failed game.
    std::fprintf(stderr, "battlesim: %s\n", e.what());
    return 2;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "battlesim: %s\n", e.what());
    return 1;
  }
  return 0;
}
