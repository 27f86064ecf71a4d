#include "game/campaign/map/MapZoneUI.h"

#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/campaign/map/MapLevel.h"
#include "game/data/GameConstant.h"
#include "game/data/assets/SpriteDataByString.h"

namespace game::campaign {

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
  if (const engine::Sprite* sprite = mapSprite->GetSprite(name)) ShowZonePicture(*sprite);
}

void MapZoneUI::ShowZonePicture(const engine::Sprite& picture) {
  engine::ui::Image* map = imgMap.Get();
  if (!map) return;
  engine::Sprite shown = picture;
  if (engine::ui::Text* caption = lblZoneCaption.Get()) {
    caption->text = shown.label;
    shown.label.clear();
  }
  map->sprite = shown;
}

}  // namespace game::campaign
