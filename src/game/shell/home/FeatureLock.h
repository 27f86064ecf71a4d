#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"

namespace engine::ui {
class Image;
}

namespace game::shell {

class GameTabbar;

/// The gate in front of one tab button of the home tab bar: the tab stays locked until the player has
/// reached stage `stageID` of zone `zoneID`. The lock is decided once when the scene starts, so a stage
/// reached during the visit opens the tab on the next visit.
class FeatureLock : public engine::ComponentOf<FeatureLock> {
 public:
  /// Decides the lock from the player row's zone and stage and shows the lock image when locked.
  void Start() override;

  /// The tab button's click with its tab id: locked, the "alert_unlock" alert with the stage; else the
  /// bar's `OnTabButtonClicked` and the tab's analytics event.
  void OnTabButtonClicked(int index);

  /// The bar.
  engine::ObjectRef<GameTabbar> _gameTabBar;
  /// Stage to reach in `zoneID`.
  int stageID = 1;
  /// Zone of that stage.
  int zoneID = 1;
  /// Lock image (optional), shown exactly while locked.
  engine::ObjectRef<engine::ui::Image> imgLock;
  /// Whether the tab is locked (decided when the scene starts).
  bool isLock = false;
};

}  // namespace game::shell
