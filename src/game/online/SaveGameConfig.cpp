#include "game/online/SaveGameConfig.h"

#include <cctype>
#include <cstdlib>
#include <mutex>

#include "engine/core/Log.h"
#include "engine/net/WebRequest.h"
#include "game/online/Request.h"

namespace game::online {
namespace {

// The signing key shared with the service: 30 letters and digits.
constexpr size_t kSigningKeyLength = 30;

// The endpoint paths are appended to the base, so a query, a fragment or a blank in it would swallow
// them. Plain http would show the player's ids and stored values to anyone on the way, so the web
// requests speak it only to this machine (the test services); everything else must be https.
bool IsAllowedBase(const std::string& address) {
  for (char c : address) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '?' || c == '#' || std::isspace(byte) || std::iscntrl(byte)) return false;
  }
  return engine::net::WebRequest::IsAllowedAddress(address);
}

std::string BaseSetting() {
  const char* setting = std::getenv(SaveGameConfig::kBaseAddressSetting);
  return setting ? std::string(setting) : std::string();
}

bool IsUsableKey(const std::string& key) {
  if (key.size() != kSigningKeyLength) return false;
  for (char c : key)
    if (!std::isalnum(static_cast<unsigned char>(c))) return false;
  return true;
}

// Why the service can't be used: a setting that is absent is a plain offline game, one that is set
// but refused is a deployment mistake.
struct Offline {
  std::string reason;
  bool refused = false;
};

Offline Check() {
  const std::string address = BaseSetting();
  if (address.empty()) return {"Offline: no game-service address is set.", false};
  if (!IsAllowedBase(address))
    return {"Offline: the game-service address is refused (it must be https, or http to this machine).",
            true};
  // The key itself never goes into the reason: it is a secret.
  const std::string key = Request::MAC_Key();
  if (key.empty()) return {"Offline: no game-service signing key is set.", false};
  if (!IsUsableKey(key)) return {"Offline: the game-service signing key is not 30 letters and digits.", true};
  return {};
}

// Logs each new reason once rather than at every attempt (the callers ask before each request).
void LogOfflineOnce(const Offline& offline) {
  static std::mutex mutex;
  static std::string logged;
  std::lock_guard lock(mutex);
  if (offline.reason == logged) return;
  logged = offline.reason;
  if (offline.reason.empty()) return;
  if (offline.refused) {
    engine::Log::Error("game service: " + offline.reason);
  } else {
    engine::Log::Info("game service: " + offline.reason);
  }
}

std::string Endpoint(const char* path) {
  const std::string base = SaveGameConfig::BaseAddress();
  return base.empty() ? std::string() : base + path;
}

}  // namespace

std::string SaveGameConfig::BaseAddress() {
  std::string address = BaseSetting();
  if (address.empty()) return {};
  if (!IsAllowedBase(address)) {
    LogOfflineOnce(Check());
    return {};
  }
  // The endpoint paths begin with "/", so a base given as "https://host/" must not double it.
  while (!address.empty() && address.back() == '/') address.pop_back();
  return address;
}

bool SaveGameConfig::IsConfigured() {
  const Offline offline = Check();
  LogOfflineOnce(offline);
  return offline.reason.empty();
}

std::string SaveGameConfig::OfflineReason() { return Check().reason; }

std::string SaveGameConfig::URL_LOGIN() { return Endpoint(kLoginPath); }
std::string SaveGameConfig::URL_GET_CONFIG() { return Endpoint(kGetConfigPath); }
std::string SaveGameConfig::URL_SET_CONFIG() { return Endpoint(kSetConfigPath); }
std::string SaveGameConfig::URL_POST_SCORE() { return Endpoint(kPostScorePath); }
std::string SaveGameConfig::URL_GET_TOP_USER() { return Endpoint(kGetTopUserPath); }

}  // namespace game::online
