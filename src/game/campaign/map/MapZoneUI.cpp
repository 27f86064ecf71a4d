#include "game/campaign/map/MapZoneUI.h"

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
  if (engine::ui::Image* picture = imgMap.Get(); picture && mapSprite) {
    if (const engine::Sprite* sprite = mapSprite->GetSprite(name)) picture->sprite = *sprite;
  }
}

}  // namespace game::campaign
