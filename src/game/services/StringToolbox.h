#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace game::services {

/// Raised when packed text does not hold a sound zlib stream.
class PackedTextError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// The packed-text codec: Base64 over `BASE64CHARS`, and Base64 of a zlib stream of UTF-8 text.
/// Bytes travel in `std::string`.
class StringToolbox {
 public:
  /// The 64 Base64 digits in their standard order, then "=" (index 64) for padding.
  static constexpr std::string_view BASE64CHARS =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/=";

  /// Packed text: Base64 of the level-9 zlib compression of the text's UTF-8 bytes.
  static std::string Base64ZipEncodeString(std::string_view text);
  /// The text of packed text; throws `PackedTextError` when the zlib stream is damaged or cut short.
  static std::string Base64ZipDecodeString(std::string_view packed);
  /// Base64 text with padding; n bytes give 4 × ⌈n / 3⌉ characters.
  static std::string Base64EncodeByteArray(std::string_view bytes);
  /// Bytes of Base64 text. Rejects nothing: a character outside the alphabet reads as index −1 and a
  /// short last group borrows the indices of the group before it.
  static std::string Base64DecodeByteArray(std::string_view text);
  /// The inflated bytes of a zlib stream up to the stream's end marker
  /// (bytes after it are ignored); throws `PackedTextError` on a damaged or cut-short stream.
  static std::string Decompress(std::string_view zlibBytes);
  /// One zlib stream of the whole input at compression level 9.
  static std::string Compress(std::string_view bytes);
};

}  // namespace game::services
