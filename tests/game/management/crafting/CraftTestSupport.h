// The crafting panel as its tests meet it: the hub over small content (a bow, a sword, a robe, an
// orb, three materials) with a handful of recipes, the placeholder pictures, the app-wide controller
// with its alerts, English texts, the scene's popup host, the panel built on a canvas, a stand-in for
// the recipe list, counters on the screen refreshes, and analytics recorded.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/audio/AudioManager.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/test/TestHost.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "game/data/GameDataManager.h"
#include "game/data/HubTestSupport.h"
#include "game/data/PlayerManager.h"
#include "game/data/PlayerModel.h"
#include "game/data/ScreenRefresh.h"
#include "game/data/assets/PlaceholderArt.h"
#include "game/data/database/CraftDBModel.h"
#include "game/data/database/ItemsDBModel.h"
#include "game/data/records/BlackMarketModel.h"
#include "game/data/records/CraftModel.h"
#include "game/management/CraftManager.h"
#include "game/management/crafting/CraftPanelScreens.h"
#include "game/management/crafting/DetailCraftUI.h"
#include "game/management/crafting/ListMaterialCraftUI.h"
#include "game/management/crafting/MaterialRecipeItemUI.h"
#include "game/management/items/ItemScreenViews.h"
#include "game/services/Lang.h"
#include "game/shell/app/MainController.h"
#include "game/shell/app/ShellTemplates.h"
#include "game/shell/popups/GamePopupController.h"
#include "game/shop/BlackMarketManager.h"
#include "platform/Analytics.h"
#include "platform/AnalyticsDouble.h"

namespace platform {
/// An event as a failed check prints it.
inline void PrintTo(const AnalyticsDouble::Event& event, std::ostream* out) {
  *out << event.name << " {";
  for (const auto& [key, value] : event.parameters) *out << " " << key << "=" << value;
  *out << " }";
}
}  // namespace platform

namespace game::management::craft_testing {

// Items of the content below.
inline constexpr int kBow = 1;     // a weapon, epic
inline constexpr int kSword = 2;   // a weapon, legendary
inline constexpr int kRobe = 201;  // armour, rare
inline constexpr int kOrb = 401;   // an artifact, common
inline constexpr int kIron = 601;
inline constexpr int kWood = 602;
inline constexpr int kStone = 603;

// Recipes of the content below.
inline constexpr int kBowRecipe = 1;     // the bow from 5 iron, 300 coins
inline constexpr int kSwordRecipe = 2;   // the sword from 3 bows and 2 iron, 500 coins
inline constexpr int kTwinRecipe = 3;    // the sword from a robe and an orb
inline constexpr int kGrandRecipe = 4;   // the bow from six different ingredients
inline constexpr int kLostRecipe = 5;    // makes an item the content does not have
inline constexpr int kEmptyRecipe = 6;   // no ingredients
inline constexpr int kSevenRecipe = 7;   // seven ingredients
inline constexpr int kRobePair = 8;      // the bow from two robes
inline constexpr int kRobeRecipe = 201;  // the robe from 2 wood
inline constexpr int kIronRecipe = 601;  // one iron from 1 wood

inline std::map<std::string, std::string> CraftContent() {
  auto content = data::testing::FixtureContent();
  content["GameItemsMaterial"] = R"({"listItemModel": [
    {"itemID": 601, "name": "Iron", "itemType": 4, "characterType": 4, "level": 1},
    {"itemID": 602, "name": "Wood", "itemType": 4, "characterType": 4, "level": 1},
    {"itemID": 603, "name": "Stone", "itemType": 4, "characterType": 4, "level": 1}
  ]})";
  content["game_craft_weapon_recipe"] = R"({"listCraftModel": [
    {"craftId": 1, "name": "Bow recipe", "itemID": 1, "coinCraft": 300, "gameItemType": 2,
     "listCraftItems": [{"itemName": "Iron", "itemId": 601, "numbItem": 5}]},
    {"craftId": 2, "name": "Sword recipe", "itemID": 2, "coinCraft": 500, "gameItemType": 3,
     "listCraftItems": [{"itemName": "Bow", "itemId": 1, "numbItem": 3},
                        {"itemName": "Iron", "itemId": 601, "numbItem": 2}]},
    {"craftId": 3, "name": "Twin recipe", "itemID": 2, "coinCraft": 100, "gameItemType": 3,
     "listCraftItems": [{"itemName": "Robe", "itemId": 201, "numbItem": 1},
                        {"itemName": "Orb", "itemId": 401, "numbItem": 1}]},
    {"craftId": 4, "name": "Grand recipe", "itemID": 1, "coinCraft": 1000, "gameItemType": 2,
     "listCraftItems": [{"itemName": "Iron", "itemId": 601, "numbItem": 1},
                        {"itemName": "Wood", "itemId": 602, "numbItem": 1},
                        {"itemName": "Stone", "itemId": 603, "numbItem": 1},
                        {"itemName": "Sword", "itemId": 2, "numbItem": 1},
                        {"itemName": "Robe", "itemId": 201, "numbItem": 1},
                        {"itemName": "Orb", "itemId": 401, "numbItem": 1}]},
    {"craftId": 5, "name": "Lost recipe", "itemID": 999, "coinCraft": 10, "gameItemType": 1,
     "listCraftItems": [{"itemName": "Iron", "itemId": 601, "numbItem": 1}]},
    {"craftId": 6, "name": "Empty recipe", "itemID": 1, "coinCraft": 10},
    {"craftId": 7, "name": "Seven recipe", "itemID": 1, "coinCraft": 10,
     "listCraftItems": [{"itemName": "Iron", "itemId": 601, "numbItem": 1},
                        {"itemName": "Wood", "itemId": 602, "numbItem": 1},
                        {"itemName": "Stone", "itemId": 603, "numbItem": 1},
                        {"itemName": "Bow", "itemId": 1, "numbItem": 1},
                        {"itemName": "Sword", "itemId": 2, "numbItem": 1},
                        {"itemName": "Robe", "itemId": 201, "numbItem": 1},
                        {"itemName": "Orb", "itemId": 401, "numbItem": 1}]},
    {"craftId": 8, "name": "Robe pair", "itemID": 1, "coinCraft": 50, "gameItemType": 2,
     "listCraftItems": [{"itemName": "Robe", "itemId": 201, "numbItem": 2}]}
  ]})";
  content["game_craft_armor_recipe"] = R"({"listCraftModel": [
    {"craftId": 201, "name": "Robe recipe", "itemID": 201, "coinCraft": 200, "gameItemType": 1,
     "listCraftItems": [{"itemName": "Wood", "itemId": 602, "numbItem": 2}]}
  ]})";
  content["game_craft_artifact_recipe"] = R"({"listCraftModel": []})";
  content["game_craft_material_recipe"] = R"({"listCraftModel": [
    {"craftId": 601, "name": "Iron recipe", "itemID": 601, "coinCraft": 20,
     "listCraftItems": [{"itemName": "Wood", "itemId": 602, "numbItem": 1}]}
  ]})";
  return content;
}

/// The recipe list beside the panel.
class FakeRecipeList : public engine::ComponentOf<FakeRecipeList>, public RecipeListView {
 public:
  void ReloadItem() override { ++reloads; }
  int reloads = 0;
};

inline constexpr const char* kPanel = "/Canvas/DetailCraft";
inline constexpr const char* kRing = "/Canvas/DetailCraft/ListMaterialCraft";
inline constexpr const char* kAlertText = "MainController/PopupAlert/Panel/TextContent";

class CraftBed {
 public:
  CraftBed() : bed_(CraftContent()) {
    data::PlaceholderArt::RegisterTemplates();
    engine::Instantiate(data::PlaceholderArt::kGamePrefabsTemplate);
    hub_ = data::GameDataManager::GetInstance();
    services::Lang::getInstance()->setLanguage("English");
    shell::ShellTemplates::Register();
    engine::Instantiate(shell::MainController::kTemplateName);
    shop::BlackMarketManager::GetInstance()->blackMarketModel = std::make_shared<data::BlackMarketModel>();
    auto analytics = std::make_unique<platform::AnalyticsDouble>();
    analytics_ = analytics.get();
    platform::Analytics::Set(std::move(analytics));
    data::ScreenRefresh::updatePlayerData = [this] { ++currencyBarRefreshes; };
    data::ScreenRefresh::reloadItemList = [this] { ++inventoryReloads; };
    data::ScreenRefresh::checkNotifiCraftItem = [this] { ++badgeRefreshes; };

    canvas_ = engine::ui::UIFactory::CreateCanvas("Canvas");
    panel_ = CraftPanelScreens::BuildCraftPanel(canvas_->transform(), {0, 400}, {1040, 760});
    engine::ui::RectTransform* popups = engine::ui::UIFactory::CreateRect("Popups", canvas_->transform());
    popups->Stretch();
    popupHost_ = popups->gameObject()->AddComponent<shell::GamePopupController>();
    recipeList_ =
        engine::GameObject::Create("RecipeList", canvas_->transform())->AddComponent<FakeRecipeList>();
    player().money = 0;
    player().diamond = 0;
    host().Step();
    engine::audio::AudioManager::Null()->ClearRecords();
  }

  ~CraftBed() {
    data::ScreenRefresh::Clear();
    platform::Analytics::Set(nullptr);
  }
  CraftBed(const CraftBed&) = delete;
  CraftBed& operator=(const CraftBed&) = delete;

  engine::TestHost& host() { return bed_.host(); }
  data::testing::HubTestBed& hubBed() { return bed_; }
  data::GameDataManager& hub() { return *hub_; }
  data::PlayerModel& model() { return *hub_->playerData; }
  data::PlayerDataModel& player() { return *hub_->playerData->_playerdata; }
  engine::GameObject* canvas() { return canvas_; }
  DetailCraftUI& panel() { return *panel_; }
  ListMaterialCraftUI& ring() { return *panel_->materialCraftUI; }
  MaterialRecipeItemUI& cell(int number) { return *ring().material[static_cast<size_t>(number - 1)]; }
  FakeRecipeList& recipeList() { return *recipeList_; }
  shell::GamePopupController& popupHost() { return *popupHost_; }
  const std::vector<platform::AnalyticsDouble::Event>& events() const { return analytics_->events; }
  void ClearEvents() { analytics_->events.clear(); }
  /// The crafting panel's own events, without those of the alerts it opens.
  std::vector<platform::AnalyticsDouble::Event> CraftEvents() const {
    std::vector<platform::AnalyticsDouble::Event> craft;
    for (const auto& event : analytics_->events)
      if (event.name.starts_with("craft_") || event.name == "press_craft_button") craft.push_back(event);
    return craft;
  }
  static engine::audio::NullAudioBackend& audio() { return *engine::audio::AudioManager::Null(); }

  /// The shared recipe record of `craftID`.
  static std::shared_ptr<data::CraftModel> Recipe(int craftID) {
    return CraftManager::GetInstance()->GetCraftModelByID(craftID);
  }

  /// The player's row of recipe `craftID` with `copies`, saved, and the recipe's count in step.
  std::shared_ptr<data::CraftDBModel> GiveRecipe(int craftID, int copies) {
    std::shared_ptr<data::CraftDBModel> row = model().GetCraftDBModel(craftID);
    if (!row) {
      row = std::make_shared<data::CraftDBModel>();
      row->id = craftID;
      row->craftID = craftID;
      model().listCraftModel.push_back(row);
    }
    row->craftNumb = copies;
    Recipe(craftID)->numbCraft = copies;
    data::PlayerManager::GetInstance()->SaveCraft(row);
    return row;
  }

  /// A new row of item `itemID`: a stack of `count`, or one copy of equipment, at `level`.
  std::shared_ptr<data::ItemsDBModel> Own(int itemID, int count = 1, int level = 1) {
    return model().AddNewItems(*hub_->GetItemWithId(itemID), count, level);
  }

  /// The player's one stack of material `itemID` set to `count` (made when there is none).
  std::shared_ptr<data::ItemsDBModel> SetStack(int itemID, int count) {
    if (std::shared_ptr<data::ItemsDBModel> row = model().GetItemModelWithID(itemID)) {
      row->numb = count;
      if (row->_itemModel) row->_itemModel->numb = count;
      data::PlayerManager::GetInstance()->SaveItems(row);
      return row;
    }
    return Own(itemID, count);
  }

  /// Every item row emptied: the player holds nothing to craft with.
  void ClearItems() {
    for (const auto& [counter, row] : model().listAllItemsDB) {
      row->numb = 0;
      if (row->_itemModel) row->_itemModel->numb = 0;
    }
  }

  /// A new panel in place of the old one (a fresh screen), under the popup host.
  void Rebuild() {
    engine::Destroy(panel_->gameObject());
    host().Step();
    panel_ = CraftPanelScreens::BuildCraftPanel(canvas_->transform(), {0, 400}, {1040, 760});
    panel_->transform()->SetAsFirstSibling();
  }

  /// Every row of item `itemID`.
  std::vector<std::shared_ptr<data::ItemsDBModel>> Rows(int itemID) {
    std::vector<std::shared_ptr<data::ItemsDBModel>> rows;
    for (const auto& [counter, row] : model().listAllItemsDB)
      if (row->id == itemID) rows.push_back(row);
    return rows;
  }

  /// What a new launch reads from the player's database: the queued writes run, every data
  /// singleton is dropped and the rows are read again. The panel is stale afterwards: read last.
  struct Stored {
    int money = 0;
    int diamond = 0;
    std::map<int, data::ItemsDBModel> items;  // by counterID
    std::map<int, int> copies;                // recipe id -> copies
    /// The stored rows of item `itemID`, in counter order.
    std::vector<data::ItemsDBModel> Rows(int itemID) const {
      std::vector<data::ItemsDBModel> rows;
      for (const auto& [counter, row] : items)
        if (row.id == itemID) rows.push_back(row);
      return rows;
    }
  };
  Stored ReadBack() {
    bed_.Restart();
    data::PlayerManager* fresh = data::PlayerManager::GetInstance();
    Stored stored;
    stored.money = fresh->GetSavePlayerDataModel()->money;
    stored.diamond = fresh->GetSavePlayerDataModel()->diamond;
    for (const auto& [counter, row] : fresh->GetListItemsDB()) stored.items[counter] = *row;
    if (auto crafts = fresh->GetListCraft())
      for (const auto& row : *crafts) stored.copies[row->craftID] = row->craftNumb;
    return stored;
  }

  /// Shows recipe `craftID` in the panel, as a recipe cell's press does.
  void Show(int craftID) {
    panel_->SetRecipeData(Recipe(craftID));
    host().Step();
  }

  /// The text of a part of the panel ("TextPrice", "ListMaterialCraft/Material1/TextNumb").
  std::string Text(const std::string& part) { return host().TextOf(std::string(kPanel) + "/" + part); }
  engine::ui::Text& Label(const std::string& part) {
    return *host().Get(std::string(kPanel) + "/" + part)->GetComponent<engine::ui::Text>();
  }
  bool Shown(const std::string& part) {
    engine::GameObject* object = host().Find(std::string(kPanel) + "/" + part);
    return object && object->activeInHierarchy();
  }

  shell::MainController& main() { return *shell::MainController::GetInstance(); }
  bool AlertShows(const std::string& content) {
    return main().popupAlert->activeSelf() && host().TextOf(kAlertText) == content;
  }
  bool AnyAlertShown() {
    return main().popupAlert->activeSelf() || main().popupNoMoney->activeSelf() ||
           main().popupNoGem->activeSelf();
  }
  void CloseAlerts() {
    for (engine::Transform* popup : main().transform()->children()) popup->gameObject()->SetActive(false);
  }

  int currencyBarRefreshes = 0;
  int inventoryReloads = 0;
  int badgeRefreshes = 0;

 private:
  data::testing::HubTestBed bed_;
  data::GameDataManager* hub_ = nullptr;
  platform::AnalyticsDouble* analytics_ = nullptr;
  engine::GameObject* canvas_ = nullptr;
  DetailCraftUI* panel_ = nullptr;
  shell::GamePopupController* popupHost_ = nullptr;
  FakeRecipeList* recipeList_ = nullptr;
};

}  // namespace game::management::craft_testing
