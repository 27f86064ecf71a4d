/*
 * Dresses a card's two images with the pictures that `ItemArt` finds for a rarity.
 */
#include "game/management/items/GameItemTypeUI.h"

#include "game/data/assets/GamePrefabsManager.h"
#include "game/management/items/ItemArt.h"

namespace game::management {

void GameItemTypeUI::SetItemType(data::GameItemsType rarity) {
  // Without a registry both lookups give none, so leaving early keeps the pictures already shown.
  if (!data::GamePrefabsManager::GetInstance()) return;
  for (auto [image, picture] : {std::pair{&imgCenter, ItemArt::RarityBackdrop(rarity)},
                                std::pair{&imgBoder, ItemArt::RarityFrame(rarity)}}) {
    if (!*image) continue;
    (*image)->sprite = picture;
    (*image)->color = engine::Color::White();
  }
}

}  // namespace game::management
