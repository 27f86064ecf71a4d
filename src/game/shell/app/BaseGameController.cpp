/*
 * Leads the shared buttons and scene changes to the app-wide controller through the `appCalls`
 * functions, so this source needs no include of that controller. A scene change has a direct
 * fallback when its function is empty; the popup buttons throw instead.
 */
#include "game/shell/app/BaseGameController.h"

#include <stdexcept>

#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "platform/Analytics.h"

namespace game::shell {
namespace {

// The shared buttons are wired to the app-wide controller; one pressed without it is a set-up fault.
void Require(const std::function<void()>& call, const char* what) {
  // Calling an empty `std::function` would throw `std::bad_function_call`, which does not say
  // which button was pressed; this test names it.
  if (!call)
    throw std::logic_error(std::string("BaseGameController: no app-wide controller to open ") + what);
  call();
}

}  // namespace

void BaseGameController::GotoScene(const std::string& sceneName) {
  // Runs before either path, so a scale of 0.5 is back at 1 even if the switch then throws on an
  // unknown scene.
  if (engine::Time::timeScale() != 1.0f) engine::Time::SetTimeScale(1.0f);
  if (appCalls.goToScecen) {
    appCalls.goToScecen(sceneName);
  } else {
    engine::SceneManager::LoadScene(sceneName);
  }
}

void BaseGameController::ShowPopupMoney() { Require(appCalls.ShowPopupMoney, "the currency shop"); }

void BaseGameController::ShowLeaderBoard() { Require(appCalls.ShowPopupTopUser, "the top-user leaderboard"); }

void BaseGameController::ShowPackAllies() {
  Require(appCalls.showPopupAlliesPack, "the ally pack offer");
  // Reached only when the offer call returned normally; if it throws, no event is sent.
  platform::Analytics::Get().LogEvent("hero_pack_acvite", {});
}

}  // namespace game::shell
