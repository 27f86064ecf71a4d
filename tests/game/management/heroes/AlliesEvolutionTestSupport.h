// The ally evolution screen as its tests meet it: the hub over small content (two ally kinds with six
// priced tiers each, a weapon), the placeholder pictures, the app-wide controller with its alerts,
// English texts, recorded analytics, a device that is online, and the screen built with its builder
// on a canvas, opened the way the ally tab opens it.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioManager.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/test/TestHost.h"
#include "engine/ui/UIFactory.h"
#include "game/data/GameDataManager.h"
#include "game/data/HubTestSupport.h"
#include "game/data/PlayerManager.h"
#include "game/data/PlayerModel.h"
#include "game/data/assets/PlaceholderArt.h"
#include "game/data/database/AllyHeroesDBModel.h"
#include "game/data/database/ItemsDBModel.h"
#include "game/data/database/PlayerDataModel.h"
#include "game/data/records/CharacterModel.h"
#include "game/data/records/ItemModel.h"
#include "game/management/castle/HeroCellTabCastleUI.h"
#include "game/management/heroes/AlliesEvolutionControl.h"
#include "game/management/heroes/AlliesEvolutionScreens.h"
#include "game/services/Lang.h"
#include "game/shell/app/MainController.h"
#include "game/shell/app/ShellTemplates.h"
#include "platform/AnalyticsDouble.h"
#include "platform/DeviceDouble.h"

namespace game::management::evolution_testing {

// Allies of the content below.
inline constexpr int kElfArcher = 1;
inline constexpr int kMonk = 2;
// An item of the content below.
inline constexpr int kBow = 1;
// Tiers of each ally kind.
inline constexpr int kTiers = 6;

/// The price of evolving into tier `tier` (2 to 6): 500 coins and 5 gems, doubling each tier.
inline int TierCoins(int tier) { return 500 << (tier - 2); }
inline int TierGems(int tier) { return 5 << (tier - 2); }

inline std::string AllyJson(int id, const std::string& name) {
  std::string tiers;
  for (int tier = 1; tier <= kTiers; ++tier) {
    if (tier > 1) tiers += ",";
    tiers += R"({"evolutionID": )" + std::to_string(tier) + R"(, "name": ")" + name + " " +
             std::to_string(tier) +
             R"(", "maxLevel": 30, "damage": 50, "atkRate": 1.0, "crit": 150, "armor": 20, "blood": 500)";
    if (tier > 1)
      tiers += R"(, "goldEvolution": )" + std::to_string(TierCoins(tier)) + R"(, "gemEvolution": )" +
               std::to_string(TierGems(tier));
    tiers += "}";
  }
  return R"({"charID": )" + std::to_string(id) + R"(, "name": ")" + name +
         R"(", "level": 1, "evolutionLevel": 1, "evolutionList": [)" + tiers + "]}";
}

inline std::map<std::string, std::string> EvolutionContent() {
  auto content = data::testing::FixtureContent();
  content["gameAllies"] =
      R"({"listCharacters": [)" + AllyJson(kElfArcher, "Elf Archer") + "," + AllyJson(kMonk, "Monk") + "]}";
  content["GameItemsWeapon"] = R"({"listItemModel": [
    {"itemID": 1, "name": "Bow", "itemType": 1, "characterType": 1, "gameItemType": 2, "damage": 10}
  ]})";
  return content;
}

/// Paths of the screen's parts.
inline constexpr const char* kPanel = "Canvas/PanelAlliesEvolution";
inline std::string PartPath(const std::string& part) { return std::string(kPanel) + "/" + part; }
inline std::string AllyCellPath(int index) {
  return PartPath("ListAllies/Content/Ally" + std::to_string(index));
}
inline std::string MatCellPath(int index) {
  return PartPath("ListAlliesMat/Content/Mat" + std::to_string(index));
}
inline const std::string kEvolve = PartPath("ButtonEvolution");
inline const std::string kChance = PartPath("lblSuccessRate");
inline const std::string kConfirm = PartPath(AlliesEvolutionScreens::kPopupConfirm);
inline const std::string kConfirmYes = kConfirm + "/Frame/ButtonYes";
inline const std::string kConfirmNo = kConfirm + "/Frame/ButtonNo";
inline constexpr const char* kAlertText = "MainController/PopupAlert/Panel/TextContent";

class EvolutionTestBed {
 public:
  EvolutionTestBed() : bed_(EvolutionContent()) {
    data::PlaceholderArt::RegisterTemplates();
    engine::Instantiate(data::PlaceholderArt::kGamePrefabsTemplate);
    services::Lang::getInstance()->setLanguage("English");
    shell::ShellTemplates::Register();
    engine::Instantiate(shell::MainController::kTemplateName);
    hub_ = data::GameDataManager::GetInstance();
    auto analytics = std::make_unique<platform::AnalyticsDouble>();
    analytics_ = analytics.get();
    platform::Analytics::Set(std::move(analytics));
    auto device = std::make_unique<platform::DeviceDouble>();
    device_ = device.get();
    platform::Device::Set(std::move(device));
    host().Step();
    engine::audio::AudioManager::Null()->ClearRecords();
  }
  ~EvolutionTestBed() {
    platform::Analytics::Set(nullptr);
    platform::Device::Set(nullptr);
  }
  EvolutionTestBed(const EvolutionTestBed&) = delete;
  EvolutionTestBed& operator=(const EvolutionTestBed&) = delete;

  engine::TestHost& host() { return bed_.host(); }
  data::testing::HubTestBed& bed() { return bed_; }
  data::GameDataManager& hub() { return *hub_; }
  data::PlayerModel& model() { return *hub_->playerData; }
  data::PlayerDataModel& player() { return *model()._playerdata; }
  shell::MainController& main() { return *shell::MainController::GetInstance(); }
  platform::DeviceDouble& device() { return *device_; }

  engine::Transform* Canvas() {
    if (!canvas_) canvas_ = engine::ui::UIFactory::CreateCanvas("Canvas");
    return canvas_->transform();
  }

  void Wallet(int coins, int gems) {
    player().money = coins;
    player().diamond = gems;
  }

  /// Owns a copy of ally `charID` under owned index `index` at tier `tier` (its row saved); returns it.
  std::shared_ptr<data::CharacterModel> OwnAlly(int index, int charID, int tier = 1, int level = 1) {
    auto row = std::make_shared<data::AllyHeroesDBModel>();
    row->indexHero = index;
    row->charID = charID;
    row->level = level;
    row->evolutionLevel = tier;
    row->skillLevel = "1";
    model().listAllyHeroesDB[index] = row;
    model().AddNewAllies(*row);
    auto ally = model().GetAlliesHeroWithID(index);
    ally->level = level;
    ally->evolutionLevel = tier;
    data::PlayerManager::GetInstance()->SaveAllyHeroes(row);
    host().Step();
    return ally;
  }

  /// Puts a new owned bow on ally `index` (its row and the item's saved); returns the item's counter id.
  int WearBow(int index) {
    auto itemRow = model().AddNewItems(*hub_->GetItemWithId(kBow), 1, 1);
    auto allyRow = model().listAllyHeroesDB.at(index);
    allyRow->EquipItem(itemRow->_itemModel.get(), nullptr);
    itemRow->equip = 1;
    itemRow->_itemModel->equip = 1;
    data::PlayerManager::GetInstance()->SaveItems(itemRow);
    host().Step();
    return itemRow->counterID;
  }

  /// Builds the screen (once) and opens it; the ally list is complete when this returns.
  AlliesEvolutionControl* Open() {
    if (!screen) screen = AlliesEvolutionScreens::BuildAlliesEvolution(Canvas());
    screen->gameObject()->SetActive(true);
    host().Advance(1.0);
    return screen;
  }
  /// Hides the screen as its back button does.
  void Close() {
    host().Click(PartPath("ButtonBack"));
    host().Step();
  }

  /// Presses the ally cell of owned index `index`, then material cells.
  void Choose(int index, std::initializer_list<int> materials = {}) {
    EXPECT_TRUE(host().Click(AllyCellPath(index))) << "ally " << index;
    for (int material : materials)
      EXPECT_TRUE(host().Click(MatCellPath(material))) << "material " << material;
  }

  /// The owned indexes of the shown cells of a list, in display order.
  static std::vector<int> Shown(const std::vector<engine::ObjectRef<HeroCellTabCastleUI>>& cells) {
    std::vector<int> indexes;
    for (const auto& cell : cells)
      if (cell && cell->gameObject()->activeSelf() && cell->GetCurrentHero())
        indexes.push_back(cell->GetCurrentHero()->index);
    return indexes;
  }
  std::vector<int> AllyList() const { return Shown(screen->listAlliesCell); }
  std::vector<int> MatList() const { return Shown(screen->listAlliesCellMat); }
  bool Active(const std::string& part) { return host().Get(PartPath(part))->activeSelf(); }

  bool AlertShows(const std::string& content) {
    return main().popupAlert->activeSelf() && host().TextOf(kAlertText) == content;
  }
  bool NoCoinsAlertShown() { return main().popupNoMoney->activeSelf(); }
  bool NoGemAlertShown() { return main().popupNoGem->activeSelf(); }
  void CloseAlerts() {
    for (engine::Transform* popup : main().transform()->children()) popup->gameObject()->SetActive(false);
  }

  /// The events reported under `name`, their parameters in order.
  std::vector<std::vector<platform::AnalyticsParameter>> Events(const std::string& name) const {
    std::vector<std::vector<platform::AnalyticsParameter>> found;
    for (const auto& event : analytics_->events)
      if (event.name == name) found.push_back(event.parameters);
    return found;
  }
  int SoundsPlayed(const std::string& name) {
    const auto played = engine::audio::AudioManager::Null()->PlayedClips();
    return static_cast<int>(std::count(played.begin(), played.end(), name));
  }

  /// What the database file holds, once the queued saves have run.
  std::optional<data::AllyHeroesDBModel> StoredAlly(int index) {
    host().Step();
    auto rows = bed_.OpenDatabase()
                    ->Table<data::AllyHeroesDBModel>()
                    .Where(&data::AllyHeroesDBModel::indexHero, index)
                    .ToList();
    if (rows.empty()) return std::nullopt;
    return rows.front();
  }
  data::ItemsDBModel StoredItem(int counterID) {
    host().Step();
    return bed_.OpenDatabase()
        ->Table<data::ItemsDBModel>()
        .Where(&data::ItemsDBModel::counterID, counterID)
        .First();
  }
  data::PlayerDataModel StoredPlayer() {
    host().Step();
    return bed_.OpenDatabase()->Table<data::PlayerDataModel>().First();
  }

  AlliesEvolutionControl* screen = nullptr;

 private:
  data::testing::HubTestBed bed_;
  data::GameDataManager* hub_ = nullptr;
  platform::AnalyticsDouble* analytics_ = nullptr;
  platform::DeviceDouble* device_ = nullptr;
  engine::GameObject* canvas_ = nullptr;
};

inline std::string Localized(const char* key) { return services::Lang::getInstance()->getString(key); }

}  // namespace game::management::evolution_testing
