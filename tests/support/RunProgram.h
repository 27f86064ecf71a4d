#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <vector>

extern char** environ;

namespace stonewatch::test {

/// How a program run by `RunProgram` ended: its exit status (-1 when it didn't exit or couldn't
/// start) and what it wrote on its two outputs.
struct ProgramRun {
  int status = -1;
  std::string out;
  std::string err;
};

/// The whole of a file's bytes; empty when it can't be read.
inline std::string ReadFileText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

/// Runs `program` with `args` directly (no shell, so no argument is reinterpreted) and waits for it,
/// its input empty and its outputs caught in files under `scratch`. `env` replaces (a value) or removes
/// (none) variables of this process's environment for it.
inline ProgramRun RunProgram(const std::filesystem::path& program, const std::vector<std::string>& args,
                             const std::filesystem::path& scratch,
                             const std::map<std::string, std::optional<std::string>>& env = {}) {
  static std::atomic<int> runs = 0;
  const int run = ++runs;
  const std::filesystem::path out =
      scratch / ("out-" + std::to_string(::getpid()) + "-" + std::to_string(run));
  const std::filesystem::path err =
      scratch / ("err-" + std::to_string(::getpid()) + "-" + std::to_string(run));

  std::vector<std::string> argText{program.string()};
  argText.insert(argText.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& a : argText) argv.push_back(a.data());
  argv.push_back(nullptr);

  std::vector<std::string> envText;
  for (char** e = environ; *e; ++e) {
    const std::string entry = *e;
    if (!env.contains(entry.substr(0, entry.find('=')))) envText.push_back(entry);
  }
  for (const auto& [name, value] : env)
    if (value) envText.push_back(name + "=" + *value);
  std::vector<char*> envp;
  for (std::string& e : envText) envp.push_back(e.data());
  envp.push_back(nullptr);

  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addopen(&files, STDERR_FILENO, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&files);
  ProgramRun result;
  if (spawned != 0) {
    result.err = "cannot start " + program.string() + ": " + std::strerror(spawned);
    return result;
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  result.out = ReadFileText(out);
  result.err = ReadFileText(err);
  std::error_code ignored;
  std::filesystem::remove(out, ignored);
  std::filesystem::remove(err, ignored);
  return result;
}

}  // namespace stonewatch::test
