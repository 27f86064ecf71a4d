/*
 * Runs the craft tab each time it is enabled: it sets the captions, schedules a delayed press of
 * the recipe sub-tab, and then checks for the craft lesson. The lesson check compares the player's
 * saved step and a preference flag, tops up the recipe and materials through the two helpers, and
 * schedules the lesson's panel. The helpers change the player's rows in place, save what they
 * changed and report whether they gave anything, and that result decides whether the recipe marks
 * are recomputed.
 */
#include "game/management/crafting/CraftTabController.h"

#include <algorithm>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/PlayerPrefs.h"
#include "game/data/GameDataManager.h"
#include "game/data/PlayerManager.h"
#include "game/data/PlayerModel.h"
#include "game/data/ScreenRefresh.h"
#include "game/data/database/CraftDBModel.h"
#include "game/data/database/ItemsDBModel.h"
#include "game/data/database/PlayerDataModel.h"
#include "game/data/records/CraftModel.h"
#include "game/data/records/ItemModel.h"
#include "game/management/CraftManager.h"
#include "game/management/GameNotifiManager.h"
#include "game/management/crafting/ItemRecipeUI.h"
#include "game/services/Lang.h"
#include "game/services/PlayerPreferDefined.h"

namespace game::management {
namespace {

void Log(const std::string& line) { engine::Log::Info("CraftTabController: " + line); }

/// At least one copy of the lesson's recipe; true when it had to be given.
bool GiveTutorialRecipe(data::PlayerModel& player) {
  std::shared_ptr<data::CraftModel> recipe =
      CraftManager::GetInstance()->GetCraftModelByID(CraftTabController::kTutorialRecipe);
  // Checked before any row is touched, so an absent recipe leaves the player's data as it was.
  if (!recipe) {
    Log("the craft lesson's recipe " + std::to_string(CraftTabController::kTutorialRecipe) +
        " is not in the content; it is not given");
    return false;
  }
  std::shared_ptr<data::CraftDBModel> row = player.GetCraftDBModel(recipe->craftId);
  if (!row) {
    row = std::make_shared<data::CraftDBModel>();
    row->craftID = recipe->craftId;
    row->id = recipe->craftId;
    row->craftNumb = 1;
    player.listCraftModel.push_back(row);
    auto& fresh = data::GameDataManager::GetInstance()->listNewRecipeID;
    // The list of new recipes gets the id at most once, even if it already holds it.
    if (std::find(fresh.begin(), fresh.end(), recipe->craftId) == fresh.end())
      fresh.push_back(recipe->craftId);
  } else if (row->craftNumb == 0) {
    // A row with no copies left is reused rather than added a second time, and it is not listed as
    // new.
    row->craftNumb = 1;
  } else {
    return false;
  }
  // The shared recipe record has to agree with the saved row, since both carry the ownership
  // count.
  recipe->isHave = true;
  recipe->numbCraft = 1;
  data::PlayerManager::GetInstance()->SaveCraft(row);
  return true;
}

/// At least the lesson's count of a material; true when it had to be given.
bool GiveTutorialMaterial(data::PlayerModel& player, int materialID) {
  std::shared_ptr<data::ItemsDBModel> row = player.GetItemModelWithID(materialID);
  if (!row) {
    std::shared_ptr<data::ItemModel> material =
        data::GameDataManager::GetInstance()->GetItemWithId(materialID);
    if (!material) {
      Log("the craft lesson's material " + std::to_string(materialID) +
          " is not in the content; it is not given");
      return false;
    }
    player.AddNewItems(*material, CraftTabController::kTutorialMaterialCount, 1);
    return true;
  }
  // Makes the grant a top-up: a count of 0 or 1 becomes 2, while 5 stays 5 and nothing is saved.
  if (row->numb > 1) return false;
  row->numb = CraftTabController::kTutorialMaterialCount;
  data::PlayerManager::GetInstance()->SaveItems(row);
  // The row's linked item record holds its own count, so it is brought into line when there is
  // one.
  if (row->_itemModel) row->_itemModel->numb = row->numb;
  return true;
}

}  // namespace

void CraftTabController::OnEnable() {
  LoadLanguage();
  if (btnRecipe) _setTab = StartRoutine(SetTabLater());
  CheckTutorial();
}

void CraftTabController::OnDisable() { StopRoutine(_setTab); }

engine::Routine CraftTabController::SetTabLater() {
  co_await engine::Wait(kSetTabDelay);
  SetTabCraft();
}

void CraftTabController::SetTabCraft() {
  // Invoking the click runs the same listeners as a real press. The button is tested again because
  // the delay lies between scheduling and this call.
  if (btnRecipe) btnRecipe->onClick.Invoke();
}

// These four only store the kind; the list's filtering is a separate call made by the kind
// buttons' listener.
void CraftTabController::SelectTabWeapon() { curTabType = data::ItemType::Weapon; }
void CraftTabController::SelectTabArmor() { curTabType = data::ItemType::Armor; }
void CraftTabController::SelectTabArtifact() { curTabType = data::ItemType::Artifact; }
void CraftTabController::SelectTabMaterial() { curTabType = data::ItemType::Material; }

void CraftTabController::ShowListrecipe(const std::vector<engine::GameObject*>& cells, bool show) {
  for (engine::GameObject* cell : cells) {
    if (!cell) continue;
    cell->SetActive(show);
    if (auto* recipe = cell->GetComponent<ItemRecipeUI>()) recipe->CheckRecipeData(show);
  }
}

void CraftTabController::CheckTutorial() {
  data::PlayerModel& player = *data::GameDataManager::GetInstance()->playerData;
  // Both conditions must hold: step 4 reached and the ready flag equal to 1. Otherwise there is no
  // grant, no list reload and no panel.
  if (player._playerdata->Tutorial != kTutorialStep ||
      engine::PlayerPrefs::GetInt(services::PlayerPreferDefined::ReadyTutorial) != 1)
    return;
  bool given = GiveTutorialRecipe(player);
  // The call stands left of the `||` so that it runs for both materials; with `given` first, an
  // earlier grant would skip it.
  for (int material : kTutorialMaterials) given = GiveTutorialMaterial(player, material) || given;
  if (given) {
    // The recipe list redraws on its next showing and its craftable marks count the lesson's gifts.
    CraftManager::GetInstance()->CheckCanCraftItem();
    GameNotifiManager::GetInstance()->changeItemRecipe = true;
  }
  // Reloads even when nothing was given; the hook is tested because it can be empty.
  if (data::ScreenRefresh::reloadItemList) data::ScreenRefresh::reloadItemList();
  _tutorial = StartRoutine(ShowTutorial());
}

engine::Routine CraftTabController::ShowTutorial() {
  co_await engine::Wait(kTutorialDelay);
  if (!tutorialCraft) co_return;
  tutorialCraft->SetActive(true);
  tutorialCraft->transform()->SetAsLastSibling();
}

void CraftTabController::LoadLanguage() {
  services::Lang* lang = services::Lang::getInstance();
  for (const auto& label : lblRecipe)
    if (label) label->text = lang->getString("recipe");
  for (const auto& label : lblMaterial)
    if (label) label->text = lang->getString("material");
}

}  // namespace game::management
