#include "game/management/items/GameItemTypeUI.h"

#include <optional>

#include "game/data/GameConstant.h"
#include "game/data/assets/GamePrefabsManager.h"

namespace game::management {
namespace {

void ShowPicture(engine::ObjectRef<engine::ui::Image>& image, const engine::Sprite* picture) {
  if (!image) return;
  image->sprite = picture ? std::optional<engine::Sprite>(*picture) : std::nullopt;
  image->color = engine::Color::White();
}

}  // namespace

void GameItemTypeUI::SetItemType(data::GameItemsType rarity) {
  const data::GamePrefabsManager* art = data::GamePrefabsManager::GetInstance();
  if (!art) return;
  ShowPicture(imgCenter, RarityPicture(art->GetListImgRareBg(), rarity));
  ShowPicture(imgBoder, RarityPicture(art->GetListImgRareBoder(), rarity));
}

int GameItemTypeUI::RarityIndex(data::GameItemsType rarity) {
  const int index = static_cast<int>(rarity);
  return index >= 0 && index < static_cast<int>(data::GameConstant::RarityText.size()) ? index : 0;
}

const engine::Sprite* GameItemTypeUI::RarityPicture(const std::vector<engine::Sprite>& list,
                                                    data::GameItemsType rarity) {
  const size_t index = static_cast<size_t>(RarityIndex(rarity));
  return index < list.size() ? &list[index] : nullptr;
}

engine::Color GameItemTypeUI::RarityColor(data::GameItemsType rarity) {
  const std::string& text = data::GameConstant::colorItemBoder[static_cast<size_t>(RarityIndex(rarity))];
  return engine::Color::Parse(text).value_or(engine::Color::Clear());
}

const std::string& GameItemTypeUI::RarityName(data::GameItemsType rarity) {
  return data::GameConstant::RarityText[static_cast<size_t>(RarityIndex(rarity))];
}

}  // namespace game::management
