/*
 * Turns amounts and durations into label text, fills placeholders, draws random decisions, finds
 * icon pictures and parses dates by an exact format. Amount texts pick a unit by size, then pass
 * through one rounding step on decimal digits before signs and separators are added. Those marks
 * come from a single shared culture, so replacing it changes the number texts made afterwards.
 * Date parsing is separate from that culture: it walks the format and the text side by side and
 * throws on the first mismatch. The remaining helpers are thin wrappers over the engine's objects
 * and log.
 */
#include "game/services/MPHelper.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/services/SingletonHolder.h"
#include "game/services/SpriteSheets.h"
#include "platform/Device.h"

namespace game::services {
namespace {

// The run's reset puts the default culture back.
NumberCulture& Culture() {
  static ResetOnNewRun<NumberCulture> culture;
  // Returned as a plain reference so that `SetCulture` can assign through it and the formatters
  // below read the new marks at once.
  return culture;
}

constexpr double kThousand = 1000.0;
constexpr double kMillion = 1000000.0;
constexpr double kBillion = 1000000000.0;
// Thousands are abbreviated from here on in the coin counters, and from the lower mark in random
// reward texts, where space is tighter.
constexpr double kGameMoneyThousandsFrom = 50000.0;
// With this mark 12,500 reads "13K" as a random reward, while `FormatGameMoney` still writes
// "12,500".
constexpr double kRandomNumberThousandsFrom = 10000.0;

// A double's value rounded at a fixed count of decimals, as decimal digits: first its 15-significant
// -digit decimal form, then halves away from zero on those digits. Rounding the binary value instead
// would show 1,005,000 as 1M, since 1.005 is held as 1.00499999...
struct RoundedDecimal {
  bool negative = false;
  std::string integerDigits;   // no leading zeros, "0" for zero
  std::string fractionDigits;  // exactly the requested count
};

// Works on text instead of arithmetic. For 1.005 at two decimals the digits are 100500000000000
// and the exponent 0, so 12 digits are dropped, "100" is kept, the next digit 5 rounds it up to
// "101", and the split gives "1" and "01". The value must be finite, since the parsing below
// relies on the exponent form.
RoundedDecimal RoundToDecimals(double value, int decimals) {
  char text[64];
  std::snprintf(text, sizeof text, "%.14e", std::fabs(value));
  // text is "d.dddddddddddddde±XX": 15 digits D, value = D × 10^(exponent − 14).
  std::string digits(1, text[0]);
  // Skips the decimal mark at text[1] and takes the 14 digits after it, which makes 15 with the
  // leading one.
  digits.append(text + 2, 14);
  const int exponent = std::atoi(std::strchr(text, 'e') + 1);

  // The rounded value as a whole count of 10^-decimals.
  std::string units;
  const int shift = exponent - 14 + decimals;
  // Large values keep all 15 digits and are filled up with zeros: 1e15 at no decimals has exponent
  // 15, so the shift is 1 and one zero is appended.
  if (shift >= 0) {
    units = digits + std::string(static_cast<size_t>(shift), '0');
  } else {
    const int dropped = -shift;
    // Beyond 15 dropped digits the value is below a tenth of the last place, so `units` stays
    // empty and becomes zero. At exactly 15 nothing is kept, but the first digit can still round
    // up: 0.5 at no decimals gives "1".
    if (dropped <= 15) {
      units = digits.substr(0, static_cast<size_t>(15 - dropped));
      if (digits[static_cast<size_t>(15 - dropped)] >= '5') {
        // Carry the round-up through the kept digits.
        int i = static_cast<int>(units.size()) - 1;
        while (i >= 0 && units[static_cast<size_t>(i)] == '9') units[static_cast<size_t>(i--)] = '0';
        if (i >= 0) {
          ++units[static_cast<size_t>(i)];
        } else {
          // Each kept digit was a 9, or none was kept, so the number grows by one place: 9.999 at
          // two decimals goes from "999" to "000" and then "1000", read as 10.00.
          units.insert(units.begin(), '1');
        }
      }
    }
  }
  const size_t firstNonZero = units.find_first_not_of('0');
  units = firstNonZero == std::string::npos ? std::string() : units.substr(firstNonZero);
  // Pads so that at least one integer digit is left once the decimals are cut off: 0.05 at two
  // decimals has the units "5", which become "005" and split into "0" and "05". Without it the
  // substr positions below would underflow for small values.
  if (units.size() < static_cast<size_t>(decimals) + 1) {
    units.insert(0, static_cast<size_t>(decimals) + 1 - units.size(), '0');
  }

  RoundedDecimal result;
  result.integerDigits = units.substr(0, units.size() - static_cast<size_t>(decimals));
  result.fractionDigits = units.substr(units.size() - static_cast<size_t>(decimals));
  const bool isZero =
      result.integerDigits == "0" && result.fractionDigits.find_first_not_of('0') == std::string::npos;
  // A value that rounds to nothing shows no minus sign.
  result.negative = value < 0 && !isZero;
  return result;
}

// Must be tried before `RoundToDecimals`, because the printed form of NaN or infinity has no
// exponent to search for.
std::string NonFinite(double value) {
  if (std::isnan(value)) return "NaN";
  return value < 0 ? Culture().negativeSign + "Infinity" : "Infinity";
}

// Pattern "#,0": whole number with digit groups.
std::string Whole(double value) {
  if (!std::isfinite(value)) return NonFinite(value);
  const RoundedDecimal rounded = RoundToDecimals(value, 0);
  const std::string& digits = rounded.integerDigits;
  std::string text = rounded.negative ? Culture().negativeSign : std::string();
  for (size_t i = 0; i < digits.size(); ++i) {
    // A separator goes in front of a digit when the count of digits from it to the end is a
    // multiple of three: in 1234567 that is before the 2 and before the 5, giving 1,234,567.
    if (i > 0 && (digits.size() - i) % 3 == 0) text += Culture().groupSeparator;
    text += digits[i];
  }
  return text;
}

// Pattern "0.##": at most two decimals, trailing zeros dropped, no digit groups.
std::string TwoDecimals(double value) {
  if (!std::isfinite(value)) return NonFinite(value);
  RoundedDecimal rounded = RoundToDecimals(value, 2);
  std::string text = rounded.negative ? Culture().negativeSign : std::string();
  text += rounded.integerDigits;
  std::string& fraction = rounded.fractionDigits;
  while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
  // The decimal mark is written only if a decimal survived, so 2.00 reads "2" and 8.50 reads
  // "8.5".
  if (!fraction.empty()) text += Culture().decimalSeparator + fraction;
  return text;
}

// The shared tail of the money formats: millions and billions in "0.##", the rest grouped.
std::string MillionsAndBillions(double amount) {
  // The unit is chosen before rounding, so 999,999,999 is still in millions and reads "1000M".
  // Negative amounts meet neither bound and are written out in full with digit groups.
  if (amount >= kMillion && amount < kBillion) return TwoDecimals(amount / kMillion) + "M";
  if (amount >= kBillion) return TwoDecimals(amount / kBillion) + "B";
  return Whole(amount);
}

// Two is a minimum width: 7 gives "07" and 100 gives "100", which lets the hours of a countdown
// pass 99.
std::string TwoDigits(long long value) {
  char text[32];
  std::snprintf(text, sizeof text, "%02lld", value);
  return text;
}

}  // namespace

std::string MPHelper::FormatNumber(double amount) { return MillionsAndBillions(amount); }

std::string MPHelper::FormatMoney(double amount) { return FormatNumber(amount); }

std::string MPHelper::FormatGameMoney(double amount) {
  // The quotient is below 1,000, so `FormatNumber` writes it as a whole number rounded half away
  // from zero: 50,500 becomes 50.5 and reads "51K".
  if (amount >= kGameMoneyThousandsFrom && amount < kMillion) return FormatNumber(amount / kThousand) + "K";
  return MillionsAndBillions(amount);
}

std::string MPHelper::FormatTwoDecimals(double amount) { return TwoDecimals(amount); }

std::string MPHelper::FormatFloat(float value) {
  char buffer[64];
  // The general form with precision 7 drops trailing zeros and ignores the C locale, so the mark
  // is a '.' here and the loop below can swap in the culture's own.
  const auto [end, error] =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 7);
  if (error != std::errc()) return "?";
  std::string text;
  for (const char* c = buffer; c != end; ++c) {
    if (*c == '.') {
      text += Culture().decimalSeparator;
    } else if (*c == '-') {
      text += Culture().negativeSign;
    } else {
      text += *c;
    }
  }
  return text;
}

std::string MPHelper::FormatRandomNumber(double amount) {
  if (amount >= kRandomNumberThousandsFrom && amount < kMillion) {
    return FormatNumber(amount / kThousand) + "K";
  }
  // Only amounts under 10,000 or from a million up get here, so the 50,000 mark of
  // `FormatGameMoney` plays no part in this text.
  return FormatGameMoney(amount);
}

std::string MPHelper::ForMatTimeCounter(int seconds) {
  // Negative values take this branch too, however large, so -90 reads "-90" and not minutes.
  // Widening before the negation keeps the smallest int from overflowing.
  if (seconds < 60) {
    // "%02d" pads the digits, not the sign: -5 shows as -05.
    return seconds < 0 ? "-" + TwoDigits(-static_cast<long long>(seconds)) : TwoDigits(seconds);
  }
  // The second remainder takes whole hours out of the minutes: 7384 seconds are 123 minutes,
  // leaving 3, and the text is "02:03:04".
  const int minutesPart = seconds / 60 % 60;
  const int secondsPart = seconds % 60;
  if (seconds < 3600) return TwoDigits(minutesPart) + ":" + TwoDigits(secondsPart);
  return TwoDigits(seconds / 3600) + ":" + TwoDigits(minutesPart) + ":" + TwoDigits(secondsPart);
}

std::string MPHelper::FormatArgs(const std::string& text, const std::vector<std::string>& args) {
  std::string out;
  out.reserve(text.size() + 32);
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '{') {
      const size_t close = text.find('}', i + 1);
      // Accepts one or two characters between the braces, so "{}" and "{100}" are copied as they
      // stand.
      if (close != std::string::npos && close > i + 1 && close - i <= 3) {
        size_t index = 0;
        const auto [end, error] = std::from_chars(text.data() + i + 1, text.data() + close, index);
        // The number must fill the braces entirely, so "{1a}" stays. A rejected brace is copied
        // alone and the scan resumes right after it, which is why "{{0}" still has its inner
        // placeholder filled.
        if (error == std::errc() && end == text.data() + close && index < args.size()) {
          out += args[index];
          // Lands on the closing brace; the loop's own increment then steps past it.
          i = close;
          continue;
        }
      }
    }
    out += text[i];
  }
  return out;
}

std::string MPHelper::FormatArgs(const std::string& text, const std::string& first,
                                 const std::string& second) {
  return FormatArgs(text, std::vector<std::string>{first, second});
}

std::string MPHelper::FormatMinutes(int seconds) { return std::to_string(seconds / 60) + " Minutes"; }

bool MPHelper::checkInternetAvail() {
  const platform::NetworkReachability reachability = platform::Device::Get().InternetReachability();
  return reachability == platform::NetworkReachability::ReachableViaCarrierDataNetwork ||
         reachability == platform::NetworkReachability::ReachableViaLocalAreaNetwork;
}

bool MPHelper::RandomPercent(float probability) { return engine::Random::value() <= probability; }

bool MPHelper::GetDecision(float percentage) { return engine::Random::Range(0.0f, 100.0f) <= percentage; }

std::optional<engine::Sprite> MPHelper::LoadSkillImage(const std::string& reference) {
  const size_t plus = reference.find('+');
  if (plus == std::string::npos) return std::nullopt;
  const size_t nextPlus = reference.find('+', plus + 1);
  const std::string sheet = StringExtensions::RemoveRedundantResourceLink(reference.substr(0, plus));
  // Stops at a second '+': "Assets/Resources/Icons/a.png+fire+2" looks for "fire" in the sheet
  // "Icons/a".
  const std::string name =
      reference.substr(plus + 1, nextPlus == std::string::npos ? std::string::npos : nextPlus - plus - 1);
  for (engine::Sprite& sprite : SpriteSheets::LoadAll(sheet)) {
    if (sprite.name == name) return std::move(sprite);
  }
  return std::nullopt;
}

void MPHelper::DebugLog(const std::string& text) { engine::Log::Info(text); }

const NumberCulture& MPHelper::CurrentCulture() { return Culture(); }

void MPHelper::SetCulture(NumberCulture culture) { Culture() = std::move(culture); }

}  // namespace game::services

namespace game::services {
namespace {

// `part` must not be empty, since an empty text is found at every position and the loop would not
// end. The search resumes at the cut, so a match formed by joining the two sides across it is left
// in place.
void RemoveAll(std::string& text, const std::string& part) {
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at))
    text.erase(at, part.size());
}

[[noreturn]] void NoMatch(const std::string& text, const std::string& format, const std::string& why) {
  throw DateFormatError("date \"" + text + "\" does not match the format \"" + format + "\": " + why);
}

// Reads between minDigits and maxDigits decimal digits at `at`.
int ReadNumber(const std::string& text, size_t& at, int minDigits, int maxDigits, const std::string& format) {
  int value = 0;
  int count = 0;
  // Stopping at `maxDigits` lets fields stand without separators: "yyyyMMdd" splits "20240115"
  // into 2024, 01 and 15. The four digits at most that the callers ask for also keep `value` far
  // from overflow.
  while (count < maxDigits && at < text.size() && text[at] >= '0' && text[at] <= '9') {
    value = value * 10 + (text[at] - '0');
    ++at;
    ++count;
  }
  if (count < minDigits) NoMatch(text, format, "expected a number at position " + std::to_string(at));
  return value;
}

}  // namespace

std::string StringExtensions::RemoveRedundantResourceLink(const std::string& path) {
  std::string key = path;
  RemoveAll(key, "Assets/Resources/");
  RemoveAll(key, ".png");
  RemoveAll(key, ".prefab");
  return key;
}

std::chrono::local_seconds StringExtensions::ToDate(const std::string& text, const std::string& format) {
  // Fields the format does not name keep these values, so "HH:mm" alone yields a time on 1 January
  // of year 1.
  int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0;
  bool twelveHour = false;
  int meridiem = -1;  // 0 AM, 1 PM
  // `at` moves only past characters that matched, so it never exceeds the text's size; the
  // `substr` and `compare` calls below would throw `std::out_of_range` otherwise.
  size_t at = 0;
  size_t f = 0;
  while (f < format.size()) {
    const char token = format[f];
    size_t run = 1;
    while (f + run < format.size() && format[f + run] == token) ++run;
    switch (token) {
      case 'y':
        if (run != 4) throw DateFormatError("unsupported year pattern in \"" + format + "\"");
        year = ReadNumber(text, at, 4, 4, format);
        break;
      case 'M':
        if (run > 2) throw DateFormatError("unsupported month pattern in \"" + format + "\"");
        // The run length is the least digit count and two the most: "M" takes both "3" and "12",
        // while "MM" refuses "3".
        month = ReadNumber(text, at, static_cast<int>(run), 2, format);
        break;
      case 'd':
        if (run > 2) throw DateFormatError("unsupported day pattern in \"" + format + "\"");
        day = ReadNumber(text, at, static_cast<int>(run), 2, format);
        break;
      case 'H':
      case 'h':
        if (run > 2) throw DateFormatError("unsupported hour pattern in \"" + format + "\"");
        hour = ReadNumber(text, at, static_cast<int>(run), 2, format);
        twelveHour = token == 'h';
        break;
      case 'm':
        if (run > 2) throw DateFormatError("unsupported minute pattern in \"" + format + "\"");
        minute = ReadNumber(text, at, static_cast<int>(run), 2, format);
        break;
      case 's':
        if (run > 2) throw DateFormatError("unsupported second pattern in \"" + format + "\"");
        second = ReadNumber(text, at, static_cast<int>(run), 2, format);
        break;
      case 't': {
        if (run != 2) throw DateFormatError("unsupported AM/PM pattern in \"" + format + "\"");
        const std::string mark = text.substr(at, 2);
        if (mark == "AM") {
          meridiem = 0;
        } else if (mark == "PM") {
          meridiem = 1;
        } else {
          NoMatch(text, format, "expected AM or PM at position " + std::to_string(at));
        }
        at += 2;
        break;
      }
      case '\'':
      case '"': {
        // A quoted literal.
        const size_t end = format.find(token, f + 1);
        if (end == std::string::npos) throw DateFormatError("unterminated quote in \"" + format + "\"");
        const std::string literal = format.substr(f + 1, end - f - 1);
        if (text.compare(at, literal.size(), literal) != 0)
          NoMatch(text, format, "expected \"" + literal + "\"");
        at += literal.size();
        // Replaces the count of repeated quotes with the whole quoted stretch, both quotes
        // included, so that `f` lands on the character after the closing one.
        run = end - f + 1;
        break;
      }
      case '\\':
        if (f + 1 >= format.size()) throw DateFormatError("dangling escape in \"" + format + "\"");
        if (at >= text.size() || text[at] != format[f + 1]) NoMatch(text, format, "missing literal");
        ++at;
        run = 2;
        break;
      default:
        // Unknown letters are refused instead of matched literally, so a format with an
        // unsupported token fails whatever the text holds.
        if ((token >= 'a' && token <= 'z') || (token >= 'A' && token <= 'Z')) {
          throw DateFormatError(std::string("unsupported pattern letter '") + token + "' in \"" + format +
                                "\"");
        }
        for (size_t i = 0; i < run; ++i) {
          if (at >= text.size() || text[at] != token) {
            NoMatch(text, format, std::string("expected '") + token + "' at position " + std::to_string(at));
          }
          ++at;
        }
        break;
    }
    f += run;
  }
  if (at != text.size()) NoMatch(text, format, "unexpected text after position " + std::to_string(at));

  // Runs after the whole format is read, because the AM/PM mark may stand before or after the
  // hour. 12 AM becomes 0, 12 PM stays 12 and 3 PM becomes 15; with no mark the hour counts as AM.
  if (twelveHour) {
    if (hour < 1 || hour > 12) NoMatch(text, format, "hour out of range");
    if (meridiem == 1 && hour != 12) hour += 12;
    if (meridiem != 1 && hour == 12) hour = 0;
  } else if (meridiem == 1 && hour < 12) {
    hour += 12;
  }
  // Two digits can hold up to 99, so the ranges are checked here, once the hour is in its 24-hour
  // form.
  if (hour > 23 || minute > 59 || second > 59) NoMatch(text, format, "time out of range");
  const std::chrono::year_month_day date{std::chrono::year{year},
                                         std::chrono::month{static_cast<unsigned>(month)},
                                         std::chrono::day{static_cast<unsigned>(day)}};
  // `ok` turns down dates such as 30 February or month 0. Year 0 is valid to chrono and needs its
  // own test.
  if (!date.ok() || year < 1) NoMatch(text, format, "no such date");
  return std::chrono::local_days{date} + std::chrono::hours{hour} + std::chrono::minutes{minute} +
         std::chrono::seconds{second};
}

}  // namespace game::services

namespace game::services {

void TransformExtensions::ClearChilds(engine::Transform* transform) {
  if (transform == nullptr) return;
  // A copy: the children stay listed until the end of the frame, but nothing here may depend on that.
  const std::vector<engine::Transform*> children = transform->children();
  for (engine::Transform* child : children) engine::Destroy(child->gameObject());
}

void ApplicationHelper::SetActive(engine::GameObject* object, bool status) {
  if (object != nullptr) object->SetActive(status);
}

void SMDebug::Log(const std::string& message, const engine::Object* /*target*/) {
  engine::Log::Info(message);
}

void SMDebug::Log(const std::string& message, const engine::Color& /*color*/,
                  const engine::Object* /*target*/) {
  engine::Log::Info(message);
}

}  // namespace game::services
