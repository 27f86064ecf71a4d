/*
 * Checks the desktop device: its persistent identifier, the language taken from the environment,
 * the offline switch, and services that must work without a window. The tests run against a
 * temporary data folder, and several DeviceDesktop objects in a row play the part of separate
 * program runs. The last test installs a double through the global access point and then returns
 * to the desktop device.
 */
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>

#include "engine/io/AppData.h"
#include "platform/Device.h"
#include "platform/DeviceDesktop.h"
#include "platform/DeviceDouble.h"
#include "support/FileModes.h"
#include "support/TempDir.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

using stonewatch::test::ScopedEnv;

class DeviceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = stonewatch::test::MakeTempDir("stonewatch-device");
    // The data folder is a subfolder, so that a test can switch to a second one beside it and both
    // disappear with the parent.
    engine::AppData::SetPath(folder_ / "a");
  }
  void TearDown() override {
    // The global device and the data path are put back before the folder is deleted, so neither
    // outlasts the files it refers to.
    Device::Set(nullptr);
    engine::AppData::Reset();
    fs::remove_all(folder_);
  }
  fs::path folder_;
};

TEST_F(DeviceTest, UniqueIdIsKeptInTheDataFolderAcrossRuns) {
  std::string first;
  {
    DeviceDesktop device;
    first = device.UniqueIdentifier();
    EXPECT_EQ(32u, first.size());
    EXPECT_EQ(first, device.UniqueIdentifier());
  }
  // A new object shares no memory with the first, so an equal id can only have come through the
  // data folder.
  DeviceDesktop nextRun;
  EXPECT_EQ(first, nextRun.UniqueIdentifier());

  engine::AppData::SetPath(folder_ / "b");
  // The same object is asked again after the folder changed. The id follows the current folder, so
  // it must not be remembered without regard to the path; going back to the first folder brings
  // the first id back.
  const std::string other = nextRun.UniqueIdentifier();
  EXPECT_NE(first, other) << "another data folder is another install";
  engine::AppData::SetPath(folder_ / "a");
  EXPECT_EQ(first, nextRun.UniqueIdentifier());
}

TEST_F(DeviceTest, DamagedIdFileIsSetAsideAndReplaced) {
  std::ofstream(folder_ / "a" / "device_id") << "not an id!\n\x01";
  DeviceDesktop device;
  testing::internal::CaptureStderr();
  const std::string id = device.UniqueIdentifier();
  const std::string report = testing::internal::GetCapturedStderr();
  EXPECT_EQ(32u, id.size());
  EXPECT_NE(report.find("device_id"), std::string::npos) << report;
  int damaged = 0;
  for (const auto& entry : fs::directory_iterator(folder_ / "a")) {
    // A match at position 0 means the name starts with this prefix. What follows the prefix is
    // left open, and exactly one such file is expected.
    if (entry.path().filename().string().rfind("device_id.damaged-", 0) == 0) ++damaged;
  }
  EXPECT_EQ(1, damaged);
}

using stonewatch::test::ModeOf;
using stonewatch::test::ScopedUmask;

TEST_F(DeviceTest, TheIdFileIsTheOwnersAloneWhetherNewOrLeftWideOpen) {
  // The guest account is made from the id: nobody else on the machine reads it.
  ScopedUmask permissive(022);
  const fs::path file = folder_ / "a" / "device_id";
  // The temporary device is gone after this statement, but the file it wrote stays.
  const std::string made = DeviceDesktop().UniqueIdentifier();
  EXPECT_EQ(ModeOf(file), "600");

  ASSERT_EQ(::chmod(file.c_str(), 0644), 0);
  // Reading an existing id is enough to narrow the file's mode, and the id itself must survive
  // that.
  EXPECT_EQ(DeviceDesktop().UniqueIdentifier(), made);
  EXPECT_EQ(ModeOf(file), "600");
}

TEST_F(DeviceTest, LanguageComesFromTheLocale) {
  struct Case {
    const char* locale;
    const char* language;
  };
  // The part before the underscore, dot or at sign decides: de_DE@euro gives German, and a bare th
  // is enough for Thai. Territory and encoding make no difference, and C, POSIX or a code that is
  // not known give Unknown.
  const Case cases[] = {
      {"en_US.UTF-8", "English"},
      {"vi_VN.UTF-8", "Vietnamese"},
      {"pt_BR.UTF-8", "Portuguese"},
      {"zh_TW.UTF-8", "Chinese"},
      {"id_ID", "Indonesian"},
      {"ja_JP.eucJP", "Japanese"},
      {"ru_RU.KOI8-R", "Russian"},
      {"th", "Thai"},
      {"de_DE@euro", "German"},
      {"C", "Unknown"},
      {"POSIX", "Unknown"},
      {"C.UTF-8", "Unknown"},
      {"", "Unknown"},
      {"xx_YY", "Unknown"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.locale);
    EXPECT_EQ(c.language, DeviceDesktop::LanguageOfLocale(c.locale));
  }

  DeviceDesktop device;
  // The machine running the test may have these variables set. LC_ALL has to be cleared in
  // particular, since it would win over the LANG value set below.
  ScopedEnv all("LC_ALL", nullptr);
  ScopedEnv messages("LC_MESSAGES", nullptr);
  ScopedEnv lang("LANG", "ja_JP.UTF-8");
  EXPECT_EQ("Japanese", device.SystemLanguage());
  {
    ScopedEnv overrides("LC_ALL", "th_TH.UTF-8");
    EXPECT_EQ("Thai", device.SystemLanguage()) << "LC_ALL comes before LANG";
  }
  ScopedEnv none("LANG", nullptr);
  EXPECT_EQ("Unknown", device.SystemLanguage());
}

TEST_F(DeviceTest, OfflineSettingMakesTheNetworkUnreachable) {
  DeviceDesktop device;
  {
    ScopedEnv offline("STONEWATCH_OFFLINE", "1");
    EXPECT_EQ(NetworkReachability::NotReachable, device.InternetReachability());
  }
  // The cast gives the list one element type; a bare nullptr beside string literals would leave
  // the type of the list undeducible. Of the values, null leaves the setting unset, and 0 counts
  // as online just as well.
  for (const char* value : {static_cast<const char*>(nullptr), "0", ""}) {
    ScopedEnv online("STONEWATCH_OFFLINE", value);
    EXPECT_EQ(NetworkReachability::ReachableViaLocalAreaNetwork, device.InternetReachability());
  }
}

TEST_F(DeviceTest, DesktopServesClipboardAddressesVersionAndFlagsWithoutAWindow) {
  DeviceDesktop device;
  EXPECT_GT(device.SystemMemorySize(), 0);
  EXPECT_EQ(STONEWATCH_VERSION, device.Version());

  EXPECT_EQ("", device.GetClipboard());
  device.SetClipboard("push-token-123");
  EXPECT_EQ("push-token-123", device.GetClipboard());

  testing::internal::CaptureStdout();
  // No window here, so no browser to hand it to: the caller is told it was not opened.
  EXPECT_FALSE(device.OpenURL("https://example.org/page\nforged line"));
  const std::string printed = testing::internal::GetCapturedStdout();
  // The line break is printed as a question mark, so an address cannot start an output line of its
  // own. LastOpenedURL still returns the address exactly as it was passed.
  EXPECT_EQ("Open address: https://example.org/page?forged line\n", printed);
  EXPECT_EQ("https://example.org/page\nforged line", device.LastOpenedURL());

  EXPECT_FALSE(device.IsQuitRequested());
  // Quit only records the request. The process runs on, and it is up to the caller to look at the
  // flag.
  device.Quit();
  EXPECT_TRUE(device.IsQuitRequested());
  device.SetKeepAwake(true);
  EXPECT_TRUE(device.IsKeptAwake());
  device.SetKeepAwake(false);
  EXPECT_FALSE(device.IsKeptAwake());
}

TEST_F(DeviceTest, TestDoubleReplacesTheDeviceUntilReset) {
  auto fake = std::make_unique<DeviceDouble>();
  fake->systemMemorySize = 2048;
  fake->systemLanguage = "Vietnamese";
  fake->reachability = NetworkReachability::NotReachable;
  // Ownership moves to Device in the next statement. This pointer stays usable until the reset at
  // the end, and is not touched after it.
  DeviceDouble* seen = fake.get();
  Device::Set(std::move(fake));

  Device& device = Device::Get();
  EXPECT_EQ(seen, &device);
  EXPECT_EQ(2048, device.SystemMemorySize());
  EXPECT_EQ("Vietnamese", device.SystemLanguage());
  EXPECT_EQ(NetworkReachability::NotReachable, device.InternetReachability());
  EXPECT_TRUE(device.OpenURL("https://a"));
  // A refused address is still recorded, which is why both appear in the list below.
  seen->openURLResult = false;
  EXPECT_FALSE(device.OpenURL("https://b"));
  EXPECT_EQ((std::vector<std::string>{"https://a", "https://b"}), seen->openedURLs);
  device.SetKeepAwake(true);
  EXPECT_TRUE(seen->IsKeptAwake());

  Device::Set(nullptr);
  EXPECT_NE(nullptr, dynamic_cast<DeviceDesktop*>(&Device::Get()));
}

}  // namespace
}  // namespace platform
