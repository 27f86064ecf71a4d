#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace contentpack {

/// Checks a content folder in its source layout (content/): every JSON file in it is a content file the
/// game loads and maps onto that file's record class, and every sound name the files use is on the
/// folder's sound list "sounds.txt". The generator's table (levels/), the simulator's line-ups
/// (balance/), the art's alias files (art/, read by the art build) and the language texts
/// (packed/Language/, read by `Lang`, no record class) are left to
/// their own checks. A file the folder lacks is not looked for, so a small folder checks what it holds.
class ContentFolderCheck {
 public:
  /// A content file the game loads: its path below the content folder and its record class.
  struct File {
    std::string path;
    std::string className;
  };
  /// Every content file the game loads, as the content folder holds it.
  static const std::vector<File>& Files();

  /// Every error in the folder `dir`, each naming its file (and key where there is one): a missing sound
  /// list first, then by the files' paths; empty when the folder passes. A file that does not fit its
  /// record gives its first error; every sound name missing from the list is an error of its own.
  static std::vector<std::string> Run(const std::filesystem::path& dir);
};

}  // namespace contentpack
