#include <SDL_image.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/render/Color.h"
#include "support/TempDir.h"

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

// Runs the game with `args` as given (no data folder of the test's own unless they name one).
RunResult RunBinaryAsIs(const std::string& args, const std::string& env = "") {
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

RunResult RunBinary(const std::string& args, const std::string& env = "") {
  return RunBinaryAsIs("--data-dir \"" + DataDir().string() + "\" " + args, env);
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
  // An empty name is no scene either: it must not fall back to the routing.
  for (const char* name : {"Nowhere", ""}) {
    SCOPED_TRACE(name);
    RunResult r = RunBinary(std::string("--headless --frames 1 --scene \"") + name + "\"");
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.output.find(std::string("\"") + name + "\""), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("Splash"), std::string::npos) << "the known scenes are not listed: " << r.output;
  }
}

// A data folder the game can't use, and how the run is told of it.
struct UnusableFolder {
  const char* name;
  std::filesystem::path folder;
  bool fromEnvironment;  // else by --data-dir
};

// A headless start stops at once with status 1 and one line that names the folder, rather than
// stay on the launch screen saying the same thing every frame.
void ExpectHeadlessStartStops(const UnusableFolder& c) {
  SCOPED_TRACE(c.name);
  const std::string folder = "\"" + c.folder.string() + "\"";
  RunResult r = c.fromEnvironment ? RunBinaryAsIs("--headless --frames 600", "STONEWATCH_DATA_DIR=" + folder)
                                  : RunBinaryAsIs("--headless --frames 600 --data-dir " + folder);
  EXPECT_EQ(r.status, 1) << r.output;
  EXPECT_EQ(std::count(r.output.begin(), r.output.end(), '\n'), 1) << r.output;
  EXPECT_NE(r.output.find(c.folder.string()), std::string::npos) << r.output;
}

TEST(MainTest, ADataFolderThatIsAFileStopsAHeadlessStartWithOneLine) {
  const std::filesystem::path base = stonewatch::test::MakeTempDir("stonewatch-main-folders");
  const std::filesystem::path file = base / "a-file";
  std::fclose(std::fopen(file.c_str(), "w"));
  const UnusableFolder cases[] = {
      {"the setting names a file", file, true},
      {"--data-dir names a file", file, false},
      {"the setting names a folder under a file", file / "data", true},
  };
  for (const UnusableFolder& c : cases) ExpectHeadlessStartStops(c);
  std::filesystem::remove_all(base);
}

TEST(MainTest, ADataFolderThatCannotBeWrittenStopsAHeadlessStartWithOneLine) {
  const std::filesystem::path base = stonewatch::test::MakeTempDir("stonewatch-main-folders");
  const std::filesystem::path locked = base / "locked";
  std::filesystem::create_directory(locked);
  ASSERT_EQ(::chmod(locked.c_str(), 0500), 0);
  std::string probe = (locked / "probe-XXXXXX").string();
  if (const int fd = ::mkstemp(probe.data()); fd >= 0) {
    ::close(fd);
    std::filesystem::remove_all(base);
    GTEST_SKIP() << "this user (the superuser) writes in a read-only folder";
  }
  const UnusableFolder cases[] = {
      {"from the setting", locked, true},
      {"from --data-dir", locked, false},
  };
  for (const UnusableFolder& c : cases) ExpectHeadlessStartStops(c);
  EXPECT_TRUE(std::filesystem::is_empty(locked));
  ::chmod(locked.c_str(), 0700);
  std::filesystem::remove_all(base);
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
