#pragma once

#include <string>
#include <vector>

namespace contentpack {

/// Every record class a content file of the game maps onto, by name: the data layer's own
/// (`game::data::ContentClasses`) and those it does not hold, which the game loads all the same (the
/// configuration, the skeleton lists and the battle's object templates).
class RecordClasses {
 public:
  /// Every class name `Check` knows, sorted.
  static std::vector<std::string> Names();
  /// Whether `className` is known.
  static bool Has(const std::string& className);
  /// Maps JSON text onto a new record of `className`; throws `ContentError` (file and key named) on the
  /// first misfit and `std::invalid_argument` for an unknown class.
  static void Check(const std::string& text, const std::string& className, const std::string& file);
  /// The keys that hold a sound name wherever they stand in a document of `className` (empty for a
  /// class that names no sound).
  static const std::vector<std::string>& SoundKeys(const std::string& className);
};

}  // namespace contentpack
