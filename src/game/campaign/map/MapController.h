#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class RectTransform;
class ScrollRect;
}  // namespace engine::ui

namespace game::shell {
class GameTabbar;
}

namespace game::campaign {

/// The fight tab's map: a vertically scrolled map with one stage map per zone, which opens at the
/// next stage to play and, during the tutorial, points a pulsing hand at it while the tab bar and
/// the map are held still.
class MapController : public engine::ComponentOf<MapController> {
 public:
  /// Canvas units above the view's reference point at which a snapped-to node comes to rest.
  static constexpr float kSnapOffset = 600.0f;
  /// Seconds before a tutorial hand shows.
  static constexpr float kTutorialDelay = 0.5f;
  /// The hand's pulse: down to this scale over this long, after this delay, then back and forth.
  static constexpr float kHandPulseScale = 0.7f;
  static constexpr float kHandPulseSeconds = 0.3f;
  static constexpr float kHandPulseDelay = 1.0f;

  /// Scrolls to the next stage to play (the zone's last node once the zone is finished).
  void Start() override;
  /// `ReloadTutorial`.
  void OnEnable() override;

  /// Brings the node `target` to rest `kSnapOffset` above the view's reference point.
  void SnapTo(engine::ui::RectTransform* target);
  /// Decides from the tutorial step and the preferences whether the hands are wanted now.
  void ReloadTutorial();
  /// After a moment, the hand at the next stage to play, for a player still early in zone 1; the
  /// tab bar and the map are held still from then on.
  engine::Routine ShowTutorial();
  /// Hides every hand.
  void HideAllTutorial();

  engine::ObjectRef<engine::ui::ScrollRect> scrollRect;
  engine::ObjectRef<engine::ui::RectTransform> contentPanel;
  /// One stage map per zone (index = zone - 1); a stage map's children are its nodes in stage order.
  std::vector<engine::ObjectRef<engine::GameObject>> listStageMap;
  /// Hand i points at stage i + 1 of zone 1.
  std::vector<engine::ObjectRef<engine::GameObject>> listHandTutorial;
  /// The home tab bar.
  engine::ObjectRef<shell::GameTabbar> gameTabbar;
};

}  // namespace game::campaign
