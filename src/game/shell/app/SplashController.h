#pragma once

#include <atomic>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Clock.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Routine.h"
#include "game/services/SingletonHolder.h"
#include "game/shell/app/BaseGameController.h"

namespace engine {
class GameObject;
namespace ui {
class Button;
class CanvasGroup;
class Text;
}  // namespace ui
}  // namespace engine

namespace platform {
struct PushMessage;
}

namespace game::shell {

/// The launch scene's controller: it makes the run's settings, loads the content and the player's
/// saved state step by step behind the launch screen, runs the daily-login reset (the only place a
/// new day is noticed), and then offers the start button to a returning player or sends a new one
/// to the tutorial. It also keeps what push messages announce in the preferences, where the home
/// screen pays it out. Main thread only, except the backend's answer (see `Start`).
class SplashController : public engine::ComponentOf<SplashController, BaseGameController> {
 public:
  /// The launch scene's name.
  static constexpr const char* kSceneName = "Splash";
  /// The target frame rate, and the one of devices with little memory.
  static constexpr int kFrameRate = 60;
  static constexpr int kLowMemoryFrameRate = 30;
  /// Devices with at most this many megabytes run at the lower frame rate.
  static constexpr int kLowMemoryMegabytes = 2048;
  /// Tweens the run makes room for.
  static constexpr int kTweenCapacity = 800;
  /// Gems a returning player with a negative balance is given.
  static constexpr int kRepairedGems = 100;

  /// A scene to open once loading has ended instead of routing the player (`--scene`); empty routes.
  static inline services::ResetOnNewRun<std::optional<std::string>> sceneAfterLoading;

  /// Starts the social-network SDK.
  void Awake() override;
  /// The scene-start sequence: settings, language, frame rate, the backend's dependency check (its
  /// answer arrives on a worker thread and only subscribes the push handlers and sets the ready flag)
  /// and the loading routine. When the data folder can't be used it only shows why, in the status line.
  void Start() override;

  /// The loading routine, run once by `Start`.
  engine::Routine Load();
  /// The daily-login reset for the local time `timeNow`.
  void CheckDailyLogin(engine::Clock::TimePoint timeNow);
  /// The start button: no trial hero, then the covered switch to the home scene.
  void OnButtonStartClick();
  /// Keeps the push-service token in "PushToken".
  static void OnTokenReceived(const std::string& token);
  /// Keeps the rewards a push message announces (see `StorePushRewards`) in this controller's fields
  /// and in the preferences.
  void OnMessageReceived(const platform::PushMessage& message);
  /// Writes the deferred app link to the log when there is one.
  static void DeepLinkCallback(const std::string& result);

  /// What a push message announces, as stored.
  struct PushRewards {
    int gemsBonus = 0;
    int staminaBonus = 0;
    int coinBonus = 0;
    int heroUnlock = 0;
  };
  /// Stores each announced reward of `data` ("Gem", "Stamina", "Coins", "Allies") that is a whole number
  /// of 0 or more (an ally only when the ally table has that id) in `into` and in its preference, then
  /// saves the preferences. Keys whose values are not such numbers are skipped with a log line; the
  /// others still count.
  static void StorePushRewards(const std::map<std::string, std::string>& data, PushRewards& into);

  /// The start button; not clickable until a returning player's loading has ended.
  engine::ObjectRef<engine::ui::Button> _btnStart;
  /// The status line under the logo (it carries a canvas group that blinks); may be absent.
  engine::ObjectRef<engine::ui::Text> _txtLoading;
  /// The app-wide controller's template, and the instance made from it. The three templates are set
  /// by the scene builder.
  std::string mainController;
  engine::ObjectRef<engine::GameObject> _mainController;
  /// The asset registry's template.
  std::string gamePrefabsManager;
  /// The content holder's template.
  std::string gameTextAssets;
  /// The rewards of the last push message.
  int gemsBonus = 0;
  int coinBonus = 0;
  int staminaBonus = 0;
  int heroUnlock = 0;
  /// The device clock read when the scene started; "now" of the daily-login reset.
  engine::Clock::TimePoint _timeNow{};

  /// True once the hosted backend has answered its dependency check, whatever the answer.
  bool BackendReady() const { return backendReady_->load(); }

 private:
  /// Sets the status line to the localized `key`, when there is a line.
  void SetStatus(const char* key);
  /// Puts the reason the start can't go on in the status line, in place of "Loading".
  void ShowStartStopped(const std::string& why);
  /// Sends a returning player to the start button and a new one to the tutorial.
  void RoutePlayer();
  /// Subscribes the push handlers (from the backend's answer, on its thread).
  static void SubscribePush();

  // Shared with the backend's answer, which may come after this controller is gone.
  std::shared_ptr<std::atomic<bool>> backendReady_ = std::make_shared<std::atomic<bool>>(false);
};

}  // namespace game::shell
