#pragma once

#include <string>

namespace game::shell {

/// Lang key of the alert text a player reads when the screen behind a control is not built yet.
inline constexpr const char* kNotAvailableYetKey = "not_available_yet";

/// Answers a request for a popup whose screen is not built yet: one line on stderr, `what` followed
/// by " not available yet" ("PopupRate:", "GamePopupController: popup \"X\""), and, unless the game itself
/// made the request (see `OfferedByTheGame`), the app-wide alert with the "not available yet" text, so a
/// press is never left unanswered. The popup lookups call it only when the popup's template is not
/// registered: once the screen is built, its lookup finds it and the alert goes by itself. Main thread only.
void NotAvailableYet(const std::string& what);

/// While one lives, the popups asked for are offers the game makes by itself (arrival offers, pack
/// offers after a battle, tutorials, rewards): one whose screen is not built yet is only logged, so no
/// alert pops up that the player never asked for. Scopes nest. Main thread only.
class OfferedByTheGame {
 public:
  OfferedByTheGame();
  ~OfferedByTheGame();
  OfferedByTheGame(const OfferedByTheGame&) = delete;
  OfferedByTheGame& operator=(const OfferedByTheGame&) = delete;

  /// True while at least one scope lives.
  static bool Active();
};

}  // namespace game::shell
