#include "game/shell/popups/DetailGameItemController.h"

#include <string>

#include "engine/core/Log.h"
#include "game/data/GameDataManager.h"
#include "game/data/records/BlackMarketModel.h"
#include "game/data/records/BonusItems.h"
#include "game/data/records/CharacterModel.h"
#include "game/data/records/CraftModel.h"
#include "game/data/records/ItemModel.h"
#include "game/management/CraftManager.h"
#include "game/shell/popups/PopupViews.h"
#include "game/shop/LootBoxManager.h"
#include "game/shop/TreaSureModel.h"

namespace game::shell {
namespace {

using Kind = data::BonusItems::BonusItemType;

void Log(const std::string& line) { engine::Log::Error("DetailGameItemController: " + line); }

/// Shows `panel` and hides the other four; answers the component of `panel` that fills it, or null
/// (logged) when the popup has no such panel.
template <class View>
View* ShowOnly(DetailGameItemController& popup, const engine::ObjectRef<engine::GameObject>& panel,
               const char* panelName) {
  for (const auto* each : {&popup.itemDetailObj, &popup.heroDetailObj, &popup.alliesDetailObj,
                           &popup.lootBoxDetail, &popup.recipeDetail}) {
    if (engine::GameObject* object = each->Get()) object->SetActive(each == &panel);
  }
  View* view = panel ? panel->GetComponent<View>() : nullptr;
  if (!view) Log(std::string("the ") + panelName + " panel is not available yet");
  return view;
}

/// The item panel for `item` on its own.
void ShowItem(DetailGameItemController& popup, const std::shared_ptr<data::ItemModel>& item) {
  if (auto* view = ShowOnly<ItemDetailPanel>(popup, popup.itemDetailObj, "item"))
    view->SetItemDetail(item, nullptr);
}

/// The item panel for an item reward: a reward above level 1 shows a copy at that level, so the
/// content record that every screen shares keeps its own level.
void ShowItemReward(DetailGameItemController& popup, const data::BonusItems& entry) {
  std::shared_ptr<data::ItemModel> item = data::GameDataManager::GetInstance()->GetItemWithId(entry.itemID);
  if (!item) return Log("no item with id " + std::to_string(entry.itemID) + "; nothing new shown");
  if (entry.levelBonus > 1) {
    auto copy = std::make_shared<data::ItemModel>();
    copy->CopyFromOther(*item);
    copy->level = entry.levelBonus;
    item = std::move(copy);
  }
  ShowItem(popup, item);
}

void ShowAllyReward(DetailGameItemController& popup, int allyID) {
  auto ally = data::GameDataManager::GetInstance()->GetAlliesHeroWithID(allyID);
  if (!ally) return Log("no ally with id " + std::to_string(allyID) + "; nothing new shown");
  if (auto* view = ShowOnly<AllyDetailPanel>(popup, popup.alliesDetailObj, "ally"))
    view->SetHeroData(ally, 0);
}

void ShowHeroReward(DetailGameItemController& popup, int heroID) {
  auto hero = data::GameDataManager::GetInstance()->GetMainHeroWithId(heroID);
  if (!hero) return Log("no main hero with id " + std::to_string(heroID) + "; nothing new shown");
  if (auto* view = ShowOnly<HeroDetailPanel>(popup, popup.heroDetailObj, "hero")) view->SetHeroData(hero);
}

void ShowLootBoxReward(DetailGameItemController& popup, int boxID) {
  auto box = shop::LootBoxManager::GetInstance()->GetTreaSureModelWithID(boxID);
  if (!box) return Log("no loot box with id " + std::to_string(boxID) + "; nothing new shown");
  if (auto* view = ShowOnly<LootBoxPanel>(popup, popup.lootBoxDetail, "loot-box"))
    view->SetLootBoxData(box, 0, false);
}

void ShowRecipeReward(DetailGameItemController& popup, int recipeID) {
  auto recipe = management::CraftManager::GetInstance()->GetCraftModelByID(recipeID);
  if (!recipe) return Log("no recipe with id " + std::to_string(recipeID) + "; nothing new shown");
  popup.ShowCraftDetail(recipe);
}

/// Shows a reward entry by its kind. A black-market entry shows the entry its offer holds; an offer
/// found that way is not followed again, so an offer that names itself (or another offer) in its
/// content ends here instead of looping.
void ShowEntry(DetailGameItemController& popup, const data::BonusItems& entry, bool insideOffer) {
  switch (entry.bonusItemTypes) {
    case Kind::ItemWeapon:
    case Kind::ItemArmor:
    case Kind::ItemArtifact:
    case Kind::Material:
      return ShowItemReward(popup, entry);
    case Kind::AllyHero:
      return ShowAllyReward(popup, entry.itemID);
    case Kind::MainHero:
      return ShowHeroReward(popup, entry.itemID);
    case Kind::LootBox:
      return ShowLootBoxReward(popup, entry.itemID);
    case Kind::Recipe:
      return ShowRecipeReward(popup, entry.itemID);
    case Kind::BlackMarketItem: {
      if (insideOffer) {
        return Log("black-market offer " + std::to_string(entry.itemID) +
                   " is the content of another offer; nothing new shown");
      }
      if (!DetailGameItemController::findBlackMarketItem) {
        return Log("black-market offer " + std::to_string(entry.itemID) +
                   ": no black-market lookup is set; nothing new shown");
      }
      const std::optional<data::BlackMarketItemModel> offer =
          DetailGameItemController::findBlackMarketItem(entry.itemID);
      if (!offer)
        return Log("no black-market offer with id " + std::to_string(entry.itemID) + "; nothing new shown");
      return ShowEntry(popup, offer->items, true);
    }
    default:
      // Raid tickets, packs, coins and gems have no panel: the popup stays as it was.
      return;
  }
}

}  // namespace

void DetailGameItemController::ShowGameItemDetail(const data::BonusItems& entry) {
  ShowEntry(*this, entry, false);
}

void DetailGameItemController::ShowItemDetail(const std::shared_ptr<data::ItemModel>& item) {
  if (!item) return Log("no item given; nothing new shown");
  ShowItem(*this, item);
}

void DetailGameItemController::ShowCraftDetail(const std::shared_ptr<data::CraftModel>& recipe) {
  if (!recipe) return Log("no recipe given; nothing new shown");
  if (auto* view = ShowOnly<RecipeDetailPanel>(*this, recipeDetail, "recipe")) view->SetRecipeDetail(recipe);
}

void DetailGameItemController::OpenLootBox(const std::shared_ptr<shop::TreaSureModel>& box, int count) {
  if (!box) return Log("no loot box given; nothing new shown");
  if (auto* view = ShowOnly<LootBoxPanel>(*this, lootBoxDetail, "loot-box")) view->OpenLootBox(box, count);
}

}  // namespace game::shell
