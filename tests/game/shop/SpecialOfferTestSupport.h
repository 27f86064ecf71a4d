// The shop's special-offer section over a new player's game on the shipped content: the app-wide
// controller and its popups, the placeholder art, a fixed wall clock and a seeded generator. The
// section is built under a canvas of its own, hidden, so a test sets the offers before it is shown.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/test/TestHost.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"
#include "game/data/GameDataManager.h"
#include "game/data/HubTestSupport.h"
#include "game/data/PlayerManager.h"
#include "game/data/assets/PlaceholderArt.h"
#include "game/data/database/AllyHeroesDBModel.h"
#include "game/data/database/CraftDBModel.h"
#include "game/data/database/ItemsDBModel.h"
#include "game/data/database/MainHeroesDBModel.h"
#include "game/data/database/PlayerDataModel.h"
#include "game/data/database/SpecialOfferDBModel.h"
#include "game/data/records/SpecialOfferModel.h"
#include "game/shell/app/MainController.h"
#include "game/shop/SpecialOfferController.h"
#include "game/shop/SpecialOfferItemUI.h"
#include "game/shop/SpecialOfferManager.h"
#include "game/shop/SpecialOfferScreens.h"
#include "support/FreshHome.h"
#include "support/GameTest.h"

namespace game::shop::test {

using Kind = data::BonusItems::BonusItemType;

/// An offer entry: `count` of reward `itemID` of `kind`, with its list prices and sale.
inline std::shared_ptr<data::SpecialOfferModel> Offer(int id, Kind kind, int itemID, int count, int gemBuy,
                                                      int coinBuy, float sale, const std::string& name = "") {
  auto offer = std::make_shared<data::SpecialOfferModel>();
  offer->id = id;
  offer->items.bonusItemTypes = kind;
  offer->items.itemID = itemID;
  offer->items.numbItems = count;
  offer->items.gemBuy = gemBuy;
  offer->items.coinBuy = coinBuy;
  offer->items.sale = sale;
  offer->items.itemName = name.empty() ? "Offer " + std::to_string(id) : name;
  return offer;
}

class SpecialOfferFixture : public stonewatch::test::GameTest {
 public:
  static constexpr const char* kSection = "/ShopCanvas/Holder/SpecialOffers";
  static constexpr const char* kYes = "MainController/PopupConfirm/Panel/ButtonYes";
  static constexpr const char* kNo = "MainController/PopupConfirm/Panel/ButtonNo";
  static constexpr const char* kConfirmText = "MainController/PopupConfirm/Panel/TextContent";
  static constexpr const char* kYesText = "MainController/PopupConfirm/Panel/ButtonYes/Text";
  /// The draw's length the tests use.
  static constexpr int kTimeReset = 600;

  SpecialOfferFixture() : bed_(std::map<std::string, std::string>{}) {}

  void SetUp() override {
    engine::Clock::SetFixed(std::chrono::system_clock::from_time_t(1'700'000'000));
    engine::Random::InitState(7);
    data::GameDataManager::GetInstance();
    data::PlaceholderArt::RegisterTemplates();
    engine::Instantiate(data::PlaceholderArt::kGamePrefabsTemplate);
    stonewatch::test::PrepareHome(host());
    player().Tutorial = 9;
  }
  void TearDown() override { engine::Clock::Reset(); }

  engine::TestHost& host() { return bed_.host(); }
  static data::PlayerDataModel& player() { return *data::PlayerManager::GetInstance()->_playerdata; }
  static shell::MainController& app() { return *shell::MainController::GetInstance(); }
  static SpecialOfferManager& manager() { return *SpecialOfferManager::GetInstance(); }

  /// The offers of the content file replaced by `entries`, `numbItem` to a draw.
  static void SetOffers(int numbItem, std::vector<std::shared_ptr<data::SpecialOfferModel>> entries,
                        int timeReset = kTimeReset) {
    data::ListSpecialOfferModel& content = *manager().listSpecialOfferModel;
    content.numbItem = numbItem;
    content.timeReset = timeReset;
    content.listSpecialModel = std::move(entries);
  }

  /// The section, built hidden under its own canvas on the first call and shown.
  SpecialOfferController& Show() {
    if (!holder_) {
      engine::GameObject* canvas = engine::ui::UIFactory::CreateCanvas("ShopCanvas");
      engine::ui::RectTransform* holder =
          engine::ui::UIFactory::CreateRect("Holder", canvas->transform(), {0, 0}, {1000, 700});
      holder->gameObject()->SetActive(false);
      holder_ = holder->gameObject();
      SpecialOfferScreens::BuildSection(holder->transform(), 980);
    }
    holder_->SetActive(true);
    host().Step();
    return *host().Get(kSection)->GetComponent<SpecialOfferController>();
  }
  /// Destroys the section, so the next `Show` builds a new one, as a new start of the game does.
  void DropSection() {
    if (!holder_) return;
    engine::Destroy(holder_->transform()->parent()->gameObject());
    holder_ = nullptr;
    host().Step();
  }
  void Hide() {
    holder_->SetActive(false);
    host().Step();
  }

  static std::string Cell(int i) {
    return std::string(kSection) + "/Offers/SpecialOffer" + std::to_string(i);
  }
  /// The names the shown cells show, in order.
  std::vector<std::string> ShownNames() {
    std::vector<std::string> names;
    for (const auto& cell :
         host().Get(kSection)->GetComponent<SpecialOfferController>()->listSpecialOfflerUI) {
      if (cell && cell->gameObject()->activeSelf()) names.push_back(cell->lblName->text);
    }
    return names;
  }

  /// True when the app-wide popup `name` is shown.
  bool Shown(const std::string& name) {
    engine::GameObject* popup = host().Find("MainController/" + name);
    return popup && popup->activeSelf();
  }
  /// Presses the buy button of cell `i` and lets the question open.
  bool Buy(int i) {
    const bool pressed = host().Click(Cell(i) + "/ButtonBuy");
    host().Advance(0.6);
    return pressed;
  }
  bool Yes() {
    const bool pressed = host().Click(kYes);
    host().Step();
    return pressed;
  }

  /// The special-offer row as the database file holds it.
  data::SpecialOfferDBModel StoredRow() {
    auto db = bed_.OpenDatabase();
    std::vector<data::SpecialOfferDBModel> rows = db->Table<data::SpecialOfferDBModel>().ToList();
    return rows.empty() ? data::SpecialOfferDBModel{} : rows.front();
  }
  /// Writes the special-offer row straight into the file and starts the game again, as a restart.
  void SeedRow(const std::string& timeCreate, const std::string& listItem) {
    host().Step(2);
    {
      auto db = bed_.OpenDatabase();
      data::SpecialOfferDBModel row;
      row.id = 1;
      row.timeCreate = timeCreate;
      row.listItem = listItem;
      db->UpdateOrInsert(row);
    }
    bed_.Restart();
  }

  /// What the database file holds now: the player row, copies of item `id`, allies `charID`.
  data::PlayerDataModel StoredPlayer() {
    auto db = bed_.OpenDatabase();
    return db->Table<data::PlayerDataModel>().ToList().front();
  }
  int StoredItems(int id) {
    auto db = bed_.OpenDatabase();
    int numb = 0;
    for (const data::ItemsDBModel& row : db->Table<data::ItemsDBModel>().ToList())
      if (row.id == id) numb += row.numb;
    return numb;
  }
  int StoredAllies(int charID) {
    auto db = bed_.OpenDatabase();
    int count = 0;
    for (const data::AllyHeroesDBModel& row : db->Table<data::AllyHeroesDBModel>().ToList())
      if (row.charID == charID) ++count;
    return count;
  }
  int StoredRecipes(int craftID) {
    auto db = bed_.OpenDatabase();
    int numb = 0;
    for (const data::CraftDBModel& row : db->Table<data::CraftDBModel>().ToList())
      if (row.craftID == craftID) numb += row.craftNumb;
    return numb;
  }
  bool StoredMainHero(int charID) {
    auto db = bed_.OpenDatabase();
    for (const data::MainHeroesDBModel& row : db->Table<data::MainHeroesDBModel>().ToList())
      if (row.charID == charID) return true;
    return false;
  }

  data::testing::HubTestBed bed_;
  engine::GameObject* holder_ = nullptr;
};

}  // namespace game::shop::test
