/*
 * Checks the process-wide list of asset caches: Add registers a callback that reports how much it
 * released and gives back a token, UnloadUnusedAssets calls the registered callbacks and returns
 * the sum, and Remove takes the token. Tests start with DropEverything so that leftovers don't
 * spoil their counts, and those that add callbacks remove them before the locals they capture go
 * away.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/io/AssetCaches.h"
#include "engine/render/Fonts.h"

namespace engine {
namespace {

// Drops whatever earlier code left open, so a count that follows is this test's alone.
void DropEverything() {
  // Two rounds are needed: as the font test below shows, a size used since the last round survives
  // the first and is closed by the second.
  AssetCaches::UnloadUnusedAssets();
  AssetCaches::UnloadUnusedAssets();
}

TEST(AssetCachesTest, EveryCacheIsAskedAndTheirCountsAddUp) {
  DropEverything();
  std::vector<std::string> asked;
  const EventToken textures = AssetCaches::Add([&] {
    asked.push_back("textures");
    return 3;
  });
  const EventToken sounds = AssetCaches::Add([&] {
    asked.push_back("sounds");
    return 2;
  });
  // 3 from textures and 2 from sounds make 5, and the calls come in the order of registration.
  EXPECT_EQ(5, AssetCaches::UnloadUnusedAssets());
  EXPECT_EQ((std::vector<std::string>{"textures", "sounds"}), asked);

  AssetCaches::Remove(textures);
  AssetCaches::Remove(textures);  // a second removal changes nothing
  asked.clear();
  EXPECT_EQ(2, AssetCaches::UnloadUnusedAssets());
  EXPECT_EQ((std::vector<std::string>{"sounds"}), asked);
  AssetCaches::Remove(sounds);
  EXPECT_EQ(0, AssetCaches::UnloadUnusedAssets());
}

TEST(AssetCachesTest, ACacheMayGoAwayWhileTheCachesAreAsked) {
  DropEverything();
  // Declared ahead of the first callback, which captures it by reference, and filled in once the
  // second cache is added.
  EventToken second;
  int secondAsked = 0;
  const EventToken first = AssetCaches::Add([&] {
    AssetCaches::Remove(second);
    return 1;
  });
  second = AssetCaches::Add([&] {
    ++secondAsked;
    return 1;
  });
  EXPECT_EQ(2, AssetCaches::UnloadUnusedAssets()) << "the walk asks the caches there when it began";
  // In the first walk both answered, 1 + 1 = 2, although the first had already removed the second.
  // Now the first is left alone, and its repeated Remove changes nothing.
  EXPECT_EQ(1, AssetCaches::UnloadUnusedAssets());
  EXPECT_EQ(1, secondAsked);
  AssetCaches::Remove(first);
}

TEST(AssetCachesTest, AFontSizeNoTextAsksForAnyMoreIsClosed) {
  if (!Fonts::Available()) GTEST_SKIP() << "the font file is not installed";
  DropEverything();
  const TextSize before = Fonts::Measure("Loading", 37);
  EXPECT_EQ(0, AssetCaches::UnloadUnusedAssets()) << "a size measured since the last release stays open";
  EXPECT_EQ(1, AssetCaches::UnloadUnusedAssets()) << "a size not asked for since is closed";
  EXPECT_EQ(0, AssetCaches::UnloadUnusedAssets());
  const TextSize after = Fonts::Measure("Loading", 37);
  EXPECT_EQ(before.w, after.w) << "a closed size opens again when asked for";
  EXPECT_EQ(before.h, after.h);
}

}  // namespace
}  // namespace engine
