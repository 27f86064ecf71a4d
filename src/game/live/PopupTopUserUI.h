#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectRef.h"
#include "game/live/TopUserTypeUI.h"

namespace game::live {

/// The leaderboard popup: three tabs (stars, level, combat power), each asking the game service at most
/// once per opening while it holds rows. Showing it also posts the player's level and stars when they
/// beat the bests. Main thread only.
class PopupTopUserUI : public engine::ComponentOf<PopupTopUserUI> {
 public:
  /// Asks every tab for its board again and posts the level and stars reached.
  void OnEnable() override;
  /// Clears the requests; the overlay of a fetch that died with the popup goes too.
  void OnDisable() override;

  /// The request flag of the tab of `type`.
  bool& ReloadFlag(TopUserType type);

  bool reLoadStar = false;
  bool reLoadLevel = false;
  bool reLoadCP = false;
  /// The loading overlay the tabs share.
  engine::ObjectRef<engine::GameObject> popupLoading;
};

}  // namespace game::live
