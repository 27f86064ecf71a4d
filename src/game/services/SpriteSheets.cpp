/*
 * Keeps lists of sprites by path in one map that the three methods share, made on first use.
 */
#include "game/services/SpriteSheets.h"

#include <map>
#include <utility>

#include "game/services/SingletonHolder.h"

namespace game::services {
namespace {

// The run's reset empties it.
std::map<std::string, std::vector<engine::Sprite>>& Sheets() {
  static ResetOnNewRun<std::map<std::string, std::vector<engine::Sprite>>> sheets;
  return sheets;
}

}  // namespace

void SpriteSheets::Register(const std::string& path, std::vector<engine::Sprite> sprites) {
  Sheets()[path] = std::move(sprites);
}

std::vector<engine::Sprite> SpriteSheets::LoadAll(const std::string& path) {
  // Uses find because operator[] would add an empty sheet for an unknown path. The caller gets a
  // copy, which a later Register or Clear leaves intact.
  auto found = Sheets().find(path);
  return found == Sheets().end() ? std::vector<engine::Sprite>() : found->second;
}

void SpriteSheets::Clear() { Sheets().clear(); }

}  // namespace game::services
