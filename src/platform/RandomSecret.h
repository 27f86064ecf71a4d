#pragma once

#include <cstddef>
#include <string>

namespace platform {

/// Bytes as lower-case hexadecimal text, two digits a byte.
std::string Hex(const unsigned char* bytes, size_t count);
/// `count` bytes from the system's cryptographic random source as hexadecimal text (secrets, salts,
/// ids that must not repeat between installs; never the game's seeded generator). Throws
/// std::runtime_error when the system gives none.
std::string RandomHex(size_t count);

}  // namespace platform
