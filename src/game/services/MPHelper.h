#pragma once

#include <chrono>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Random.h"
#include "engine/render/Color.h"
#include "engine/render/Sprite.h"

namespace engine {
class GameObject;
class Object;
class Transform;
}  // namespace engine

namespace game::services {

/// Digit grouping and decimal mark of every number text; English by default (1,234 and 1.5M).
struct NumberCulture {
  std::string groupSeparator = ",";
  std::string decimalSeparator = ".";
  std::string negativeSign = "-";
};

/// The amount and countdown texts shown on labels, the two random decisions and the network check.
/// Stateless apart from the culture the number texts use.
class MPHelper {
 public:
  /// Short amount text: millions and billions abbreviated ("1.5M", "2B"), else grouped ("999,999").
  static std::string FormatNumber(double amount);
  /// The same text as `FormatNumber`.
  static std::string FormatMoney(double amount);
  /// Short amount text with thousands abbreviated from 50,000 ("50K", "1,000K", "1.23M").
  static std::string FormatGameMoney(double amount);
  /// Short amount text with thousands abbreviated from 10,000 ("12K").
  static std::string FormatRandomNumber(double amount);
  /// Pattern "0.##": at most two decimals, trailing zeros dropped, no digit groups ("60", "8.5").
  static std::string FormatTwoDecimals(double amount);
  /// A float as plain decimal text: up to seven significant digits (as many as a float holds, so a
  /// product such as 0.35000002 reads "0.35"), no digit groups ("12.5", "10").
  static std::string FormatFloat(float value);
  /// Countdown text: "07", "01:05", "02:03:04"; hours keep counting past a day ("100:00:00").
  static std::string ForMatTimeCounter(int seconds);
  /// Whole minutes, truncated toward zero, then " Minutes".
  static std::string FormatMinutes(int seconds);
  /// `text` with its numbered placeholders "{0}", "{1}", ... (the language files') filled from `args` in
  /// one pass, so an argument that itself reads like a placeholder stays as it is; a number with no
  /// argument stays too.
  static std::string FormatArgs(const std::string& text, const std::vector<std::string>& args);
  /// The same with two arguments.
  static std::string FormatArgs(const std::string& text, const std::string& first, const std::string& second);
  /// True when the device reports the network reachable (carrier data or local network); no server is
  /// contacted.
  static bool checkInternetAvail();
  /// True with probability `probability` (0 to 1): one draw of the shared generator, true when it is at
  /// most `probability`.
  static bool RandomPercent(float probability);
  /// True with `percentage` percent (0 to 100): one draw in [0, 100] of the shared generator.
  static bool GetDecision(float percentage);
  /// The picture named by an icon reference "sheet path+picture name": the sheet's path is cleaned with
  /// `StringExtensions::RemoveRedundantResourceLink`, and the first picture of that sheet whose name
  /// equals the second piece (case-sensitive) is returned. None for a reference without "+", a sheet
  /// without pictures or a name the sheet lacks; pieces after the second are ignored.
  static std::optional<engine::Sprite> LoadSkillImage(const std::string& reference);
  /// Log hook of the battle, data and online code: an ordinary line of `engine::Log` (`Info`), so it
  /// is written only while the log is on. A line that reports a failure goes to `engine::Log::Error`.
  static void DebugLog(const std::string& text);

  /// The culture every number text uses.
  static const NumberCulture& CurrentCulture();
  /// Replaces the culture (the device's language settings, or a test's).
  static void SetCulture(NumberCulture culture);
};

/// Raised when a text does not match the exact date format it is parsed with.
class DateFormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Text helpers of the resource and date code.
class StringExtensions {
 public:
  /// The resource-load key of an asset path: every "Assets/Resources/", ".png" and ".prefab" removed.
  static std::string RemoveRedundantResourceLink(const std::string& path);
  /// Parses `text` with exactly `format` ("MM/dd/yyyy", "MM/dd/yyyy HH:mm:ss"; tokens yyyy, MM, M, dd,
  /// d, HH, H, hh, h, mm, m, ss, s, tt, quoted literals), culture-independent; throws `DateFormatError`
  /// when the text does not match or names no real date.
  static std::chrono::local_seconds ToDate(const std::string& text, const std::string& format);
};

/// Scene-object helpers.
class TransformExtensions {
 public:
  /// Destroys the object of each direct child of `transform` at the end of this frame (they still count
  /// as present until then). A null transform is ignored.
  static void ClearChilds(engine::Transform* transform);
};

/// Null-safe show or hide.
class ApplicationHelper {
 public:
  /// Sets the active state of `object` when it exists; does nothing for null.
  static void SetActive(engine::GameObject* object, bool status);
};

/// Log hooks of the battle and data code: ordinary lines of `engine::Log`, as `MPHelper::DebugLog`.
class SMDebug {
 public:
  /// Writes `message` as an ordinary line (`engine::Log::Info`); `target` is not named.
  static void Log(const std::string& message, const engine::Object* target = nullptr);
  /// The same; the colour is not shown.
  static void Log(const std::string& message, const engine::Color& color,
                  const engine::Object* target = nullptr);
};

/// In-place shuffle of a list.
class ShufferList {
 public:
  /// Fisher-Yates from the end: every ordering equally likely; draws from the shared generator, so a
  /// seeded run shuffles the same way.
  template <typename T>
  static void ShuffleMe(std::vector<T>& list) {
    for (int i = static_cast<int>(list.size()) - 1; i >= 1; --i) {
      const int k = engine::Random::Range(0, i + 1);
      using std::swap;
      swap(list[static_cast<size_t>(k)], list[static_cast<size_t>(i)]);
    }
  }
};

}  // namespace game::services
