/*
 * Fills one cell of the raid reward display with coins or gems, a recipe or a material, and reads
 * back what it shows. The SetData overloads write the amount first and then the pictures; any
 * picture that cannot be found leaves the one already in the cell. Filling does not make the cell
 * visible: Show and ShowAllUI do that, and Reset hides both levels.
 */
#include "game/campaign/map/RaidRewardCell.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/GameDataManager.h"
#include "game/data/assets/GamePrefabsManager.h"
#include "game/data/records/CraftModel.h"
#include "game/data/records/ItemModel.h"
#include "game/data/records/LevelModel.h"
#include "game/management/CraftManager.h"

namespace game::campaign {
namespace {

/// "X" and the amount, as the game's count labels read.
std::string CountText(int value) { return "X" + std::to_string(value); }

std::optional<engine::Sprite> PictureOf(const engine::ObjectRef<engine::ui::Image>& image) {
  if (!image) return std::nullopt;
  return image->sprite;
}

// A null sprite means "keep the current picture", so callers can pass on a failed lookup without
// testing it.
void SetPicture(engine::ObjectRef<engine::ui::Image>& image, const engine::Sprite* sprite) {
  if (image && sprite) image->sprite = *sprite;
}

/// The entry of a rarity list at `rarity`, or null when the list does not reach it.
const engine::Sprite* ByRarity(const std::vector<engine::Sprite>& list, int rarity) {
  if (rarity < 0 || rarity >= static_cast<int>(list.size())) return nullptr;
  return &list[static_cast<size_t>(rarity)];
}

}  // namespace

// Coins and gems carry no rarity, so they get the default background and border.
void RaidRewardCell::SetData(bool isGem, int value) {
  SetAmount(CountText(value));
  SetPicture(_imgItemIcon, isGem ? &_gemSprite : &_coinSprite);
  SetPicture(_imgBg, &_defaultBGSprite);
  SetPicture(_imgBorder, &_defaultBorderSprite);
}

// The plain number is a fallback for a recipe without a record: three copies read "3" then, and
// "X3" once the record is found. Without a record the pictures are left alone.
void RaidRewardCell::SetData(const data::BonusRecipe& recipe) {
  SetAmount(std::to_string(recipe.numbRecipe));
  std::shared_ptr<data::CraftModel> record =
      management::CraftManager::GetInstance()->GetCraftModelByID(recipe.recipeID);
  if (!record) return;
  SetAmount(CountText(recipe.numbRecipe));
  const data::GamePrefabsManager* art = data::GamePrefabsManager::GetInstance();
  SetPictures(art ? art->GetImageRecipe(*record) : nullptr, static_cast<int>(record->gameItemType));
}

// Follows the recipe overload, with the item record supplying the icon and the rarity.
void RaidRewardCell::SetData(const data::BonusMaterial& material) {
  SetAmount(std::to_string(material.numbMaterial));
  std::shared_ptr<data::ItemModel> item =
      data::GameDataManager::GetInstance()->GetItemWithId(material.materialId);
  if (!item) return;
  SetAmount(CountText(material.numbMaterial));
  const data::GamePrefabsManager* art = data::GamePrefabsManager::GetInstance();
  SetPictures(art ? art->GetItemSprite(item.get()) : nullptr, static_cast<int>(item->gameItemType));
}

void RaidRewardCell::ShowAllUI(bool show) {
  if (_content) _content->SetActive(show);
}

// Does nothing when the object is already in the wanted state, and then _isUsed is left as it was
// too.
void RaidRewardCell::Show(bool show) {
  if (gameObject()->activeSelf() == show) return;
  gameObject()->SetActive(show);
  _isUsed = show;
}

// Also hides the content, which Show(true) does not bring back; ShowAllUI(true) is needed as well
// before a reset cell shows its reward.
void RaidRewardCell::Reset() {
  gameObject()->SetActive(false);
  ShowAllUI(false);
  _isUsed = false;
}

std::optional<engine::Sprite> RaidRewardCell::GetCurrentBG() const { return PictureOf(_imgBg); }

std::optional<engine::Sprite> RaidRewardCell::GetCurrentBorder() const { return PictureOf(_imgBorder); }

std::optional<engine::Sprite> RaidRewardCell::GetCurrentIcon() const { return PictureOf(_imgItemIcon); }

std::string RaidRewardCell::GetCurrentAmountText() const { return _txtAmount ? _txtAmount->text : ""; }

void RaidRewardCell::SetAmount(const std::string& text) {
  if (_txtAmount) _txtAmount->text = text;
}

// The icon is set even without the art manager. A rarity outside a list yields null, so with five
// backgrounds rarity 5 keeps the old one.
void RaidRewardCell::SetPictures(const engine::Sprite* icon, int rarity) {
  SetPicture(_imgItemIcon, icon);
  const data::GamePrefabsManager* art = data::GamePrefabsManager::GetInstance();
  if (!art) return;
  SetPicture(_imgBg, ByRarity(art->GetListImgRareBg(), rarity));
  SetPicture(_imgBorder, ByRarity(art->GetListImgRareBoder(), rarity));
}

}  // namespace game::campaign
