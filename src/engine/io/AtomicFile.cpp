#include "engine/io/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>

namespace engine {
namespace {

std::string SystemError(const std::string& what, const std::filesystem::path& file) {
  return what + " " + file.string() + ": " + std::strerror(errno);
}

std::string UtcStamp() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm parts{};
  gmtime_r(&now, &parts);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &parts);
  return text;
}

}  // namespace

void WriteFully(int fd, std::string_view bytes, const std::filesystem::path& file) {
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      throw FileWriteError(SystemError("cannot write", file));
    }
    done += static_cast<size_t>(n);
  }
}

void WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes,
                         const AtomicWriteOptions& options) {
  std::filesystem::path temp = file;
  temp += options.tempSuffix;
  // What a write cut short left by that name is dropped first, so the copy is always a new file of
  // the writer's own: a link there is never written through.
  ::unlink(temp.c_str());
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) throw FileWriteError(SystemError("cannot create", temp));
  try {
    WriteFully(fd, bytes, temp);
    if (::fchmod(fd, static_cast<mode_t>(options.permissions)) != 0)
      throw FileWriteError(SystemError("cannot set the permissions of", temp));
    if (::fsync(fd) != 0) throw FileWriteError(SystemError("cannot flush", temp));
  } catch (...) {
    ::close(fd);
    ::unlink(temp.c_str());
    throw;
  }
  if (::close(fd) != 0) {
    ::unlink(temp.c_str());
    throw FileWriteError(SystemError("cannot close", temp));
  }
  if (options.check && !options.check(temp)) {
    ::unlink(temp.c_str());
    throw FileWriteError("the new copy of " + file.string() + " failed its check; the old file was kept");
  }
  if (::rename(temp.c_str(), file.c_str()) != 0) {
    const std::string reason = SystemError("cannot replace", file);
    ::unlink(temp.c_str());
    throw FileWriteError(reason);
  }
  // The rename itself must reach the disk too, or a power loss could bring the old name back.
  if (!options.syncFolder) return;
  const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
  const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
}

std::error_code RestrictToOwner(const std::filesystem::path& path) {
  std::error_code error;
  std::filesystem::permissions(path, std::filesystem::perms::group_all | std::filesystem::perms::others_all,
                               std::filesystem::perm_options::remove, error);
  return error;
}

std::optional<std::filesystem::path> SetFileAside(const std::filesystem::path& file) {
  const std::string stamp = UtcStamp();
  std::filesystem::path aside = file;
  aside += ".damaged-" + stamp;
  // A name already taken, by a link too (even one pointing nowhere), is never written over.
  const auto taken = [](const std::filesystem::path& name) {
    std::error_code ignored;
    return std::filesystem::exists(std::filesystem::symlink_status(name, ignored));
  };
  for (int n = 2; taken(aside); ++n) {
    aside = file;
    aside += ".damaged-" + stamp + "-" + std::to_string(n);
  }
  std::error_code error;
  std::filesystem::rename(file, aside, error);
  if (error) return std::nullopt;
  return aside;
}

}  // namespace engine
