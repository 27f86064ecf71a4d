// levelgen: builds the hundred stage files and the level index from the compact zone table.
//
//   levelgen --table content/levels/zones.json --enemies content/gameEnemies.json --out DIR
//   levelgen --table ... --enemies ... --report
//
// The stage files are written as readable JSON (Level_<zone>_<stage>.json); the build packs them.
// A file is only rewritten when its text changes, so an unchanged table leaves the outputs alone.

#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "StageBuilder.h"
#include "ZoneTable.h"

namespace {

namespace fs = std::filesystem;

// ZoneTable.cpp relies on the same ten, in the tenth power behind the default zone steps and in
// the length of stageFactors, so a change here has to be made there too.
constexpr int kStagesPerZone = 10;

// Returns 2 for a bad command line, which main passes on as the exit status; failures during the
// work give 1.
int Usage() {
  std::cerr << "usage: levelgen --table ZONES.json --enemies gameEnemies.json (--out DIR | --report)\n";
  return 2;
}

// Both sides are handled as binary, so the comparison is byte for byte. A file that can't be
// opened, such as one not there yet, counts as changed. The inner block closes the reader before
// the rename replaces that file.
void WriteIfChanged(const fs::path& file, const std::string& text) {
  {
    std::ifstream in(file, std::ios::binary);
    if (in) {
      std::ostringstream old;
      old << in.rdbuf();
      if (old.str() == text) return;
    }
  }
  // The temporary file sits beside its target, so the rename stays within one folder. A throw
  // before the rename leaves the old file as it was.
  const fs::path tmp = file.string() + ".tmp";
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    if (!out) throw std::runtime_error(tmp.string() + ": cannot be written");
    out << text;
    if (!out) throw std::runtime_error(tmp.string() + ": write failed");
  }
  fs::rename(tmp, file);
}

// Prints one row per stage without writing files. The JSON values are const, so a lookup can't add
// a missing key: the keys used here must exist in what the builder returns. Each get type must
// also match its printf conversion, as with long long and %lld.
void Report(const levelgen::ZoneTable& table, const levelgen::StageBuilder& builder) {
  std::printf("%4s %5s %5s %7s %7s %9s %9s %8s %8s %8s\n", "zone", "stage", "waves", "enemies", "hpMul",
              "hpEasy", "hpHard", "coin1*", "coin3*", "drops");
  for (const auto& zone : table.zones)
    for (int stage = 1; stage <= kStagesPerZone; ++stage) {
      const auto level = builder.BuildLevel(zone.zone, stage);
      const auto entry = builder.BuildIndexEntry(zone.zone, stage);
      const double hp = level["totalBlood"].get<double>();
      std::printf("%4d %5d %5zu %7lld %7.2f %9.0f %9.0f %8d %8d %4lld-%lld\n", zone.zone, stage,
                  level["listWaveLevel"].size(), entry["totalEnemy"].get<long long>(),
                  level["listEnemyGoal"][0]["enemyZoneValue"].get<double>(), hp,
                  hp * level["hardFactor"].get<double>() / level["easyFactor"].get<double>(),
                  level["bonusCoin1Star"].get<int>(), level["bonusCoin3Star"].get<int>(),
                  entry["totalMinCoins"].get<long long>(), entry["totalMaxCoins"].get<long long>());
    }
}

}  // namespace

int main(int argc, char** argv) {
  fs::path tablePath, enemiesPath, outDir;
  bool report = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // Advances the loop's own i, so the value just taken isn't read as an option on the next pass.
    auto next = [&]() -> std::string {
      if (i + 1 >= argc) throw std::runtime_error(arg + " needs a value");
      return argv[++i];
    };
    try {
      if (arg == "--table")
        tablePath = next();
      else if (arg == "--enemies")
        enemiesPath = next();
      else if (arg == "--out")
        outDir = next();
      else if (arg == "--report")
        report = true;
      else
        return Usage();
    } catch (const std::exception& e) {
      std::cerr << "levelgen: " << e.what() << "\n";
      return Usage();
    }
  }
  if (tablePath.empty() || enemiesPath.empty() || (outDir.empty() && !report)) return Usage();

  try {
    const levelgen::ZoneTable table = levelgen::LoadZoneTable(tablePath);
    const levelgen::EnemyTable enemies = levelgen::LoadEnemyTable(enemiesPath);
    const levelgen::StageBuilder builder(table, enemies);
    if (report) {
      Report(table, builder);
      // With both --report and --out the run goes on and writes the files after the table.
      if (outDir.empty()) return 0;
    }
    fs::create_directories(outDir);
    // ordered_json keeps keys in the order they were added, which keeps the text steady for
    // WriteIfChanged.
    nlohmann::ordered_json index;
    index["listLevelSaveModel"] = nlohmann::ordered_json::array();
    for (const auto& zone : table.zones)
      for (int stage = 1; stage <= kStagesPerZone; ++stage) {
        WriteIfChanged(outDir / levelgen::StageBuilder::FileName(zone.zone, stage),
                       builder.BuildLevel(zone.zone, stage).dump(2) + "\n");
        index["listLevelSaveModel"].push_back(builder.BuildIndexEntry(zone.zone, stage));
      }
    // Written last, so a stage that fails to build or write leaves the previous index in place.
    WriteIfChanged(outDir / "ListAllLevel.json", index.dump(2) + "\n");
  } catch (const std::exception& e) {
    std::cerr << "levelgen: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
