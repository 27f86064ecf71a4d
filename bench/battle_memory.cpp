// Memory over many battles in one process: the battle simulator plays 300 battles one after another
// (zone 1 stage 1 easy replayed between battles spread over zones 1 to 10, every stage and the three
// modes), and the resident set size is read after battle 20 and after the last. It does so twice:
// first with the zone 10 balance line-up on a temporary folder, one battle scene straight after the
// other (every battle won); then with the zone 1 line-up on a save folder, where each battle ends
// through its win or loss popup and the home screen, as a player's does (the later zones are lost).
// A battle scene unloaded frees what it made, so the growth between the two readings is what the game
// keeps on purpose (each stage's level file, read once; what the player won) and what the allocator
// keeps for itself. The goal is at most 5 MB.
//
//   bench_battle_memory [--battles N] [--trace]
//
// --trace prints one line per battle: its stage, the resident size, the heap in use and the number of
// live game objects.

#include <malloc.h>
#include <unistd.h>

#include <charconv>
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "battlesim/BattleSimulator.h"
#include "battlesim/LineUp.h"
#include "engine/core/App.h"
#include "support/GameReset.h"
#include "support/TempDir.h"

namespace {

using game::data::LevelMode;

constexpr int kDefaultBattles = 300;
// The resident size is first read here, once the first battles have warmed the caches the game keeps
// for good (content, sprites, pools' templates).
constexpr int kWarmBattles = 20;
constexpr double kGoalGrowthMb = 5.0;

// The resident set size of this process in bytes, from /proc/self/statm (its second field, in pages).
long ResidentBytes() {
  std::ifstream statm("/proc/self/statm");
  long size = 0;
  long resident = 0;
  if (!(statm >> size >> resident)) return 0;
  return resident * sysconf(_SC_PAGESIZE);
}

double Mb(long bytes) { return static_cast<double>(bytes) / (1024.0 * 1024.0); }

struct Stage {
  int zone;
  int stage;
  LevelMode mode;
};

// Battle `i` (from 0): every even battle replays zone 1 stage 1 easy; the odd ones walk the zones, then
// the stages, the mode turning between easy, normal and hard, so by battle 200 every stage has been played.
Stage StageOf(int i) {
  if (i % 2 == 0) return {1, 1, LevelMode::Easy};
  const int n = i / 2;
  constexpr LevelMode kModes[] = {LevelMode::Easy, LevelMode::Normal, LevelMode::Hard};
  return {n % 10 + 1, (n / 10) % 10 + 1, kModes[(n / 10 + n) % 3]};
}

// Bytes the allocator has handed out and not had back.
long HeapInUse() { return static_cast<long>(mallinfo2().uordblks); }

// Plays `battles` battles on one simulator (on `saveDir` when given) and prints the readings.
void PlayBattles(int battles, const std::string& lineUp, const std::optional<std::filesystem::path>& saveDir,
                 bool trace) {
  std::printf("%s, %s:\n", lineUp.c_str(),
              saveDir ? "on a save folder, through the end popups and home"
                      : "on a temporary folder, one battle scene after the other");
  stonewatch::test::ResetGame();
  long warm = 0;
  long last = 0;
  {
    battlesim::BattleSimulator::Options options;
    options.lineUp =
        battlesim::LineUp::Load(std::string(STONEWATCH_SOURCE_DIR) + "/content/balance/" + lineUp + ".json");
    options.saveDir = saveDir;
    battlesim::BattleSimulator simulator(std::move(options));
    std::printf("  resident after start-up: %.1f MB\n", Mb(ResidentBytes()));
    for (int i = 0; i < battles; ++i) {
      const Stage s = StageOf(i);
      const battlesim::BattleResult result =
          simulator.Play(s.zone, s.stage, s.mode, static_cast<uint32_t>(i + 1));
      const long now = ResidentBytes();
      if (i + 1 == kWarmBattles) warm = now;
      if (trace) {
        std::printf("  %4d zone %2d stage %2d %-6s %-4s resident %7.1f MB heap %7.1f MB objects %6d\n", i + 1,
                    s.zone, s.stage, battlesim::ModeName(s.mode), result.won ? "win" : "loss", Mb(now),
                    Mb(HeapInUse()), engine::App::Current().objectCount());
        std::fflush(stdout);
      }
    }
    last = ResidentBytes();
  }
  stonewatch::test::ResetGame();
  const double growth = Mb(last - warm);
  std::printf("  resident after battle %d: %.1f MB\n", kWarmBattles, Mb(warm));
  std::printf("  resident after battle %d: %.1f MB\n", battles, Mb(last));
  std::printf("  growth: %.2f MB (%.1f kB per battle; goal for 300 battles: at most %.0f MB)\n", growth,
              growth * 1024.0 / (battles - kWarmBattles), kGoalGrowthMb);
  std::fflush(stdout);
}

bool ParseInt(const char* text, int& value) {
  const char* end = text + std::strlen(text);
  const auto [at, error] = std::from_chars(text, end, value);
  return error == std::errc() && at == end;
}

}  // namespace

int main(int argc, char** argv) {
  int battles = kDefaultBattles;
  bool trace = false;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--trace") == 0) {
      trace = true;
    } else if (std::strcmp(argv[i], "--battles") == 0 && i + 1 < argc && ParseInt(argv[i + 1], battles) &&
               battles > kWarmBattles) {
      ++i;
    } else {
      std::fprintf(stderr, "usage: bench_battle_memory [--battles N (more than %d)] [--trace]\n",
                   kWarmBattles);
      return 2;
    }
  }

  std::filesystem::path saveDir;
  try {
    PlayBattles(battles, "zone-10", std::nullopt, trace);
    saveDir = stonewatch::test::MakeTempDir("stonewatch-battle-memory");
    PlayBattles(battles, "zone-1", saveDir, trace);
    std::filesystem::remove_all(saveDir);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "bench_battle_memory: %s\n", error.what());
    if (!saveDir.empty()) std::filesystem::remove_all(saveDir);
    return 1;
  }
  return 0;
}
