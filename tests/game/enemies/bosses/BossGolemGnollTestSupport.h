#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonDataRegistry.h"
#include "engine/io/Resources.h"
#include "engine/test/TestHost.h"
#include "game/enemies/EnemyKindTemplate.h"
#include "game/enemies/EnemyTemplates.h"

namespace game::enemies::testing {

/// A failed template check: the field it names under the kind's section.
struct TemplateFailure : std::runtime_error {
  TemplateFailure(std::string failedField, const std::string& message)
      : std::runtime_error(message), field(std::move(failedField)) {}
  std::string field;
};

/// The checks a kind's section meets while its entry is checked: a skeleton kind and the projectiles
/// of a file, as the content loader hands them over; a failure throws `TemplateFailure`.
class TemplateCheckDouble : public KindTemplateCheck {
 public:
  TemplateCheckDouble(std::shared_ptr<const engine::SkeletonData> skeleton, std::set<std::string> projectiles)
      : skeleton_(std::move(skeleton)), projectiles_(std::move(projectiles)) {}

  [[noreturn]] void Fail(const std::string& field, const std::string& message) const override {
    throw TemplateFailure(field, message);
  }
  const engine::SkeletonData& Skeleton() const override { return *skeleton_; }
  bool HasProjectile(const std::string& name) const override { return projectiles_.count(name) > 0; }
  bool HasEffect(const std::string&) const override { return false; }
  bool HasEnemyTemplate(const std::string&) const override { return false; }

  /// The field `check` fails at, "" when it passes.
  static std::string FailingField(const std::function<void()>& check) {
    try {
      check();
    } catch (const TemplateFailure& failure) {
      return failure.field;
    }
    return "";
  }

 private:
  std::shared_ptr<const engine::SkeletonData> skeleton_;
  std::set<std::string> projectiles_;
};

/// The shipped enemy templates, registered from the built assets the way the battle registers them,
/// on a headless host of their own.
class ShippedEnemyTemplates : public ::testing::Test {
 protected:
  void SetUp() override {
    host_ = std::make_unique<engine::TestHost>();
    engine::Resources::SetRoot(AssetsDir());
    EnemyTemplates::Register();
  }
  void TearDown() override {
    host_.reset();
    EnemyTemplates::Clear();
    engine::Resources::SetRoot({});
  }

  static std::filesystem::path AssetsDir() {
    if (const char* env = std::getenv("STONEWATCH_ASSETS_DIR"); env && *env) return env;
    return std::filesystem::path(STONEWATCH_BUILD_DIR) / "assets";
  }

  std::unique_ptr<engine::TestHost> host_;
};

}  // namespace game::enemies::testing
