#pragma once

#include <string>
#include <vector>

#include "platform/Device.h"

namespace platform {

/// A device for tests: every answer is a field the test sets, and what the game asks of it
/// (addresses opened, clipboard text, quit, keep awake) is recorded for the test to read.
/// Defaults: id "test-device-id", 4096 MB, "English", reachable by local network, version of the build.
class DeviceDouble : public Device {
 public:
  std::string UniqueIdentifier() override { return uniqueIdentifier; }
  int SystemMemorySize() override { return systemMemorySize; }
  std::string SystemLanguage() override { return systemLanguage; }
  NetworkReachability InternetReachability() override { return reachability; }
  std::string GetClipboard() override { return clipboard; }
  void SetClipboard(const std::string& text) override { clipboard = text; }
  /// Records the address in `openedURLs` and answers `openURLResult`.
  bool OpenURL(const std::string& address) override {
    openedURLs.push_back(address);
    return openURLResult;
  }
  std::string Version() override { return version; }

  std::string uniqueIdentifier = "test-device-id";
  int systemMemorySize = 4096;
  std::string systemLanguage = "English";
  NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
  std::string clipboard;
  std::vector<std::string> openedURLs;
  /// What `OpenURL` answers: false plays a device with no browser, or one that refuses.
  bool openURLResult = true;
  std::string version = STONEWATCH_VERSION;
};

}  // namespace platform
