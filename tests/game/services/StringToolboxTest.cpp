/*
 * Checks StringToolbox: its Base64 coder, its zlib compression and the two joined for packed text.
 * Packing compresses the text and then encodes the bytes; unpacking decodes and then inflates. The
 * layers treat bad input differently: the Base64 decoder lets it through, and the damage shows up
 * as a PackedTextError when the stream is inflated.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/services/StringToolbox.h"

namespace game::data {
namespace {

// Packed by another zlib and Base64 implementation from the UTF-8 text below.
constexpr const char* kForeignPacked = "eNqrVspLzE1VslLyyHy4u71AofjISoVHDVMUXq7oe7p4tcKjOZOVdJTylKwMawGO5RKi";
// Many of these characters take two or three bytes in UTF-8, so code that counted characters
// instead of bytes would fail on it.
constexpr const char* kForeignText = "{\"name\":\"Hiệp sĩ — 騎士 ✓\",\"n\":1}";

TEST(StringToolboxTest, EncodesLikeRfc4648WithPadding) {
  struct Case {
    std::string bytes;
    std::string text;
  };
  // The prefixes of "foobar" cover each remainder by 3: one byte left over gives two padding
  // signs, two give one and none gives none. In the last case the explicit length 4 keeps the zero
  // byte in the string.
  const Case cases[] = {{"", ""},
                        {"f", "Zg=="},
                        {"fo", "Zm8="},
                        {"foo", "Zm9v"},
                        {"foob", "Zm9vYg=="},
                        {"fooba", "Zm9vYmE="},
                        {"foobar", "Zm9vYmFy"},
                        {std::string("\xff\xfe\x00\x80", 4), "//4AgA=="}};
  for (const auto& c : cases) {
    EXPECT_EQ(services::StringToolbox::Base64EncodeByteArray(c.bytes), c.text) << c.text;
    EXPECT_EQ(services::StringToolbox::Base64DecodeByteArray(c.text), c.bytes) << c.text;
  }
}

TEST(StringToolboxTest, EveryByteValueRoundTrips) {
  std::string bytes;
  for (int i = 0; i < 256; ++i) bytes.push_back(static_cast<char>(i));
  // 37 leaves a remainder of 1 by 3, so successive lengths go through all the padding cases: 0, 37
  // and 74 leave 0, 1 and 2.
  for (size_t n = 0; n <= bytes.size(); n += 37) {
    const std::string part = bytes.substr(0, n);
    const std::string text = services::StringToolbox::Base64EncodeByteArray(part);
    // Every started group of three bytes takes four characters: 37 bytes make (37 + 2) / 3 = 13
    // groups, so 52 characters.
    EXPECT_EQ(text.size(), (n + 2) / 3 * 4);
    EXPECT_EQ(services::StringToolbox::Base64DecodeByteArray(text), part);
  }
}

TEST(StringToolboxTest, DecoderIsTolerant) {
  // Zero digits in place of padding decode to extra zero bytes.
  EXPECT_EQ(services::StringToolbox::Base64DecodeByteArray("ZgAA"), std::string("f\0\0", 3));
  // A short last group without a group before it borrows zero indices: "QQ" reads as "QQAA".
  EXPECT_EQ(services::StringToolbox::Base64DecodeByteArray("QQ"), std::string("A\0\0", 3));
  // A short last group borrows the indices of the group before it, padding included.
  EXPECT_EQ(services::StringToolbox::Base64DecodeByteArray("Zg==Zm"), std::string("f") + "f");
  // A character outside the alphabet takes index -1; nothing is rejected.
  EXPECT_EQ(services::StringToolbox::Base64DecodeByteArray("Z m9").size(), 3u);
  EXPECT_EQ(services::StringToolbox::Base64DecodeByteArray(""), "");
}

TEST(StringToolboxTest, ForeignPackedTextDecodes) {
  // Only reading is compared with the foreign text. Compressors may pack the same text into
  // different bytes, so the encoder's output need not equal kForeignPacked.
  EXPECT_EQ(services::StringToolbox::Base64ZipDecodeString(kForeignPacked), kForeignText);
}

TEST(StringToolboxTest, PackedRoundTripKeepsEveryText) {
  const std::string texts[] = {"", "a", kForeignText, "Привет, мир! こんにちは 🙂",
                               std::string(10000, 'x') + "ü"};
  for (const auto& text : texts) {
    const std::string packed = services::StringToolbox::Base64ZipEncodeString(text);
    EXPECT_EQ(packed.find_first_not_of(services::StringToolbox::BASE64CHARS), std::string::npos);
    EXPECT_EQ(services::StringToolbox::Base64ZipDecodeString(packed), text);
    // A zlib stream with a level-9 header.
    const std::string stream = services::StringToolbox::Base64DecodeByteArray(packed);
    // Stops the test on a shorter stream, so the two reads below stay in range.
    ASSERT_GE(stream.size(), 2u);
    EXPECT_EQ(static_cast<unsigned char>(stream[0]), 0x78);
    // The cast matters where char is signed: 0xDA would otherwise compare as a negative number.
    EXPECT_EQ(static_cast<unsigned char>(stream[1]), 0xDA);
  }
}

TEST(StringToolboxTest, BytesAfterTheStreamAreIgnored) {
  const std::string stream = services::StringToolbox::Base64DecodeByteArray(kForeignPacked);
  // The length 9 counts two zero bytes and seven letters; without it the string would end at the
  // first zero and be empty.
  EXPECT_EQ(services::StringToolbox::Decompress(stream + std::string("\0\0garbage", 9)), kForeignText);
  // A trailing line break lands after the stream's end.
  EXPECT_EQ(services::StringToolbox::Base64ZipDecodeString(std::string(kForeignPacked) + "\n"), kForeignText);
  EXPECT_EQ(services::StringToolbox::Base64ZipDecodeString(std::string(kForeignPacked) + "\r\n"),
            kForeignText);
}

TEST(StringToolboxTest, DamagedOrShortStreamsFail) {
  std::string withBreak = kForeignPacked;
  // Inside the text the break counts as one more character and shifts everything after it out of
  // its group of four, so the stream is damaged.
  withBreak.insert(withBreak.size() / 2, "\n");
  EXPECT_THROW(services::StringToolbox::Base64ZipDecodeString(withBreak), services::PackedTextError);

  const std::string stream = services::StringToolbox::Base64DecodeByteArray(kForeignPacked);
  // Half a stream has to throw; the part inflated so far must not come back as if it were the
  // text.
  EXPECT_THROW(services::StringToolbox::Decompress(stream.substr(0, stream.size() / 2)),
               services::PackedTextError);
  EXPECT_THROW(services::StringToolbox::Decompress(""), services::PackedTextError);
  EXPECT_THROW(services::StringToolbox::Decompress("not zlib at all"), services::PackedTextError);
  std::string badChecksum = stream;
  // A zlib stream ends with an Adler-32 checksum. Changing its last byte leaves the compressed
  // data whole, so only the comparison of checksums can notice.
  badChecksum.back() = static_cast<char>(badChecksum.back() ^ 0x55);
  EXPECT_THROW(services::StringToolbox::Decompress(badChecksum), services::PackedTextError);
}

TEST(StringToolboxTest, InflatesTextsLongerThanOneChunk) {
  std::string text;
  // 7919 and 10007 share no factor, so the 5000 numbers are all different and the text does not
  // shrink to a few repeats.
  for (int i = 0; i < 5000; ++i) text += std::to_string(i * 7919 % 10007) + ",";
  // Makes sure the text is longer than 12288 bytes, so that inflating it cannot finish within one
  // chunk of 4096.
  ASSERT_GT(text.size(), 3 * 4096u);
  EXPECT_EQ(services::StringToolbox::Decompress(services::StringToolbox::Compress(text)), text);
}

}  // namespace
}  // namespace game::data
