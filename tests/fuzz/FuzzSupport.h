#pragma once

// What the fuzz targets of this folder share: the input as text, a folder for the files a target
// writes, quiet error output while the game reports the faults it is fed, and the way a target stops
// on a broken property so the fuzzer keeps the input.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

#include "support/TempDir.h"

namespace stonewatch::fuzz {

/// The input bytes as text.
inline std::string_view Text(const uint8_t* data, size_t size) {
  return size == 0 ? std::string_view() : std::string_view(reinterpret_cast<const char*>(data), size);
}

/// Stops the run when the code under test broke one of its own promises; the fuzzer then keeps the
/// input that did it, as it does for a crash.
[[noreturn]] inline void Fail(const std::string& what) {
  std::fprintf(stderr, "fuzz finding: %s\n", what.c_str());
  std::fflush(stderr);
  std::abort();
}

/// A temporary folder for one run of a target, removed when the program ends.
class RunFolder {
 public:
  /// Makes "<system temp>/<prefix>-XXXXXX".
  explicit RunFolder(const std::string& prefix) : path_(test::MakeTempDir(prefix)) {}
  ~RunFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  RunFolder(const RunFolder&) = delete;
  RunFolder& operator=(const RunFolder&) = delete;

  /// The folder.
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

/// Replaces `file` with `bytes`; a failed write stops the run, since every later input would be
/// judged against the wrong file.
inline void WriteFile(const std::filesystem::path& file, std::string_view bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.close();
  if (!out) Fail("cannot write " + file.string());
}

/// Removes everything inside `folder`, keeping the folder.
inline void EmptyFolder(const std::filesystem::path& folder) {
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    std::filesystem::remove_all(entry.path(), error);
  }
}

/// Sends `std::cerr` nowhere for a scope: the game reports every damaged file and unreadable document
/// there, which at thousands of inputs a second would bury the fuzzer's own report.
class QuietErrors {
 public:
  QuietErrors() : saved_(std::cerr.rdbuf(sink_.rdbuf())) {}
  ~QuietErrors() { std::cerr.rdbuf(saved_); }
  QuietErrors(const QuietErrors&) = delete;
  QuietErrors& operator=(const QuietErrors&) = delete;

 private:
  std::ostringstream sink_;
  std::streambuf* saved_;
};

}  // namespace stonewatch::fuzz
