#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

namespace engine {

/// Raised when a file cannot be written, or when the written copy fails its check.
class FileWriteError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Read and write for the owner alone: the permissions of every file that holds the player's data.
inline constexpr std::filesystem::perms kOwnerReadWrite =
    std::filesystem::perms::owner_read | std::filesystem::perms::owner_write;

/// How `WriteFileAtomically` writes.
struct AtomicWriteOptions {
  /// Permissions of the new file (owner-only for anything the player would not share).
  std::filesystem::perms permissions =
      std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
      std::filesystem::perms::group_read | std::filesystem::perms::others_read;
  /// Suffix of the temporary copy beside the file.
  std::string tempSuffix = ".tmp";
  /// Looks at the written temporary copy before it replaces the file; false keeps the old file.
  std::function<bool(const std::filesystem::path& temp)> check;
  /// Flushes the folder after the rename, so the new name survives a power loss too. Without it the
  /// file is still whole after a power loss, but it may be the previous version.
  bool syncFolder = true;
};

/// Writes all of `bytes` to the open descriptor `fd` of `file`, going on after an interrupted or short
/// write. Throws `FileWriteError` naming the file.
void WriteFully(int fd, std::string_view bytes, const std::filesystem::path& file);

/// Writes `bytes` to a temporary file beside `file`, flushes it to disk, checks it and renames it over
/// `file` (then flushes the folder, unless told not to), so the old file stays whole until the new one is.
/// Throws `FileWriteError` naming the file; the temporary copy never stays behind.
void WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes,
                         const AtomicWriteOptions& options = {});

/// Takes every permission of the group and of others away from `path` (a file or folder of the
/// player's own), leaving the owner's as they are. Returns the error when that fails (the path is
/// another user's, say); nothing is changed then.
std::error_code RestrictToOwner(const std::filesystem::path& path);

/// Moves a damaged file aside to "<file>.damaged-<UTC time>" (numbered if that exists) so nothing the
/// player had is thrown away unseen. A folder or a symbolic link is moved as itself (a link's target is
/// left as it is). Returns the new name, or nothing when the move failed.
std::optional<std::filesystem::path> SetFileAside(const std::filesystem::path& file);

}  // namespace engine
