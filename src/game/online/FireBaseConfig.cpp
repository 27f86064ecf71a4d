/*
 * Reads the backend's settings from the environment at each call, and keeps one random guest
 * password per install in the app data folder, reading it back or making it when no usable one is
 * there.
 */
#include "game/online/FireBaseConfig.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <vector>

#include "engine/io/AppData.h"
#include "engine/io/AtomicFile.h"
#include "platform/RandomSecret.h"

namespace game::online {
namespace {

constexpr size_t kGuestSecretBytes = 32;

std::string Setting(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::string(value) : std::string();
}

bool IsHex(const std::string& text) {
  // Empty text passes and capital letters do not; `GuestPassword` rules out the empty case by
  // length.
  return text.find_first_not_of("0123456789abcdef") == std::string::npos;
}

}  // namespace

std::string FireBaseConfig::API_KEY() { return Setting(kApiKeySetting); }
std::string FireBaseConfig::APP_ID() { return Setting(kAppIdSetting); }
std::string FireBaseConfig::PROJECT_ID() { return Setting(kProjectIdSetting); }
std::string FireBaseConfig::WEB_CLIENT_ID() { return Setting(kWebClientIdSetting); }
std::string FireBaseConfig::GuestEmailDomain() { return Setting(kGuestDomainSetting); }
std::string FireBaseConfig::DefaultDisplayName() { return Setting(kGuestDisplayNameSetting); }

std::string FireBaseConfig::GuestPassword() {
  const std::filesystem::path file = engine::AppData::Path() / kGuestSecretFile;
  {
    std::ifstream in(file, std::ios::binary);
    std::string text;
    // Only a first line of exactly 32 * 2 = 64 lower-case hex digits counts. Anything else, such
    // as a line cut to 63, is replaced by a new secret.
    if (in && std::getline(in, text) && text.size() == kGuestSecretBytes * 2 && IsHex(text)) return text;
  }
  const std::string secret = platform::RandomHex(kGuestSecretBytes);
  engine::AtomicWriteOptions options;
  options.permissions = engine::kOwnerReadWrite;
  engine::WriteFileAtomically(file, secret + "\n", options);
  return secret;
}

}  // namespace game::online
