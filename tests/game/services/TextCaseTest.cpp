/*
 * Runs a table of UTF-8 strings through services::UpperCase and compares each result with the
 * expected text.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/services/TextCase.h"

namespace game::shell {
namespace {

TEST(TextCaseTest, RaisesTheLettersOfEveryCasedScriptTheGameOffers) {
  struct Case {
    std::string text;
    std::string upper;
  };
  // The last entry joins two literals because b and B are hex digits and would otherwise be read
  // into the \xC3 escape.
  const Case cases[] = {
      {"settings", "SETTINGS"},
      {"Paramètres", "PARAMÈTRES"},
      {"Thay đổi", "THAY ĐỔI"},
      {"mudança", "MUDANÇA"},
      {"Veränderung", "VERÄNDERUNG"},
      {"менять", "МЕНЯТЬ"},
      {"更改", "更改"},
      {"เปลี่ยนแปลง", "เปลี่ยนแปลง"},
      {"x2 ÷ y", "X2 ÷ Y"},
      // Bytes that are no UTF-8 pass as they are.
      {std::string("a\xC3") + "b", std::string("A\xC3") + "B"},
  };
  for (const Case& c : cases) EXPECT_EQ(services::UpperCase(c.text), c.upper) << c.text;
}

}  // namespace
}  // namespace game::shell
