#pragma once

#include <cstddef>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace engine {

/// Raised when a file named by a setting or an argument is refused: it can't be opened, is no regular
/// file (a folder, a device, a FIFO), or is larger than its reader takes. The message starts with the
/// file's path and says why.
class BoundedFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Reads files whose path comes from outside (a setting, a command-line argument) with a size cap, so
/// a wrong path can neither hang the caller (a FIFO with no writer) nor fill its memory (a huge file,
/// an endless device such as /dev/zero).
class BoundedFile {
 public:
  /// The whole content of the regular file at `path`, which must hold at most `cap` bytes. Never
  /// blocks on a FIFO and never reads more than `cap` + 1 bytes. Throws `BoundedFileError`.
  static std::string Read(const std::filesystem::path& path, std::size_t cap);
};

}  // namespace engine
