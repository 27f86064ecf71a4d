#include "game/shell/devtools/SplashTest.h"

#include "engine/core/SceneManager.h"
#include "game/online/SaveGameFirebaseManager.h"
#include "game/services/Singleton.h"

namespace game::shell {

void SplashTest::Start() { StartRoutine(WaitForCloudSave()); }

engine::Routine SplashTest::WaitForCloudSave() {
  for (;;) {
    // The accessor makes the manager when none exists yet, as the cloud mirror would at start-up.
    const auto* cloud = services::Singleton<online::SaveGameFirebaseManager>::Instance();
    if (cloud && cloud->SaveToserver) {
      // Straight to the start-up scene: the start-up rebuilds everything the cover would hide.
      engine::SceneManager::LoadScene(kSplashScene);
      co_return;
    }
    co_await engine::Wait(kCheckSeconds);
  }
}

}  // namespace game::shell
