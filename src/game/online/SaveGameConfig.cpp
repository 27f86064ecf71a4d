#include "game/online/SaveGameConfig.h"

#include <cctype>
#include <cstdlib>
#include <mutex>
#include <string_view>

#include "engine/core/Log.h"
#include "game/online/Request.h"

namespace game::online {
namespace {

// The signing key shared with the service: 30 letters and digits.
constexpr size_t kSigningKeyLength = 30;

std::string Lower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

// The host of an absolute address: what stands between "://" and the path, without a user part or
// port; an IPv6 host keeps its brackets. Empty when there is none.
std::string HostOf(std::string_view address) {
  const size_t scheme = address.find("://");
  if (scheme == std::string_view::npos) return {};
  std::string_view authority = address.substr(scheme + 3);
  authority = authority.substr(0, authority.find_first_of("/?#"));
  // "http://127.0.0.1@elsewhere/" goes to elsewhere: the host is what follows the last "@".
  const size_t at = authority.rfind('@');
  if (at != std::string_view::npos) authority = authority.substr(at + 1);
  if (!authority.empty() && authority.front() == '[') {
    const size_t close = authority.find(']');
    return close == std::string_view::npos ? std::string() : Lower(authority.substr(0, close + 1));
  }
  return Lower(authority.substr(0, authority.find(':')));
}

// Plain http would show the player's ids and stored values to anyone on the way, so it is only
// spoken to this machine (the test services); everything else must be https.
bool IsAllowedBase(std::string_view address) {
  // The endpoint paths are appended to the base, so a query, a fragment or a blank in it would
  // swallow them.
  for (char c : address)
    if (c == '?' || c == '#' || std::isspace(static_cast<unsigned char>(c)) ||
        std::iscntrl(static_cast<unsigned char>(c)))
      return false;
  const std::string scheme = Lower(address.substr(0, address.find("://")));
  const std::string host = HostOf(address);
  if (host.empty()) return false;
  if (scheme == "https") return true;
  return scheme == "http" && (host == "127.0.0.1" || host == "localhost" || host == "[::1]");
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
