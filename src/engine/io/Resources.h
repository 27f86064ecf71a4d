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

/// The packaged resource store: text assets by a path relative to the assets root, without the
/// file extension ("Level/Level_1_1" reads assets/Level/Level_1_1.txt or .json).
/// The root is `STONEWATCH_ASSETS_DIR` when set, else the build's assets folder.
class Resources {
 public:
  /// The text of the resource at `path`; throws `ResourceNotFound` naming the path.
  static std::string LoadText(const std::string& path);
  /// Like `LoadText`, but empty when there is no such resource.
  static std::optional<std::string> TryLoadText(const std::string& path);
  /// The raw bytes of a packaged file by its full relative name with extension ("gamedata2.sqlite").
  static std::string LoadBytes(const std::string& fileName);
  /// The file a resource path resolves to, if any.
  static std::optional<std::filesystem::path> Resolve(const std::string& path);
  /// The assets root.
  static const std::filesystem::path& Root();
  /// Points the store at another assets root (tests and tools).
  static void SetRoot(const std::filesystem::path& root);
};

}  // namespace engine
