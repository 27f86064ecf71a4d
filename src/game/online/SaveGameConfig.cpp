#include "game/online/SaveGameConfig.h"

#include <cstdlib>
#include <string_view>

#include "engine/core/Log.h"

namespace game::online {
namespace {

bool StartsWith(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

}  // namespace

std::string SaveGameConfig::BaseAddress() {
  const char* setting = std::getenv(kBaseAddressSetting);
  if (setting == nullptr || *setting == '\0') return {};
  std::string address = setting;
  // Anything but a web address (a file path, another scheme) would send the player's id elsewhere.
  const bool web = StartsWith(address, "http://") || StartsWith(address, "https://");
  const size_t host = address.find("://") + 3;
  if (!web || host >= address.size() || address[host] == '/') {
    static bool told = false;
    if (!told) {
      engine::Log::Error(std::string("game service: ") + kBaseAddressSetting +
                         " is not an http or https address of a host; the game stays offline");
      told = true;
    }
    return {};
  }
  // The endpoint paths begin with "/", so a base given as "http://host/" must not double it.
  while (!address.empty() && address.back() == '/') address.pop_back();
  return address;
}

std::string SaveGameConfig::URL_POST_SCORE() {
  const std::string base = BaseAddress();
  return base.empty() ? std::string() : base + kPostScorePath;
}

}  // namespace game::online
