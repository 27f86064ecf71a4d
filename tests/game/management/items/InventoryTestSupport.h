#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/test/TestHost.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "game/data/GameDataManager.h"
#include "game/data/HubTestSupport.h"
#include "game/data/PlayerManager.h"
#include "game/data/PlayerModel.h"
#include "game/data/assets/PlaceholderArt.h"
#include "game/data/records/BlackMarketModel.h"
#include "game/data/records/ItemModel.h"
#include "game/management/items/ItemScreens.h"
#include "game/management/items/ItemUI.h"
#include "game/management/items/ItemViewFakes.h"
#include "game/management/items/ListItemUIController.h"
#include "game/services/Lang.h"
#include "game/shell/popups/PopupViews.h"
#include "game/shop/BlackMarketManager.h"

namespace game::management::inventory_testing {

using management::testing::FakeAllyTab;
using management::testing::FakeCraftRing;
using management::testing::FakeHeroesTab;

// Item ids of the fixture below.
inline constexpr int kBow = 1;      // archer, rare, damage 10: combat power 450
inline constexpr int kSword = 2;    // knight, epic, damage 10: 450
inline constexpr int kAxe = 3;      // knight, legendary, damage 20
inline constexpr int kStaff = 4;    // all classes, common, damage 50 (+5 a level up to 20)
inline constexpr int kDagger = 5;   // knight, epic, damage 10: 450, as the sword
inline constexpr int kStray = 250;  // a weapon whose id lies past the weapon pictures
inline constexpr int kRobe = 201;   // all classes, rare, armour 20 and blood 100: 22
inline constexpr int kOrb = 401;    // mage, common
inline constexpr int kIron = 601;
inline constexpr int kWood = 602;

inline std::map<std::string, std::string> InventoryContent() {
  auto content = data::testing::FixtureContent();
  content["GameItemsWeapon"] = R"({"listItemModel": [
    {"itemID": 1, "name": "Bow", "itemType": 1, "characterType": 1, "gameItemType": 1, "damage": 10,
     "maxLevelUpgrade": 20},
    {"itemID": 2, "name": "Sword", "itemType": 1, "characterType": 0, "gameItemType": 2, "damage": 10,
     "maxLevelUpgrade": 20},
    {"itemID": 3, "name": "Axe", "itemType": 1, "characterType": 0, "gameItemType": 3, "damage": 20,
     "maxLevelUpgrade": 20},
    {"itemID": 4, "name": "Staff", "itemType": 1, "characterType": 3, "gameItemType": 0, "damage": 50,
     "lvUpDamage": 5, "maxLevelUpgrade": 20},
    {"itemID": 5, "name": "Dagger", "itemType": 1, "characterType": 0, "gameItemType": 2, "damage": 10,
     "maxLevelUpgrade": 20},
    {"itemID": 250, "name": "Stray", "itemType": 1, "characterType": 3, "gameItemType": 7, "damage": 1,
     "maxLevelUpgrade": 20}
  ]})";
  content["GameItemsArmor"] = R"({"listItemModel": [
    {"itemID": 201, "name": "Robe", "itemType": 2, "characterType": 3, "gameItemType": 1, "armorBulf": 20,
     "bloodBulf": 100, "maxLevelUpgrade": 20}
  ]})";
  content["GameItemsArtifact"] = R"({"listItemModel": [
    {"itemID": 401, "name": "Orb", "itemType": 3, "characterType": 2, "gameItemType": 0, "maxLevelUpgrade": 20}
  ]})";
  content["GameItemsMaterial"] = R"({"listItemModel": [
    {"itemID": 601, "name": "Iron", "itemType": 4, "characterType": 4, "gameItemType": 0},
    {"itemID": 602, "name": "Wood", "itemType": 4, "characterType": 4, "gameItemType": 1}
  ]})";
  return content;
}

/// A black-market offer of its own id `id` at `coins` less `coinSale`.
inline std::shared_ptr<data::BlackMarketItemModel> Offer(int id, int coins, int coinSale) {
  auto offer = std::make_shared<data::BlackMarketItemModel>();
  offer->itemID = id;
  offer->coins = coins;
  offer->coinSale = coinSale;
  offer->items.itemID = id;
  return offer;
}

/// The scene's item popup: which view it was asked for, and with what.
class FakeItemPopup : public engine::ComponentOf<FakeItemPopup>, public shell::ItemPopupView {
 public:
  void showItemEquipDetail(const std::shared_ptr<data::ItemModel>& item) override { shown.push_back(item); }
  void showItemDetailWithCurEquip(const std::shared_ptr<data::ItemModel>& item,
                                  const std::shared_ptr<data::ItemModel>&) override {
    shown.push_back(item);
  }
  void showItemDetail(const std::shared_ptr<data::ItemModel>& item) override { shown.push_back(item); }
  std::vector<std::shared_ptr<data::ItemModel>> shown;
};
/// A returning player with the fixture's items to own, the picture registry, the item cells' templates,
/// a canvas and English texts; the black market offers nothing unless a test gives it offers.
class InventoryBed {
 public:
  explicit InventoryBed(const engine::TestHost::Options& window = {}) : bed(InventoryContent(), window) {
    data::PlaceholderArt::RegisterTemplates();
    engine::Instantiate(data::PlaceholderArt::kGamePrefabsTemplate);
    ItemScreens::RegisterTemplates();
    services::Lang::getInstance()->setLanguage(services::Lang::kEnglish);
    hub = data::GameDataManager::GetInstance();
    model = hub->playerData.get();
    Offers({});
    canvas = engine::ui::UIFactory::CreateCanvas("Canvas");
    host().Step();
  }

  engine::TestHost& host() { return bed.host(); }
  data::PlayerDataModel& player() { return *model->_playerdata; }

  /// The black market's offers.
  void Offers(std::vector<std::shared_ptr<data::BlackMarketItemModel>> offers) {
    auto market = std::make_shared<data::BlackMarketModel>();
    market->listItems = std::move(offers);
    shop::BlackMarketManager::GetInstance()->blackMarketModel = market;
  }

  /// A new owned row of `count` of an item at `level`; its item copy.
  std::shared_ptr<data::ItemModel> Own(int itemID, int count = 1, int level = 1) {
    auto content = hub->GetItemWithId(itemID);
    EXPECT_NE(content, nullptr) << itemID;
    return model->AddNewItems(*content, count, level)->_itemModel;
  }

  /// The owned row of an item copy.
  std::shared_ptr<data::ItemsDBModel> Row(const data::ItemModel& item) const {
    return model->listAllItemsDB.at(item.counterID);
  }

  /// A list on the canvas showing `heroType` (only `kind` when given) in inventory cells, enabled and
  /// past its first load.
  ListItemUIController* List(data::CharacterType heroType, std::optional<data::ItemType> kind = std::nullopt,
                             const std::string& cellTemplate = ItemScreens::kItemCellTemplate) {
    ListItemUIController* list =
        ItemScreens::BuildList("List" + std::to_string(++lists_), canvas->transform(), {}, {1020, 1200},
                               heroType, kind, cellTemplate);
    host().Advance(0.3);
    return list;
  }

  /// What the list shows, in screen order: the first text of each shown cell (name, or count).
  static std::vector<std::string> Shown(const ListItemUIController& list) {
    std::vector<std::string> shown;
    for (const engine::Transform* child : list.listItemUI->transform()->children()) {
      const engine::GameObject* cell = child->gameObject();
      if (!cell->activeSelf() || cell->destroyRequested()) continue;
      shown.push_back(cell->GetComponent<ItemUI>()->lblNumb->text);
    }
    return shown;
  }

  /// The cell object of an item in a list, or null.
  static engine::GameObject* CellOf(const ListItemUIController& list, const data::ItemModel& item) {
    auto found = list.listItemsCell.find(item.counterID);
    return found == list.listItemsCell.end() ? nullptr : found->second.Get();
  }

  data::testing::HubTestBed bed;
  data::GameDataManager* hub = nullptr;
  data::PlayerModel* model = nullptr;
  engine::GameObject* canvas = nullptr;

 private:
  int lists_ = 0;
};

}  // namespace game::management::inventory_testing
