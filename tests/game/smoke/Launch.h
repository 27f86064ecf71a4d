#pragma once

#include <cstdlib>
#include <filesystem>

#include "engine/core/GameObject.h"
#include "engine/io/AppData.h"
#include "engine/io/Resources.h"
#include "engine/test/TestHost.h"
#include "game/data/records/GameTextAssets.h"
#include "support/GameSingletons.h"

namespace stonewatch::test {

/// One launch of the game: a headless host on `dataDir` with the built assets and the content holder.
class Launch {
 public:
  explicit Launch(const std::filesystem::path& dataDir) {
    engine::AppData::SetPath(dataDir);
    previousRoot_ = engine::Resources::Root();
    engine::Resources::SetRoot(STONEWATCH_BUILD_DIR "/assets");
    stonewatch::test::DropGameSingletons();
    auto* object = engine::GameObject::Create(game::data::GameTextAssets::kTemplateName);
    object->AddComponent<game::data::GameTextAssets>()->LoadFromResources();
    host_.Step();
  }
  ~Launch() {
    host_.Step(2);
    stonewatch::test::DropGameSingletons();
    engine::Resources::SetRoot(previousRoot_);
  }
  engine::TestHost& host() { return host_; }

 private:
  engine::TestHost host_;
  std::filesystem::path previousRoot_;
};

/// The build's screenshot folder, made when missing.
inline std::filesystem::path Shots() {
  const std::filesystem::path shots = STONEWATCH_BUILD_DIR "/screenshots";
  std::filesystem::create_directories(shots);
  return shots;
}

inline std::filesystem::path ThisProgram() { return std::filesystem::read_symlink("/proc/self/exe"); }

/// The whole number the first process left the reading one in environment variable `name`; -1 when
/// it is not set.
inline int EnvInt(const char* name) {
  const char* text = std::getenv(name);
  return text ? std::atoi(text) : -1;
}

}  // namespace stonewatch::test
