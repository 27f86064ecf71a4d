/*
 * Checks that BoundedFile::Read returns a regular file whole when its size is within the cap, and
 * throws BoundedFileError for anything else. The first table holds sizes up to and at the cap, the
 * second holds paths that must be refused with an exact message. The refusals run under a
 * watchdog, because reading a FIFO or an endless device could otherwise hang the whole test run.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>

#include "engine/io/BoundedFile.h"
#include "support/FifoWatchdog.h"
#include "support/TempDir.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// The expected messages below spell this number out as 4096, so the two must change together.
constexpr std::size_t kCap = 4096;

class BoundedFileTest : public ::testing::Test {
 protected:
  void SetUp() override { dir_ = stonewatch::test::MakeTempDir("stonewatch-bounded"); }
  void TearDown() override { fs::remove_all(dir_); }

  fs::path WriteFile(const std::string& name, const std::string& bytes) {
    const fs::path file = dir_ / name;
    // The unnamed stream closes at the end of this statement, so the bytes are in the file before
    // its path is returned. An existing file is cut to zero first, which lets the first table
    // reuse one name.
    std::ofstream(file, std::ios::binary) << bytes;
    return file;
  }

  fs::path dir_;
};

// A byte pattern that is not all one value, so a read that drops or repeats a chunk shows.
std::string Pattern(std::size_t size) {
  std::string bytes(size, '\0');
  // The step of 7 alone repeats every 26 bytes; i / 251 shifts the pattern by one letter every 251
  // bytes, so equal blocks don't line up. Byte 0 is 'a', byte 1 is 'h', and byte 251 is 'q' where
  // the unshifted pattern would give 'p'.
  for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>('a' + (i * 7 + i / 251) % 26);
  return bytes;
}

TEST_F(BoundedFileTest, ARegularFileUpToTheCapIsReadWhole) {
  struct Case {
    const char* name;
    std::size_t size;
    std::size_t cap;
  };
  const Case cases[] = {
      {"empty", 0, kCap},
      {"one byte", 1, kCap},
      {"exactly the cap", kCap, kCap},
      // Past the reader's own chunk, so the pieces are joined in order.
      {"several chunks, at the cap", 200 * 1024 + 3, 200 * 1024 + 3},
      {"nothing allowed, nothing there", 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string bytes = Pattern(c.size);
    EXPECT_EQ(bytes, BoundedFile::Read(WriteFile("file.bin", bytes), c.cap));
  }
}

TEST_F(BoundedFileTest, AnythingElseIsRefusedWithTheFileAndTheReason) {
  struct Case {
    const char* name;
    // A function and not a path, so each file is made when its row runs and not while the table is
    // built.
    std::function<fs::path()> make;
    std::size_t cap;
    std::string reason;
  };
  const Case cases[] = {
      {"one byte past the cap", [&] { return WriteFile("big.json", Pattern(kCap + 1)); }, kCap,
       "is larger than 4096 bytes"},
      {"far past the cap", [&] { return WriteFile("huge.json", Pattern(3 * 1024 * 1024)); }, kCap,
       "is larger than 4096 bytes"},
      {"one byte where none is allowed", [&] { return WriteFile("one.json", "x"); }, 0,
       "is larger than 0 bytes"},
      {"missing", [&] { return dir_ / "missing.json"; }, kCap, "cannot be read (No such file or directory)"},
      {"a folder", [&] { return dir_; }, kCap, "is a folder, not a regular file"},
      // Endless: a reader without a cap fills the memory.
      {"the endless zero device", [] { return fs::path("/dev/zero"); }, kCap,
       "is a device, not a regular file"},
      {"a FIFO",
       [&] {
         // Opening a FIFO for reading normally waits until someone opens it for writing, and here
         // nobody does.
         stonewatch::test::MakeFifo(dir_ / "pipe");
         return dir_ / "pipe";
       },
       kCap, "is a FIFO, not a regular file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path path = c.make();
    // Stays empty when Read returns normally, which tells an accepted file from a refused one.
    std::optional<std::string> refusal;
    const bool ended = stonewatch::test::EndsInTime(
        [&] {
          try {
            BoundedFile::Read(path, c.cap);
          } catch (const BoundedFileError& e) {
            refusal = e.what();
          }
        },
        path);
    // Tested before the refusal: a read that is still waiting leaves that empty too and would be
    // misreported as accepted.
    ASSERT_TRUE(ended) << "the read was still waiting after the watchdog's time";
    ASSERT_TRUE(refusal) << "accepted";
    // The whole text is compared, so the message must be the path, a colon and a space, then the
    // reason, with nothing added.
    EXPECT_EQ(path.string() + ": " + c.reason, *refusal);
  }
}

}  // namespace
}  // namespace engine
