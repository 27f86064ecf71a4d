// A second process of this test program that reports on a pipe and may be killed, as the kill tests
// run it: launched with its environment, read a line at a time, and reaped.
#pragma once

#include <fcntl.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>

namespace stonewatch::test {

/// The child: its process id and the read end of its report pipe.
struct KillChild {
  pid_t pid = -1;
  int reports = -1;
};

/// Runs this program again for the test `gtestFilter` with `env` set, and the write end of a new pipe
/// named in `pipeEnv`. The child's test log would only bury the parent's, so its standard output is
/// dropped; its errors still reach stderr.
inline KillChild LaunchKillChild(const std::string& gtestFilter, const char* pipeEnv,
                                 const std::map<std::string, std::string>& env) {
  int fds[2];
  if (::pipe(fds) != 0) throw std::runtime_error("pipe failed");
  const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
  const std::string filter = "--gtest_filter=" + gtestFilter;
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::close(fds[0]);
    const int quiet = ::open("/dev/null", O_WRONLY);
    if (quiet >= 0) ::dup2(quiet, STDOUT_FILENO);
    for (const auto& [name, value] : env) ::setenv(name.c_str(), value.c_str(), 1);
    ::setenv(pipeEnv, std::to_string(fds[1]).c_str(), 1);
    const char* const args[] = {self.c_str(), filter.c_str(), nullptr};
    ::execv(self.c_str(), const_cast<char* const*>(args));
    ::_exit(127);
  }
  ::close(fds[1]);
  return {pid, fds[0]};
}

/// Reads one whole report line from `fd` into `line`, keeping what follows in `pending`; false at the
/// end of the pipe.
inline bool ReadReportLine(int fd, std::string& pending, std::string& line) {
  for (;;) {
    const auto newline = pending.find('\n');
    if (newline != std::string::npos) {
      line = pending.substr(0, newline);
      pending.erase(0, newline + 1);
      return true;
    }
    char buffer[512];
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    pending.append(buffer, static_cast<size_t>(n));
  }
}

/// How a reaped child ended.
enum class ChildEnd { Killed, Exited, Failed };

/// Closes the child's pipe and waits for it: killed by SIGKILL, exited with status 0, or failed.
inline ChildEnd ReapKillChild(KillChild& child) {
  ::close(child.reports);
  int status = 0;
  ::waitpid(child.pid, &status, 0);
  if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) return ChildEnd::Killed;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? ChildEnd::Exited : ChildEnd::Failed;
}

}  // namespace stonewatch::test
