// The item screens as their tests meet them: the hub over the fixture content (a bow for archers, a
// sword for knights, a robe for any class, an orb for mages, two materials), the placeholder pictures,
// the app-wide controller with its alerts, no black-market offer unless a test adds one, English
// texts, and stand-ins for the hero screens the item screens talk to.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/test/TestHost.h"
#include "engine/ui/UIFactory.h"
#include "game/data/GameDataManager.h"
#include "game/data/HubTestSupport.h"
#include "game/data/PlayerManager.h"
#include "game/data/PlayerModel.h"
#include "game/data/assets/GamePrefabsManager.h"
#include "game/data/assets/PlaceholderArt.h"
#include "game/data/database/ItemsDBModel.h"
#include "game/data/database/PlayerDataModel.h"
#include "game/data/records/BlackMarketModel.h"
#include "game/data/records/CharacterModel.h"
#include "game/data/records/ItemModel.h"
#include "game/management/items/ItemScreenViews.h"
#include "game/management/items/ItemViewFakes.h"
#include "game/services/Lang.h"
#include "game/shell/app/MainController.h"
#include "game/shell/app/ShellTemplates.h"
#include "game/shop/BlackMarketManager.h"

namespace game::management::testing {

// Items of the fixture content.
inline constexpr int kBow = 1;     // archers, epic
inline constexpr int kSword = 2;   // knights, legendary
inline constexpr int kRobe = 201;  // any class, rare
inline constexpr int kOrb = 401;   // mages, common
inline constexpr int kIron = 601;  // a material
inline constexpr const char* kAlertText = "MainController/PopupAlert/Panel/TextContent";

/// A hero of a class, as a hero screen would show it.
inline std::shared_ptr<data::CharacterModel> Hero(data::CharacterType kind,
                                                  const std::string& name = "Hero") {
  auto hero = std::make_shared<data::CharacterModel>();
  hero->name = name;
  hero->characterTypes = kind;
  return hero;
}

class ItemScreensTestBed {
 public:
  /// With `registerShell`, the shell's templates and the app-wide controller are made here; a test on
  /// the home scene makes them its own way.
  explicit ItemScreensTestBed(bool registerShell = true) : bed_(data::testing::FixtureContent()) {
    data::PlaceholderArt::RegisterTemplates();
    engine::Instantiate(data::PlaceholderArt::kGamePrefabsTemplate);
    hub_ = data::GameDataManager::GetInstance();
    if (registerShell) MakeShell();
    shop::BlackMarketManager::GetInstance()->blackMarketModel = std::make_shared<data::BlackMarketModel>();
    host().Step();
  }

  /// The shell's templates, the app-wide controller and the English texts.
  static void MakeShell() {
    services::Lang::getInstance()->setLanguage("English");
    shell::ShellTemplates::Register();
    engine::Instantiate(shell::MainController::kTemplateName);
  }

  engine::TestHost& host() { return bed_.host(); }
  data::GameDataManager& hub() { return *hub_; }
  data::PlayerDataModel& player() { return *hub_->playerData->_playerdata; }
  data::testing::HubTestBed& bed() { return bed_; }

  /// A canvas for the screens of a test.
  engine::Transform* Canvas() {
    if (!canvas_) canvas_ = engine::ui::UIFactory::CreateCanvas("Canvas");
    return canvas_->transform();
  }

  /// A new owned copy of content item `itemID` at `level` (the row saved, as a grant saves it), with
  /// `set` applied to the copy.
  std::shared_ptr<data::ItemModel> Own(int itemID, int level = 1,
                                       const std::function<void(data::ItemModel&)>& set = {}) {
    std::shared_ptr<data::ItemsDBModel> row =
        hub_->playerData->AddNewItems(*hub_->GetItemWithId(itemID), 1, level);
    if (set) set(*row->_itemModel);
    return row->_itemModel;
  }

  /// A black-market offer of the item `itemID`.
  static void Offer(int itemID, int coins, int coinSale, int gem, int gemSale) {
    auto offer = std::make_shared<data::BlackMarketItemModel>();
    offer->itemID = 900 + itemID;
    offer->coins = coins;
    offer->coinSale = coinSale;
    offer->gem = gem;
    offer->gemSale = gemSale;
    offer->items.itemID = itemID;
    shop::BlackMarketManager::GetInstance()->blackMarketModel->listItems.push_back(offer);
  }

  /// A component of type `Fake` on a new object of the scene.
  template <class Fake>
  Fake* Add(const std::string& name) {
    return engine::GameObject::Create(name)->AddComponent<Fake>();
  }

  shell::MainController& main() { return *shell::MainController::GetInstance(); }
  /// True when the alert shows `content`.
  bool AlertShows(const std::string& content) {
    return main().popupAlert->activeSelf() && host().TextOf(kAlertText) == content;
  }
  bool NoCoinsAlertShown() { return main().popupNoMoney->activeSelf(); }
  bool NoGemAlertShown() { return main().popupNoGem->activeSelf(); }
  /// Closes every app-wide popup.
  void CloseAlerts() {
    for (engine::Transform* popup : main().transform()->children()) popup->gameObject()->SetActive(false);
  }

  /// The stored row of an owned item and the stored player, once the queued saves have run.
  data::ItemsDBModel StoredItem(int counterID) {
    host().Step();
    return data::PlayerManager::GetInstance()
        ->ds->_connection.Table<data::ItemsDBModel>()
        .Where(&data::ItemsDBModel::counterID, counterID)
        .First();
  }
  data::PlayerDataModel StoredPlayer() {
    host().Step();
    return data::PlayerManager::GetInstance()->ds->_connection.Table<data::PlayerDataModel>().First();
  }

 private:
  data::testing::HubTestBed bed_;
  data::GameDataManager* hub_ = nullptr;
  engine::GameObject* canvas_ = nullptr;
};

}  // namespace game::management::testing
