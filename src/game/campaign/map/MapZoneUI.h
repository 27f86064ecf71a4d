#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace game::data {
class SpriteDataByString;
}

namespace game::campaign {

class MapLevel;

/// A zone's map: ten stage nodes on the zone's picture. The world map's zone map popup is redrawn for
/// whichever zone card was pressed; the fight tab's stage maps keep the zone they were given.
class MapZoneUI : public engine::ComponentOf<MapZoneUI> {
 public:
  /// The first time: every node draws itself for the zone it was given.
  void Start() override;
  /// Moves every node to `zoneID` and redraws it; the name and picture follow.
  void UpgradeMapDataWithZone(int zoneID);

  /// The ten stage nodes.
  std::vector<engine::ObjectRef<MapLevel>> listMapLevel;
  /// The zone's name and picture; each may be absent.
  engine::ObjectRef<engine::ui::Text> lblMapName;
  engine::ObjectRef<engine::ui::Image> imgMap;
  /// Pictures by name, zone pictures keyed by zone name; may be absent.
  const data::SpriteDataByString* mapSprite = nullptr;
  /// The nodes have been drawn once.
  bool isUpdataData = false;
};

}  // namespace game::campaign
