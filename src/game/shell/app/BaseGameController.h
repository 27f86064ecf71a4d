#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "game/services/SingletonHolder.h"

namespace game::shell {

/// Base of the scene and tab controllers (splash, home, battle, stage list, map, upgrade tab, ally
/// evolution). Each overrides `Start`, the operation run when its scene starts; the base's does
/// nothing. Derive with `engine::ComponentOf<HomeController, BaseGameController>`.
class BaseGameController : public engine::Component {
 public:
  /// The app-wide controller's operations that the shared buttons lead to. The app-wide controller
  /// sets them when it comes into being and clears them when it goes.
  struct AppCalls {
    /// The covered scene switch (`MainController::goToScecen`).
    std::function<void(const std::string&)> goToScecen;
    /// The currency shop (`MainController::ShowPopupMoney`).
    std::function<void()> ShowPopupMoney;
    /// The top-user leaderboard popup (`MainController::ShowPopupTopUser`).
    std::function<void()> ShowPopupTopUser;
    /// The ally pack offer (`MainController::showPopupAlliesPack`).
    std::function<void()> showPopupAlliesPack;
  };
  /// The calls of the running app; empty until the app-wide controller exists.
  static inline services::ResetOnNewRun<AppCalls> appCalls;

  /// The scene-start operation; empty here.
  void Start() override {}

  /// Switches to the scene `sceneName`, first putting the game's time scale back to 1 so the next
  /// scene never starts in slow motion. The switch is the app-wide controller's covered one; before
  /// that controller exists the scene is loaded directly.
  void GotoScene(const std::string& sceneName);
  /// Opens the currency shop. Throws `std::logic_error` when no app-wide controller exists.
  void ShowPopupMoney();
  /// Opens the top-user leaderboard popup. Throws `std::logic_error` when no app-wide controller exists.
  void ShowLeaderBoard();
  /// Opens the ally pack offer and sends the analytics event "hero_pack_acvite". Throws
  /// `std::logic_error` when no app-wide controller exists.
  void ShowPackAllies();
};

}  // namespace game::shell
