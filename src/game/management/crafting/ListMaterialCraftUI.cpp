#include "game/management/crafting/ListMaterialCraftUI.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/data/PlayerManager.h"
#include "game/data/ScreenRefresh.h"
#include "game/data/database/CurrencyDestination.h"
#include "game/data/database/PlayerDataModel.h"
#include "game/data/records/CraftModel.h"
#include "game/data/records/ItemModel.h"
#include "game/management/CraftManager.h"
#include "game/management/crafting/DetailCraftUI.h"
#include "game/management/crafting/MaterialRecipeItemUI.h"
#include "game/management/items/ListItemUIController.h"
#include "game/services/MPHelper.h"
#include "game/services/SoundManager.h"
#include "game/shell/app/MainController.h"

namespace game::management {
namespace {

constexpr int kMostCells = 6;
// The animation's beats, from the moment the cells reach the middle.
constexpr int kHits = 5;
constexpr float kHitSeconds = 0.5f;
constexpr float kStepSeconds = 1.0f;

void Show(const engine::ObjectRef<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

void PlaySound(const char* name) { services::SoundManager::GetInstance()->PlaySound(name, 1.0f); }

void Refresh(const services::ResetOnNewRun<std::function<void()>>& call) {
  if (call) call();
}

void PlaceAt(engine::GameObject* cell, const engine::GameObject* anchor) {
  if (cell && anchor) cell->transform()->SetPosition(anchor->transform()->position());
}

// The recipe list beside the panel, when the scene has one.
void ReloadRecipeList() {
  if (auto* recipes = FindSceneView<RecipeListView>()) recipes->ReloadItem();
}

}  // namespace

int ListMaterialCraftUI::LaidOutCells() const {
  if (!curRecipe) return 0;
  const int count = static_cast<int>(curRecipe->listCraftItems.size());
  return count >= 1 && count <= kMostCells ? count : 0;
}

engine::GameObject* ListMaterialCraftUI::AnchorOf(int count, int index) const {
  // Cells 1 and 2 always take the bottom corners; the rest fill the top, and the bottom middle last.
  using Anchors = std::array<const engine::ObjectRef<engine::GameObject>*, kMostCells>;
  const Anchors three{&posBottomLeft, &posBottomRight, &posUp, nullptr, nullptr, nullptr};
  const Anchors fourFive{&posBottomLeft, &posBottomRight, &posUpLeft, &posUpRight, &posBottom, nullptr};
  const Anchors six{&posBottomLeft, &posBottomRight, &posUpLeft, &posUpRight, &posUp, &posBottom};
  const Anchors& anchors = count <= 3 ? three : count <= 5 ? fourFive : six;
  if (index < 0 || index >= kMostCells || !anchors[static_cast<size_t>(index)]) return nullptr;
  return anchors[static_cast<size_t>(index)]->Get();
}

void ListMaterialCraftUI::OnEnable() {
  // The animation died with the screen it was on: the item was granted at the press, so all that is
  // left is to empty the panel and give input back, before anything is drawn again.
  if (isCrafting) FinishCraft();
  ReLoadItem();
}

void ListMaterialCraftUI::SetRecipeData(const std::shared_ptr<data::CraftModel>& recipe,
                                        const std::shared_ptr<data::ItemModel>& result) {
  curRecipe = recipe;
  itemCreate = result;
  if (recipeUI) {
    // A craft hides the recipe cell with the others; a new recipe brings it back.
    recipeUI->gameObject()->SetActive(true);
    recipeUI->SetRecipeData(recipe);
  }
  numbGemFill = 0;
  const int count = LaidOutCells();
  if (count > 0) {
    for (int i = 0; i < kMostCells; ++i) {
      MaterialRecipeItemUI* cell = material[static_cast<size_t>(i)].Get();
      if (!cell) continue;
      if (i >= count) {
        cell->gameObject()->SetActive(false);
        continue;
      }
      cell->gameObject()->SetActive(true);
      PlaceAt(cell->gameObject(), AnchorOf(count, i));
      cell->SetMaterialData(&recipe->listCraftItems[static_cast<size_t>(i)]);
      numbGemFill += cell->GetGemFill();
    }
  }
  if (lblNumbFillgems) lblNumbFillgems->text = services::MPHelper::FormatGameMoney(numbGemFill);
  if (btnFillMaterial) btnFillMaterial->gameObject()->SetActive(numbGemFill > 0);
}

void ListMaterialCraftUI::ReLoadItem() {
  if (curRecipe && itemCreate) SetRecipeData(curRecipe, itemCreate);
}

void ListMaterialCraftUI::FillAllMaterial() {
  if (isCrafting) return;
  if (numbGemFill > 0) {
    data::PlayerManager* players = data::PlayerManager::GetInstance();
    data::PlayerDataModel& wallet = *players->_playerdata;
    if (wallet.diamond < numbGemFill) {
      shell::MainController::GetInstance()->ShowAlertNoGem("", "");
      return;
    }
    {
      // The gems and the stacks they buy reach the database in one commit.
      data::PlayerManager::SaveBatch batch(*players);
      wallet.DecreaseDiamond(numbGemFill, data::CurrencyDestination::Others);
      players->SavePlayerData();
      Refresh(data::ScreenRefresh::updatePlayerData);
      PlaySound("Open box");
      const int count = LaidOutCells();
      for (int i = 0; i < count; ++i) {
        if (MaterialRecipeItemUI* cell = material[static_cast<size_t>(i)].Get()) cell->FillAllMaterial();
      }
    }
    CraftManager::GetInstance()->CheckCanCraftItem();
    Refresh(data::ScreenRefresh::checkNotifiCraftItem);
    Refresh(data::ScreenRefresh::reloadItemList);
    if (listMaterialUI && listMaterialUI->gameObject()->activeInHierarchy()) listMaterialUI->LoadListItem();
    numbGemFill = 0;
  }
  if (btnFillMaterial) btnFillMaterial->gameObject()->SetActive(false);
}

void ListMaterialCraftUI::CraftItem() {
  isCrafting = true;
  Show(bgLockAction, true);
  Show(itemCraftDetail, false);
  const int count = LaidOutCells();
  if (count > 0) {
    for (int i = 0; i < count; ++i) {
      if (MaterialRecipeItemUI* cell = material[static_cast<size_t>(i)].Get()) cell->CraftItem();
    }
  } else if (curRecipe) {
    // A recipe the ring could not lay out (more than six ingredients) is still paid in full.
    for (const data::CraftItem& ingredient : curRecipe->listCraftItems)
      MaterialRecipeItemUI::ConsumeIngredient(ingredient);
  }
  PlaySound("Craft_sfx");
  _move = StartRoutine(MoveCellsToCenter());
}

engine::Routine ListMaterialCraftUI::MoveCellsToCenter() {
  struct Flight {
    engine::ObjectRef<engine::GameObject> cell;
    engine::Vector2 from;
  };
  std::vector<Flight> flights;
  auto board = [&flights](const engine::ObjectRef<MaterialRecipeItemUI>& cell) {
    if (cell) flights.push_back({cell->gameObject(), cell->transform()->position()});
  };
  board(material[0]);
  board(recipeUI);
  for (int i = 1; i < kMostCells; ++i) board(material[static_cast<size_t>(i)]);
  const engine::Vector2 to = posCenter ? posCenter->transform()->position() : transform()->position();

  float elapsed = 0.0f;
  // A small allowance, so a sum of frame times that comes to the move's length ends it on that frame.
  constexpr float kAllowance = 1e-4f;
  while (elapsed + kAllowance < kMoveSeconds) {
    co_await engine::NextFrame();
    elapsed += engine::Time::deltaTime();
    const float t = std::min(elapsed / kMoveSeconds, 1.0f);
    for (const Flight& flight : flights) {
      if (flight.cell) flight.cell->transform()->SetPosition(flight.from + (to - flight.from) * t);
    }
  }
  for (const Flight& flight : flights) {
    if (flight.cell) {
      flight.cell->transform()->SetPosition(to);
      flight.cell->SetActive(false);
    }
  }
  Show(particleCraft, true);
  _particleCraft = StartRoutine(ShowParticleCraft());
}

engine::Routine ListMaterialCraftUI::ShowParticleCraft() {
  for (int hit = 0; hit < kHits; ++hit) {
    PlaySound("craft_hit_sfx");
    co_await engine::Wait(kHitSeconds);
  }
  Show(particleCraft, false);
  Show(particleEnd, true);
  PlaySound("Level up item");
  co_await engine::Wait(kStepSeconds);
  CraftManager::GetInstance()->CheckCanCraftItem();
  co_await engine::Wait(kStepSeconds);
  Show(particleEnd, false);
  if (listMaterialUI && listMaterialUI->gameObject()->activeInHierarchy()) listMaterialUI->LoadListItem();
  ReloadRecipeList();
  co_await engine::Wait(kStepSeconds);
  FinishCraft();
}

void ListMaterialCraftUI::FinishCraft() {
  ResetMaterial();
  CraftPanelView* panel = GetComponentInParent<DetailCraftUI>(true);
  if (!panel) panel = FindSceneView<CraftPanelView>();
  if (panel) panel->SetRecipeData(nullptr);
  Show(particleCraft, false);
  Show(particleEnd, false);
  Show(bgLockAction, false);
  isCrafting = false;
  Refresh(data::ScreenRefresh::checkNotifiCraftItem);
}

void ListMaterialCraftUI::ResetMaterial() {
  const std::array<const engine::ObjectRef<engine::GameObject>*, kMostCells> homes{
      &posBottomLeft, &posBottomRight, &posUpLeft, &posUpRight, &posUp, &posBottom};
  for (int i = 0; i < kMostCells; ++i) {
    MaterialRecipeItemUI* cell = material[static_cast<size_t>(i)].Get();
    if (!cell) continue;
    cell->gameObject()->SetActive(true);
    PlaceAt(cell->gameObject(), homes[static_cast<size_t>(i)]->Get());
    cell->SetMaterialData(nullptr);
  }
  if (recipeUI) {
    // The recipe cell lives in the middle of the ring, where the others fly to.
    recipeUI->gameObject()->SetActive(true);
    PlaceAt(recipeUI->gameObject(), posCenter.Get());
    recipeUI->SetRecipeData(nullptr);
  }
  for (const auto* anchor :
       {&posBottomLeft, &posBottomRight, &posUp, &posUpLeft, &posUpRight, &posBottom, &posCenter})
    Show(*anchor, false);
  // An emptied ring holds no recipe, so showing it again draws nothing old.
  curRecipe = nullptr;
  itemCreate = nullptr;
  numbGemFill = 0;
  if (lblNumbFillgems) lblNumbFillgems->text = services::MPHelper::FormatGameMoney(0);
  if (btnFillMaterial) btnFillMaterial->gameObject()->SetActive(false);
}

}  // namespace game::management
