#pragma once

#include <cstddef>
#include <future>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace game::online {

/// Raised when the remote-settings document can't be read: a missing file, a failed download or a
/// text that is not a JSON object.
class RemoteSettingsError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// One delivery of the remote-settings source: a JSON object of values by key. Typed reads return the
/// given default when the key is absent or its value is not of a usable kind.
class RemoteSettingsDocument {
 public:
  /// A document without values: every read gives its default.
  RemoteSettingsDocument() = default;
  /// Parses a JSON object; throws `RemoteSettingsError` naming `origin` otherwise.
  static RemoteSettingsDocument Parse(const std::string& text, const std::string& origin);
  /// Reads the document at `location`: an address (TLS verified; see `MayFetch`, redirects only to
  /// https) or the path of a regular file, at most `kMaxDocumentBytes` either way; throws
  /// `RemoteSettingsError` when it can't be read or is refused.
  static RemoteSettingsDocument Fetch(const std::string& location);
  /// Whether an address may be requested: https, or plain http to this machine (127.0.0.1, ::1,
  /// localhost), where the tests' servers run.
  static bool MayFetch(const std::string& address);

  /// The largest settings document taken; a larger download or file is refused.
  static constexpr size_t kMaxDocumentBytes = 256 * 1024;

  /// Integer value of `key` (a whole JSON number in range, a numeric text, or true/false as 1/0).
  int GetInt(const std::string& key, int defaultValue) const;
  /// Float value of `key` (a JSON number or a numeric text).
  float GetFloat(const std::string& key, float defaultValue) const;
  /// Text value of `key` (a JSON string).
  std::string GetString(const std::string& key, const std::string& defaultValue) const;

 private:
  nlohmann::json values_ = nlohmann::json::object();
};

/// The game's remotely tuned values: feature switches, daily limits, prices and multipliers. Every
/// value but "SaveGame" is mirrored in the preferences under its key, so a start without network uses
/// the last values received, or the built-in defaults when none ever came.
///
/// The source is the document named by the environment setting STONEWATCH_REMOTE_SETTINGS (a file
/// path or an https address; plain http only to this machine); it is read once when the object starts.
/// Without the setting, with a refused address, or while the device is offline for an address, the
/// mirrored values serve for the whole run.
class RemoteSettingSaveGame : public engine::ComponentOf<RemoteSettingSaveGame> {
 public:
  /// Name of the environment setting that locates the remote-settings document.
  static constexpr const char* kSourceSetting = "STONEWATCH_REMOTE_SETTINGS";

  /// The one instance; when there is none, makes an object carrying it (it starts at the next frame:
  /// until then its fields hold their creation values).
  static RemoteSettingSaveGame* GetInstance();

  /// Removes itself when another instance is registered; else registers itself, stays across scenes,
  /// loads the mirrored values and asks the source for an update.
  void Start() override;
  /// Takes the source's update once it has arrived.
  void Update() override;

  /// Loads every setting from the preferences store (built-in defaults for absent keys).
  void LoadDefault();
  /// Takes every setting from the last delivered document, mirrors it into the preferences and
  /// flushes them; the arguments are those of the source's completion report and are not consulted.
  void HandleRemoteSettings(bool wasUpdatedFromServer, bool settingsChanged, int serverResponse);

  /// Starts reading the configured source (no effect without one, or offline for an address).
  void RequestRemoteSettings();
  /// Applies a finished read, if any; a failed read is reported and the cached values stay.
  void PollRemoteSettings();
  /// True while a read of the source is under way.
  bool IsFetching() const { return fetch_.valid(); }

  bool isGetDataFromServer = false;
  bool SaveGame = false;
  bool speedX2 = false;
  int numbAdsInterstitial = 0;
  bool pushLocal = true;
  float LuckySpinPurchaseUser = 0.0f;
  float LuckySpinNormalUser = 0.0f;
  float LuckySpinADSUser = 0.0f;
  float LuckySpinHardCoreUser = 0.0f;
  float LuckySpinPlayLessUser = 0.0f;
  int speedUpLevel = 15;
  bool adsHardCorePlayer = true;
  std::vector<int> listNumbLuckySpinByZone;
  bool adsSwitch = false;
  int numbAdsAdmob = 0;
  int numbAdsBrask = 0;
  bool saleOff = false;
  bool spendUserSaleOff = false;
  bool showEvent = false;
  bool showTopUser = false;
  bool showOfflineCoins = true;
  bool bossHunterEnable = false;
  int bossHunterDaily = 0;
  int gemResetBossHunter = 0;
  int numbAdsBossHunter = 0;
  float replayValue = 1.0f;
  int day1CoinsGift = 20000;
  bool adsInterstitial = false;

 private:
  struct FetchResult {
    std::optional<RemoteSettingsDocument> document;
    std::string error;
  };

  RemoteSettingsDocument delivered_;
  bool subscribed_ = false;
  std::future<FetchResult> fetch_;
};

}  // namespace game::online
