/*
 * Hands a zone number to the stage nodes and sets the map's name, picture and caption to match.
 * Start covers the first draw, UpgradeMapDataWithZone each change of zone. They may come in either
 * order, since a node already drawn for its zone ignores the plain UpdateData that Start calls.
 */
#include "game/campaign/map/MapZoneUI.h"

#include <string>

#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/campaign/map/MapLevel.h"
#include "game/data/GameConstant.h"
#include "game/data/assets/SpriteDataByString.h"
#include "game/shell/components/LocalizedText.h"

namespace game::campaign {

namespace {
// The word of the zone caption.
constexpr const char* kZoneKey = "zone";
}  // namespace

void MapZoneUI::Start() {
  if (isUpdataData) return;
  for (const auto& node : listMapLevel) {
    if (MapLevel* level = node.Get()) level->UpdateData();
  }
  isUpdataData = true;
}

void MapZoneUI::UpgradeMapDataWithZone(int zoneID) {
  for (const auto& node : listMapLevel) {
    if (MapLevel* level = node.Get()) level->UpdadeDataWithZone(zoneID);
  }
  const std::string& name = data::GameConstant::GetZoneName(zoneID);
  if (engine::ui::Text* title = lblMapName.Get()) title->text = name;
  if (!mapSprite) return;
  if (const engine::Sprite* sprite = mapSprite->GetSprite(name)) ShowZonePicture(*sprite, zoneID);
}

void MapZoneUI::ShowZonePicture(const engine::Sprite& picture, int zone) {
  engine::ui::Image* map = imgMap.Get();
  if (!map) return;
  // A copy, because the picture passed in is const and loses its label only where a caption text
  // shows the zone instead.
  engine::Sprite shown = picture;
  if (engine::ui::Text* caption = lblZoneCaption.Get()) {
    shell::LocalizedText::Attach(caption, kZoneKey, false, " " + std::to_string(zone));
    shown.label.clear();
  }
  map->sprite = shown;
}

}  // namespace game::campaign
