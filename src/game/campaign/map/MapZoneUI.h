#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"

namespace engine {
struct Sprite;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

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
  /// Shows zone `zone`'s `picture` on the map, and its caption ("Zone 3", in the player's language)
  /// on `lblZoneCaption` rather than in the picture's middle, where the nodes would cover it.
  void ShowZonePicture(const engine::Sprite& picture, int zone);

  /// The ten stage nodes.
  std::vector<engine::ObjectRef<MapLevel>> listMapLevel;
  /// The zone's name and picture; each may be absent.
  engine::ObjectRef<engine::ui::Text> lblMapName;
  engine::ObjectRef<engine::ui::Image> imgMap;
  /// The picture's caption, placed where no node lies; may be absent.
  engine::ObjectRef<engine::ui::Text> lblZoneCaption;
  /// Pictures by name, zone pictures keyed by zone name; may be absent.
  const data::SpriteDataByString* mapSprite = nullptr;
  /// The nodes have been drawn once.
  bool isUpdataData = false;
};

}  // namespace game::campaign
