#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectRef.h"

namespace engine::ui {
class Text;
}

namespace game::live {

/// The home screen's events button: it brings today's events up to date when it starts, carries a
/// lock mark until the events open at level 10, and a badge with the number of prizes waiting to be
/// claimed. The press itself is the home screen's (`HomeController::EventAction`). Main thread only.
class EventButtonUI : public engine::ComponentOf<EventButtonUI> {
 public:
  /// The player level from which the events popup opens.
  static constexpr int kUnlockLevel = 10;

  /// Makes or refreshes today's events, and shows the lock below level 10.
  void Start() override;
  /// The badge shows the manager's count of claimable tasks while there is one.
  void Update() override;

  /// The lock mark.
  engine::ObjectRef<engine::GameObject> iconLock;
  /// The badge's count; its parent object is the badge.
  engine::ObjectRef<engine::ui::Text> lblNotifi;
};

}  // namespace game::live
