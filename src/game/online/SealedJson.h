#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace game::online {

/// JSON sealed with a password: AES-256-GCM under a key made from the password with
/// PBKDF2-HMAC-SHA256 and a random salt, a random 12-byte nonce per seal, and the tag checked on
/// opening, so a wrong password or any changed byte opens nothing. A sealed value is the bytes
/// "SWJ1", the salt (16), the nonce (12), the ciphertext of the JSON text and the tag (16); the
/// header is authenticated with it. Used for the hosted-database mirror's values (as Base64 text) and
/// the pending-upload cache's file. The password is never logged.
class SealedJson {
 public:
  /// Rounds of PBKDF2 per key.
  static constexpr int kIterations = 100000;
  static constexpr std::size_t kSaltBytes = 16;
  static constexpr std::size_t kNonceBytes = 12;
  static constexpr std::size_t kTagBytes = 16;
  static constexpr std::string_view kMagic = "SWJ1";

  /// A sealer for `password` (not empty: `std::invalid_argument`). Its salt is drawn once and its key
  /// made once, so sealing many values costs one key derivation.
  explicit SealedJson(std::string password);

  /// The password of the environment setting `setting`; nothing when it is unset or empty.
  static std::optional<std::string> PasswordFrom(const char* setting);

  /// `value` sealed. Throws `std::runtime_error` when the cipher fails, and nlohmann's type error for
  /// a text that is not UTF-8.
  std::string Seal(const nlohmann::json& value) const;
  /// The JSON inside `sealed`; nothing when it is not a sealed value, was sealed with another password,
  /// or any byte of it changed.
  std::optional<nlohmann::json> Open(std::string_view sealed) const;

  /// `Seal` as Base64 text.
  std::string SealBase64(const nlohmann::json& value) const;
  /// `Open` of Base64 text.
  std::optional<nlohmann::json> OpenBase64(std::string_view text) const;

 private:
  using Key = std::array<std::uint8_t, 32>;
  using Salt = std::array<std::uint8_t, kSaltBytes>;

  Key KeyFor(const Salt& salt) const;

  std::string password_;
  Salt salt_{};
  Key key_{};
  // Keys of salts met when opening values sealed by an earlier run.
  mutable std::mutex mutex_;
  mutable std::map<Salt, Key> opened_;
};

}  // namespace game::online
