/*
 * Builds the signed forms sent to the game service; nothing is transmitted here. Each builder
 * takes one time-based reference, puts it in the form as the session key and ends its signed text
 * with the same string. The signature is a SHA-1 over the signing key, some of the form's values
 * and that reference, joined without separators. Which values are signed, and in what order,
 * differs from builder to builder and is independent of the order of the form fields, so the two
 * must be kept in step by hand.
 */
#include "game/online/Request.h"

#include <openssl/evp.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <stdexcept>

#include "engine/core/Clock.h"
#include "engine/io/PlayerPrefs.h"
#include "game/online/Key.h"
#include "game/online/SaveGameConfig.h"
#include "game/services/PlayerPreferDefined.h"
#include "platform/Device.h"

namespace game::online {

// Appends without looking for an existing field, so a name can occur twice. Set and Get then deal
// with the first occurrence.
void RequestForm::Add(std::string name, std::string value) {
  fields_.emplace_back(std::move(name), std::move(value));
}

void RequestForm::Set(const std::string& name, std::string value) {
  const auto found =
      std::find_if(fields_.begin(), fields_.end(), [&](const Field& field) { return field.first == name; });
  if (found == fields_.end()) {
    Add(name, std::move(value));
    return;
  }
  // The value is replaced in place, so the field keeps its position in the form.
  found->second = std::move(value);
}

std::optional<std::string> RequestForm::Get(const std::string& name) const {
  const auto found =
      std::find_if(fields_.begin(), fields_.end(), [&](const Field& field) { return field.first == name; });
  // An absent field gives no value, which keeps it distinct from a field that is present but
  // empty.
  if (found == fields_.end()) return std::nullopt;
  return found->second;
}

std::string Request::MAC_Key() {
  const char* setting = std::getenv(kSigningKeySetting);
  // getenv returns null for an unset variable, and building a string from null is undefined, hence
  // the test.
  return setting ? std::string(setting) : std::string();
}

std::string Request::GenReference() {
  const std::time_t now = std::chrono::system_clock::to_time_t(engine::Clock::Now());
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  // The order is year, day, month, hour, minute, second: 5 March 2024 at 14:07:09 gives
  // "20240503140709". Two calls within the same second give the same text, so each builder calls
  // this once and reuses the result.
  std::snprintf(text, sizeof text, "%04d%02d%02d%02d%02d%02d", local.tm_year + 1900, local.tm_mday,
                local.tm_mon + 1, local.tm_hour, local.tm_min, local.tm_sec);
  return text;
}

// Hashes exactly the text it is given. The key takes part only because the builders put it in
// front.
std::string Request::GenMacSignature(const std::string& text) {
  std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  // The steps run in order and stop at the first failure, so a null context never reaches OpenSSL.
  // A failure throws, and no form leaves with a missing signature.
  if (!context || EVP_DigestInit_ex(context.get(), EVP_sha1(), nullptr) != 1 ||
      EVP_DigestUpdate(context.get(), text.data(), text.size()) != 1 ||
      EVP_DigestFinal_ex(context.get(), digest, &length) != 1) {
    throw std::runtime_error("game service: SHA-1 of a request could not be computed");
  }
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string hex;
  hex.reserve(length * 2);
  for (unsigned int i = 0; i < length; ++i) {
    // The high half of the byte comes first: 0x3C becomes "3C". SHA-1 has 20 bytes, so the result
    // is 40 upper-case characters.
    hex += kHex[digest[i] >> 4];
    hex += kHex[digest[i] & 0xFu];
  }
  return hex;
}

RequestForm Request::Login(const std::string& fbToken, const std::string& deviceName, int deviceType) {
  const std::string reference = GenReference();
  RequestForm form;
  form.Add(Key::FB_TOKEN, fbToken);
  // Our texts are UTF-8 throughout, so the display name goes out byte for byte; a name that is not
  // valid UTF-8 is still sent (the service only shows it), never dropped.
  form.Add(Key::DEVICE_NAME, deviceName);
  form.Add(Key::DEVICE_TYPE, std::to_string(deviceType));
  // The field is sent even when no token is stored; it is then empty.
  form.Add(Key::KEY_PUSH_TOKEN, engine::PlayerPrefs::GetString(services::PlayerPreferDefined::PushToken, ""));
  form.Add(Key::SESSION_KEY, reference);
  form.Add(Key::VERSION, platform::Device::Get().Version());
  // Signs the token and the reference; the device fields and the version are not part of the text.
  form.Add(Key::MAC, GenMacSignature(MAC_Key() + fbToken + reference));
  return form;
}

RequestForm Request::GetConfig(const std::string& userId, const std::string& keyName) {
  const std::string reference = GenReference();
  RequestForm form;
  form.Add(Key::USER_ID, userId);
  form.Add(Key::KEY_NAME, keyName);
  form.Add(Key::SESSION_KEY, reference);
  // The signed text holds the key name and the reference, without the user id.
  form.Add(Key::MAC, GenMacSignature(MAC_Key() + keyName + reference));
  return form;
}

RequestForm Request::SetConfig(const std::string& userId, const std::string& keyName,
                               const std::string& keyData) {
  const std::string reference = GenReference();
  RequestForm form;
  form.Add(Key::USER_ID, userId);
  form.Add(Key::KEY_NAME, keyName);
  form.Add(Key::KEY_DATA, keyData);
  form.Add(Key::SESSION_KEY, reference);
  // The user id comes after the data here although it is the first field of the form.
  form.Add(Key::MAC, GenMacSignature(MAC_Key() + keyName + keyData + userId + reference));
  return form;
}

RequestForm Request::GetTopUser(const std::string& userId, int type) {
  const std::string reference = GenReference();
  const std::string typeText = std::to_string(type);
  RequestForm form;
  // The service reads "-1" as a player without an account; the signature covers the type alone.
  form.Add(Key::USER_ID, userId.empty() ? std::string("-1") : userId);
  form.Add(Key::DEVICE_TYPE, std::to_string(SaveGameConfig::deviceType));
  form.Add(Key::KEY_TYPE, typeText);
  form.Add(Key::SESSION_KEY, reference);
  form.Add(Key::MAC, GenMacSignature(MAC_Key() + typeText + reference));
  return form;
}

RequestForm Request::SendTopUser(const std::string& userId, int type, int64_t point) {
  const std::string reference = GenReference();
  const std::string typeText = std::to_string(type);
  // Converted once and used for both the field and the signature, so the two can't differ.
  const std::string pointText = std::to_string(point);
  RequestForm form;
  form.Add(Key::USER_ID, userId);
  form.Add(Key::SESSION_KEY, reference);
  form.Add(Key::KEY_TYPE, typeText);
  form.Add(Key::KEY_POINT, pointText);
  // For type 2, point 150 and user "u7" the text after the key is "2150u7", followed by the
  // reference.
  form.Add(Key::MAC, GenMacSignature(MAC_Key() + typeText + pointText + userId + reference));
  return form;
}

}  // namespace game::online
