/*
 * Fills a portrait image and a name label from a character record, tolerating a missing registry,
 * hero or UI part.
 */
#include "game/management/HeroPreviewPlaceholder.h"

#include <vector>

#include "game/data/assets/GamePrefabsManager.h"
#include "game/data/records/CharacterModel.h"

namespace game::management {

void HeroPreviewPlaceholder::setHeroData(const std::shared_ptr<data::CharacterModel>& hero) {
  const engine::Sprite* picture = nullptr;
  if (const data::GamePrefabsManager* art = data::GamePrefabsManager::GetInstance(); art && hero) {
    const std::vector<engine::Sprite>& list =
        hero->isSupport ? art->GetListImgSupport() : art->GetListImgMainHero();
    // Character ids start at 1 and list positions at 0, so charID 3 takes entry 2. Ids below 1 or
    // past the end of the list leave the picture null.
    const int index = hero->charID - 1;
    if (index >= 0 && index < static_cast<int>(list.size())) picture = &list[static_cast<size_t>(index)];
  }
  if (portrait) {
    portrait->sprite = picture ? std::optional<engine::Sprite>(*picture) : std::nullopt;
    portrait->color = picture ? engine::Color::White() : engine::Color::Clear();
  }
  if (lblName) lblName->text = hero ? hero->name : "";
}

}  // namespace game::management
