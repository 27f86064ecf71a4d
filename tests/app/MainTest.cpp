#include <SDL_image.h>
#include <gtest/gtest.h>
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

RunResult RunBinary(const std::string& args, const std::string& env = "") {
  RunResult r;
  std::string cmd = env + " \"" + kBinary + "\" " + args + " 2>&1";
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return r;
  char buf[512];
  while (fgets(buf, sizeof buf, p)) r.output += buf;
  int st = pclose(p);
  r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  return r;
}

TEST(MainTest, HeadlessScreenshotIsANonBlankPng) {
  ASSERT_TRUE(std::filesystem::exists(kBinary)) << "build the stonewatch target first";
  auto shot = std::filesystem::temp_directory_path() / "stonewatch_main_test_shot.png";
  std::filesystem::remove(shot);
  RunResult r = RunBinary("--headless --frames 60 --screenshot \"" + shot.string() + "\"");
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
