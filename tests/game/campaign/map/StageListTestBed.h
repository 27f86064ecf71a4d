#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/test/TestHost.h"
#include "engine/ui/Button.h"
#include "engine/ui/PopupRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIFactory.h"
#include "game/campaign/map/LevelCell.h"
#include "game/campaign/map/LevelController.h"
#include "game/campaign/map/RaidLevelController.h"
#include "game/data/GameDataManager.h"
#include "game/data/GameItemManagerTestSupport.h"
#include "game/data/GameStageManager.h"
#include "game/data/HubTestSupport.h"
#include "game/data/PlayerManager.h"
#include "game/data/PlayerModel.h"
#include "game/data/database/GameStageDBModel.h"
#include "game/data/database/PlayerDataModel.h"
#include "game/data/database/SQLiteConnection.h"
#include "game/data/database/ZoneDBModel.h"
#include "game/data/records/BonusItems.h"
#include "game/data/records/LevelModel.h"
#include "game/data/records/ListLevelSave.h"
#include "game/data/records/MapManager.h"
#include "game/data/records/TreasureItemModel.h"
#include "game/management/ItemEndGameRewardUI.h"
#include "game/services/Lang.h"
#include "game/shell/app/CoverSceneController.h"
#include "game/shell/app/MainController.h"
#include "game/shell/app/MainControllerTemplate.h"
#include "game/shell/popups/DetailPanels.h"
#include "game/shell/popups/PopupController.h"
#include "game/shop/ItemBonusUI.h"
#include "game/shop/LootBoxManager.h"
#include "game/shop/PopupLootBoxInfo.h"
#include "game/shop/TreaSureModel.h"

namespace game::campaign::testing {

/// A reward cell with its name and both count labels.
inline management::ItemEndGameRewardUI* AddRewardCell(const std::string& name, engine::Transform* parent) {
  using engine::ui::UIFactory;
  engine::ui::RectTransform* rect = UIFactory::CreateRect(name, parent, {}, {120, 120});
  auto* cell = rect->gameObject()->AddComponent<management::ItemEndGameRewardUI>();
  cell->imgItem = UIFactory::CreateImage("Image", rect->transform(), {}, {100, 100}, engine::Color::White());
  cell->lblName = UIFactory::CreateText("TextName", rect->transform(), "", 24, {0, -70}, {120, 30});
  cell->lblNumb = UIFactory::CreateText("TextNumb", rect->transform(), "", 24, {0, -40}, {120, 30});
  cell->lblNumbTMP = UIFactory::CreateText("TextNumbTMP", rect->transform(), "", 24, {0, -40}, {120, 30});
  return cell;
}

/// A stage cell as the stage list's template makes one: its header "ButtonSelect", the play button
/// bound to `SelectLevel`, the two raid buttons, three star toggles, the labels, the lock, the parts
/// shown only when expanded, the coin and gem cells and two recipe and two material cells.
inline void BuildLevelCell(engine::GameObject& root) {
  using engine::ui::UIFactory;
  auto* rect = engine::ui::EnsureRectTransform(&root);
  rect->SetSizeDelta({1000, LevelCell::kFoldedHeight});
  auto* cell = root.AddComponent<LevelCell>();
  engine::Transform* at = root.transform();
  UIFactory::CreateButton("ButtonSelect", at, "", {0, 60}, {1000, 90});
  cell->lblLevel = UIFactory::CreateText("TextLevel", at, "", 36, {-300, 60}, {300, 60});
  cell->lblDailyPlay = UIFactory::CreateText("TextDailyPlay", at, "", 30, {300, 60}, {200, 60});
  for (int i = 0; i < 3; ++i) {
    auto* star = UIFactory::CreateImage("Star" + std::to_string(i), at, {-100.0f + 60.0f * i, 60}, {50, 50},
                                        engine::Color::Gray());
    auto* toggle = star->gameObject()->AddComponent<engine::ui::Toggle>();
    toggle->graphic =
        UIFactory::CreateImage("On", star->transform(), {}, {40, 40}, engine::Color::Yellow())->gameObject();
    cell->listStar[static_cast<size_t>(i)] = toggle;
  }
  cell->titleObj = UIFactory::CreateRect("Title", at, {0, 0}, {1000, 60})->gameObject();
  engine::GameObject* info = UIFactory::CreateRect("Info", at, {0, -100}, {1000, 200})->gameObject();
  cell->infoPlayObj = info;
  cell->lblStamina = UIFactory::CreateText("TextStamina", info->transform(), "", 30, {-400, 0}, {100, 60});
  cell->lblRaidTicket =
      UIFactory::CreateText("TextRaidTicket", info->transform(), "", 30, {-300, 0}, {100, 60});
  engine::ui::Button* play =
      UIFactory::CreateButton("ButtonPlay", info->transform(), "Play", {400, 0}, {160, 80});
  const engine::ObjectRef<LevelCell> self = cell;
  play->onClick.AddListener([self] {
    if (self) self->SelectLevel();
  });
  cell->btnRaidX1 = UIFactory::CreateButton("ButtonRaidX1", info->transform(), "x1", {200, 0}, {120, 80});
  cell->btnRaidX10 = UIFactory::CreateButton("ButtonRaidX10", info->transform(), "x10", {300, 0}, {120, 80});
  cell->itemCoins = AddRewardCell("itemCoins", info->transform());
  cell->itemGems = AddRewardCell("itemGems", info->transform());
  for (int i = 0; i < 2; ++i) {
    cell->listRecipeItemUI.emplace_back(AddRewardCell("Recipe" + std::to_string(i), info->transform()));
    cell->listMaterialsItemUI.emplace_back(AddRewardCell("Material" + std::to_string(i), info->transform()));
  }
  cell->lockObj = UIFactory::CreateImage("Lock", at, {}, {80, 80}, engine::Color::Gray())->gameObject();
  cell->titleObj->SetActive(false);
  info->SetActive(false);
}

/// Name the test cell template is registered under.
inline constexpr const char* kLevelCellTemplate = "TestLevelCell";

/// The campaign as the stage list, the zone map and the drop list meet it: the hub over the fixture
/// content, a level index of ten zones of ten stages whose level definitions are already in the level
/// cache (stage 5 of each zone a mini boss, stage 10 a boss), the app-wide controller made from its
/// template with the item-detail popup (whose loot-box panel is the loot-box popup), a stand-in for the
/// stage popup of the popup table, and a battle scene that marks its arrival.
class StageListTestBed {
 public:
  /// Stamina cost and wins a day of every stage unless a test changes them.
  static constexpr int kStamina = 6;
  static constexpr int kDailyPlay = 5;
  /// Frames a loot-box opening is given to end (well over ten seconds).
  static constexpr int kOpeningFrames = 1200;

  StageListTestBed() {
    services::Lang::getInstance()->languageData = {
        {"alert_no_coins", "Not enough coins."}, {"alert_no_gem", "Not enough gems."}, {"close", "Close"}};
    hub_ = data::GameDataManager::GetInstance();
    player_ = hub_->playerData->_playerdata;
    player_->zoneID = 1;
    player_->stageID = 0;
    player_->stamina = 100;
    player_->raidTicket = 7;

    auto& entries = hub_->_listLevelSave->listLevelSaveModel;
    entries.clear();
    for (int zone = 1; zone <= data::GameStageManager::kZoneCount; ++zone) {
      for (int stage = 1; stage <= data::GameStageManager::kStagesPerZone; ++stage) {
        auto entry = std::make_shared<data::LevelSaveModel>();
        entry->zoneID = zone;
        entry->id = stage;
        entry->levelJsonPath = "Level_" + std::to_string(zone) + "_" + std::to_string(stage) + ".json";
        entry->levelType = stage == 10  ? data::LevelType::bigBoss
                           : stage == 5 ? data::LevelType::MiniBoss
                                        : data::LevelType::Normal;
        entries.push_back(entry);
        auto level = std::make_shared<data::LevelModel>();
        level->zoneId = zone;
        level->id = stage;
        level->stamina = kStamina;
        level->dailyPlay = kDailyPlay;
        data::MapManager::GetInstance().dictAllLevel[entry->levelJsonPath] = level;
      }
    }

    shell::CoverSceneController::RegisterTemplate();
    shell::MainControllerTemplate::Register();
    shell::RegisterPopupItemDetail();
    engine::ui::PopupRegistry::Register(RaidLevelController::kTemplateName, BuildStagePopup);
    engine::Templates::Register(kLevelCellTemplate, BuildLevelCell);
    engine::SceneManager::RegisterScene("GamePlayScene",
                                        [](engine::Scene&) { engine::GameObject::Create("BattleArrived"); });
    main_ = engine::Instantiate(shell::MainController::kTemplateName)->GetComponent<shell::MainController>();
    host().Step();
    main_->popupItemDetail =
        engine::ui::PopupRegistry::Open(shell::kPopupItemDetailTemplate, main_->transform());
    main_->popupItemDetail->SetActive(false);
    canvas_ = engine::ui::UIFactory::CreateCanvas("Canvas");
  }

  ~StageListTestBed() { engine::ui::PopupRegistry::Unregister(RaidLevelController::kTemplateName); }

  StageListTestBed(const StageListTestBed&) = delete;
  StageListTestBed& operator=(const StageListTestBed&) = delete;

  engine::TestHost& host() { return bed_.host(); }
  data::GameDataManager& hub() { return *hub_; }
  data::PlayerDataModel& player() { return *player_; }
  shell::MainController& main() { return *main_; }
  /// The canvas the screens of a test are built on.
  engine::Transform* canvas() { return canvas_->transform(); }

  /// The player's campaign position: highest zone unlocked and highest stage cleared there.
  void At(int zone, int stage) {
    player_->zoneID = zone;
    player_->stageID = stage;
  }

  /// The stage list as the home scene lays it out, on the canvas, showing `zone`, with its chest
  /// buttons bound to the claim; it starts at the next frame.
  LevelController* MakeStageList(int zone) {
    using engine::ui::UIFactory;
    engine::Transform* root = UIFactory::CreateRect("StageList", canvas(), {}, {1080, 1920})->transform();
    auto* list = root->gameObject()->AddComponent<LevelController>();
    list->stageID = zone;
    list->levelCell = kLevelCellTemplate;
    engine::GameObject* content = UIFactory::CreateRect("Content", root, {}, {1000, 1600})->gameObject();
    list->contentPanel = content;
    list->listLevelUI = content;
    list->imgProgress =
        UIFactory::CreateImage("Progress", root, {0, 800}, {600, 30}, engine::Color::Yellow());
    list->imgProgress->type = engine::ui::Image::Type::Filled;
    list->lblZoneStar = UIFactory::CreateText("TextStar", root, "", 36, {300, 800}, {200, 50});
    list->btnTreasureSilver = UIFactory::CreateButton("ChestSilver", root, "", {-200, 880}, {100, 100});
    list->btnTreasureGold = UIFactory::CreateButton("ChestGold", root, "", {0, 880}, {100, 100});
    list->btnTreasureDiamond = UIFactory::CreateButton("ChestDiamond", root, "", {200, 880}, {100, 100});
    const engine::ObjectRef<LevelController> self = list;
    for (engine::ui::Button* chest :
         {list->btnTreasureSilver.Get(), list->btnTreasureGold.Get(), list->btnTreasureDiamond.Get()}) {
      chest->onClick.AddListener([self] {
        if (self) self->ClaimTreasureBonusStar();
      });
    }
    list->popupRaidLevel = BuildStagePopup(root);
    return list;
  }

  /// A stage cell from the test template, on the canvas.
  LevelCell* MakeCell() {
    return engine::Instantiate(kLevelCellTemplate, canvas())->GetComponent<LevelCell>();
  }

  /// The index entry and the cached level definition of a stage.
  std::shared_ptr<data::LevelSaveModel> Entry(int zone, int stage) {
    return hub_->_listLevelSave->GetLevel(zone, stage);
  }
  std::shared_ptr<data::LevelModel> Level(int zone, int stage) {
    return data::MapManager::GetInstance().GetLevel(Entry(zone, stage));
  }

  /// The held progress row of a stage (made in memory when the stage was never played).
  static std::shared_ptr<data::GameStageDBModel> Stage(int zone, int stage) {
    return data::GameStageManager::GetInstance()->GetGameStage(zone, stage);
  }
  /// Gives stages 1..n of a zone `stars` each, then `rest` stars to the stage after them.
  static void Stars(int zone, int stages, int stars, int rest = 0) {
    for (int s = 1; s <= stages; ++s) Stage(zone, s)->numbStar = stars;
    if (rest > 0) Stage(zone, stages + 1)->numbStar = rest;
  }
  /// The zone's row, made in the player's database (and held) when it has none.
  static std::shared_ptr<data::ZoneDBModel> Zone(int zone) {
    data::GameStageManager* stages = data::GameStageManager::GetInstance();
    auto& held = stages->listZoneID[zone];
    if (!held) {
      held = std::make_shared<data::ZoneDBModel>();
      held->zoneID = zone;
      held->id = 100 + zone;
      stages->ds->_connection.Insert(*held);
    }
    return held;
  }
  /// The zone row as stored in the database.
  static data::ZoneDBModel StoredZone(int zone) {
    return data::GameStageManager::GetInstance()
        ->ds->_connection.Table<data::ZoneDBModel>()
        .Where(&data::ZoneDBModel::zoneID, zone)
        .First();
  }

  /// The popup of table entry 14 once it has been made, or null.
  engine::GameObject* StagePopup() { return main_->popupByIDs[13].Get(); }

  /// The loot-box popup: the loot-box panel of the item-detail popup.
  shop::PopupLootBoxInfo& LootBoxPopup() {
    return *main_->popupItemDetail->transform()
                ->Find("LootBoxDetail")
                ->gameObject()
                ->GetComponent<shop::PopupLootBoxInfo>();
  }

  /// What the loot-box panel of the item-detail popup opened, once its opening has played to the end:
  /// the box it shows and the number of results it lists ("Silver Chest X1"); empty when the panel is
  /// not shown.
  std::string OpenedLootBox() {
    engine::GameObject* panel = LootBoxPopup().gameObject();
    if (!main_->popupItemDetail->activeSelf() || !panel->activeSelf()) return "";
    return host().TextOf("MainController/PopupItemDetail/LootBoxDetail/LootBoxItem/TextName") + " X" +
           std::to_string(ListedLootBoxResults().size());
  }

  /// Plays the loot-box popup's opening until its close button shows, then answers the result cells
  /// shown, in order, as name and count ("Iron X3").
  std::vector<std::string> ListedLootBoxResults() {
    shop::PopupLootBoxInfo& popup = LootBoxPopup();
    for (int frame = 0; frame < kOpeningFrames && !popup.btnClose->gameObject()->activeSelf(); ++frame)
      host().Step();
    EXPECT_TRUE(popup.btnClose->gameObject()->activeSelf()) << "the opening did not end";
    std::vector<std::string> listed;
    std::vector<shop::ItemBonusUI*> cells;
    for (const auto& cell : popup.listItemRevice) cells.push_back(cell.Get());
    for (const auto& cell : popup.listItemBonus) cells.push_back(cell.Get());
    for (shop::ItemBonusUI* cell : cells) {
      if (cell->gameObject()->activeSelf()) listed.push_back(cell->lblName->text + " " + cell->lblNumb->text);
    }
    return listed;
  }

  /// Makes loot box `id` of the content give `entries` of its normal tier, which every roll draws, or
  /// `raidTickets` raid tickets when the entries' rates leave the draw short.
  static void OneTierBox(int id, std::vector<data::TreasureItemModel> entries, int raidTickets = 0) {
    std::shared_ptr<shop::TreaSureModel> box =
        shop::LootBoxManager::GetInstance()->GetTreaSureModelWithID(id);
    ASSERT_NE(box, nullptr) << "no loot box " << id;
    box->normalRare = 100;
    box->mediumRare = box->hardRare = box->superHardRate = 0;
    box->increaseMediumRare = box->increaseHardRare = box->increasesuperHardRate = 0;
    box->listItemsNormal = std::move(entries);
    box->raidTicketNormal = raidTickets;
  }
  /// A loot-box entry of `numb` of a reward, always drawn.
  static data::TreasureItemModel Sure(data::BonusItems::BonusItemType kind, int itemID, int numb,
                                      const std::string& name) {
    return data::testing::Sure(kind, itemID, numb, name);
  }

  /// A separate connection to the player's database, to read back what the game wrote.
  std::unique_ptr<data::SQLiteConnection> OpenDatabase() const { return bed_.OpenDatabase(); }

  /// Whether the stage popup in this build keeps the stage it is shown: its component may still be
  /// the placeholder that shows nothing, and then what it was given cannot be read back.
  bool StagePopupKeepsItsStage() {
    engine::GameObject* probe = engine::GameObject::Create("StagePopupProbe");
    auto* popup = probe->AddComponent<RaidLevelController>();
    popup->SetLevelData(Level(1, 1), Entry(1, 1));
    const bool kept = popup->currentLevel == Level(1, 1) && popup->curLevelModel == Entry(1, 1);
    engine::Destroy(probe);
    host().Step();
    return kept;
  }

  /// True when the alert popup shows `content`.
  bool AlertShows(const std::string& content) {
    return main_->popupAlert->activeSelf() &&
           host().TextOf("MainController/PopupAlert/Panel/TextContent") == content;
  }
  /// True when the not-enough-coins alert is open.
  bool NoCoinsAlertShown() {
    return main_->popupNoMoney->activeSelf() &&
           host().TextOf("MainController/PopupNoMoney/Panel/TextContent") == "Not enough coins.";
  }

  /// The player row as stored once the queued saves have run.
  data::PlayerDataModel StoredPlayer() {
    host().Step();
    return data::PlayerManager::GetInstance()->ds->_connection.Table<data::PlayerDataModel>().First();
  }

  /// "ShowMapTutorial" as the preferences hold it.
  static int ShowMapTutorial() { return engine::PlayerPrefs::GetInt("ShowMapTutorial", -1); }

  /// The stage popup as a test stands it in: a hidden popup with the stage popup's component.
  static engine::GameObject* BuildStagePopup(engine::Transform* parent) {
    engine::GameObject* popup = engine::GameObject::Create(RaidLevelController::kTemplateName, parent);
    popup->SetActive(false);
    engine::ui::EnsureRectTransform(popup)->SetSizeDelta({900, 1200});
    popup->AddComponent<shell::PopupController>();
    engine::ui::UIFactory::CreateButton("BtnPlay", popup->transform(), "Play", {0, -400}, {300, 100});
    popup->AddComponent<RaidLevelController>();
    return popup;
  }

 private:
  data::testing::HubTestBed bed_;
  data::GameDataManager* hub_ = nullptr;
  std::shared_ptr<data::PlayerDataModel> player_;
  shell::MainController* main_ = nullptr;
  engine::GameObject* canvas_ = nullptr;
};

}  // namespace game::campaign::testing
