#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "engine/anim/SkeletonDataRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/io/Resources.h"
#include "engine/test/TestHost.h"
#include "game/enemies/EnemyTemplates.h"
#include "support/GameTest.h"
#include "support/TempDir.h"

namespace game::enemies::testing {

/// The enemy content files of one test in a folder of their own: a skeleton kind "Flyer" and a
/// templates file holding one enemy entry and the projectiles a test gives. `Register` loads them as
/// the game does at start-up; `Make` builds an object of the registered template.
class HarpyFrogTemplateFiles : public stonewatch::test::GameTest {
 protected:
  HarpyFrogTemplateFiles() : root_(stonewatch::test::MakeTempDir("harpy-frog-templates")) {
    Write(EnemyTemplates::kSkeletonsResource, R"({"listSkeleton": [
      {"name": "Flyer", "shape": "Diamond", "color": "#b08060", "width": 1.2, "height": 1.1,
       "animations": [{"name": "move", "duration": 0.6}, {"name": "attack", "duration": 0.9},
                      {"name": "idle", "duration": 1.0}, {"name": "die", "duration": 1.0}]}]})");
    engine::Resources::SetRoot(root_);
  }
  ~HarpyFrogTemplateFiles() override {
    engine::SkeletonDataRegistry::Clear();
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
  }

  /// An enemy entry "Test_1" of `kind` on the "Flyer" skeleton, with `extra` keys (each ending in a
  /// comma) before its collider.
  static std::string Entry(const std::string& kind, const std::string& extra = {}) {
    return R"({"name": "Test_1", "enemyID": 1, "kind": ")" + kind +
           R"(", "skeleton": "Flyer", "attack": "attack", "idle": "idle", "move": "move", "die": "die", )" +
           extra + R"( "collider": {"radius": 0.4}})";
  }

  /// Writes the templates file with `enemy` and the projectiles `projectiles` (JSON objects joined by
  /// commas, or none) and registers it.
  void Register(const std::string& enemy, const std::string& projectiles = {}) {
    Write(EnemyTemplates::kTemplatesResource,
          R"({"listEnemyTemplate": [)" + enemy + R"(], "listProjectile": [)" + projectiles + "]}");
    EnemyTemplates::Register();
  }

  /// An object of the registered enemy "Test_1".
  engine::GameObject* Make() { return engine::Instantiate("Test_1"); }

  engine::TestHost host_;

 private:
  void Write(const std::string& resource, const std::string& text) const {
    const std::filesystem::path file = root_ / (resource + ".json");
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
  }

  std::filesystem::path root_;
};

}  // namespace game::enemies::testing
