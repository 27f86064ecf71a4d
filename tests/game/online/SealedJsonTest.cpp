// Sealed JSON: what a seal gives back, and what it refuses to open.
#include <gtest/gtest.h>

#include <cstdlib>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include "game/online/SealedJson.h"

namespace game::online {
namespace {

// The non-ASCII letter makes the dump longer in bytes than in characters, so the length check
// below counts UTF-8 bytes.
const nlohmann::json kRow = {{"table", "ItemsDBModel"},
                             {"row", {{"counterID", 12}, {"id", 3}, {"name", "Axe ü"}}}};

TEST(SealedJsonTest, OpensWhatItSealedAndWhatAnotherSealerWithThePasswordSealed) {
  const SealedJson sealer("secret");
  EXPECT_EQ(kRow, sealer.Open(sealer.Seal(kRow)));
  EXPECT_EQ(kRow, sealer.OpenBase64(sealer.SealBase64(kRow)));
  // Another run draws another salt; the password still opens it.
  const SealedJson nextRun("secret");
  // The salt travels inside the seal, so a second sealer with its own salt can still derive what
  // it needs from the password.
  EXPECT_EQ(kRow, nextRun.Open(sealer.Seal(kRow)));
}

TEST(SealedJsonTest, TheSameValueSealsDifferentlyEachTimeAndHidesItsText) {
  const SealedJson sealer("secret");
  const std::string first = sealer.Seal(kRow);
  EXPECT_NE(first, sealer.Seal(kRow)) << "a new nonce for every seal";
  EXPECT_EQ(std::string::npos, first.find("ItemsDBModel"));
  EXPECT_EQ(SealedJson::kMagic, first.substr(0, 4));
  // The layout is magic, salt, nonce, ciphertext, tag. The ciphertext is as long as the JSON text,
  // with no padding.
  EXPECT_EQ(4 + SealedJson::kSaltBytes + SealedJson::kNonceBytes + kRow.dump().size() + SealedJson::kTagBytes,
            first.size());
}

TEST(SealedJsonTest, RefusesAWrongPasswordAChangedByteAndWhatIsNoSeal) {
  const SealedJson sealer("secret");
  const std::string sealed = sealer.Seal(kRow);
  EXPECT_FALSE(SealedJson("Secret").Open(sealed).has_value()) << "wrong password";

  const size_t cipherStart = 4 + SealedJson::kSaltBytes + SealedJson::kNonceBytes;
  struct Case {
    const char* name;
    size_t at;
  };
  // Flipping one bit in any of these regions must make Open return no value. With a 16-byte tag at
  // the end, size - 17 is the last byte before it.
  for (const Case& c : {Case{"magic", 0}, Case{"salt", 4}, Case{"nonce", 4 + SealedJson::kSaltBytes},
                        Case{"ciphertext", cipherStart}, Case{"last ciphertext byte", sealed.size() - 17},
                        Case{"tag", sealed.size() - 1}}) {
    SCOPED_TRACE(c.name);
    std::string tampered = sealed;
    tampered[c.at] = static_cast<char>(tampered[c.at] ^ 0x01);
    EXPECT_FALSE(sealer.Open(tampered).has_value());
  }
  // The length is covered in both directions: a missing last byte and an extra one are both
  // refused.
  EXPECT_FALSE(sealer.Open(sealed.substr(0, sealed.size() - 1)).has_value()) << "cut short";
  EXPECT_FALSE(sealer.Open(sealed + "x").has_value()) << "a byte added";
  EXPECT_FALSE(sealer.Open("").has_value());
  EXPECT_FALSE(sealer.Open(kRow.dump()).has_value()) << "plain JSON";
  // Text that cannot be decoded gives an empty result like a failed seal, not an exception.
  EXPECT_FALSE(sealer.OpenBase64("not base64 at all").has_value());
}

// Unset and empty settings both read as no password, so a caller that tests the optional does not
// reach the throwing constructor.
TEST(SealedJsonTest, AnEmptyPasswordIsRefusedAndTheSettingGivesNoneWhenUnsetOrEmpty) {
  EXPECT_THROW(SealedJson(""), std::invalid_argument);
  const char* setting = "STONEWATCH_SEALED_JSON_TEST_PASSWORD";
  ::unsetenv(setting);
  EXPECT_EQ(std::nullopt, SealedJson::PasswordFrom(setting));
  ::setenv(setting, "", 1);
  EXPECT_EQ(std::nullopt, SealedJson::PasswordFrom(setting));
  ::setenv(setting, "abc", 1);
  EXPECT_EQ("abc", SealedJson::PasswordFrom(setting));
  ::unsetenv(setting);
}

}  // namespace
}  // namespace game::online
