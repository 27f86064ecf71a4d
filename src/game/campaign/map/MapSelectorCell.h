#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

namespace game::data {
class SpriteDataByString;
}

namespace game::campaign {

class MapZoneUI;

/// One zone card of the world map: the zone's name and picture, whether it is locked, the stages
/// cleared and the stars won there. Pressing an unlocked card opens the zone map for its zone.
class MapSelectorCell : public engine::ComponentOf<MapSelectorCell> {
 public:
  /// Stages of a zone and the stars they can hold.
  static constexpr int kStagesPerZone = 10;
  static constexpr int kStarsPerZone = 30;

  /// Reads the player row once: lock, name, picture, stages and stars, and the press.
  void Start() override;
  /// Scales the card's backdrop; a scale at or below 0.6, or above 1, is ignored.
  void SetScale(float scale);

  /// The card's zone.
  int zoneID = 1;
  /// The backdrop, the part that is scaled.
  engine::ObjectRef<engine::ui::Image> _imgBG;
  engine::ObjectRef<engine::ui::Text> lblName;
  engine::ObjectRef<engine::ui::Text> lblStage;
  engine::ObjectRef<engine::ui::Text> lblTotalStar;
  engine::ObjectRef<engine::GameObject> lockObj;
  engine::ObjectRef<engine::ui::Button> btnSelect;
  /// The zone picture; may be absent.
  engine::ObjectRef<engine::ui::Image> imgMap;
  /// Pictures by name, zone pictures keyed by zone name; may be absent.
  const data::SpriteDataByString* mapSprite = nullptr;
  /// The zone map the card opens.
  engine::ObjectRef<MapZoneUI> mapZoneUI;
  /// The zone is unlocked.
  bool isUnlock = false;

 private:
  /// The press of an unlocked card: the zone map, shown and redrawn for this zone.
  void OpenZoneMap();
};

}  // namespace game::campaign
