// Packed-text decoding: the cost of turning a level-sized packed file into its JSON text and record.

#include <benchmark/benchmark.h>

#include <string>

#include "game/data/records/LevelModel.h"
#include "game/services/JsonMapping.h"
#include "game/services/StringToolbox.h"

namespace {

using game::services::StringToolbox;

// A level of `waves` waves with twelve enemies each, as the content ships it.
std::string LevelText(int waves) {
  // The header leaves the wave array and the outer object open; the return below closes both.
  std::string text =
      R"({"id":5,"zoneId":3,"LevelDescription":"Bench","listEnemyGoal":[{"enemyID":1,"enemyZoneValue":1.25}],"listWaveLevel":[)";
  for (int w = 0; w < waves; ++w) {
    if (w > 0) text += ",";
    text += R"({"waveID":)" + std::to_string(w + 1) + R"(,"delayTime":3.5,"listEnemy":[)";
    for (int e = 0; e < 12; ++e) {
      if (e > 0) text += ",";
      // Values repeat in small ranges: enemy 8 gets enemyID 8 % 7 + 1 = 2, posX 24 % 21 = 3 and
      // posY 8 / 4 = 2.
      text += R"({"enemyID":)" + std::to_string(e % 7 + 1) + R"(,"posX":)" + std::to_string(e * 3 % 21) +
              R"(,"posY":)" + std::to_string(e / 4) + R"(,"isBoss":false})";
    }
    text += "]}";
  }
  return text + "]}";
}

void BM_Base64ZipDecodeString(benchmark::State& state) {
  // Packed once before the loop, so the encoding is not timed.
  const std::string packed =
      StringToolbox::Base64ZipEncodeString(LevelText(static_cast<int>(state.range(0))));
  for (auto _ : state) benchmark::DoNotOptimize(StringToolbox::Base64ZipDecodeString(packed));
  // Throughput counts the packed bytes read, not the JSON text produced.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(packed.size()));
}
// 10, 40 and 160 waves hold 120, 480 and 1920 enemies.
BENCHMARK(BM_Base64ZipDecodeString)->Arg(10)->Arg(40)->Arg(160);

void BM_Base64DecodeByteArray(benchmark::State& state) {
  const std::string packed =
      StringToolbox::Base64ZipEncodeString(LevelText(static_cast<int>(state.range(0))));
  // Takes the same packed text as the 40-wave run above, so the two times can be compared
  // directly.
  for (auto _ : state) benchmark::DoNotOptimize(StringToolbox::Base64DecodeByteArray(packed));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(packed.size()));
}
BENCHMARK(BM_Base64DecodeByteArray)->Arg(40);

void BM_UnpackAndMapLevel(benchmark::State& state) {
  const std::string packed =
      StringToolbox::Base64ZipEncodeString(LevelText(static_cast<int>(state.range(0))));
  for (auto _ : state) {
    // Decoding is timed together with the mapping; subtracting the decode figure for the same wave
    // count leaves roughly the mapping's share. The record's destruction at the end of each pass
    // is timed too.
    auto level = game::services::MapJsonText<game::data::LevelModel>(
        StringToolbox::Base64ZipDecodeString(packed), "bench");
    benchmark::DoNotOptimize(level);
  }
}
BENCHMARK(BM_UnpackAndMapLevel)->Arg(10)->Arg(40);

}  // namespace

BENCHMARK_MAIN();
