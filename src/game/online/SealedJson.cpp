/*
 * Turns JSON into password-protected bytes and back. `Seal` writes magic, salt, nonce, ciphertext
 * and tag in that order, and `Open` cuts the same layout apart by fixed offsets, so the two must
 * change together. The constructor draws one salt and derives one key for sealing; `Open` uses
 * that key for values with the same salt and otherwise derives the key for the salt it finds,
 * keeping it in a map under a mutex. The Base64 pair only wraps these two.
 */
#include "game/online/SealedJson.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>

#include "game/services/StringToolbox.h"

namespace game::online {
namespace {

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

// The owning pointer frees the context on each way out, including the throws and early returns of
// the callers.
CipherContext NewContext() {
  CipherContext context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
  if (!context) throw std::runtime_error("sealing: no cipher context");
  return context;
}

const unsigned char* Bytes(std::string_view text) {
  return reinterpret_cast<const unsigned char*>(text.data());
}

// The header the tag covers besides the ciphertext: magic and salt.
constexpr std::size_t kHeaderBytes = SealedJson::kMagic.size() + SealedJson::kSaltBytes;

}  // namespace

// The password is kept after the key is made, because `Open` needs it to derive keys for other
// salts. The salt must be drawn before `KeyFor` runs on it.
SealedJson::SealedJson(std::string password) : password_(std::move(password)) {
  if (password_.empty()) throw std::invalid_argument("sealing: the password is empty");
  if (RAND_bytes(salt_.data(), static_cast<int>(salt_.size())) != 1)
    throw std::runtime_error("sealing: no random salt");
  key_ = KeyFor(salt_);
}

// An empty setting counts as unset, which matches the constructor's refusal of an empty password.
// The text is copied because a later change of the environment may invalidate the pointer.
std::optional<std::string> SealedJson::PasswordFrom(const char* setting) {
  const char* value = std::getenv(setting);
  if (value == nullptr || *value == '\0') return std::nullopt;
  return std::string(value);
}

SealedJson::Key SealedJson::KeyFor(const Salt& salt) const {
  Key key{};
  if (PKCS5_PBKDF2_HMAC(password_.data(), static_cast<int>(password_.size()), salt.data(),
                        static_cast<int>(salt.size()), kIterations, EVP_sha256(),
                        static_cast<int>(key.size()), key.data()) != 1)
    throw std::runtime_error("sealing: key derivation failed");
  return key;
}

// GCM adds no padding, so the ciphertext is as long as the JSON text: {"a":1} has 7 bytes and
// seals to 4 + 16 + 12 + 7 + 16 = 55.
std::string SealedJson::Seal(const nlohmann::json& value) const {
  const std::string plain = value.dump();
  std::string sealed;
  sealed.reserve(kHeaderBytes + kNonceBytes + plain.size() + kTagBytes);
  sealed.append(kMagic);
  sealed.append(reinterpret_cast<const char*>(salt_.data()), salt_.size());
  // One key serves many seals, and GCM must not meet the same nonce twice under a key, so a new
  // one is drawn per call.
  std::array<unsigned char, kNonceBytes> nonce{};
  if (RAND_bytes(nonce.data(), static_cast<int>(nonce.size())) != 1)
    throw std::runtime_error("sealing: no random nonce");
  sealed.append(reinterpret_cast<const char*>(nonce.data()), nonce.size());

  CipherContext context = NewContext();
  int length = 0;
  std::string cipher(plain.size(), '\0');
  std::array<unsigned char, kTagBytes> tag{};
  auto* out = reinterpret_cast<unsigned char*>(cipher.data());
  // The order counts: cipher, nonce length, then key and nonce. The update with a null output
  // feeds the 20 header bytes as authenticated data and must precede the plaintext; the tag can be
  // read only after the final step.
  if (EVP_EncryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1 ||
      EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_IVLEN, static_cast<int>(kNonceBytes), nullptr) !=
          1 ||
      EVP_EncryptInit_ex(context.get(), nullptr, nullptr, key_.data(), nonce.data()) != 1 ||
      EVP_EncryptUpdate(context.get(), nullptr, &length, Bytes(sealed), static_cast<int>(kHeaderBytes)) !=
          1 ||
      EVP_EncryptUpdate(context.get(), out, &length, Bytes(plain), static_cast<int>(plain.size())) != 1 ||
      EVP_EncryptFinal_ex(context.get(), out + length, &length) != 1 ||
      EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_GET_TAG, static_cast<int>(kTagBytes), tag.data()) != 1)
    throw std::runtime_error("sealing: the cipher failed");
  sealed.append(cipher);
  sealed.append(reinterpret_cast<const char*>(tag.data()), tag.size());
  return sealed;
}

std::optional<nlohmann::json> SealedJson::Open(std::string_view sealed) const {
  // The shortest possible sealed value has 20 + 12 + 16 = 48 bytes. The size test also keeps the
  // subtraction for the ciphertext length below from wrapping around.
  if (sealed.size() < kHeaderBytes + kNonceBytes + kTagBytes || sealed.substr(0, kMagic.size()) != kMagic)
    return std::nullopt;
  Salt salt{};
  std::copy_n(Bytes(sealed) + kMagic.size(), salt.size(), salt.begin());
  Key key = key_;
  if (salt != salt_) {
    // The lock is held during the derivation, so threads meeting the same new salt derive its key
    // once. The key is copied out, and decryption runs without the lock.
    std::lock_guard lock(mutex_);
    auto known = opened_.find(salt);
    if (known == opened_.end()) known = opened_.emplace(salt, KeyFor(salt)).first;
    key = known->second;
  }
  const unsigned char* nonce = Bytes(sealed) + kHeaderBytes;
  const std::string_view cipher =
      sealed.substr(kHeaderBytes + kNonceBytes, sealed.size() - kHeaderBytes - kNonceBytes - kTagBytes);
  std::array<unsigned char, kTagBytes> tag{};
  std::copy_n(Bytes(sealed) + sealed.size() - kTagBytes, kTagBytes, tag.begin());

  CipherContext context = NewContext();
  int length = 0;
  std::string plain(cipher.size(), '\0');
  auto* out = reinterpret_cast<unsigned char*>(plain.data());
  // The expected tag has to be set before the final step, which compares it. Until that step
  // succeeds the decrypted bytes are unverified, so they are parsed only afterwards.
  if (EVP_DecryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1 ||
      EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_IVLEN, static_cast<int>(kNonceBytes), nullptr) !=
          1 ||
      EVP_DecryptInit_ex(context.get(), nullptr, nullptr, key.data(), nonce) != 1 ||
      EVP_DecryptUpdate(context.get(), nullptr, &length, Bytes(sealed), static_cast<int>(kHeaderBytes)) !=
          1 ||
      EVP_DecryptUpdate(context.get(), out, &length, Bytes(cipher), static_cast<int>(cipher.size())) != 1 ||
      EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_TAG, static_cast<int>(kTagBytes), tag.data()) !=
          1 ||
      EVP_DecryptFinal_ex(context.get(), out + length, &length) != 1)
    return std::nullopt;  // wrong password or a changed byte: the tag does not match
  nlohmann::json value = nlohmann::json::parse(plain, nullptr, /*allow_exceptions=*/false);
  // Text that is not JSON gives nothing, while a sealed JSON null opens as a null value; callers
  // can tell the two apart.
  if (value.is_discarded()) return std::nullopt;
  return value;
}

std::string SealedJson::SealBase64(const nlohmann::json& value) const {
  return services::StringToolbox::Base64EncodeByteArray(Seal(value));
}

std::optional<nlohmann::json> SealedJson::OpenBase64(std::string_view text) const {
  return Open(services::StringToolbox::Base64DecodeByteArray(text));
}

}  // namespace game::online
