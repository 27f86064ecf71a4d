// A star-chest claim killed at random moments: a second process builds a zone's stage list with its
// first chest due, presses the chest and plays the opening of its loot box to the end, telling this
// one after every frame. This process kills it (SIGKILL) at a random frame of the claim and the
// opening, opens the database the way the next launch would and checks that the file holds either the
// chest still claimable with nothing granted and the box never rolled, or the chest claimed with the
// box's roll and everything it granted: never one without the other.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <ostream>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/campaign/map/LevelController.h"
#include "game/campaign/map/StageListTestBed.h"
#include "game/data/PlayerManager.h"
#include "game/data/database/AllyHeroesDBModel.h"
#include "game/data/database/DataService.h"
#include "game/data/database/ItemsDBModel.h"
#include "game/data/database/LootBoxDBModel.h"
#include "game/data/database/PlayerDataModel.h"
#include "game/data/database/SQLiteConnection.h"
#include "game/data/database/ZoneDBModel.h"
#include "game/data/records/BonusItems.h"

namespace game::campaign {
namespace {

namespace fs = std::filesystem;
using testing::StageListTestBed;

// Set for the claiming process only: the descriptors it reports on and waits on.
constexpr const char* kReportEnv = "STONEWATCH_CHEST_KILL_REPORT";
constexpr const char* kGoEnv = "STONEWATCH_CHEST_KILL_GO";

constexpr int kZone = 3;
constexpr int kBox = 2;  // the zone's first chest
constexpr int kIron = 601;
constexpr int kIronPerBox = 3;

constexpr int kRuns = 24;
constexpr unsigned kSeed = 20240612;

// What the next launch finds in the file, as far as the claim concerns it.
struct Snapshot {
  int treasureClaim = 0;
  int openings = 0;          // of the chest's box
  std::map<int, int> items;  // item id -> count over its rows
  int allies = 0;
  int raidTicket = 0;
  int money = 0;
  int diamond = 0;
  bool operator==(const Snapshot&) const = default;
};

void PrintTo(const Snapshot& s, std::ostream* out) {
  *out << "claim " << s.treasureClaim << ", box rolled " << s.openings << " times, items {";
  for (const auto& [id, numb] : s.items) *out << ' ' << id << "x" << numb;
  *out << " }, allies " << s.allies << ", raid tickets " << s.raidTicket << ", coins " << s.money << ", gems "
       << s.diamond;
}

// ---------------------------------------------------------------------------------------------------
// The claiming process

void Report(int pipe, const std::string& text) {
  const std::string line = text + "\n";
  ASSERT_EQ(::write(pipe, line.data(), line.size()), static_cast<ssize_t>(line.size()));
}

// Blocks until the other process says go (or goes away).
void WaitForGo(int pipe) {
  char go = 0;
  while (::read(pipe, &go, 1) < 0 && errno == EINTR) {
  }
}

// Run by the test below in a child process, once per launch.
TEST(LevelControllerKillTest, Child) {
  const char* reportText = std::getenv(kReportEnv);
  if (!reportText) GTEST_SKIP() << "run in a child process by AKilledClaimLeavesBothOrNeither";
  const int reports = std::atoi(reportText);
  const int go = std::atoi(std::getenv(kGoEnv));

  StageListTestBed bed;
  bed.At(4, 0);
  StageListTestBed::Stars(kZone, 5, 3);  // 15 stars: the silver chest is due
  StageListTestBed::Zone(kZone);
  StageListTestBed::OneTierBox(
      kBox, {StageListTestBed::Sure(data::BonusItems::BonusItemType::Material, kIron, kIronPerBox, "Iron")});
  LevelController* list = bed.MakeStageList(kZone);
  bed.host().Step(3);  // the list starts and whatever the start queued is written
  ASSERT_TRUE(list->canClaimTreasure);
  Report(reports, "ready " + data::DataService::DatabasePath(data::PlayerManager::DB_NAME).string());
  WaitForGo(go);

  // One frame at each go: the press, then the opening, frame by frame.
  ASSERT_TRUE(bed.host().Click("Canvas/StageList/ChestSilver"));
  engine::GameObject* close = bed.LootBoxPopup().btnClose->gameObject();
  for (int frame = 0; frame < StageListTestBed::kOpeningFrames && !close->activeSelf(); ++frame) {
    Report(reports, "frame");
    WaitForGo(go);
    bed.host().Step();
  }
  bed.host().Step(2);
  Report(reports, "done");
  WaitForGo(go);  // killed here
}

// ---------------------------------------------------------------------------------------------------
// The killing process

struct Child {
  pid_t pid = -1;
  int reports = -1;  // read end
  int go = -1;       // write end
  std::string pending;
};

Child Launch() {
  int reports[2];
  int go[2];
  if (::pipe(reports) != 0 || ::pipe(go) != 0) throw std::runtime_error("pipe failed");
  const std::string self = fs::read_symlink("/proc/self/exe").string();
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::close(reports[0]);
    ::close(go[1]);
    // The child's test log would only bury this test's own; its errors still reach stderr.
    const int quiet = ::open("/dev/null", O_WRONLY);
    if (quiet >= 0) ::dup2(quiet, STDOUT_FILENO);
    ::setenv(kReportEnv, std::to_string(reports[1]).c_str(), 1);
    ::setenv(kGoEnv, std::to_string(go[0]).c_str(), 1);
    const char* const args[] = {self.c_str(), "--gtest_filter=LevelControllerKillTest.Child", nullptr};
    ::execv(self.c_str(), const_cast<char* const*>(args));
    ::_exit(127);
  }
  ::close(reports[1]);
  ::close(go[0]);
  return {pid, reports[0], go[1], {}};
}

// The next report line; none at the end of the pipe.
std::optional<std::string> NextReport(Child& child) {
  for (;;) {
    const auto newline = child.pending.find('\n');
    if (newline != std::string::npos) {
      std::string line = child.pending.substr(0, newline);
      child.pending.erase(0, newline + 1);
      return line;
    }
    char buffer[256];
    const ssize_t n = ::read(child.reports, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return std::nullopt;
    child.pending.append(buffer, static_cast<size_t>(n));
  }
}

// When the claiming process is killed.
enum class KillAt { Ready, Done, AfterFrames };

struct Outcome {
  std::optional<Snapshot> file;
  std::string problem;
};

// One launch, killed at `when` (`microseconds` into frame `frames` of the press and the opening, the
// press being frame 0), and what the file holds afterwards.
Outcome RunOnce(KillAt when, int frames = 0, int microseconds = 0) {
  Outcome outcome;
  Child child = Launch();
  std::optional<std::string> line = NextReport(child);
  if (!line || line->rfind("ready ", 0) != 0) {
    ::kill(child.pid, SIGKILL);
    ::waitpid(child.pid, nullptr, 0);
    outcome.problem = "the claiming process did not get ready";
    return outcome;
  }
  const fs::path database = line->substr(6);
  if (when != KillAt::Ready) {
    // Each go runs one frame; the last one is killed `microseconds` after it was let go, while it
    // runs or after it.
    const char go = 'g';
    for (int frame = 0;; ++frame) {
      if (::write(child.go, &go, 1) != 1) {
        outcome.problem = "cannot tell the claiming process to go";
        break;
      }
      if (when == KillAt::AfterFrames && frame == frames) {
        ::usleep(static_cast<useconds_t>(microseconds));
        break;
      }
      line = NextReport(child);
      if (!line) {
        outcome.problem = "the claiming process ended before it was killed";
        break;
      }
      if (*line == "done") break;
    }
  }
  ::kill(child.pid, SIGKILL);
  ::close(child.reports);
  ::close(child.go);
  ::waitpid(child.pid, nullptr, 0);
  if (!outcome.problem.empty()) return outcome;

  data::SQLiteConnection db(database.string());
  const std::string check = data::DbValueText(db.ExecuteScalar("pragma integrity_check"));
  if (check != "ok") {
    outcome.problem = "integrity check: " + check;
    return outcome;
  }
  Snapshot s;
  for (const auto& zone : db.Table<data::ZoneDBModel>().ToList())
    if (zone.zoneID == kZone) s.treasureClaim = zone.treasureClaim;
  for (const auto& row : db.Table<data::LootBoxDBModel>().ToList())
    if (row.id == kBox) s.openings = row.numbOpen;
  for (const auto& row : db.Table<data::ItemsDBModel>().ToList()) s.items[row.id] += row.numb;
  s.allies = static_cast<int>(db.Table<data::AllyHeroesDBModel>().ToList().size());
  const auto player = db.Table<data::PlayerDataModel>().First();
  s.raidTicket = player.raidTicket;
  s.money = player.money;
  s.diamond = player.diamond;
  outcome.file = s;
  // The killed process's host never removed its temporary data folder.
  const fs::path folder = database.parent_path();
  if (folder.filename().string().rfind("stonewatch-test-", 0) == 0) {
    std::error_code ignored;
    fs::remove_all(folder, ignored);
  }
  return outcome;
}

TEST(LevelControllerKillTest, AKilledClaimLeavesBothOrNeither) {
  if (std::getenv(kReportEnv)) GTEST_SKIP() << "this is the claiming process";

  // The two states a kill may leave: before the press, and after the whole opening.
  const Outcome unclaimed = RunOnce(KillAt::Ready);
  ASSERT_TRUE(unclaimed.file) << unclaimed.problem;
  const Outcome claimed = RunOnce(KillAt::Done);
  ASSERT_TRUE(claimed.file) << claimed.problem;
  const Snapshot& before = *unclaimed.file;
  const Snapshot& after = *claimed.file;
  EXPECT_EQ(before.treasureClaim, 0);
  EXPECT_EQ(before.openings, 0);
  EXPECT_EQ(after.treasureClaim, 1);
  EXPECT_EQ(after.openings, 1) << "the chest's box was rolled once";
  Snapshot granted = before;
  granted.treasureClaim = 1;
  granted.openings = 1;
  granted.items[kIron] += kIronPerBox;
  ASSERT_EQ(after, granted) << "the claimed chest granted what its box holds";

  std::mt19937 draw(kSeed);
  int unclaimedRuns = 0;
  int claimedRuns = 0;
  for (int run = 0; run < kRuns; ++run) {
    // Half the kills fall into the frame of the press, the others anywhere in the opening after it.
    const bool press = run % 2 == 0;
    const int frames = press ? 0 : std::uniform_int_distribution<int>(1, 230)(draw);
    const int microseconds = std::uniform_int_distribution<int>(0, press ? 2500 : 2000)(draw);
    SCOPED_TRACE("run " + std::to_string(run) + ": killed after " + std::to_string(frames) + " frames and " +
                 std::to_string(microseconds) + " µs");
    const Outcome outcome = RunOnce(KillAt::AfterFrames, frames, microseconds);
    ASSERT_TRUE(outcome.file) << outcome.problem;
    if (*outcome.file == before) {
      ++unclaimedRuns;
    } else if (*outcome.file == after) {
      ++claimedRuns;
    } else {
      ADD_FAILURE() << "the file holds part of the claim: " << ::testing::PrintToString(*outcome.file)
                    << "\n  unclaimed: " << ::testing::PrintToString(before)
                    << "\n  claimed:   " << ::testing::PrintToString(after);
    }
  }
  std::printf("%d runs: %d left the chest unclaimed, %d claimed with all it grants\n", kRuns, unclaimedRuns,
              claimedRuns);
}

}  // namespace
}  // namespace game::campaign
