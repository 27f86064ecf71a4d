#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Assets::SimpleZip {

/// What one run of the converter did: the files written, and the files it skipped with the reason.
struct ConvertReport {
  std::vector<std::filesystem::path> written;
  std::vector<std::string> skipped;
};

/// Converts level files between plain JSON and the packed form (Base64 of a zlib stream) on the
/// developer's machine. Its three folders are siblings in one project: the plain level files
/// (`Level`), the packed ones (`LevelZip`) and the unpacked copies (`LevelUnZip`).
///
/// Every output is written whole (a temporary file renamed over the old one), so a converter stopped
/// halfway never leaves a cut file behind, and running it twice gives the same files.
class Example {
 public:
  Example(std::filesystem::path level, std::filesystem::path levelZip, std::filesystem::path levelUnZip);

  /// Unpacks every file of `LevelZip` whose path holds no ".meta", in name order, into the file of the
  /// same name in `LevelUnZip`, followed by a line end. A file that does not decode is reported and
  /// skipped; the others are still written. Throws `std::runtime_error` when `LevelZip` is no folder.
  ConvertReport UnpackAll() const;
  /// Packs the plain file `name` of `Level` into the file of the same name in `LevelZip`, followed by
  /// a line end. Throws `std::runtime_error` for a name that is not a plain file name or a file that
  /// can't be read.
  std::filesystem::path Pack(const std::string& name) const;

  /// The packed folder's files as they are unpacked: regular files, no ".meta" in the path, by name.
  std::vector<std::filesystem::path> PackedFiles() const;

 private:
  std::filesystem::path level_;
  std::filesystem::path levelZip_;
  std::filesystem::path levelUnZip_;
};

}  // namespace Assets::SimpleZip
