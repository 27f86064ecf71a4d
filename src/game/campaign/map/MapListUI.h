#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Routine.h"

namespace engine::ui {
class RectTransform;
class ScrollSnap;
}  // namespace engine::ui

namespace game::campaign {

class MapSelectorCell;

/// The world map's horizontal list of zone cards: it snaps to one card at a time, the cards nearer
/// the centre are drawn larger, and it opens at the zone last rested on or entered
/// (`GameStageManager::curZonePlay`), which it keeps up to date whenever it comes to rest.
class MapListUI : public engine::ComponentOf<MapListUI> {
 public:
  /// Seconds after the list starts before it moves to the last zone, and the length of that move.
  static constexpr float kGotoLastMapDelay = 0.4f;
  static constexpr float kGotoLastMapDuration = 0.1f;

  /// Listens to the scroll-snap list's events and moves to the last zone.
  void Start() override;
  /// A list hidden before it reached the last zone goes there when it shows again.
  void OnEnable() override;
  /// Rescales the cards while the list moves.
  void Update() override;

  /// Waits, then moves the list to the card of `curZonePlay` (the first card for 0 or 1).
  engine::Routine GotoLastMap();
  /// Gives each card the scale the list reports for its distance from the centre.
  void UpdateCellScale();
  void OnScollStartMovement();
  void OnScollItemChange();
  void OnScollItemFoundToSnap();
  /// The list came to rest: the card it rests on becomes the zone to reopen at.
  void OnScollSnappedToItem();

  /// The scroll-snap list and its content.
  engine::ObjectRef<engine::ui::ScrollSnap> _worldScroll;
  engine::ObjectRef<engine::ui::RectTransform> _worldScrollContent;
  /// The zone cards in list order: card i is zone i + 1.
  std::vector<engine::ObjectRef<MapSelectorCell>> mapCell;
  /// The list is moving.
  bool _isScrollMoving = false;

 private:
  bool started_ = false;
  bool reachedLastMap_ = false;
};

}  // namespace game::campaign
