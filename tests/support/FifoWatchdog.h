#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <future>
#include <stdexcept>
#include <string>

namespace stonewatch::test {

/// Makes a FIFO at `path` that no one writes to: a reader that opens or reads it without care waits
/// forever. Throws when the system can't make one.
inline void MakeFifo(const std::filesystem::path& path) {
  if (::mkfifo(path.c_str(), 0600) != 0) throw std::runtime_error("cannot make the FIFO " + path.string());
}

/// Runs `work` on a worker thread and waits at most `seconds` for it. When it is still running then
/// (stuck on the FIFO at `fifo`), the FIFO is opened for writing and closed, which ends the reader's
/// wait with an empty read, so a test of a reader that hangs fails instead of hanging. Returns
/// whether `work` ended in time; rethrows what it threw.
inline bool EndsInTime(const std::function<void()>& work, const std::filesystem::path& fifo,
                       double seconds = 10.0) {
  std::future<void> done = std::async(std::launch::async, work);
  if (done.wait_for(std::chrono::duration<double>(seconds)) == std::future_status::ready) {
    done.get();
    return true;
  }
  // A stuck open waits for a writer; a stuck read waits for data or the last writer's close.
  while (done.wait_for(std::chrono::milliseconds(100)) != std::future_status::ready) {
    const int writer = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
    if (writer >= 0) ::close(writer);
  }
  try {
    done.get();
  } catch (...) {
  }
  return false;
}

}  // namespace stonewatch::test
