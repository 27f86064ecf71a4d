#include "game/shell/app/MainController.h"

#include <exception>
#include <memory>
#include <stdexcept>
#include <utility>

#include "engine/core/App.h"
#include "engine/core/AsyncOperation.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/io/AssetCaches.h"
#include "engine/io/PlayerPrefs.h"
#include "game/data/PlayerManager.h"
#include "game/data/ScreenRefresh.h"
#include "game/data/records/GameTextAssets.h"
#include "game/services/PlayerPreferDefined.h"
#include "game/services/SingletonHolder.h"
#include "game/shell/app/BaseGameController.h"
#include "game/shell/app/CoverSceneController.h"

namespace game::shell {
namespace {

// The waits of the covered switch. The cover is fully up before the old scene goes; the pauses
// between the steps spread the unload, the release and the load over separate frames; the new
// scene starts while the cover still hides it and has settled by the time the cover lifts.
constexpr float kCoverUpWait = 1.15f;
constexpr float kAfterUnloadWait = 0.15f;
constexpr float kAfterReleaseWait = 0.25f;
constexpr float kAfterTextAssetsWait = 0.2f;
constexpr float kBeforeLoadWait = 0.1f;
constexpr float kBeforeActivationWait = 0.1f;
constexpr float kNewSceneSettleWait = 1.5f;
// A load held before activation stops at this progress.
constexpr float kHeldLoadProgress = 0.9f;

// Stamina refills up to 20 points per zone reached plus 80.
constexpr int32_t kStaminaCapPerZone = 20;
constexpr int32_t kStaminaCapBase = 80;

// The registered controller, and its low-memory subscription on the app it runs in; the run's reset
// forgets both.
using Holder = services::ComponentHolder<MainController>;
struct LowMemoryListener {
  engine::App* app = nullptr;
  engine::EventToken token;
};
services::ResetOnNewRun<LowMemoryListener> lowMemory;

void Register(MainController* controller) {
  Holder::Held() = controller;
  auto& calls = BaseGameController::appCalls;
  calls.goToScecen = [controller](const std::string& sceneName) { controller->goToScecen(sceneName); };
  calls.ShowPopupMoney = [controller] { controller->ShowPopupMoney(); };
  calls.ShowPopupTopUser = [controller] { controller->ShowPopupTopUser(); };
  calls.showPopupAlliesPack = [controller] { controller->showPopupAlliesPack(); };
}

void ListenForLowMemory() {
  engine::App& app = engine::App::Current();
  if (lowMemory.app == &app) return;
  lowMemory.app = &app;
  lowMemory.token = app.onLowMemory += [] { engine::AssetCaches::UnloadUnusedAssets(); };
}

void StopListeningForLowMemory() {
  if (lowMemory.app && engine::App::TryCurrent() == lowMemory.app)
    lowMemory.app->onLowMemory -= lowMemory.token;
  lowMemory = {};
}

// The parent of the app-wide popups: the controller's canvas object (its own object or a child).
engine::Transform* PopupParent(const MainController& controller) {
  if (engine::ui::Canvas* canvas = controller._canvas.Get()) return canvas->transform();
  if (auto* canvas = controller.GetComponentInChildren<engine::ui::Canvas>(true)) return canvas->transform();
  return controller.transform();
}

// Makes the cover on first use and brings it up; null when its template is not registered, in which
// case the switch runs uncovered.
CoverSceneController* RaiseCover(MainController& controller) {
  if (!controller.coverScenePopup) {
    if (!engine::Templates::Has(controller.coverTemplate)) {
      engine::Log::Error("MainController: cover screen " + controller.coverTemplate + " not available yet");
      return nullptr;
    }
    engine::GameObject* cover = engine::Instantiate(controller.coverTemplate);
    engine::DontDestroyOnLoad(cover);
    controller.coverScenePopup = cover;
  }
  controller.coverScenePopup->SetActive(true);
  auto* cover = controller.coverScenePopup->GetComponent<CoverSceneController>();
  if (cover) cover->ShowCoverScene(true);
  return cover;
}

// One stamina and online-time tick. Throws when there is no player data yet.
void StaminaTick(MainController& controller) {
  const std::shared_ptr<data::PlayerManager> manager = data::PlayerManager::_instance;
  if (!manager || !manager->_playerdata) throw std::runtime_error("no player data yet");
  data::PlayerDataModel& player = *manager->_playerdata;
  // Stamina above the cap (bought or rewarded) is left as it is.
  if (player.stamina < kStaminaCapPerZone * player.zoneID + kStaminaCapBase) {
    player.stamina += 1;
    if (data::ScreenRefresh::updatePlayerData) data::ScreenRefresh::updatePlayerData();
    manager->SavePlayerData();
  }
  controller.timeOnline += static_cast<int32_t>(MainController::kStaminaTick);
  engine::PlayerPrefs::SetInt(services::PlayerPreferDefined::TimeOnline, controller.timeOnline);
  engine::PlayerPrefs::Save();
}

}  // namespace

MainController* MainController::GetInstance() {
  if (MainController* controller = Holder::Get()) return controller;
  engine::GameObject* object = engine::GameObject::Create("MainController");
  engine::DontDestroyOnLoad(object);
  auto* controller = object->AddComponent<MainController>();
  Register(controller);
  return controller;
}

bool MainController::Exists() { return Holder::Get() != nullptr; }

void MainController::ResetInstance() {
  Holder::Reset();
  lowMemory = {};
}

void MainController::Start() {
  if (MainController* other = Holder::Get(); other && other != this) {
    // The launch scene makes a controller each time it opens; the first one stays.
    engine::Destroy(gameObject());
    return;
  }
  ListenForLowMemory();
  timeOnline = engine::PlayerPrefs::GetInt(services::PlayerPreferDefined::TimeOnline, 0);
  Register(this);
  engine::DontDestroyOnLoad(gameObject());
  if (coverScenePopup) engine::DontDestroyOnLoad(coverScenePopup.Get());
  StopRoutine(staminaIncrease);
  staminaIncrease = StartRoutine(IncreaseStamina());
  _canvas = GetComponentInChildren<engine::ui::Canvas>(true);
  _camera = engine::Camera::main();
  if (_canvas && engine::PlayerPrefs::GetInt(services::PlayerPreferDefined::isIphoneX, 0) == 1)
    _canvas->matchWidthOrHeight = 0.0f;
}

void MainController::OnDestroy() {
  if (Holder::Get() != this) return;
  StopListeningForLowMemory();
  Holder::Reset();
  auto& calls = BaseGameController::appCalls;
  calls.goToScecen = {};
  calls.ShowPopupMoney = {};
  calls.ShowPopupTopUser = {};
  calls.showPopupAlliesPack = {};
}

void MainController::goToScecen(const std::string& sceneName, bool additive) {
  // An unknown name is a fault of the caller; found here, before the old scene is gone.
  if (!engine::SceneManager::HasScene(sceneName))
    throw std::out_of_range("MainController::goToScecen: no scene registered as '" + sceneName + "'");
  CloseCurrentPopup();
  if (IsSwitchingScene()) return;
  _LoadSceneCover = StartRoutine(LoadSceneCover(sceneName, additive));
}

engine::Routine MainController::LoadSceneCover(std::string sceneName, bool additive) {
  (void)additive;  // scenes always replace the current one
  CoverSceneController* cover = RaiseCover(*this);
  const engine::ObjectRef<CoverSceneController> coverRef = cover;
  co_await engine::Wait(kCoverUpWait);

  const std::shared_ptr<engine::AsyncOperation> unload = engine::SceneManager::UnloadActiveSceneAsync();
  auto unloaded = [unload] { return unload->isDone(); };
  co_await engine::WaitUntil(unloaded);
  co_await engine::Wait(kAfterUnloadWait);

  engine::AssetCaches::UnloadUnusedAssets();
  co_await engine::Wait(kAfterReleaseWait);

  // The start-up's content holder is done with once the first scene after the launch is loading.
  if (data::GameTextAssets* holder = data::GameTextAssets::GetInstance()) {
    engine::Destroy(holder->gameObject());
    co_await engine::Wait(kAfterTextAssetsWait);
  }
  co_await engine::Wait(kBeforeLoadWait);

  const std::shared_ptr<engine::AsyncOperation> load = engine::SceneManager::LoadSceneAsync(sceneName);
  load->allowSceneActivation = false;
  for (;;) {
    if (load->isDone()) {
      co_await engine::Wait(kNewSceneSettleWait);
      break;
    }
    if (load->progress() >= kHeldLoadProgress) {
      co_await engine::Wait(kBeforeActivationWait);
      load->allowSceneActivation = true;
      co_await engine::Wait(kNewSceneSettleWait);
      break;
    }
    co_await engine::EndOfFrame();
  }

  if (CoverSceneController* shown = coverRef.Get()) shown->ShowCoverScene(false);
  _camera = engine::Camera::main();
}

bool MainController::CloseCurrentPopup() {
  // While the cover is up nothing is closed: the back key is swallowed during a switch.
  if (coverScenePopup && coverScenePopup->activeSelf()) return true;
  for (engine::Transform* child : PopupParent(*this)->children()) {
    engine::GameObject* popup = child->gameObject();
    if (popup->activeSelf()) {
      popup->SetActive(false);
      return true;
    }
  }
  return false;
}

engine::Routine MainController::IncreaseStamina() {
  for (;;) {
    // Real time: pause and slow motion do not hold the refill back.
    co_await engine::WaitRealtime(kStaminaTick);
    try {
      StaminaTick(*this);
    } catch (const std::exception& error) {
      // A tick that fails (no player data yet, no database) is skipped; the next one tries again.
      engine::Log::Error(std::string("MainController: stamina tick skipped: ") + error.what());
    } catch (...) {
      engine::Log::Error("MainController: stamina tick skipped");
    }
  }
}

}  // namespace game::shell
