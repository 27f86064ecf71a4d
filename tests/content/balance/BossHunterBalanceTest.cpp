// The boss hunt's balance, checked on real battles: the battle simulator hunts each open boss with the
// line-up content/README.md gives for the boss's unlock level (player level L = 10 × zone + stage − 10,
// the line-up of that zone, content/balance/zone-N.json) from several seeds. At boss level 1 every
// battle is won; at boss level 9 every one is lost. Where the content fails, the content is mended
// (Level/ListAllBoss.json, Level/MiniWave_1_0.json), not this check.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "support/RunProgram.h"

namespace {

namespace fs = std::filesystem;

struct OpenBoss {
  int id;
  const char* name;
  int lineUpZone;  // the zone of its unlock level
};

// Mother Thorn unlocks at level 15 (zone 2, stage 5), the Stone Golem at 35 (zone 4, stage 5).
constexpr std::array<OpenBoss, 2> kOpenBosses = {{{21, "Mother Thorn", 2}, {22, "Stone Golem", 4}}};
constexpr std::array<uint32_t, 3> kSeeds = {1, 2, 3};
constexpr int kFirstLevel = 1;
constexpr int kLastLevel = 9;

struct Hunt {
  OpenBoss boss;
  int level = 0;
  uint32_t seed = 0;
  bool played = false;
  bool won = false;
  std::string line;
  std::string error;
};

fs::path LineUp(int zone) {
  return fs::path(STONEWATCH_SOURCE_DIR) / "content" / "balance" / ("zone-" + std::to_string(zone) + ".json");
}

// Plays every hunt with a few simulator processes at once.
void PlayAll(std::vector<Hunt>& hunts) {
  const fs::path tool = fs::path(STONEWATCH_BUILD_DIR) / "tools" / "battlesim";
  std::atomic<size_t> next = 0;
  std::mutex lock;
  auto work = [&] {
    for (size_t i = next++; i < hunts.size(); i = next++) {
      Hunt& hunt = hunts[i];
      const stonewatch::test::ProgramRun run = stonewatch::test::RunProgram(
          tool,
          {"--boss", std::to_string(hunt.boss.id), "--boss-level", std::to_string(hunt.level), "--seed",
           std::to_string(hunt.seed), "--lineup", LineUp(hunt.boss.lineUpZone).string()},
          fs::temp_directory_path());
      const std::lock_guard<std::mutex> guard(lock);
      if (run.status != 0) {
        hunt.error = tool.string() + " failed on boss " + std::to_string(hunt.boss.id) + " level " +
                     std::to_string(hunt.level) + ", seed " + std::to_string(hunt.seed) + ":\n" + run.err;
        continue;
      }
      try {
        const nlohmann::json line = nlohmann::json::parse(run.out);
        hunt.won = line.at("outcome") == "win";
        hunt.line = line.dump();
        hunt.played = true;
      } catch (const nlohmann::json::exception& e) {
        hunt.error =
            std::string("battlesim printed a line that is not a battle (") + e.what() + "): " + run.out;
      }
    }
  };
  const unsigned workers = std::clamp(std::thread::hardware_concurrency() / 2, 2u, 4u);
  std::vector<std::thread> threads;
  for (unsigned w = 0; w < std::min<size_t>(workers, hunts.size()); ++w) threads.emplace_back(work);
  for (std::thread& t : threads) t.join();
}

TEST(BossHunterBalance, EachOpenBossIsWonAtLevelOneAndLostAtLevelNineByItsUnlockLevelsLineUp) {
  std::vector<Hunt> hunts;
  // The long battles first, so the processes take turns evenly.
  for (int level : {kFirstLevel, kLastLevel})
    for (const OpenBoss& boss : kOpenBosses)
      for (uint32_t seed : kSeeds) hunts.push_back({boss, level, seed, false, false, {}, {}});
  PlayAll(hunts);
  for (const Hunt& hunt : hunts) {
    SCOPED_TRACE(std::string(hunt.boss.name) + " level " + std::to_string(hunt.level) + " seed " +
                 std::to_string(hunt.seed));
    ASSERT_TRUE(hunt.played) << hunt.error;
    EXPECT_EQ(hunt.level == kFirstLevel, hunt.won)
        << "with zone-" << hunt.boss.lineUpZone << ".json: " << hunt.line;
    std::printf("%s\n", hunt.line.c_str());
  }
}

}  // namespace
