#pragma once

#include <filesystem>
#include <set>
#include <string>

namespace contentpack {

/// The sound list of a content folder ("sounds.txt"): every sound effect name the game plays, one a
/// line, as build/tools/soundgen reads it to make a clip per name (blank lines and lines starting with
/// '#' skipped, spaces around a name dropped and inside it kept).
class SoundList {
 public:
  /// Reads the list at `file`; throws `std::runtime_error` naming it when it cannot be read.
  static SoundList Read(const std::filesystem::path& file);

  /// Whether `name` is on the list (exact spelling).
  bool Has(const std::string& name) const { return names_.count(name) != 0; }

 private:
  std::set<std::string> names_;
};

}  // namespace contentpack
