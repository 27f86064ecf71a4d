#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace stonewatch::test {

/// Sets the process's file-creation mask for a test and puts the old one back.
class ScopedUmask {
 public:
  /// Sets the mask to `mask`.
  explicit ScopedUmask(mode_t mask) : old_(::umask(mask)) {}
  /// Puts the old mask back.
  ~ScopedUmask() { ::umask(old_); }
  ScopedUmask(const ScopedUmask&) = delete;
  ScopedUmask& operator=(const ScopedUmask&) = delete;

 private:
  mode_t old_;
};

/// The permission bits of a file or folder in octal, as `ls -l` and `chmod` speak of them; "missing"
/// when there is nothing at `path`.
inline std::string ModeOf(const std::filesystem::path& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return "missing";
  char text[8];
  std::snprintf(text, sizeof text, "%o", static_cast<unsigned>(info.st_mode & 07777));
  return text;
}

}  // namespace stonewatch::test
