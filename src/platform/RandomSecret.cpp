/*
 * Draws random bytes from OpenSSL and writes bytes as hexadecimal text.
 */
#include "platform/RandomSecret.h"

#include <openssl/rand.h>

#include <stdexcept>
#include <vector>

namespace platform {

std::string Hex(const unsigned char* bytes, size_t count) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string text;
  text.reserve(count * 2);
  for (size_t i = 0; i < count; ++i) {
    // The high half goes first, so the byte 0x3A becomes "3a".
    text += kDigits[bytes[i] >> 4];
    text += kDigits[bytes[i] & 0xF];
  }
  return text;
}

std::string RandomHex(size_t count) {
  std::vector<unsigned char> bytes(count);
  // A count of zero draws nothing and gives empty text.
  if (count > 0 && RAND_bytes(bytes.data(), static_cast<int>(count)) != 1)
    throw std::runtime_error("no random bytes from the system");
  return Hex(bytes.data(), count);
}

}  // namespace platform
