// Runs the built battlesim as a developer does: a battle depends on its stage, line-up and seed only,
// bad calls are told apart, and the data folder is the one asked for or none.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "game/data/database/AllyHeroesDBModel.h"
#include "game/data/database/CastleDBModel.h"
#include "game/data/database/GameStageDBModel.h"
#include "game/data/database/ItemsDBModel.h"
#include "game/data/database/MainHeroesDBModel.h"
#include "game/data/database/PlayerDataModel.h"
#include "game/data/database/SQLiteConnection.h"
#include "support/FifoWatchdog.h"
#include "support/RunProgram.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

/// A main hero at level 40 and four allies at level 30, all at tier 3, on a level-10 castle.
constexpr const char* kBuiltUpLineUp = R"({"castle": 10, "main": {"id": 1, "level": 40, "tier": 3},
  "allies": [{"id": 7, "level": 30, "tier": 3}, {"id": 8, "level": 30, "tier": 3},
             {"id": 5, "level": 30, "tier": 3}, {"id": 9, "level": 30, "tier": 3}]})";

using Exit = stonewatch::test::ProgramRun;
using stonewatch::test::ReadFileText;

// Binary mode writes the bytes as given, so a file's size is exactly the string's length, which
// the size-cap case relies on. An existing file is replaced. The temporary stream closes at the
// end of the statement, so the text is written out before a later line starts the tool.
void Write(const fs::path& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }

// The output's lines with the one value that differs between runs, the real time taken, left out.
std::vector<std::string> Battles(const std::string& out) {
  // The pattern takes the comma in front of the key along with the number, so what remains is
  // still valid JSON: `"frames":900,"wall_seconds":0.41}` becomes `"frames":900}`. It expects the
  // key to follow another one and no spaces around the colon. Being static, it is compiled once
  // for all calls.
  static const std::regex wall(R"(,"wall_seconds":[-0-9.eE+]+)");
  std::vector<std::string> lines;
  std::istringstream in(out);
  // The newline that ends the last line adds no empty element, so the vector's size is the number
  // of lines printed; empty output gives an empty vector.
  for (std::string line; std::getline(in, line);) lines.push_back(std::regex_replace(line, wall, ""));
  return lines;
}

// The directory check comes first because `is_empty` throws on a path that doesn't exist. A folder
// that has been removed therefore counts as a failure here, not as an empty one.
bool EmptyFolder(const fs::path& dir) { return fs::is_directory(dir) && fs::is_empty(dir); }

/// What a save folder's database holds of the player, its allies (by index) and its castle.
struct Save {
  // Everything is read into members while the constructor runs, and the connection is a local that
  // ends with it. A Save is thus a snapshot: one taken before a second run keeps the old values to
  // compare with.
  explicit Save(const fs::path& dir) {
    game::data::SQLiteConnection db((dir / "gamedata2.sqlite").string());
    const auto players = db.Table<game::data::PlayerDataModel>().ToList();
    // With no player row, or with several, `player` keeps its default values.
    if (players.size() == 1) player = players[0];
    allies = db.Table<game::data::AllyHeroesDBModel>().ToList();
    // The order makes `front()` the ally with the lowest index and lets tests address allies by
    // position, whatever order the table returned them in.
    std::sort(allies.begin(), allies.end(),
              [](const auto& a, const auto& b) { return a.indexHero < b.indexHero; });
    // The player's castle is the row read last.
    const auto castles = db.Table<game::data::CastleDBModel>().ToList();
    // An empty table leaves the default castle, since `back()` on an empty vector is undefined.
    if (!castles.empty()) castle = castles.back();
    stages = db.Table<game::data::GameStageDBModel>().ToList();
  }
  // A stage that has no row comes back as a default row, not as an error, so the caller's check on
  // a field has to be one that a default row fails.
  game::data::GameStageDBModel Stage(int zone, int stage) const {
    for (const auto& row : stages)
      if (row.zoneID == zone && row.stageID == stage) return row;
    return {};
  }

  game::data::PlayerDataModel player;
  std::vector<game::data::AllyHeroesDBModel> allies;
  game::data::CastleDBModel castle;
  std::vector<game::data::GameStageDBModel> stages;
};

// All tests of the suite share one temporary folder and tell their saves apart by folder name. A
// new test needs a name of its own, or it would start from the save another test left behind.
class BattleSimTest : public ::testing::Test {
 protected:
  // Runs once before the suite's first test. The folder and the built-up line-up file are made
  // here, so any single test can be run alone.
  static void SetUpTestSuite() {
    dir_ = new fs::path(stonewatch::test::MakeTempDir("stonewatch-battlesim"));
    Write(*dir_ / "built.json", kBuiltUpLineUp);
  }
  static void TearDownTestSuite() {
    // The folder is removed while the pointer is still valid; the pointer is cleared last so that
    // nothing can use the deleted path.
    fs::remove_all(*dir_);
    delete dir_;
    dir_ = nullptr;
  }

  void SetUp() override {
    // A fatal failure in SetUp keeps the test body from running, so a tool that isn't built gives
    // this one message and not a row of puzzling exit codes.
    ASSERT_TRUE(fs::exists(Tool())) << Tool() << " is not built (build the battlesim target)";
  }

  static fs::path Tool() { return fs::path(STONEWATCH_BUILD_DIR) / "tools" / "battlesim"; }
  // Reads the shared folder's path, so it can be called from a test body but not while static
  // objects are being initialised, when `dir_` is still null.
  static std::string BuiltUp() { return (*dir_ / "built.json").string(); }

  /// Runs the tool with `args`; `env` replaces (a value) or removes (none) variables of this process's
  /// environment for it.
  static Exit Start(const std::vector<std::string>& args,
                    const std::map<std::string, std::optional<std::string>>& env = {}) {
    // Nothing is asserted about the result, because some tests want a status of 0 and others want
    // 1 or 2.
    return stonewatch::test::RunProgram(Tool(), args, *dir_, env);
  }

  /// One stage (or a range of stages) played; the battles' lines.
  static std::vector<std::string> Play(int zone, int stage, int toStage, const std::string& mode,
                                       uint32_t seed, const std::string& lineUp) {
    // No save folder is passed, so the result can serve as the reference for a battle that owes
    // nothing to earlier ones. Tests with a save compare their lines against it.
    std::vector<std::string> args{"--zone",   std::to_string(zone),
                                  "--stage",  std::to_string(stage),
                                  "--mode",   mode,
                                  "--seed",   std::to_string(seed),
                                  "--lineup", lineUp};
    // A single stage is asked for without the range flag, so the range test compares a ranged call
    // with plain ones.
    if (toStage != stage) {
      args.push_back("--to-stage");
      args.push_back(std::to_string(toStage));
    }
    const Exit run = Start(args);
    // EXPECT is used because googletest's fatal ASSERT macros need a function that returns void.
    // After a failed run the caller still gets whatever lines were printed, so callers that index
    // into them check the size first.
    EXPECT_EQ(0, run.status) << run.err;
    return Battles(run.out);
  }

  static fs::path* dir_;
};

// A static member that isn't inline needs this one definition outside the class. It stays null
// until SetUpTestSuite fills it.
fs::path* BattleSimTest::dir_ = nullptr;

struct Stage {
  int zone;
  int stage;
  const char* mode;
  uint32_t seed;
  bool builtUp;  // else the new player's line-up
};

// A first stage, a mid-zone stage and a boss stage.
constexpr Stage kStages[] = {
    {1, 1, "easy", 4, false},
    {3, 5, "normal", 9, true},
    {6, 10, "normal", 2, true},
};

// Each stage is played twice in separate processes, and the two results are compared as text with
// the real time left out. Any change in outcome, frame count or number formatting shows up as a
// difference.
TEST_F(BattleSimTest, TheSameStageLineUpAndSeedGiveTheSameBattle) {
  for (const Stage& s : kStages) {
    SCOPED_TRACE(std::to_string(s.zone) + "-" + std::to_string(s.stage));
    const std::string lineUp = s.builtUp ? BuiltUp() : "new";
    const std::vector<std::string> first = Play(s.zone, s.stage, s.stage, s.mode, s.seed, lineUp);
    // Fatal, because `first[0]` is parsed below and would be out of bounds on an empty result.
    ASSERT_EQ(1u, first.size());
    EXPECT_EQ(first, Play(s.zone, s.stage, s.stage, s.mode, s.seed, lineUp));

    // Parsing the stripped line works because its time was removed together with the comma. The
    // fields checked here show that the tool played the stage it was asked for; two equal lines
    // alone would not prove that.
    const nlohmann::json line = nlohmann::json::parse(first[0]);
    EXPECT_EQ(s.zone, line.at("zone"));
    EXPECT_EQ(s.stage, line.at("stage"));
    EXPECT_EQ(s.mode, line.at("mode"));
    EXPECT_EQ(s.seed, line.at("seed"));
    EXPECT_GT(line.at("frames").get<long>(), 0);
  }
}

// Battles played one after another in one run are each played as if alone: nothing of a battle
// (the frame count, the clock, the random generator, what the game keeps) reaches the next.
TEST_F(BattleSimTest, EachBattleOfARangeIsTheBattleOfItsStageAlone) {
  // Both ends belong to the range: from 3 to 5 is three battles, played in one process and then
  // again in three.
  struct Range {
    int zone;
    int from;
    int to;
    const char* mode;
    uint32_t seed;
    bool builtUp;
  };
  const Range ranges[] = {
      {3, 3, 5, "normal", 9, true},
      // Long enough before the second battle for the run's clock to round a hero's attack interval
      // differently from a fresh start's.
      {6, 5, 6, "easy", 1, false},
  };
  for (const Range& r : ranges) {
    SCOPED_TRACE(std::to_string(r.zone) + ": " + std::to_string(r.from) + " to " + std::to_string(r.to));
    const std::string lineUp = r.builtUp ? BuiltUp() : "new";
    const std::vector<std::string> range = Play(r.zone, r.from, r.to, r.mode, r.seed, lineUp);
    std::vector<std::string> alone;
    // For the first range this plays 3-3, 3-4 and 3-5 in turn and appends their lines in that
    // order. The comparison of whole vectors then also catches a missing, extra or misplaced
    // battle.
    for (int stage = r.from; stage <= r.to; ++stage) {
      const std::vector<std::string> one = Play(r.zone, stage, stage, r.mode, r.seed, lineUp);
      alone.insert(alone.end(), one.begin(), one.end());
    }
    EXPECT_EQ(alone, range);
  }
}

TEST_F(BattleSimTest, ALineHoldsTheResultsKeysInOrder) {
  const Exit run = Start({"--zone", "1", "--stage", "1", "--mode", "easy", "--seed", "0", "--lineup", "new"});
  ASSERT_EQ(0, run.status) << run.err;
  ASSERT_EQ(1u, Battles(run.out).size()) << "one battle, one line: " << run.out;
  // The ordered type keeps the keys as they were printed, while plain `nlohmann::json` sorts them
  // by name and would hide their order. The raw output is parsed here, not the stripped line,
  // because `wall_seconds` is one of the keys expected. Parsing fails on a second value after the
  // first, hence the line count above.
  const nlohmann::ordered_json line = nlohmann::ordered_json::parse(run.out);
  std::vector<std::string> keys;
  for (const auto& [key, value] : line.items()) keys.push_back(key);
  EXPECT_EQ((std::vector<std::string>{"zone", "stage", "mode", "seed", "outcome", "battle_seconds",
                                      "castle_hp_left", "kills", "coins", "frames", "wall_seconds"}),
            keys);
  const std::string outcome = line.at("outcome");
  EXPECT_TRUE(outcome == "win" || outcome == "loss") << outcome;
  EXPECT_GT(line.at("frames").get<long>(), 0);
  EXPECT_GT(line.at("battle_seconds").get<double>(), 0.0);
  EXPECT_GE(line.at("wall_seconds").get<double>(), 0.0);
  // A count printed as 12.0 would be read as a floating-point number and fail this check.
  for (const char* count : {"kills", "coins", "frames"})
    EXPECT_TRUE(line.at(count).is_number_integer()) << count;
}

// Each case starts from the same valid call and changes as little as it can, so the message found
// belongs to that change. The line-up files written first are all valid JSON; what is wrong with
// them is their content.
TEST_F(BattleSimTest, BadCallsExitWithTwoAndSayWhatIsWrong) {
  Write(*dir_ / "unknown-key.json", R"({"main": {"id": 1}, "heroes": []})");
  Write(*dir_ / "no-such-hero.json", R"({"main": {"id": 999}})");
  Write(*dir_ / "ally-too-high.json", R"({"main": {"id": 1}, "allies": [{"id": 7, "level": 100000}]})");
  Write(*dir_ / "five-allies.json",
        R"({"main": {"id": 1}, "allies": [{"id": 7}, {"id": 8}, {"id": 5}, {"id": 9}, {"id": 6}]})");
  Write(*dir_ / "two-weapons.json", R"({"main": {"id": 2, "items": [{"id": 1}, {"id": 2}]}})");
  const std::string missing = (*dir_ / "missing-file.json").string();
  auto file = [](const char* name) { return (*dir_ / name).string(); };

  struct Case {
    // A flat list in which each flag is followed by its value. An empty list leaves the valid
    // call's values alone, for cases that just drop a flag.
    std::vector<std::string> replaced;  // flag and value put in place of the valid call's, or added
    std::string said;                   // a part of the error message
    std::vector<std::string> dropped = {};
  };
  const Case cases[] = {
      {{}, "--zone is needed", {"--zone"}},
      {{"--zone", "0"}, "--zone needs a whole number from 1 to 10, not \"0\""},
      {{"--zone", "11"}, "--zone needs a whole number from 1 to 10, not \"11\""},
      {{"--stage", "x"}, "--stage needs a whole number from 1 to 10, not \"x\""},
      {{"--mode", "medium"}, "--mode is easy, normal or hard, not \"medium\""},
      {{"--seed", "-1"}, "--seed needs a whole number from 0 to 4294967295, not \"-1\""},
      {{"--stage", "5", "--to-stage", "4"}, "--to-stage must not come before --stage"},
      {{"--speed", "2"}, "unknown argument \"--speed\""},
      {{"--lineup", missing}, missing + ": cannot be read"},
      {{"--lineup", file("unknown-key.json")}, "has no key \"heroes\""},
      {{"--lineup", file("no-such-hero.json")}, "main hero 999: no main hero has that id"},
      {{"--lineup", file("ally-too-high.json")}, "ally 7: level 100000 is above tier 1's highest level 20"},
      {{"--lineup", file("five-allies.json")}, "at most 4 allies stand on the castle"},
      {{"--lineup", file("two-weapons.json")}, "already wears an item of that kind"},
      {{"--lineup", "saved"}, "--lineup saved is the line-up of a save folder: it needs --save DIR"},
      {{}, "--lineup is needed (or --save, which plays the save's own)", {"--lineup"}},
      {{"--lineup", ""}, "--lineup needs \"new\", \"saved\" or a file"},
  };
  for (const Case& c : cases) {
    std::vector<std::pair<std::string, std::string>> flags{
        {"--zone", "1"}, {"--stage", "1"}, {"--mode", "easy"}, {"--seed", "1"}, {"--lineup", "new"}};
    // Walks the list in pairs. For `--stage 5 --to-stage 4` the first pair overwrites the valid
    // call's stage and the second, not found among the flags, is added at the end, which gives
    // `--zone 1 --stage 5 --mode easy --seed 1 --lineup new --to-stage 4`. The bound `i + 1` also
    // makes an empty list do nothing.
    for (size_t i = 0; i + 1 < c.replaced.size(); i += 2) {
      bool found = false;
      for (auto& [flag, value] : flags) {
        if (flag != c.replaced[i]) continue;
        value = c.replaced[i + 1];
        found = true;
      }
      if (!found) flags.emplace_back(c.replaced[i], c.replaced[i + 1]);
    }
    std::vector<std::string> args;
    for (const auto& [flag, value] : flags) {
      // A dropped flag takes its value with it. A value left behind would be a stray argument, and
      // the tool could complain about that and not about the missing flag.
      if (std::find(c.dropped.begin(), c.dropped.end(), flag) != c.dropped.end()) continue;
      args.push_back(flag);
      args.push_back(value);
    }
    SCOPED_TRACE(c.said);
    const Exit run = Start(args);
    EXPECT_EQ(2, run.status) << run.err;
    EXPECT_NE(std::string::npos, run.err.find(c.said)) << run.err;
    EXPECT_EQ("", run.out) << "no battle is played";
  }
}

// Every file under `dir` by its path inside it, with its bytes; folders as empty entries.
std::map<std::string, std::optional<std::string>> Contents(const fs::path& dir) {
  // The map sorts by path, so two snapshots compare equal whatever order the file system lists
  // entries in. The optional tells a folder (no value) from an empty file (an empty string).
  std::map<std::string, std::optional<std::string>> files;
  // The iterator throws on a missing folder, so a folder that doesn't exist is answered with an
  // empty map first.
  if (!fs::exists(dir)) return files;
  for (const auto& entry : fs::recursive_directory_iterator(dir)) {
    const std::string name = fs::relative(entry.path(), dir).string();
    files[name] = entry.is_regular_file() ? std::optional(ReadFileText(entry.path())) : std::nullopt;
  }
  return files;
}

TEST_F(BattleSimTest, ARefusedLineUpLeavesTheSaveFolderAsItWas) {
  const fs::path save = *dir_ / "refused-save";
  // A real battle fills the folder first, so there is saved data that a refused run could damage.
  // The checks on the two files below make sure the snapshot isn't an empty one that would match
  // trivially.
  const Exit made = Start({"--zone", "1", "--stage", "1", "--mode", "easy", "--seed", "2", "--lineup", "new",
                           "--save", save.string()});
  ASSERT_EQ(0, made.status) << made.err;
  const auto before = Contents(save);
  ASSERT_TRUE(before.contains("gamedata2.sqlite"));
  ASSERT_TRUE(before.contains("prefs.json"));

  const fs::path lineUps = *dir_ / "refused-line-ups";
  // One call makes both the folder for the files and, inside it, a folder whose name looks like a
  // line-up file.
  fs::create_directories(lineUps / "a-folder.json");
  // Opening a FIFO for reading normally blocks until someone opens it for writing. A tool that
  // opened it before checking its type would hang, which is why the runs below go through the
  // watchdog.
  stonewatch::test::MakeFifo(lineUps / "pipe.json");
  // Valid JSON one byte past the cap: the size alone refuses it.
  const std::string head = R"({"main": {"id": 1}})";
  // The head is 19 bytes, so 1048558 spaces bring the file to 1048577, one more than the 1048576
  // allowed. Spaces after a JSON value are legal, so the parser would have no complaint.
  Write(lineUps / "too-big.json", head + std::string(1024 * 1024 + 1 - head.size(), ' '));
  struct Case {
    const char* file;
    std::string text;  // written to the file unless empty
    // Begins with the punctuation that follows the path: a colon where the file or its text can't
    // be read, a comma where the JSON was read but a value in it is refused.
    std::string said;  // a part of the one error line, after the file's path
  };
  // 1e400 is beyond the largest double, about 1.8e308, and fails while the number is read; 1e30
  // fits a double and is refused by the range check. 18446744073709551615 is the largest unsigned
  // 64-bit value, so a narrowing conversion before the check could turn it into something else.
  // That ally has no usable id, so the message names it by its place in the list, counted from 1.
  const Case cases[] = {
      {"no-such-hero.json", R"({"main": {"id": 999}})", ", main hero 999: no main hero has that id"},
      {"no-such-ally.json", R"({"main": {"id": 1}, "allies": [{"id": 999}]})",
       ", ally 999: no ally has that id"},
      {"ally-too-high.json", R"({"main": {"id": 1}, "allies": [{"id": 7, "level": 100000}]})",
       ", ally 7: level 100000 is above tier 1's highest level 20"},
      {"tier-too-high.json", R"({"main": {"id": 1, "tier": 99}})", ", main hero 1: tier 99 is above its"},
      {"no-such-item.json", R"({"main": {"id": 1, "items": [{"id": 999}]}})",
       ", main hero 1, item 999: no item has that id"},
      {"castle-too-high.json", R"({"main": {"id": 1}, "castle": 11})",
       ", castle level 11 is above its 10 levels"},
      {"beyond-double.json", R"({"main": {"id": 1, "level": 1e400}})", ": holds a number too large to read"},
      {"beyond-float.json", R"({"main": {"id": 1, "level": 1e30}})",
       ", main hero: \"level\" must be a whole number from 1 to 1000000"},
      {"negative-id.json", R"({"main": {"id": -3}})",
       ", main hero: \"id\" must be a whole number from 1 to 1000000"},
      {"huge-id.json", R"({"main": {"id": 1}, "allies": [{"id": 18446744073709551615}]})",
       ", ally 1: \"id\" must be a whole number from 1 to 1000000"},
      {"not-json.json", "{", ": not JSON"},
      {"too-big.json", "", ": is larger than 1048576 bytes"},
      {"a-folder.json", "", ": is a folder, not a regular file"},
      {"pipe.json", "", ": is a FIFO, not a regular file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const fs::path file = lineUps / c.file;
    // The cases without text use what was prepared above: the oversized file, the folder and the
    // FIFO. Writing to the FIFO here would block the test itself.
    if (!c.text.empty()) Write(file, c.text);
    // Each file is tried against the existing save, which must stay byte for byte the same, and
    // against a folder that doesn't exist, which must not be created. Together they show that the
    // line-up is checked before the save folder is touched.
    for (const fs::path& folder : {save, *dir_ / "never-made"}) {
      // Declared outside the lambda so that the checks after the watchdog can read the result.
      Exit run;
      const bool ended = stonewatch::test::EndsInTime(
          [&] {
            run = Start({"--zone", "1", "--stage", "2", "--mode", "easy", "--seed", "2", "--lineup",
                         file.string(), "--save", folder.string()});
          },
          file);
      // Fatal, because a run that had to be cut short has no result worth checking.
      ASSERT_TRUE(ended) << "battlesim was still reading the line-up after the watchdog's time";
      EXPECT_EQ(2, run.status) << run.err;
      EXPECT_NE(std::string::npos, run.err.find("battlesim: " + file.string() + c.said)) << run.err;
      EXPECT_EQ("", run.out) << "no battle is played";
    }
    EXPECT_EQ(before, Contents(save)) << "the save folder changed";
    EXPECT_FALSE(fs::exists(*dir_ / "never-made")) << "the save folder was made";
  }
  // This device never reaches an end of file, so reading it to the end would not finish. The
  // message shows that the refusal comes from the kind of file and not from its size or content.
  const Exit endless = Start({"--zone", "1", "--stage", "2", "--mode", "easy", "--seed", "2", "--lineup",
                              "/dev/zero", "--save", save.string()});
  EXPECT_EQ(2, endless.status) << endless.err;
  EXPECT_NE(std::string::npos, endless.err.find("/dev/zero: is a device, not a regular file")) << endless.err;
  EXPECT_EQ(before, Contents(save)) << "the save folder changed";
}

TEST_F(BattleSimTest, HelpNamesTheFlagsTheResultsKeysAndTheLineUpFormat) {
  const Exit run = Start({"--help"});
  EXPECT_EQ(0, run.status);
  for (const char* word :
       {"--zone",       "--stage",        "--to-stage",     "--mode",     "--seed",    "--lineup",
        "--save",       "saved",          "zone",           "stage",      "mode",      "seed",
        "outcome",      "battle_seconds", "castle_hp_left", "kills",      "coins",     "frames",
        "wall_seconds", "\"castle\"",     "\"main\"",       "\"allies\"", "\"items\"", "\"level\"",
        "\"tier\"",     "\"id\""}) {
    EXPECT_NE(std::string::npos, run.out.find(word)) << word;
  }
}

TEST_F(BattleSimTest, ASaveFolderKeepsWhatTheBattlesPaid) {
  // Neither `save` nor `player` exists yet, so the tool has to create both levels.
  const fs::path save = *dir_ / "save" / "player";  // made by the tool
  const Exit run = Start({"--zone", "1", "--stage", "1", "--to-stage", "2", "--mode", "easy", "--seed", "3",
                          "--lineup", "new", "--save", save.string()});
  ASSERT_EQ(0, run.status) << run.err;
  const std::vector<std::string> lines = Battles(run.out);
  ASSERT_EQ(2u, lines.size()) << run.out;
  int collected = 0;
  for (const std::string& text : lines) {
    const nlohmann::json line = nlohmann::json::parse(text);
    // Fatal, because the sums and stage rows checked below hold just for battles that were won.
    ASSERT_EQ("win", line.at("outcome")) << "a new player's hero wins the first stages: " << text;
    collected += line.at("coins").get<int>();
  }

  const nlohmann::json config = nlohmann::json::parse(
      ReadFileText(fs::path(STONEWATCH_BUILD_DIR) / "assets" / "game_configuration.json"));
  // Taken from the built assets, so a change of the starting coins needs no change here.
  const int startMoney = config.at("initialCoins").get<int>();

  game::data::SQLiteConnection db((save / "gamedata2.sqlite").string());
  std::map<int, game::data::GameStageDBModel> stages;
  // Stage numbers repeat from zone to zone, so the rows are narrowed to zone 1 before the stage
  // number alone can serve as the key.
  for (const auto& row : db.Table<game::data::GameStageDBModel>().ToList())
    if (row.zoneID == 1) stages[row.stageID] = row;
  for (int stage : {1, 2}) {
    SCOPED_TRACE(stage);
    // Has to come before the lookups below: `operator[]` would add a default row for a missing
    // stage.
    ASSERT_TRUE(stages.contains(stage));
    EXPECT_EQ(1, stages[stage].easyMode);
    EXPECT_EQ(1, stages[stage].dailyPlay);
  }
  const auto players = db.Table<game::data::PlayerDataModel>().ToList();
  ASSERT_EQ(1u, players.size());
  // A win pays at least the coins picked up on the field.
  EXPECT_GE(players[0].money, startMoney + collected);
  // Without this, a run in which no coin was picked up would meet the bound above with the
  // starting money alone.
  EXPECT_GT(collected, 0);
}

// The line-up is given to the save folder's player as the game would hold it: the hero raised and
// wearing its item, the ally owned and on its slot, the castle at its level. Played on again, the
// folder keeps one copy of the ally and of the item.
TEST_F(BattleSimTest, ASaveFolderPlayedOnTwiceHoldsTheLineUpOnce) {
  const fs::path save = *dir_ / "save-twice";
  Write(*dir_ / "one-ally.json",
        R"({"castle": 3, "main": {"id": 1, "level": 5, "items": [{"id": 10, "level": 3}]},
                                    "allies": [{"id": 2, "level": 4}]})");
  // Both runs pass the same file and the same folder. The first gives the line-up to a new player,
  // the second to one who already holds it, which is where a second copy would appear.
  for (int run = 0; run < 2; ++run) {
    const Exit played = Start({"--zone", "1", "--stage", "1", "--mode", "easy", "--seed", "3", "--lineup",
                               (*dir_ / "one-ally.json").string(), "--save", save.string()});
    ASSERT_EQ(0, played.status) << played.err;
  }
  game::data::SQLiteConnection db((save / "gamedata2.sqlite").string());
  const auto allies = db.Table<game::data::AllyHeroesDBModel>().ToList();
  ASSERT_EQ(1u, allies.size());
  EXPECT_EQ(2, allies[0].charID);
  EXPECT_EQ(4, allies[0].level);
  const auto items = db.Table<game::data::ItemsDBModel>().ToList();
  ASSERT_EQ(1u, items.size());
  EXPECT_EQ(10, items[0].id);
  EXPECT_EQ(3, items[0].level);
  int heroes = 0;
  for (const auto& hero : db.Table<game::data::MainHeroesDBModel>().ToList()) {
    // Rows of other main heroes are skipped. The counter then shows that hero 1 has exactly one
    // row; a loop that matched nothing would otherwise pass without checking anything.
    if (hero.charID != 1) continue;
    ++heroes;
    EXPECT_EQ(5, hero.level);
    // The hero refers to its weapon by the item row's `counterID`, not by the item's id, which is
    // 10 here.
    EXPECT_EQ(items[0].counterID, hero.itemWeapon);
  }
  EXPECT_EQ(1, heroes);
  const auto castles = db.Table<game::data::CastleDBModel>().ToList();
  ASSERT_FALSE(castles.empty());
  EXPECT_EQ(3, castles.back().level);
  // The castle's slots hold an ally's `indexHero`, not its `charID`, which is 2 here.
  EXPECT_EQ(allies[0].indexHero, castles.back().leftHero1);
}

// A first clear that brings an ally opens the ally's popup over the win popup: the run closes it as a
// player would, goes home, and the ally is the save's.
TEST_F(BattleSimTest, AFirstClearThatBringsAnAllyIsClaimedThroughThePopupsItOpens) {
  struct Case {
    int zone;
    int stage;
    bool builtUp;  // else the new player's line-up
    size_t alliesGiven;
  };
  // The new player owns no ally and must end with 0 + 1 = 1; the built-up line-up brings four and
  // must end with 4 + 1 = 5.
  const Case cases[] = {{1, 5, false, 0}, {2, 5, true, 4}};
  for (const Case& c : cases) {
    const std::string name = std::to_string(c.zone) + "-" + std::to_string(c.stage);
    SCOPED_TRACE(name);
    const fs::path save = *dir_ / ("first-clear-" + name);
    std::vector<std::string> args{"--zone",   std::to_string(c.zone),
                                  "--stage",  std::to_string(c.stage),
                                  "--mode",   "easy",
                                  "--seed",   "1",
                                  "--lineup", c.builtUp ? BuiltUp() : "new",
                                  "--save",   save.string()};
    const Exit run = Start(args);
    ASSERT_EQ(0, run.status) << run.err;
    const std::vector<std::string> lines = Battles(run.out);
    ASSERT_EQ(1u, lines.size()) << run.out;
    EXPECT_EQ("win", nlohmann::json::parse(lines[0]).at("outcome")) << lines[0];

    const Save saved(save);
    EXPECT_EQ(c.alliesGiven + 1, saved.allies.size()) << "the first clear's ally is owned";
    EXPECT_GE(saved.Stage(c.zone, c.stage).numbStar, 1);
  }
}

// The ten first stages played on a fresh folder with its own line-up: the ally stage 5 brings stands
// on the castle and fights in the battles after it, and in the next run on the folder.
TEST_F(BattleSimTest, ASavePlayedOnWithItsOwnLineUpFightsWithTheAllyItWon) {
  const fs::path save = *dir_ / "played-on";
  // No line-up is named, so the save's own is used for each battle, and what one stage wins can
  // take part in the next.
  const Exit first = Start({"--zone", "1", "--stage", "1", "--to-stage", "10", "--mode", "easy", "--seed",
                            "1", "--save", save.string()});
  ASSERT_EQ(0, first.status) << first.err;
  const std::vector<std::string> lines = Battles(first.out);
  ASSERT_EQ(10u, lines.size()) << first.out;
  // On a folder with no save yet, the save's own line-up is the new player's.
  EXPECT_EQ(Play(1, 1, 1, "easy", 1, "new"), std::vector<std::string>{lines[0]});

  const Save played(save);
  ASSERT_FALSE(played.allies.empty()) << "zone 1 brings an ally";
  // Refers into `played`, which has to stay alive as long as `won` is used.
  const game::data::AllyHeroesDBModel& won = played.allies.front();
  EXPECT_EQ(won.indexHero, played.castle.leftHero1) << "on the castle's one open slot";
  const fs::path wonLineUp = *dir_ / "won-ally.json";
  // Builds a line-up of main hero 1 and the won ally, both without a level or tier, to stand for
  // the save's line-up in battles played without a save.
  Write(wonLineUp, R"({"main": {"id": 1}, "allies": [{"id": )" + std::to_string(won.charID) + "}]}");

  // Stage 6 of the run, after the ally came, is the battle of the line-up that holds it.
  EXPECT_EQ(Play(1, 6, 6, "easy", 1, wonLineUp.string()), std::vector<std::string>{lines[5]});
  // Stage 1 again with the same mode and seed as the first run. It must match the battle of the
  // line-up with the ally and differ from the first run's own stage 1, so the ally is what made
  // the difference.
  const Exit second = Start({"--zone", "1", "--stage", "1", "--mode", "easy", "--seed", "1", "--lineup",
                             "saved", "--save", save.string()});
  ASSERT_EQ(0, second.status) << second.err;
  const std::vector<std::string> again = Battles(second.out);
  EXPECT_EQ(Play(1, 1, 1, "easy", 1, wonLineUp.string()), again);
  EXPECT_NE(std::vector<std::string>{lines[0]}, again)
      << "the ally fought: the battle is not the first one's";
}

// The won ally goes to the first free slot of those the castle's level opens, never onto a taken one or
// a locked one.
TEST_F(BattleSimTest, AWonAllyTakesTheFirstFreeSlotTheCastlesLevelOpens) {
  const nlohmann::json castles =
      nlohmann::json::parse(ReadFileText(fs::path(STONEWATCH_BUILD_DIR) / "assets" / "gameCastle.json"));
  const nlohmann::json& steps = castles.at("listCastle").at(0).at("listLevelUp");
  // Finds the first step whose slot count satisfies `wanted` and returns its level, counted from
  // 1. If the steps opened 1, 1 and 2 slots, asking for exactly 1 would give level 1 and asking
  // for at least 2 would give level 3. The result 0 means no step fits, which the loop below
  // reports.
  auto levelOpening = [&](auto wanted) {
    for (size_t i = 0; i < steps.size(); ++i)
      if (wanted(steps[i].at("slot").get<int>())) return static_cast<int>(i + 1);
    return 0;
  };
  struct Case {
    int castle;
    bool placed;  // on slot 2, beside the file's ally on slot 1
  };
  // In the first case the file's ally fills the one open slot and the won ally stays off the
  // castle; in the second at least one more slot is open and the won ally takes it. The levels
  // come from the game's own castle table, so the cases follow it when it changes.
  const Case cases[] = {{levelOpening([](int open) { return open == 1; }), false},
                        {levelOpening([](int open) { return open >= 2; }), true}};
  for (const Case& c : cases) {
    SCOPED_TRACE("castle level " + std::to_string(c.castle));
    ASSERT_GT(c.castle, 0) << "the castle has such a level";
    const fs::path save = *dir_ / ("slots-" + std::to_string(c.castle));
    const fs::path lineUp = *dir_ / ("slots-" + std::to_string(c.castle) + ".json");
    Write(lineUp, R"({"castle": )" + std::to_string(c.castle) +
                      R"(, "main": {"id": 1, "level": 10}, "allies": [{"id": 7}]})");
    // The first run puts the file's ally on the castle. The second names no line-up, so it plays
    // stage 5 with what the save holds and wins the ally there.
    const Exit fielded = Start({"--zone", "1", "--stage", "1", "--mode", "easy", "--seed", "1", "--lineup",
                                lineUp.string(), "--save", save.string()});
    ASSERT_EQ(0, fielded.status) << fielded.err;
    const Exit cleared =
        Start({"--zone", "1", "--stage", "5", "--mode", "easy", "--seed", "1", "--save", save.string()});
    ASSERT_EQ(0, cleared.status) << cleared.err;

    const Save saved(save);
    ASSERT_EQ(2u, saved.allies.size()) << "the file's ally and the won one";
    // The two allies are told apart by character: 7 is the one from the file, the other was won.
    const game::data::AllyHeroesDBModel& mine =
        saved.allies[0].charID == 7 ? saved.allies[0] : saved.allies[1];
    const game::data::AllyHeroesDBModel& won =
        saved.allies[0].charID == 7 ? saved.allies[1] : saved.allies[0];
    EXPECT_EQ(mine.indexHero, saved.castle.leftHero1);
    // A slot value of 0 means that nobody stands there. In the first case the won ally is owned,
    // as the count of two shows, yet this slot stays empty.
    EXPECT_EQ(c.placed ? won.indexHero : 0, saved.castle.rightHero1);
    EXPECT_EQ(0, saved.castle.leftHero2);
    EXPECT_EQ(0, saved.castle.rightHero2);
  }
}

// A fresh folder whose first battle is past zone 1 (so no zone-1 win finished the tutorial for the
// player) is a returning player's on the next run, played with the same line-up file or with the save's
// own: its coins, zone and allies are kept.
TEST_F(BattleSimTest, AFreshSaveWhoseFirstBattleIsPastZoneOneGoesOnFromItOnTheNextRun) {
  for (const std::string& next : {BuiltUp(), std::string("saved")}) {
    SCOPED_TRACE("the next run's line-up: " + next);
    // Each variant gets its own folder, since the first run has to meet a fresh one.
    const fs::path save = *dir_ / ("zone-3-first-" + std::string(next == "saved" ? "saved" : "file"));
    const Exit first = Start({"--zone", "3", "--stage", "1", "--mode", "easy", "--seed", "1", "--lineup",
                              BuiltUp(), "--save", save.string()});
    ASSERT_EQ(0, first.status) << first.err;
    const Save before(save);
    EXPECT_EQ(3, before.player.zoneID);
    EXPECT_EQ(4u, before.allies.size());

    const Exit second = Start({"--zone", "3", "--stage", "2", "--mode", "easy", "--seed", "1", "--lineup",
                               next, "--save", save.string()});
    ASSERT_EQ(0, second.status) << second.err;
    const std::vector<std::string> lines = Battles(second.out);
    // The reference is played without a save, so the coins and progress the folder already holds
    // must not change the battle.
    EXPECT_EQ(Play(3, 2, 2, "easy", 1, BuiltUp()), lines) << "the save's line-up is the one it was given";
    ASSERT_EQ(1u, lines.size());
    const int collected = nlohmann::json::parse(lines[0]).at("coins").get<int>();

    const Save after(save);
    EXPECT_EQ(3, after.player.zoneID);
    EXPECT_GE(after.player.money, before.player.money + collected) << "the coins of the first run are kept";
    EXPECT_EQ(4u, after.allies.size());
    // As the battle tutorial's win leaves them.
    EXPECT_EQ(9, after.player.Tutorial);
    // A missing key reads as -1 and fails the check, so the preference must really have been
    // written as 0.
    const nlohmann::json prefs = nlohmann::json::parse(ReadFileText(save / "prefs.json"));
    EXPECT_EQ(0, prefs.value("ReadyTutorial", -1));
  }
}

TEST_F(BattleSimTest, WithoutASaveFolderNoDataIsLeftAnywhere) {
  const fs::path home = *dir_ / "home";
  const fs::path xdg = *dir_ / "xdg";
  const fs::path tmp = *dir_ / "tmp";
  // The folders have to exist beforehand, since EmptyFolder is false for a missing one.
  for (const fs::path& d : {home, xdg, tmp}) fs::create_directories(d);
  // The first three variables lead to folders the test can inspect. The last is removed, so a
  // value set in the developer's own shell doesn't reach the tool.
  const Exit run = Start({"--zone", "1", "--stage", "1", "--mode", "easy", "--seed", "1", "--lineup", "new"},
                         {{"HOME", home.string()},
                          {"XDG_DATA_HOME", xdg.string()},
                          {"TMPDIR", tmp.string()},
                          {"STONEWATCH_DATA_DIR", std::nullopt}});
  ASSERT_EQ(0, run.status) << run.err;
  // Shows that a battle was really played; the folders would also be empty after a run that did
  // nothing.
  EXPECT_EQ(1u, Battles(run.out).size());
  EXPECT_TRUE(EmptyFolder(home)) << "something was written under HOME";
  EXPECT_TRUE(EmptyFolder(xdg)) << "something was written under XDG_DATA_HOME";
  EXPECT_TRUE(EmptyFolder(tmp)) << "the temporary data folder was left behind";
}

}  // namespace

namespace {

// A boss hunt as the balance check plays it: the line's keys in order, and the same boss, level,
// line-up and seed give the same hunt.
TEST_F(BattleSimTest, TheSameBossLevelLineUpAndSeedGiveTheSameHunt) {
  const std::vector<std::string> args{"--boss", "21", "--boss-level", "9", "--seed", "4", "--lineup", "new"};
  const Exit first = Start(args);
  ASSERT_EQ(0, first.status) << first.err;
  const Exit second = Start(args);
  ASSERT_EQ(0, second.status) << second.err;
  // Checked before parsing, since the parser accepts one value and not two lines of them.
  ASSERT_EQ(1u, Battles(first.out).size()) << first.out;
  EXPECT_EQ(Battles(first.out), Battles(second.out));

  const nlohmann::ordered_json line = nlohmann::ordered_json::parse(first.out);
  std::vector<std::string> keys;
  for (const auto& [key, value] : line.items()) keys.push_back(key);
  EXPECT_EQ(
      (std::vector<std::string>{"boss", "boss_level", "seed", "outcome", "battle_seconds", "castle_hp_left",
                                "boss_hp_left", "kills", "waves", "frames", "wall_seconds"}),
      keys);
  EXPECT_EQ(21, line.at("boss"));
  EXPECT_EQ(9, line.at("boss_level"));
  EXPECT_EQ("loss", line.at("outcome")) << "a new player does not beat a level-9 boss";
  EXPECT_GT(line.at("waves").get<int>(), 0);
  EXPECT_GT(line.at("boss_hp_left").get<double>(), 0.0);
  // A hunt that runs into the 600-second cap may end exactly on it, so the limit itself is
  // allowed.
  EXPECT_LE(line.at("battle_seconds").get<double>(), 600.0);
}

// The status tells two kinds of failure apart: 2 for a call that is malformed or incomplete, 1 for
// a well-formed call whose boss the game's content doesn't have or can't field.
TEST_F(BattleSimTest, BadBossCallsExitWithTwoOrOneAndSayWhatIsWrong) {
  struct Case {
    std::vector<std::string> args;
    int status;
    std::string said;
  };
  const std::vector<std::string> seedAndLineUp{"--seed", "1", "--lineup", "new"};
  // Completes a call with the seed and the line-up: `--boss 21` becomes `--boss 21 --seed 1
  // --lineup new`. The argument is a copy, so the cases don't affect each other. The two cases
  // about a missing seed or line-up spell out their arguments without it.
  auto with = [&](std::vector<std::string> args) {
    args.insert(args.end(), seedAndLineUp.begin(), seedAndLineUp.end());
    return args;
  };
  const Case cases[] = {
      {with({"--boss", "21"}), 2, "--boss needs --boss-level"},
      {with({"--boss-level", "3"}), 2, "--boss-level needs --boss"},
      {with({"--boss", "21", "--boss-level", "10"}), 2,
       "--boss-level needs a whole number from 1 to 9, not \"10\""},
      {with({"--boss", "21", "--boss-level", "0"}), 2,
       "--boss-level needs a whole number from 1 to 9, not \"0\""},
      {with({"--boss", "x", "--boss-level", "1"}), 2, "--boss needs a whole number"},
      {with({"--boss", "21", "--boss-level", "1", "--zone", "2"}), 2, "it takes no --zone"},
      {with({"--boss", "21", "--boss-level", "1", "--save", "somewhere"}), 2, "it takes no --save"},
      {{"--boss", "21", "--boss-level", "1", "--lineup", "new"}, 2, "--seed is needed"},
      {{"--boss", "21", "--boss-level", "1", "--seed", "1"}, 2, "--lineup is needed"},
      {with({"--boss", "99", "--boss-level", "1"}), 1, "the content has no hunter boss 99"},
      {with({"--boss", "23", "--boss-level", "1"}), 1,
       "hunter boss 23 (Azuhan) has no template to fight with"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.said);
    const Exit run = Start(c.args);
    EXPECT_EQ(c.status, run.status) << run.err;
    EXPECT_NE(std::string::npos, run.err.find(c.said)) << run.err;
    EXPECT_EQ("", run.out) << "no battle is played";
  }
}

// The cap is looked for as the text `600 s`, so the help has to change along with the limit the
// hunt test checks.
TEST_F(BattleSimTest, HelpNamesTheBossFlagsTheTimeCapAndTheHuntsKeys) {
  const Exit run = Start({"--help"});
  EXPECT_EQ(0, run.status);
  for (const char* word : {"--boss", "--boss-level", "600 s", "boss_level", "boss_hp_left", "waves"})
    EXPECT_NE(std::string::npos, run.out.find(word)) << word;
}

}  // namespace
