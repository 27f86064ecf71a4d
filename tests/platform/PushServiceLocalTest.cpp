/*
 * Runs a table of paths through one poll of the local push service and checks that a message
 * arrives only from a regular file within the size cap that holds a JSON object. Each case makes
 * its file, names it in the environment setting, then builds a service, subscribes and polls. The
 * poll runs under a watchdog, because some of these paths could keep a reader waiting or reading
 * without end. A refusal must leave exactly one line on stderr.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Device.h"
#include "platform/DeviceDouble.h"
#include "platform/PushServiceLocal.h"
#include "support/FifoWatchdog.h"
#include "support/TempDir.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using stonewatch::test::ScopedEnv;

// Gives each test a folder of its own and a double as the device, and undoes both afterwards.
class PushServiceLocalTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = stonewatch::test::MakeTempDir("stonewatch-push");
    Device::Set(std::make_unique<DeviceDouble>());
  }
  void TearDown() override {
    Device::Set(nullptr);
    fs::remove_all(dir_);
  }

  // Binary mode keeps the size on disk equal to the size of the text, which the cases at the cap
  // depend on. The stream is closed before the path is returned.
  fs::path WriteFile(const std::string& name, const std::string& bytes) {
    const fs::path file = dir_ / name;
    std::ofstream(file, std::ios::binary) << bytes;
    return file;
  }

  fs::path dir_;
};

// A message object of exactly `size` bytes: {"Gem":"50","pad":"xx...x"}.
std::string MessageOf(std::size_t size) {
  // The fixed text takes 19 bytes in front and 2 behind, so a size of 65536 gets 65515 filler
  // characters. A size below 21 would wrap around in the subtraction.
  const std::string head = R"({"Gem":"50","pad":")";
  const std::string tail = R"("})";
  return head + std::string(size - head.size() - tail.size(), 'x') + tail;
}

TEST_F(PushServiceLocalTest, TheMessageFileIsDeliveredOnlyWhenItIsARegularFileWithinTheCap) {
  constexpr std::size_t kCap = PushServiceLocal::kMaxMessageBytes;
  // The path comes from a function, so a file or FIFO is made only when its own case runs.
  struct Case {
    const char* name;
    std::function<fs::path()> make;
    // Empty when the message is delivered; else what the one error line says after the file's path.
    std::string refusal;
  };
  const Case cases[] = {
      {"exactly the cap", [&] { return WriteFile("at-cap.json", MessageOf(kCap)); }, ""},
      {"a small message", [&] { return WriteFile("small.json", R"({"Gem": "50", "Allies": 3})"); }, ""},
      {"one byte past the cap", [&] { return WriteFile("past-cap.json", MessageOf(kCap + 1)); },
       ": is larger than 65536 bytes"},
      {"far past the cap", [&] { return WriteFile("huge.json", MessageOf(40 * kCap)); },
       ": is larger than 65536 bytes"},
      {"missing", [&] { return dir_ / "missing.json"; }, ": cannot be read"},
      {"a folder", [&] { return dir_; }, ": is a folder, not a regular file"},
      {"the endless zero device", [] { return fs::path("/dev/zero"); }, ": is a device, not a regular file"},
      {"a FIFO",
       [&] {
         // Opening a FIFO to read normally blocks until a writer comes, and none does here.
         stonewatch::test::MakeFifo(dir_ / "pipe");
         return dir_ / "pipe";
       },
       ": is a FIFO, not a regular file"},
      {"not an object", [&] { return WriteFile("list.json", "[1, 2]"); }, " is not a JSON object"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path path = c.make();
    const ScopedEnv setting(PushServiceLocal::kMessageSetting, path.c_str());
    PushServiceLocal service;
    std::vector<PushMessage> received;
    service.Subscribe(nullptr, [&](const PushMessage& message) { received.push_back(message); });
    std::string log;
    const bool ended = stonewatch::test::EndsInTime(
        [&] {
          ::testing::internal::CaptureStderr();
          service.Poll();
          log = ::testing::internal::GetCapturedStderr();
        },
        path);
    // Stops the test at this point, as an unfinished poll leaves no result worth checking.
    ASSERT_TRUE(ended) << "the first poll was still waiting on the file after the watchdog's time";
    if (c.refusal.empty()) {
      ASSERT_EQ(1u, received.size()) << log;
      EXPECT_EQ("50", received[0].data.at("Gem"));
      EXPECT_EQ("", log);
    } else {
      EXPECT_TRUE(received.empty());
      const std::string line = "Stonewatch: push message not delivered: " + path.string() + c.refusal;
      // Found at position 0 means that the log begins with this line; the line may go on after the
      // expected text. The count of line breaks then rules out a second one.
      EXPECT_EQ(0u, log.find(line)) << log;
      EXPECT_EQ(1, std::count(log.begin(), log.end(), '\n')) << log;
    }
  }
}

}  // namespace
}  // namespace platform
