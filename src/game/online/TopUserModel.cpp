/*
 * Fills a leaderboard row from one JSON object, first reducing each value to text so that a number
 * and its quoted form take the same path. PasterData passes rank and point on through ParseWhole,
 * which may throw, and stores the other values as text. Fields are set in turn, so a throw at
 * point leaves a new rank already in the row.
 */
#include "game/online/TopUserModel.h"

#include <charconv>
#include <string_view>

#include "game/online/Key.h"

namespace game::online {
namespace {

// The service may send a value as a JSON number or as text; either way it is read as its text.
std::string TextOf(const nlohmann::json& value) {
  if (value.is_string()) return value.get<std::string>();
  // Null becomes empty text, which blanks a text field but makes rank or point throw.
  if (value.is_null()) return {};
  return value.dump();
}

// Blanks around the number and one leading plus are removed because from_chars accepts neither.
// The rest must be consumed whole: " +42 " gives 42, while "4.0", empty text or a value beyond 64
// bits throws.
int64_t ParseWhole(const char* key, const std::string& text) {
  std::string_view digits = text;
  const auto first = digits.find_first_not_of(" \t\r\n");
  const auto last = digits.find_last_not_of(" \t\r\n");
  digits = first == std::string_view::npos ? std::string_view() : digits.substr(first, last - first + 1);
  if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
  int64_t value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) {
    throw TopUserParseError(std::string("leaderboard row: \"") + key + "\" is not a whole number: \"" +
                            text.substr(0, 64) + "\"");
  }
  return value;
}

}  // namespace

void TopUserModel::PasterData(const nlohmann::json& dataTop) {
  if (!dataTop.is_object()) throw TopUserParseError("leaderboard row: not a JSON object");
  if (const auto found = dataTop.find(Key::KEY_RANK); found != dataTop.end())
    rank = ParseWhole(Key::KEY_RANK, TextOf(*found));
  if (const auto found = dataTop.find(Key::KEY_POINT); found != dataTop.end())
    point = ParseWhole(Key::KEY_POINT, TextOf(*found));
  if (const auto found = dataTop.find(Key::USER_NAME); found != dataTop.end()) userName = TextOf(*found);
  if (const auto found = dataTop.find(Key::FB_TOKEN); found != dataTop.end()) fbToken = TextOf(*found);
  if (const auto found = dataTop.find(Key::KEY_DATE); found != dataTop.end()) date = TextOf(*found);
  if (const auto found = dataTop.find(Key::KEY_COUNTRY); found != dataTop.end()) location = TextOf(*found);
}

}  // namespace game::online
