#include "game/services/StringToolbox.h"

#include <zlib.h>

#include <array>
#include <cstdint>

namespace game::services {

namespace {

constexpr int kPadIndex = 64;
constexpr size_t kInflateChunk = 4096;

// Position of each byte in the alphabet, −1 for characters outside it.
constexpr std::array<int, 256> MakeIndexTable() {
  std::array<int, 256> table{};
  for (auto& entry : table) entry = -1;
  for (size_t i = 0; i < StringToolbox::BASE64CHARS.size(); ++i) {
    table[static_cast<unsigned char>(StringToolbox::BASE64CHARS[i])] = static_cast<int>(i);
  }
  return table;
}

constexpr std::array<int, 256> kIndexOf = MakeIndexTable();

}  // namespace

std::string StringToolbox::Base64EncodeByteArray(std::string_view bytes) {
  std::string text;
  text.reserve((bytes.size() + 2) / 3 * 4);
  for (size_t i = 0; i < bytes.size(); i += 3) {
    const size_t held = bytes.size() - i < 3 ? bytes.size() - i : 3;
    const unsigned b0 = static_cast<unsigned char>(bytes[i]);
    const unsigned b1 = held > 1 ? static_cast<unsigned char>(bytes[i + 1]) : 0u;
    const unsigned b2 = held > 2 ? static_cast<unsigned char>(bytes[i + 2]) : 0u;
    unsigned idx[4] = {(b0 >> 2) & 63u, ((b0 << 4) & 0x30u) | (b1 >> 4), ((b1 << 2) & 0x3Cu) | (b2 >> 6),
                       b2 & 63u};
    if (held == 2) idx[3] = kPadIndex;
    if (held == 1) idx[2] = idx[3] = kPadIndex;
    for (unsigned index : idx) text.push_back(BASE64CHARS[index]);
  }
  return text;
}

std::string StringToolbox::Base64DecodeByteArray(std::string_view text) {
  // Every group of four characters gives at most three bytes; the buffer is cut to what was written.
  std::string bytes((text.size() + 3) / 4 * 3, '\0');
  char* out = bytes.data();
  int idx[4] = {0, 0, 0, 0};
  for (size_t i = 0; i < text.size(); i += 4) {
    // A short last group keeps the indices of the group before it for its missing positions.
    for (size_t k = 0; k < 4 && i + k < text.size(); ++k)
      idx[k] = kIndexOf[static_cast<unsigned char>(text[i + k])];
    // Unsigned arithmetic gives the same low 8 bits as the two's-complement reading of index −1.
    const uint32_t i0 = static_cast<uint32_t>(idx[0]);
    const uint32_t i1 = static_cast<uint32_t>(idx[1]);
    const uint32_t i2 = static_cast<uint32_t>(idx[2]);
    const uint32_t i3 = static_cast<uint32_t>(idx[3]);
    out[0] = static_cast<char>(((i0 << 2) | ((i1 >> 4) & 3u)) & 0xFFu);
    out[1] = static_cast<char>((((i1 << 4) & 0xFFu) | ((i2 >> 2) & 0x0Fu)) & 0xFFu);
    out[2] = static_cast<char>((((i2 << 6) & 0xFFu) + i3) & 0xFFu);
    // A pad ends the group: the bytes before the first pad count, the rest is overwritten next.
    out += idx[1] == kPadIndex ? 0 : idx[2] == kPadIndex ? 1 : idx[3] == kPadIndex ? 2 : 3;
  }
  bytes.resize(static_cast<size_t>(out - bytes.data()));
  return bytes;
}

std::string StringToolbox::Decompress(std::string_view zlibBytes) {
  z_stream stream{};
  if (inflateInit(&stream) != Z_OK) throw PackedTextError("zlib: cannot start inflating");
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(zlibBytes.data()));
  stream.avail_in = static_cast<uInt>(zlibBytes.size());
  // Inflated straight into the result, which grows as needed; content text packs to about a fifth.
  std::string result(zlibBytes.size() * 6 + kInflateChunk, '\0');
  size_t produced = 0;
  int status = Z_OK;
  while (status != Z_STREAM_END) {
    if (result.size() - produced < kInflateChunk) result.resize(result.size() * 2);
    stream.next_out = reinterpret_cast<Bytef*>(result.data() + produced);
    stream.avail_out = static_cast<uInt>(result.size() - produced);
    status = inflate(&stream, Z_NO_FLUSH);
    produced = result.size() - stream.avail_out;
    if (status == Z_STREAM_END) break;
    if (status == Z_BUF_ERROR && stream.avail_in == 0) {
      inflateEnd(&stream);
      throw PackedTextError("zlib: stream cut short");
    }
    if (status != Z_OK && status != Z_BUF_ERROR) {
      const std::string message = stream.msg ? stream.msg : "error " + std::to_string(status);
      inflateEnd(&stream);
      throw PackedTextError("zlib: " + message);
    }
  }
  inflateEnd(&stream);
  result.resize(produced);
  return result;
}

std::string StringToolbox::Compress(std::string_view bytes) {
  uLongf size = compressBound(static_cast<uLong>(bytes.size()));
  std::string out(size, '\0');
  const int status =
      compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(bytes.data()),
                static_cast<uLong>(bytes.size()), 9);
  if (status != Z_OK) throw PackedTextError("zlib: compression failed (" + std::to_string(status) + ")");
  out.resize(size);
  return out;
}

std::string StringToolbox::Base64ZipEncodeString(std::string_view text) {
  return Base64EncodeByteArray(Compress(text));
}

std::string StringToolbox::Base64ZipDecodeString(std::string_view packed) {
  return Decompress(Base64DecodeByteArray(packed));
}

}  // namespace game::services
