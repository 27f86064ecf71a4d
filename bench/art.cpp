// The drawn art: reading the atlas index at start-up (what every launch pays), and decoding every
// page (what a session pays over its first screens, page by page as they are first drawn). The
// figures to read: the CPU time per iteration, and the counters "pictures", "pages" and "texture_mb",
// the texture memory all pages take once decoded (the goal is at most 64 MB).

#include <benchmark/benchmark.h>

#include <string>

#include "engine/io/Resources.h"
#include "engine/render/ArtLibrary.h"

namespace {

std::string ArtFolder() { return (engine::Resources::Root() / "art").string(); }

void BM_ArtIndex(benchmark::State& state) {
  for (auto _ : state) {
    engine::ArtLibrary::Clear();
    if (!engine::ArtLibrary::LoadFolder(ArtFolder())) state.SkipWithError("the built assets hold no art");
  }
  state.counters["pictures"] = static_cast<double>(engine::ArtLibrary::Names().size());
}
BENCHMARK(BM_ArtIndex)->Unit(benchmark::kMillisecond);

void BM_ArtPages(benchmark::State& state) {
  for (auto _ : state) {
    engine::ArtLibrary::Clear();
    if (!engine::ArtLibrary::LoadFolder(ArtFolder()) || !engine::ArtLibrary::LoadAllPages())
      state.SkipWithError("the built art does not load");
  }
  int pages = 0;
  while (engine::ArtLibrary::Page(pages)) ++pages;
  state.counters["pages"] = pages;
  state.counters["texture_mb"] = static_cast<double>(engine::ArtLibrary::TextureBytes()) / (1024.0 * 1024.0);
}
BENCHMARK(BM_ArtPages)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
