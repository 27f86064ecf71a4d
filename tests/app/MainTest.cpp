#include <SDL_image.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/render/Color.h"

namespace {

const std::string kBinary = STONEWATCH_BUILD_DIR "/stonewatch";

struct RunResult {
  int status = -1;
  std::string output;
};

// A data folder of the test's own, so no run of the game touches the player's real one; removed when
// the test program ends.
struct TestDataDir {
  TestDataDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "stonewatch-main-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) std::abort();
    path = pattern;
  }
  ~TestDataDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
  std::filesystem::path path;
};

const std::filesystem::path& DataDir() {
  static const TestDataDir dir;
  return dir.path;
}

RunResult RunBinary(const std::string& args, const std::string& env = "") {
  RunResult r;
  std::string cmd = env + " \"" + kBinary + "\" --data-dir \"" + DataDir().string() + "\" " + args + " 2>&1";
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return r;
  char buf[512];
  while (fgets(buf, sizeof buf, p)) r.output += buf;
  int st = pclose(p);
  r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  return r;
}

// Runs the game headless for `frames` and checks that its last frame is a PNG of the window's size
// with more than a blank frame's colours.
void ExpectScreenshot(const std::string& args, int frames) {
  auto shot = std::filesystem::temp_directory_path() / "stonewatch_main_test_shot.png";
  std::filesystem::remove(shot);
  RunResult r = RunBinary("--headless --frames " + std::to_string(frames) + " --screenshot \"" +
                          shot.string() + "\" " + args);
  ASSERT_EQ(r.status, 0) << r.output;
  SDL_Surface* s = IMG_Load(shot.string().c_str());
  ASSERT_NE(s, nullptr) << IMG_GetError();
  EXPECT_EQ(s->w, 540);
  EXPECT_EQ(s->h, 960);
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
  ASSERT_NE(rgba, nullptr);
  // Count the distinct colours on a coarse grid: a blank frame has one.
  std::vector<uint32_t> seen;
  for (int y = 0; y < rgba->h; y += 8) {
    for (int x = 0; x < rgba->w; x += 8) {
      uint32_t px = static_cast<uint32_t*>(rgba->pixels)[y * (rgba->pitch / 4) + x];
      if (std::find(seen.begin(), seen.end(), px) == seen.end()) seen.push_back(px);
    }
  }
  EXPECT_GT(seen.size(), 5u);
  SDL_FreeSurface(rgba);
  SDL_FreeSurface(s);
  std::filesystem::remove(shot);
}

TEST(MainTest, HeadlessScreenshotsOfTheLaunchScreenAndOfAChosenScene) {
  ASSERT_TRUE(std::filesystem::exists(kBinary)) << "build the stonewatch target first";
  // The launch screen while it loads, then a scene opened in place of the routing.
  ExpectScreenshot("", 60);
  ExpectScreenshot("--scene Home_scene_2", 900);
}

TEST(MainTest, AnUnknownSceneIsAClearErrorWithStatusTwo) {
  RunResult r = RunBinary("--headless --frames 1 --scene Nowhere");
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.output.find("\"Nowhere\""), std::string::npos) << r.output;
  EXPECT_NE(r.output.find("Splash"), std::string::npos) << "the known scenes are not listed: " << r.output;
}

TEST(MainTest, WithoutADisplayItSaysSoAndFails) {
  RunResult r = RunBinary("--frames 1", "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER");
  EXPECT_NE(r.status, 0);
  EXPECT_NE(r.output.find("--headless"), std::string::npos) << r.output;
  EXPECT_EQ(std::count(r.output.begin(), r.output.end(), '\n'), 1) << r.output;
}

TEST(MainTest, BadArgumentsAreRejected) {
  EXPECT_EQ(RunBinary("--frames many --headless").status, 2);
  EXPECT_EQ(RunBinary("--bogus").status, 2);
}

}  // namespace
