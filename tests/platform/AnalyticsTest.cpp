/*
 * Checks that analytics events end up as JSON lines in a file of the data folder, and that a
 * failure to write does not disturb the caller. Events go through the global Analytics access
 * point, and the tests then read the file back or capture the error output. Further tests cover
 * the file's permissions, a symbolic link in its place, and swapping in a recording double.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/Analytics.h"
#include "platform/AnalyticsDouble.h"
#include "platform/AnalyticsFile.h"
#include "support/FileModes.h"
#include "support/GameTest.h"
#include "support/TempDir.h"

namespace platform {
namespace {

class AnalyticsTest : public stonewatch::test::GameTest {
 protected:
  // Reads the whole file back, one JSON document per line. A line that is not valid JSON makes
  // parse throw and so fails the test, while a file that cannot be opened gives an empty list.
  std::vector<nlohmann::json> Lines() const {
    std::vector<nlohmann::json> out;
    std::ifstream in(dataFolder() / AnalyticsFile::kFileName);
    for (std::string line; std::getline(in, line);) out.push_back(nlohmann::json::parse(line));
    return out;
  }
};

TEST_F(AnalyticsTest, LocalFileAppendsOneJsonLinePerEvent) {
  Analytics::Get().LogEvent("alert_no_gem", {{"numb", "1"}});
  Analytics::Get().LogEvent("alert_no_coins", {{"numb", "12"}, {"zone", "3"}});
  Analytics::Get().LogEvent("hero_pack_acvite", {});

  const std::vector<nlohmann::json> lines = Lines();
  ASSERT_EQ(3u, lines.size());
  EXPECT_EQ(nlohmann::json::parse(R"({"event": "alert_no_gem", "parameters": {"numb": "1"}})"), lines[0]);
  EXPECT_EQ(
      nlohmann::json::parse(R"({"event": "alert_no_coins", "parameters": {"numb": "12", "zone": "3"}})"),
      lines[1]);
  EXPECT_EQ(nlohmann::json::parse(R"({"event": "hero_pack_acvite", "parameters": {}})"), lines[2]);
}

TEST_F(AnalyticsTest, AnEventThatCannotBeWrittenIsReportedAndPlayGoesOn) {
  // A folder where the file should be: the append fails.
  std::filesystem::create_directory(dataFolder() / AnalyticsFile::kFileName);
  testing::internal::CaptureStderr();
  EXPECT_NO_THROW(Analytics::Get().LogEvent("alert_no_gem", {{"numb", "1"}}));
  const std::string log = testing::internal::GetCapturedStderr();
  // The report has to name both the lost event and the file, so that the log alone tells what went
  // missing and where.
  EXPECT_NE(std::string::npos, log.find("alert_no_gem")) << log;
  EXPECT_NE(std::string::npos, log.find(AnalyticsFile::kFileName)) << log;
}

// The events say what the player does: like every file of the data folder, the file is its owner's
// alone, and never another file reached through a link of that name.
TEST_F(AnalyticsTest, TheFileIsTheOwnersAloneWhetherNewOrLeftWideOpenAndNeverReachedThroughALink) {
  namespace fs = std::filesystem;
  // Under this umask a file created with the usual mode 0666 would come out as 0666 & ~022 = 0644.
  // Finding 600 therefore shows that the narrow mode does not depend on the umask.
  stonewatch::test::ScopedUmask permissive(022);
  const fs::path file = dataFolder() / AnalyticsFile::kFileName;
  Analytics::Get().LogEvent("alert_no_gem", {});
  EXPECT_EQ(stonewatch::test::ModeOf(file), "600");

  // One an older build left readable and writable by all is narrowed at the next event.
  ASSERT_EQ(::chmod(file.c_str(), 0666), 0);
  Analytics::Get().LogEvent("alert_no_coins", {});
  EXPECT_EQ(stonewatch::test::ModeOf(file), "600");
  // Two lines show that narrowing the mode kept the earlier event instead of starting a new file.
  EXPECT_EQ(2u, Lines().size());

  const fs::path outside = stonewatch::test::MakeTempDir("stonewatch-analytics-outside");
  const fs::path target = outside / "theirs.txt";
  { std::ofstream(target) << "theirs\n"; }
  ASSERT_EQ(::chmod(target.c_str(), 0644), 0);
  // The regular file has to go first, since a symbolic link cannot be created under a name that
  // exists.
  fs::remove(file);
  fs::create_symlink(target, file);
  testing::internal::CaptureStderr();
  Analytics::Get().LogEvent("alert_no_gem", {});
  const std::string log = testing::internal::GetCapturedStderr();
  EXPECT_NE(std::string::npos, log.find(AnalyticsFile::kFileName)) << log;
  std::ifstream in(target);
  // Unchanged text shows that the event was not appended through the link, and the mode still at
  // 644 that the narrowing to 600 did not reach the target either.
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "theirs\n");
  EXPECT_EQ(stonewatch::test::ModeOf(target), "644");
  fs::remove_all(outside);
}

TEST_F(AnalyticsTest, TestDoubleTakesThePlaceOfTheFileUntilCleared) {
  auto analytics = std::make_unique<AnalyticsDouble>();
  // The double is owned by Analytics after Set, so this pointer is read only while the double is
  // still installed.
  AnalyticsDouble* recorded = analytics.get();
  Analytics::Set(std::move(analytics));
  Analytics::Get().LogEvent("alert_no_coins", {{"numb", "2"}});
  EXPECT_EQ((std::vector<AnalyticsDouble::Event>{{"alert_no_coins", {{"numb", "2"}}}}), recorded->events);
  EXPECT_FALSE(std::filesystem::exists(dataFolder() / AnalyticsFile::kFileName));

  Analytics::Set(nullptr);
  Analytics::Get().LogEvent("alert_no_gem", {});
  // One line, not two: the event logged while the double was installed is not written to the file
  // later.
  EXPECT_EQ(1u, Lines().size());
}

}  // namespace
}  // namespace platform
