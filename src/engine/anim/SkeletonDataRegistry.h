#pragma once

#include <memory>
#include <string>

#include "engine/anim/SkeletonData.h"

namespace engine {

/// The skeleton kinds the game knows, by name. Game code registers its kinds at start-up (their
/// animation names, durations and events); skeleton components look them up when they are set up.
class SkeletonDataRegistry {
 public:
  /// Registers `data` under its name, replacing an earlier registration of that name.
  static void Register(std::shared_ptr<const SkeletonData> data);
  /// The data registered as `name`, or null.
  static std::shared_ptr<const SkeletonData> Find(const std::string& name);
  /// Removes every registration (tests).
  static void Clear();
};

}  // namespace engine
