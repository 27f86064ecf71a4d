#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Routine.h"

namespace game::battle {

/// The host of the popups that open during and at the end of a battle: the stage win, the boss-hunter
/// win, the loss, the pause and the ally unlock a first clear brings. It makes the end popups from their
/// templates on first use, puts the one it opens above the others, dims the battle behind it and hands
/// over to the popup's own component, which fills it and pays its reward.
class GamePopupInGameController : public engine::ComponentOf<GamePopupInGameController> {
 public:
  /// The running battle's host; null outside a battle.
  static GamePopupInGameController* GetInstance();

  /// Becomes the running battle's host.
  void Start() override;
  /// Forgets the instance when it is this host.
  void OnDestroy() override;

  /// The stage win: status Win, the castle's warning cleared, the kills handed over (not in the
  /// tutorial), the win popup made, shown and filled. An error while filling it is logged and the popup
  /// stays open.
  void ShowPopupWin();
  /// The boss-hunter win: as the stage win, filled by the boss-hunter win popup when its template has
  /// one.
  void ShowPopupWinBoss();
  /// The loss: the kills handed over, the loss popup made, shown and filled, and all it writes saved
  /// in one transaction; the status is already GameOver. A second loss in the same battle shows the
  /// popup again without paying again.
  void ShowPopupLose();
  /// The pause popup with the filter, time scale 0, the music paused and the statistics saved; nothing
  /// when the scene has no pause popup. The caller sets the status.
  void ShowPopupPause();
  /// Closes the popup opened last and hides the filter; the caller resumes the battle.
  void ClosePopup();
  /// The ally-unlock popup, made and shown without the filter; `curPopup` stays.
  engine::GameObject* ShowPopupUnlockHero();
  /// Time scale 0 through the battle controller.
  void ResetTimeScale();

  /// The dark filter shown behind an open popup.
  engine::ObjectRef<engine::GameObject> blackFilter;
  engine::ObjectRef<engine::GameObject> popupWin;
  /// Template of the win popup (popup registry name).
  std::string popupWinPrefabs;
  /// The tutorial battle's win popup, which stands in its scene and is used as it is.
  engine::ObjectRef<engine::GameObject> popupWinInScene;
  engine::ObjectRef<engine::GameObject> popupLose;
  std::string popupLosePrefabs;
  /// Stands in the scene; none means the battle can't be paused by a popup.
  engine::ObjectRef<engine::GameObject> popupPause;
  engine::ObjectRef<engine::GameObject> popupUnlockSupport;
  std::string popupUnlockSupportPrefabs;
  /// The popup opened last by the win, loss or pause.
  engine::ObjectRef<engine::GameObject> curPopup;

 private:
  /// The popup in `field`, made from `templateName` under the host when it has none yet; then put on
  /// top, activated and shown. Null when the template is not registered.
  engine::GameObject* MakeAndShow(engine::ObjectRef<engine::GameObject>& field,
                                  const std::string& templateName);
  /// Shows or hides the filter at the end of the frame.
  void SetFilter(bool show);
  engine::Routine FilterAtEndOfFrame(bool show);
  void OpenAndPayLoss();

  // The loss popup already paid in this battle: the host fills it once.
  bool losePaid_ = false;
};

}  // namespace game::battle
