#pragma once

#include <filesystem>
#include <mutex>
#include <string>

#include "platform/Device.h"

namespace platform {

/// The device on a desktop computer. The unique id lives in the app data folder ("device_id", the
/// owner's alone), the language comes from LC_ALL, LC_MESSAGES or LANG (the first one set), the
/// network counts as reachable unless `STONEWATCH_OFFLINE=1`, the clipboard is SDL's while a window
/// is up (else kept in the process), and web addresses are printed rather than opened.
class DeviceDesktop : public Device {
 public:
  /// The id kept in the current data folder, made (random, 32 hex digits) when there is none.
  std::string UniqueIdentifier() override;
  /// Physical memory in MB.
  int SystemMemorySize() override;
  /// The language of the environment's locale.
  std::string SystemLanguage() override;
  /// `NotReachable` when `STONEWATCH_OFFLINE` is "1", else the local network.
  NetworkReachability InternetReachability() override;
  /// SDL's clipboard while SDL video is up, else the text last set in this process.
  std::string GetClipboard() override;
  /// Sets the process's clipboard text, and SDL's while SDL video is up.
  void SetClipboard(const std::string& text) override;
  /// Prints "Open address: <address>" on stdout, remembers it and, while SDL video is up, hands it to
  /// SDL's URL opener; false in a headless run (no opener) or when the opener fails (logged).
  bool OpenURL(const std::string& address) override;
  /// The build's version text.
  std::string Version() override;
  /// Sets the quit flag and, while SDL runs, posts a quit event to the window's loop.
  void Quit() override;
  /// Sets the flag and turns the screen saver off (or back on) while SDL video is up.
  void SetKeepAwake(bool keepAwake) override;

  /// The last address given to `OpenURL` ("" before any).
  std::string LastOpenedURL();
  /// The language name of a locale text such as "vi_VN.UTF-8"; "Unknown" for "C", "POSIX", "" and
  /// languages without a name here.
  static std::string LanguageOfLocale(const std::string& locale);

 private:
  std::mutex mutex_;
  std::filesystem::path idFolder_;
  std::string id_;
  std::string clipboard_;
  std::string lastOpened_;
};

}  // namespace platform
