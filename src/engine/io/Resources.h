#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

namespace engine {

/// Raised when a resource path names nothing in the assets folder.
class ResourceNotFound : public std::runtime_error {
 public:
  explicit ResourceNotFound(const std::string& path);
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

/// Raised for a resource path that could leave the assets folder (absolute, "..", empty), since
/// paths may come from stored data.
class InvalidResourcePath : public std::invalid_argument {
 public:
  explicit InvalidResourcePath(const std::string& path, const std::string& why);
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

/// The packaged resource store: text assets by a path relative to the assets root, without the
/// file extension ("Level/Level_1_1" reads assets/Level/Level_1_1.txt or .json).
/// A path is tried with ".txt", then ".json", then ".bytes", then exactly as given; the first
/// regular file found wins. The root is `STONEWATCH_ASSETS_DIR` when set, else the build's assets
/// folder. Every call throws `InvalidResourcePath` for a path that is absolute or holds "..".
class Resources {
 public:
  /// The text of the resource at `path` (a leading UTF-8 byte-order mark dropped); throws
  /// `ResourceNotFound` naming the path.
  static std::string LoadText(const std::string& path);
  /// Like `LoadText`, but empty when there is no such resource.
  static std::optional<std::string> TryLoadText(const std::string& path);
  /// The raw bytes of a packaged file by its full relative name with extension ("gamedata2.sqlite");
  /// throws `ResourceNotFound` naming it.
  static std::string LoadBytes(const std::string& fileName);
  /// The file a resource path (without extension) resolves to, if any.
  static std::optional<std::filesystem::path> Resolve(const std::string& path);
  /// The file a full relative name with extension ("Sounds/Back.wav") names, if it exists.
  static std::optional<std::filesystem::path> ResolveFile(const std::string& fileName);
  /// The assets root.
  static const std::filesystem::path& Root();
  /// Points the store at another assets root (tests and tools); an empty path returns to the
  /// environment's or the build's root.
  static void SetRoot(const std::filesystem::path& root);
};

}  // namespace engine
