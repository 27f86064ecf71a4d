/*
 * Fills a zone card from the player row when it starts; after that the list only rescales its
 * backdrop and a press opens the zone map. Start settles the lock first, because the progress
 * texts, the early return and the press listener all depend on it. The numbers are written once,
 * so a card that has started doesn't follow later progress.
 */
#include "game/campaign/map/MapSelectorCell.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/campaign/map/MapZoneUI.h"
#include "game/data/GameConstant.h"
#include "game/data/GameStageManager.h"
#include "game/data/PlayerManager.h"
#include "game/data/assets/SpriteDataByString.h"
#include "game/data/database/PlayerDataModel.h"
#include "game/shell/popups/PopupController.h"

namespace game::campaign {

namespace {

// Only the scales a list can give a card are taken: anything else would leave it tiny or oversized.
constexpr float kSmallestScale = 0.6f;
constexpr float kLargestScale = 1.0f;

void SetText(const engine::ObjectRef<engine::ui::Text>& label, const std::string& text) {
  if (engine::ui::Text* shown = label.Get()) shown->text = text;
}

}  // namespace

void MapSelectorCell::Start() {
  // Without a player row the card counts from zone 1, stage 0: card 1 is unlocked and reads
  // "0/10", later cards are locked.
  const data::PlayerDataModel* player = data::PlayerManager::GetInstance()->_playerdata.get();
  const int playerZone = player ? player->zoneID : 1;
  const int playerStage = player ? player->stageID : 0;

  isUnlock = playerZone >= zoneID;
  if (engine::GameObject* lock = lockObj.Get()) lock->SetActive(!isUnlock);

  const std::string& name = data::GameConstant::GetZoneName(zoneID);
  SetText(lblName, name);
  if (engine::ui::Image* picture = imgMap.Get(); picture && mapSprite) {
    if (const engine::Sprite* sprite = mapSprite->GetSprite(name)) picture->sprite = *sprite;
  }

  // With the player at zone 3, stage 4, card 2 reads "10/10", card 3 "4/10" and card 4 "0/10".
  const std::string stages = "/" + std::to_string(kStagesPerZone);
  const std::string stars = "/" + std::to_string(kStarsPerZone);
  if (!isUnlock) {
    SetText(lblStage, "0" + stages);
    SetText(lblTotalStar, "0" + stars);
    return;
  }
  // The zone the player is in shows its progress; every zone before it was finished to get there.
  SetText(lblStage, std::to_string(zoneID == playerZone ? playerStage : kStagesPerZone) + stages);
  SetText(lblTotalStar, std::to_string(data::GameStageManager::GetInstance()->GetTotalStar(zoneID)) + stars);
  // Reached by unlocked cards only: the return above leaves a locked card without a listener.
  if (engine::ui::Button* button = btnSelect.Get())
    button->onClick.AddListener(engine::Bind(this, &MapSelectorCell::OpenZoneMap));
}

void MapSelectorCell::SetScale(float scale) {
  // Written as a negated range so that a NaN, which fails both comparisons, is ignored too.
  if (!(scale > kSmallestScale && scale <= kLargestScale)) return;
  if (engine::ui::Image* backdrop = _imgBG.Get()) backdrop->transform()->SetLocalScale({scale, scale});
}

void MapSelectorCell::OpenZoneMap() {
  MapZoneUI* zoneMap = mapZoneUI.Get();
  if (!zoneMap) return;
  if (auto* popup = zoneMap->GetComponent<shell::PopupController>())
    popup->ShowPopup();
  else
    zoneMap->gameObject()->SetActive(true);
  zoneMap->UpgradeMapDataWithZone(zoneID);
}

}  // namespace game::campaign
