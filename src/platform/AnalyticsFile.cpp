#include "platform/AnalyticsFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <exception>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/io/AppData.h"
#include "engine/io/AtomicFile.h"

namespace platform {

std::filesystem::path AnalyticsFile::FilePath() { return engine::AppData::Path() / kFileName; }

void AnalyticsFile::LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) {
  std::string line;
  std::filesystem::path file;
  try {
    nlohmann::json values = nlohmann::json::object();
    for (const auto& [key, text] : parameters) values[key] = text;
    line = nlohmann::json{{"event", name}, {"parameters", values}}.dump() + "\n";
    file = FilePath();
  } catch (const std::exception& error) {
    engine::Log::Error("analytics: event \"" + name + "\" not recorded: " + error.what());
    return;
  }
  const std::string problem = AppendLine(file, line);
  if (!problem.empty()) {
    engine::Log::Error("analytics: event \"" + name + "\" not recorded in " + file.string() + ": " + problem);
  }
}

std::string AnalyticsFile::AppendLine(const std::filesystem::path& file, const std::string& line) {
  // Like every file of the data folder, the owner's alone; one an older build made readable by all is
  // narrowed now. A link by that name is not followed: the events go to a file of the game's own.
  const int fd = ::open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) return std::strerror(errno);
  std::string problem;
  struct stat info {};
  if (::fstat(fd, &info) != 0) {
    problem = std::strerror(errno);
  } else if ((info.st_mode & 077) != 0 && ::fchmod(fd, info.st_mode & 0700) != 0) {
    problem = std::string("cannot make it private to its owner: ") + std::strerror(errno);
  }
  if (problem.empty()) {
    try {
      engine::WriteFully(fd, line, file);
    } catch (const engine::FileWriteError& error) {
      problem = error.what();
    }
  }
  if (::close(fd) != 0 && problem.empty()) problem = std::strerror(errno);
  return problem;
}

}  // namespace platform
