/*
 * Converts between moments and fixed-layout local-time text. Formatting splits a moment into
 * calendar fields and prints them; parsing walks the text with one shared position, gathers the
 * numbers in a plain record and passes it to `FromLocal`, which checks the ranges before asking
 * the C library for a moment. Text that does not fit gives an empty optional, not an exception.
 * Results depend on the time zone of the process.
 */
#include "game/data/database/TimeText.h"

#include <cctype>
#include <cstdio>
#include <ctime>

namespace game::data {
namespace {

struct Fields {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
};

// Century years count only when divisible by 400: 2000 is a leap year, 1900 is not.
bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

// `m` indexes the table, so it must be 1 to 12; `Valid` tests the month before it calls this.
int DaysIn(int y, int m) {
  static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && IsLeap(y) ? 29 : days[m - 1];
}

bool Valid(const Fields& f) {
  return f.year >= 1 && f.year <= 9999 && f.month >= 1 && f.month <= 12 && f.day >= 1 &&
         f.day <= DaysIn(f.year, f.month) && f.hour >= 0 && f.hour <= 23 && f.minute >= 0 && f.minute <= 59 &&
         f.second >= 0 && f.second <= 59;
}

std::tm ToLocal(TimeText::TimePoint when) {
  std::time_t t = std::chrono::system_clock::to_time_t(when);
  std::tm tm{};
  localtime_r(&t, &tm);
  return tm;
}

std::optional<TimeText::TimePoint> FromLocal(const Fields& f) {
  // `mktime` rolls impossible dates forward instead of refusing them; without this check 02/30
  // would become a day in March.
  if (!Valid(f)) return std::nullopt;
  std::tm tm{};
  tm.tm_year = f.year - 1900;
  tm.tm_mon = f.month - 1;
  tm.tm_mday = f.day;
  tm.tm_hour = f.hour;
  tm.tm_min = f.minute;
  tm.tm_sec = f.second;
  // A negative value lets `mktime` work out whether daylight saving applies at that time.
  tm.tm_isdst = -1;
  std::time_t t = std::mktime(&tm);
  // -1 is how `mktime` reports failure, so the one real second with that value is refused as well.
  if (t == static_cast<std::time_t>(-1)) return std::nullopt;
  return std::chrono::system_clock::from_time_t(t);
}

// Reads a run of digits of at least `min` and at most `max` characters.
bool Digits(const std::string& s, std::size_t& pos, std::size_t min, std::size_t max, int& out) {
  std::size_t start = pos;
  out = 0;
  // Stopping at `max` leaves extra digits for the next read: in "010/05/2020" the month takes "01"
  // and the '/' check then fails on "0".
  while (pos < s.size() && pos - start < max && std::isdigit(static_cast<unsigned char>(s[pos]))) {
    out = out * 10 + (s[pos] - '0');
    ++pos;
  }
  return pos - start >= min;
}

bool Char(const std::string& s, std::size_t& pos, char c) {
  if (pos < s.size() && s[pos] == c) {
    ++pos;
    return true;
  }
  return false;
}

// "MM/dd/yyyy" with exact widths, or with 1-2 digit month and day when `loose`.
bool ReadDate(const std::string& s, std::size_t& pos, bool loose, Fields& f) {
  std::size_t lo = loose ? 1 : 2;
  return Digits(s, pos, lo, 2, f.month) && Char(s, pos, '/') && Digits(s, pos, lo, 2, f.day) &&
         Char(s, pos, '/') && Digits(s, pos, 4, 4, f.year);
}

}  // namespace

std::string TimeText::FormatDateTime(TimePoint when) {
  std::tm tm = ToLocal(when);
  char buf[80];
  std::snprintf(buf, sizeof buf, "%02d/%02d/%04d %02d:%02d:%02d", tm.tm_mon + 1, tm.tm_mday,
                tm.tm_year + 1900, tm.tm_hour, tm.tm_min, tm.tm_sec);
  return buf;
}

std::string TimeText::FormatDate(TimePoint when) {
  std::tm tm = ToLocal(when);
  char buf[48];
  std::snprintf(buf, sizeof buf, "%02d/%02d/%04d", tm.tm_mon + 1, tm.tm_mday, tm.tm_year + 1900);
  return buf;
}

std::optional<TimeText::TimePoint> TimeText::ParseDateTime(const std::string& text) {
  Fields f;
  std::size_t pos = 0;
  if (!ReadDate(text, pos, false, f) || !Char(text, pos, ' ') || !Digits(text, pos, 2, 2, f.hour) ||
      !Char(text, pos, ':') || !Digits(text, pos, 2, 2, f.minute) || !Char(text, pos, ':') ||
      !Digits(text, pos, 2, 2, f.second) || pos != text.size())
    return std::nullopt;
  return FromLocal(f);
}

std::optional<TimeText::TimePoint> TimeText::ParseDate(const std::string& text) {
  Fields f;
  std::size_t pos = 0;
  if (!ReadDate(text, pos, false, f) || pos != text.size()) return std::nullopt;
  return FromLocal(f);
}

std::optional<TimeText::TimePoint> TimeText::ParseStoredDateTime(const std::string& text) {
  if (auto t = ParseDateTime(text)) return t;
  // The loose form below requires a time, so a bare date has to be caught here.
  if (auto t = ParseDate(text)) return t;
  Fields f;
  std::size_t pos = 0;
  if (!ReadDate(text, pos, true, f) || !Char(text, pos, ' ') || !Digits(text, pos, 1, 2, f.hour) ||
      !Char(text, pos, ':') || !Digits(text, pos, 2, 2, f.minute) || !Char(text, pos, ':') ||
      !Digits(text, pos, 2, 2, f.second))
    return std::nullopt;
  // With no marker the hour stays on the 24-hour clock, so "1/2/2020 15:04:05" is accepted.
  if (pos != text.size()) {
    if (!Char(text, pos, ' ')) return std::nullopt;
    std::string marker = text.substr(pos);
    // Checked before the conversion, which would otherwise turn hour 0 with "PM" into 12.
    if (f.hour < 1 || f.hour > 12) return std::nullopt;
    if (marker == "AM") {
      f.hour = f.hour == 12 ? 0 : f.hour;
    } else if (marker == "PM") {
      // 3 PM becomes 15, while 12 PM is already noon and stays 12.
      f.hour = f.hour == 12 ? 12 : f.hour + 12;
    } else {
      return std::nullopt;
    }
  }
  return FromLocal(f);
}

TimeText::TimePoint TimeText::StartOfDay(TimePoint when) {
  std::tm tm = ToLocal(when);
  Fields f{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, 0, 0, 0};
  // When midnight of that day cannot be converted, the moment is returned unchanged.
  return FromLocal(f).value_or(when);
}

}  // namespace game::data
