#include "platform/AnalyticsFile.h"

#include <cerrno>
#include <cstring>
#include <exception>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/io/AppData.h"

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
  std::ofstream out(file, std::ios::app | std::ios::binary);
  if (out) out << line;
  if (!out) {
    const std::string reason = std::strerror(errno);
    engine::Log::Error("analytics: event \"" + name + "\" not recorded in " + file.string() + ": " + reason);
  }
}

}  // namespace platform
