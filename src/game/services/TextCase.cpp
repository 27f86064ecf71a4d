/*
 * Upper-cases UTF-8 text without using a locale: UpperCase decodes one code point at a time,
 * UpperLetter maps it by fixed ranges, and AppendUtf8 encodes the result. Bytes that do not form a
 * sequence are copied unchanged, so malformed input never fails.
 */
#include "game/services/TextCase.h"

#include <cstddef>

namespace game::services {
namespace {

char32_t UpperLetter(char32_t c) {
  if (c >= U'a' && c <= U'z') return c - 0x20;
  // Without the exception ÷ (0x00F7) would turn into × (0x00D7).
  if (c >= 0x00E0 && c <= 0x00FE && c != 0x00F7) return c - 0x20;  // à..þ, not ÷
  if (c == 0x00FF) return 0x0178;                                  // ÿ
  // Latin Extended-A: pairs with the capital first, except in the two runs that start on an odd code.
  if ((c >= 0x0100 && c <= 0x0137) || (c >= 0x014A && c <= 0x0177)) return (c % 2 == 1) ? c - 1 : c;
  // Here the small letter has the even code: ź (0x017A) gives Ź (0x0179).
  if ((c >= 0x0139 && c <= 0x0148) || (c >= 0x0179 && c <= 0x017E)) return (c % 2 == 0) ? c - 1 : c;
  if (c == 0x01A1 || c == 0x01B0) return c - 1;                     // ơ, ư
  if (c >= 0x1EA0 && c <= 0x1EFF) return (c % 2 == 1) ? c - 1 : c;  // Vietnamese tone letters
  if (c >= 0x0430 && c <= 0x044F) return c - 0x20;                  // а..я
  // For example ё (0x0451) gives Ё (0x0401).
  if (c >= 0x0450 && c <= 0x045F) return c - 0x50;                  // ѐ..џ
  return c;
}

// Picks the shortest form for the value: Ế (0x1EBE) becomes the three bytes E1 BA BE.
void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

}  // namespace

std::string UpperCase(std::string_view text) {
  std::string out;
  // Each mapped letter and its capital take equally many bytes, so the input's size is enough.
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const size_t length = lead < 0x80           ? 1
                          : (lead >> 5) == 0x6  ? 2
                          : (lead >> 4) == 0xE  ? 3
                          : (lead >> 3) == 0x1E ? 4
                                                : 0;
    // A sequence cut off by the end of the text fails here, which keeps the loop below from
    // reading past it.
    bool wellFormed = length > 0 && i + length <= text.size();
    char32_t c = length == 1   ? lead
                 : length == 2 ? (lead & 0x1F)
                 : length == 3 ? (lead & 0x0F)
                               : (lead & 0x07);
    for (size_t k = 1; wellFormed && k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0) != 0x80) wellFormed = false;
      c = (c << 6) | (next & 0x3F);
    }
    if (!wellFormed) {
      out += text[i];
      // Moves on by one byte only, so a good character right after a broken lead is still read: C3
      // followed by "a" gives C3 and "A".
      ++i;
      continue;
    }
    AppendUtf8(out, UpperLetter(c));
    i += length;
  }
  return out;
}

}  // namespace game::services
