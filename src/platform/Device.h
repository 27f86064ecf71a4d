#pragma once

#include <memory>
#include <string>

namespace platform {

/// How the device reaches the internet, as the game's online checks ask it.
enum class NetworkReachability {
  NotReachable,
  ReachableViaCarrierDataNetwork,
  ReachableViaLocalAreaNetwork,
};

/// What the game asks of the device it runs on: identity, memory, language, network, clipboard,
/// web addresses, version, quitting and keeping the screen on. One instance serves the whole app
/// through `Get()`; tests put a `DeviceDouble` in its place with `Set()`.
class Device {
 public:
  virtual ~Device() = default;

  /// The device in use: the one given to `Set()`, else the desktop device (made on first use).
  static Device& Get();
  /// Replaces the device in use; an empty pointer goes back to the desktop device. Call it between
  /// uses only: references from an earlier `Get()` die with the device they name.
  static void Set(std::unique_ptr<Device> device);

  /// An identifier of this install that stays the same across runs.
  virtual std::string UniqueIdentifier() = 0;
  /// The device's memory in megabytes.
  virtual int SystemMemorySize() = 0;
  /// The system language by name ("English", "Vietnamese", "Portuguese", "Chinese", ...; "Unknown"
  /// when the system names none we know).
  virtual std::string SystemLanguage() = 0;
  /// Whether, and how, the internet can be reached now.
  virtual NetworkReachability InternetReachability() = 0;
  /// The clipboard's text ("" when empty).
  virtual std::string GetClipboard() = 0;
  /// Puts `text` on the clipboard.
  virtual void SetClipboard(const std::string& text) = 0;
  /// Hands a web address to the system's opener (the user's browser); true when it took it, false
  /// when there is none or it refused, so the caller can tell the player.
  virtual bool OpenURL(const std::string& address) = 0;
  /// The app's version text ("0.1.0").
  virtual std::string Version() = 0;

  /// Asks the app to end: the main loop reads `IsQuitRequested()` and stops after the frame.
  virtual void Quit();
  /// True once `Quit()` was called.
  bool IsQuitRequested() const { return quitRequested_; }
  /// Keeps the screen from dimming or sleeping while set.
  virtual void SetKeepAwake(bool keepAwake);
  /// True while the screen is kept awake.
  bool IsKeptAwake() const { return keepAwake_; }

 private:
  bool quitRequested_ = false;
  bool keepAwake_ = false;
};

}  // namespace platform
