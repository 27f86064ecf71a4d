#include "engine/io/BoundedFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace engine {
namespace {

// Bytes asked of the system per read call.
constexpr std::size_t kChunkBytes = 64 * 1024;

// Closes the descriptor on every way out.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

[[noreturn]] void Refuse(const std::filesystem::path& path, const std::string& reason) {
  throw BoundedFileError(path.string() + ": " + reason);
}

// What a file that is not a regular one is, in a player's words.
std::string KindOf(mode_t mode) {
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISFIFO(mode)) return "a FIFO";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  if (S_ISSOCK(mode)) return "a socket";
  return "not a regular file";
}

}  // namespace

std::string BoundedFile::Read(const std::filesystem::path& path, std::size_t cap) {
  // Without O_NONBLOCK, opening a FIFO waits for a writer that may never come; the flag makes the open
  // return at once, and the kind check below refuses the FIFO before anything is read from it.
  const Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
  if (file.get() < 0) Refuse(path, std::string("cannot be read (") + std::strerror(errno) + ")");
  struct stat info {};
  if (::fstat(file.get(), &info) != 0)
    Refuse(path, std::string("cannot be read (") + std::strerror(errno) + ")");
  if (!S_ISREG(info.st_mode)) Refuse(path, "is " + KindOf(info.st_mode) + ", not a regular file");

  // One byte past the cap tells a file that is too big from one exactly at it, whatever the size the
  // system reported (the file may grow while it is read).
  const std::size_t limit = cap + 1;
  std::string bytes;
  bytes.reserve(std::min(limit, static_cast<std::size_t>(std::max<off_t>(info.st_size, 0)) + 1));
  while (bytes.size() < limit) {
    const std::size_t want = std::min(kChunkBytes, limit - bytes.size());
    const std::size_t at = bytes.size();
    bytes.resize(at + want);
    const ssize_t got = ::read(file.get(), bytes.data() + at, want);
    if (got < 0) {
      const int error = errno;
      bytes.resize(at);
      if (error == EINTR) continue;
      Refuse(path, std::string("could not be read (") + std::strerror(error) + ")");
    }
    bytes.resize(at + static_cast<std::size_t>(got));
    if (got == 0) break;
  }
  if (bytes.size() > cap) Refuse(path, "is larger than " + std::to_string(cap) + " bytes");
  return bytes;
}

}  // namespace engine
