/*
 * Checks that IncrementPreference adds one to an integer in PlayerPrefs, returns the new count and
 * gets it written.
 */
#include <gtest/gtest.h>

#include "engine/io/PlayerPrefs.h"
#include "game/services/PreferenceCounter.h"
#include "support/GameTest.h"

namespace game::services {
namespace {

using PreferenceCounterTest = stonewatch::test::GameTest;

TEST_F(PreferenceCounterTest, CountsFromZeroAndFromTheStoredValue) {
  EXPECT_EQ(IncrementPreference("NoGemCount"), 1);
  EXPECT_EQ(IncrementPreference("NoGemCount"), 2);
  // Starting at 41 must give 42: the count goes on from the store.
  engine::PlayerPrefs::SetInt("NumbLose", 41);
  EXPECT_EQ(IncrementPreference("NumbLose"), 42);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("NoGemCount"), 2);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("NumbLose"), 42);
}

TEST_F(PreferenceCounterTest, SavesTheNewCount) {
  IncrementPreference("x2CoinsOnLose");
  // The pending write has to finish before Reload, or the stored count could be missed.
  engine::PlayerPrefs::WaitForWrites();
  engine::PlayerPrefs::Reload();
  EXPECT_EQ(engine::PlayerPrefs::GetInt("x2CoinsOnLose"), 1);
}

}  // namespace
}  // namespace game::services
