#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace game::shell {

/// The return-to-start-up hook of the developer scene "SplashTest": it waits until the cloud mirror
/// has nothing left to download (`online::SaveGameFirebaseManager::SaveToserver`), then loads the
/// start-up scene directly, without the cover, and stops.
class SplashTest : public engine::ComponentOf<SplashTest> {
 public:
  /// Seconds of game time between two looks at the flag.
  static constexpr float kCheckSeconds = 0.25f;
  /// The scene it returns to.
  static constexpr const char* kSplashScene = "Splash";

  /// Starts the looks: the first at once, then one every `kCheckSeconds`.
  void Start() override;

 private:
  engine::Routine WaitForCloudSave();
};

}  // namespace game::shell
