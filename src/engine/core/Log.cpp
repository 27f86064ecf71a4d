#include "engine/core/Log.h"

#include <atomic>
#include <cstdio>

namespace engine {
namespace {

std::atomic<bool>& Enabled() {
  static std::atomic<bool> enabled{true};
  return enabled;
}

// One write per line, so lines from two threads never interleave.
void Write(const std::string& line) {
  std::string text = line;
  text += '\n';
  std::fwrite(text.data(), 1, text.size(), stderr);
}

}  // namespace

void Log::Info(const std::string& line) {
  if (Enabled().load()) Write(line);
}

void Log::Error(const std::string& line) { Write(line); }

void Log::SetEnabled(bool enabled) { Enabled().store(enabled); }

bool Log::IsEnabled() { return Enabled().load(); }

}  // namespace engine
