#pragma once

#include <string>
#include <vector>

namespace game::data {

/// Content record classes by name, for tools that check a content file against the class it must map
/// onto ("ListCharacter", "LevelModel", "SkillModel[]" for a document that is a list of skills, ...).
class ContentClasses {
 public:
  /// Every class name that `Check` knows, sorted.
  static std::vector<std::string> Names();
  /// Whether `className` is known.
  static bool Has(const std::string& className);
  /// Maps JSON text onto a new record of `className`; throws `ContentError` (file and key named) on the
  /// first misfit and `std::invalid_argument` for an unknown class.
  static void Check(const std::string& text, const std::string& className, const std::string& file);
  /// Whether text is packed rather than plain JSON (plain JSON starts with "{" or "[").
  static bool LooksPacked(const std::string& text);
};

}  // namespace game::data
