#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/test/TestHost.h"

namespace stonewatch::test {

/// Fails the test when the host's last screenshot drew any sprite as its labelled placeholder shape,
/// that is a picture the drawn art lacks, naming each one.
inline void ExpectDrawnArt(const engine::TestHost& host) {
  const std::vector<std::string> missing = host.ScreenshotPlaceholders();
  std::string names;
  for (const std::string& name : missing) names += " \"" + name + "\"";
  EXPECT_TRUE(missing.empty()) << "drawn as placeholders, without art:" << names;
}

}  // namespace stonewatch::test
