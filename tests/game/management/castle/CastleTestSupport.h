// The castle line-up as its tests meet it: the hub over small content (four main heroes and four
// allies of each rarity, each with three named tiers, and a castle whose three level steps open one,
// two and four slots), the castle row of the packaged database loaded, the placeholder pictures,
// English texts, and a scene of the castle screen's parts built with their builders: the line-up
// panel, the hero panel with the main-hero list and the ally panel with the ally list.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/test/TestHost.h"
#include "engine/ui/UIFactory.h"
#include "game/data/GameDataManager.h"
#include "game/data/GameItemManager.h"
#include "game/data/HubTestSupport.h"
#include "game/data/PlayerManager.h"
#include "game/data/PlayerModel.h"
#include "game/data/assets/PlaceholderArt.h"
#include "game/data/assets/SkeletonContent.h"
#include "game/data/database/AllyHeroesDBModel.h"
#include "game/data/database/CastleDBModel.h"
#include "game/data/database/GameStatsDBModel.h"
#include "game/data/database/MainHeroesDBModel.h"
#include "game/data/database/PlayerDataModel.h"
#include "game/data/records/CharacterModel.h"
#include "game/heroes/allies/AllyTemplates.h"
#include "game/heroes/main/MainHeroTemplates.h"
#include "game/management/CastleManager.h"
#include "game/management/castle/CastleScreenViews.h"
#include "game/management/castle/CastleSlotUI.h"
#include "game/management/castle/HeroInCastleUI.h"
#include "game/management/castle/LineUpScreens.h"
#include "game/management/castle/ListAlliesUI.h"
#include "game/management/castle/ListMainHeroTabCastleUI.h"
#include "game/management/heroes/HeroScreens.h"
#include "game/management/heroes/HeroSupportDetailPanel.h"
#include "game/management/heroes/HeroSupportDetailUI.h"
#include "game/management/heroes/HeroUIController.h"
#include "game/services/Lang.h"
#include "game/shell/app/MainController.h"
#include "game/shell/app/ShellTemplates.h"
#include "platform/AnalyticsDouble.h"

namespace game::management::castle_testing {

// Main heroes of the content below.
inline constexpr int kRanger = 1;
inline constexpr int kPaladin = 2;
inline constexpr int kPriest = 3;
inline constexpr int kCrimson = 4;
// Allies of the content below, one of each rarity.
inline constexpr int kElfArcher = 1;  // common
inline constexpr int kMonk = 2;       // rare
inline constexpr int kIceMage = 3;    // epic
inline constexpr int kDragon = 4;     // legendary

/// Three named tiers: stats at level 1 of each and gains per level.
inline std::string Tiers(const std::string& name) {
  return R"([
  {"evolutionID": 1, "name": ")" +
         name + R"( I", "maxLevel": 30, "goldLvUp": 100, "gemLvUp": 0, "damage": 50, "atkRate": 1.0,
   "crit": 150, "critRate": 10, "armor": 20, "blood": 500,
   "_levelUpModel": {"damage": 5, "atkRate": 0.02, "crit": 1, "armor": 2, "blood": 50}},
  {"evolutionID": 2, "name": ")" +
         name + R"( II", "maxLevel": 40, "goldLvUp": 200, "goldEvolution": 500, "gemEvolution": 5,
   "damage": 80, "atkRate": 1.2, "crit": 160, "critRate": 12, "armor": 30, "blood": 800,
   "_levelUpModel": {"damage": 8, "atkRate": 0.03, "crit": 2, "armor": 3, "blood": 80}},
  {"evolutionID": 3, "name": ")" +
         name + R"( III", "maxLevel": 50, "goldLvUp": 300, "goldEvolution": 2000, "gemEvolution": 20,
   "damage": 130, "atkRate": 1.5, "crit": 180, "critRate": 15, "armor": 45, "blood": 1200,
   "_levelUpModel": {"damage": 12, "atkRate": 0.04, "crit": 3, "armor": 4, "blood": 120}}
])";
}

inline std::string HeroJson(int id, const std::string& name, int rarity) {
  return R"({"charID": )" + std::to_string(id) + R"(, "name": ")" + name +
         R"(", "level": 1, "evolutionLevel": 1, "gameItemType": )" + std::to_string(rarity) +
         R"(, "evolutionList": )" + Tiers(name) + "}";
}

/// Castle 1, as the packaged castle row names it: level 1 opens one slot, level 2 two, level 3 all four.
inline const char* const kCastles = R"({"listCastle": [
  {"castleId": 1, "name": "Stonewatch", "level": 1,
   "listLevelUp": [{"level": 1, "blood": 1000, "slot": 1}, {"level": 2, "blood": 1500, "slot": 2},
                   {"level": 3, "blood": 2000, "slot": 4}]}
]})";

inline std::map<std::string, std::string> CastleContent() {
  auto content = data::testing::FixtureContent();
  content["gameCharacters"] = R"({"listCharacters": [)" + HeroJson(kRanger, "Ranger", 0) + "," +
                              HeroJson(kPaladin, "Paladin", 0) + "," + HeroJson(kPriest, "Ice Priest", 0) +
                              "," + HeroJson(kCrimson, "Crimson Knight", 0) + "]}";
  content["gameAllies"] = R"({"listCharacters": [)" + HeroJson(kElfArcher, "Elf Archer", 0) + "," +
                          HeroJson(kMonk, "Monk", 1) + "," + HeroJson(kIceMage, "Ice Mage", 2) + "," +
                          HeroJson(kDragon, "Dragon", 3) + "]}";
  content["gameCastle"] = kCastles;
  return content;
}

/// A castle screen component standing in for the lead's: records the heroes it was asked to show.
class FakeCastleScreen : public engine::ComponentOf<FakeCastleScreen>, public CastleHeroPickView {
 public:
  void SelectHero(const std::shared_ptr<data::CharacterModel>& hero,
                  engine::GameObject* selectCell) override {
    heroes.push_back(hero);
    cells.push_back(selectCell);
  }
  std::vector<std::shared_ptr<data::CharacterModel>> heroes;
  std::vector<engine::GameObject*> cells;
};

/// The castle tutorial's guide standing in: counts the heroes put in its place.
class FakeTutorialGuide : public engine::ComponentOf<FakeTutorialGuide>, public EquipHeroTutorialView {
 public:
  void EquipHero() override { ++equipped; }
  int equipped = 0;
};

/// Paths of the scene's parts.
inline constexpr const char* kPanelPath = "Canvas/PanelLineUp";
inline std::string PlacePath(const std::string& place) { return std::string(kPanelPath) + "/" + place; }

class CastleTestBed {
 public:
  CastleTestBed() : bed_(CastleContent()) {
    data::PlaceholderArt::RegisterTemplates();
    engine::Instantiate(data::PlaceholderArt::kGamePrefabsTemplate);
    // The places' previews draw the heroes' own skeletons.
    data::SkeletonContent::Register(heroes::MainHeroTemplates::kSkeletonsResource);
    data::SkeletonContent::Register(heroes::AllyTemplates::kSkeletonsResource);
    services::Lang::getInstance()->setLanguage("English");
    shell::ShellTemplates::Register();
    engine::Instantiate(shell::MainController::kTemplateName);
    hub_ = data::GameDataManager::GetInstance();
    // The statistics row, as the start-up loads it with the player's rows.
    data::PlayerManager* players = data::PlayerManager::GetInstance();
    players->_gameStatsDBModel = players->GetGameStatsDBModel();
    auto analytics = std::make_unique<platform::AnalyticsDouble>();
    analytics_ = analytics.get();
    platform::Analytics::Set(std::move(analytics));
    CastleManager::ResetInstance();
    CastleManager::GetInstance()->GetCastleData();
    host().Step();
  }
  ~CastleTestBed() { platform::Analytics::Set(nullptr); }
  CastleTestBed(const CastleTestBed&) = delete;
  CastleTestBed& operator=(const CastleTestBed&) = delete;

  engine::TestHost& host() { return bed_.host(); }
  data::testing::HubTestBed& bed() { return bed_; }
  data::GameDataManager& hub() { return *hub_; }
  data::PlayerModel& model() { return *hub_->playerData; }
  data::PlayerDataModel& player() { return *model()._playerdata; }
  CastleManager& castle() { return *CastleManager::GetInstance(); }
  data::CastleDBModel& row() { return *castle().curCastleDBModel; }
  platform::AnalyticsDouble& analytics() { return *analytics_; }

  engine::Transform* Canvas() {
    if (!canvas_) canvas_ = engine::ui::UIFactory::CreateCanvas("Canvas");
    return canvas_->transform();
  }

  /// The castle screen's parts, built with their builders; `load` fills the line-up as the castle
  /// screen does when it starts.
  void BuildScreen(bool load = true) {
    heroPanel = HeroScreens::BuildHeroPanel(Canvas());
    allyPanel = BuildHeroSupportDetailPanel(Canvas());
    lineUp = LineUpScreens::BuildLineUpPanel(Canvas(), {0, 500});
    mainList = LineUpScreens::BuildMainHeroList(Canvas(), {0, -200}, {1000, 340}, heroPanel);
    alliesList = LineUpScreens::BuildAlliesList(Canvas(), {0, -600}, {1000, 340}, allyPanel);
    host().Step();
    if (load) lineUp->LoadHeroSlotOnCastle();
    host().Step();
  }

  /// The screen built again from nothing, as a new visit of the castle screen makes it.
  void RebuildScreen() {
    if (canvas_) engine::Destroy(canvas_);
    host().Flush();
    canvas_ = nullptr;
    BuildScreen();
  }

  /// The castle row at `level` with these slot columns (left front, right front, left back, right
  /// back), held by the castle manager and written to the database.
  void SetCastle(int level, int leftHero1 = 0, int rightHero1 = 0, int leftHero2 = 0, int rightHero2 = 0) {
    data::CastleDBModel& castleRow = row();
    castleRow.level = level;
    castleRow.leftHero1 = leftHero1;
    castleRow.rightHero1 = rightHero1;
    castleRow.leftHero2 = leftHero2;
    castleRow.rightHero2 = rightHero2;
    castle().curCastleModel->level = level;
    castle().UpdateCastle(castleRow);
  }

  /// Owns a copy of ally `charID` under owned index `index` at `level` (its row saved); returns it.
  std::shared_ptr<data::CharacterModel> OwnAlly(int index, int charID, int level = 1) {
    auto allyRow = std::make_shared<data::AllyHeroesDBModel>();
    allyRow->indexHero = index;
    allyRow->charID = charID;
    allyRow->level = level;
    allyRow->evolutionLevel = 1;
    allyRow->skillLevel = "1";
    model().listAllyHeroesDB[index] = allyRow;
    model().AddNewAllies(*allyRow);
    auto ally = model().GetAlliesHeroWithID(index);
    ally->level = level;
    ally->evolutionLevel = 1;
    data::PlayerManager::GetInstance()->SaveAllyHeroes(allyRow);
    host().Step();
    return ally;
  }

  /// Owns main hero `charID` at `level` (its row saved); returns the owned record.
  std::shared_ptr<data::CharacterModel> OwnHero(int charID, int level = 1) {
    data::GameItemManager::GetInstance()->UnlockMainHero(charID);
    std::shared_ptr<data::CharacterModel> hero;
    for (const auto& owned : model().listMainCharacter.listCharacters)
      if (owned && owned->charID == charID) hero = owned;
    hero->level = level;
    auto heroRow = model().listMainHeroesDB.at(charID);
    heroRow->level = level;
    data::PlayerManager::GetInstance()->SaveMainHeroes(heroRow);
    host().Step();
    return hero;
  }

  /// The castle row as stored in the database now.
  data::CastleDBModel StoredCastle() const {
    return bed_.OpenDatabase()->Table<data::CastleDBModel>().Where(&data::CastleDBModel::id, 1).First();
  }
  /// The player row as stored, once the queued saves have run.
  data::PlayerDataModel StoredPlayer() {
    host().Step();
    return bed_.OpenDatabase()->Table<data::PlayerDataModel>().First();
  }
  /// The statistics row as stored, once the queued saves have run.
  data::GameStatsDBModel StoredStats() {
    host().Step();
    return bed_.OpenDatabase()->Table<data::GameStatsDBModel>().First();
  }

  /// The events reported under `name`, their parameters in order.
  std::vector<std::vector<platform::AnalyticsParameter>> Events(const std::string& name) const {
    std::vector<std::vector<platform::AnalyticsParameter>> found;
    for (const auto& event : analytics_->events)
      if (event.name == name) found.push_back(event.parameters);
    return found;
  }

  /// A component of type `T` on a new object under the canvas.
  template <class T>
  T* Add(const std::string& name) {
    return engine::GameObject::Create(name, Canvas())->AddComponent<T>();
  }

  HeroUIController* heroPanel = nullptr;
  HeroSupportDetailUI* allyPanel = nullptr;
  CastleSlotUI* lineUp = nullptr;
  ListMainHeroTabCastleUI* mainList = nullptr;
  ListAlliesUI* alliesList = nullptr;

 private:
  data::testing::HubTestBed bed_;
  data::GameDataManager* hub_ = nullptr;
  platform::AnalyticsDouble* analytics_ = nullptr;
  engine::GameObject* canvas_ = nullptr;
};

/// How many of `stars` show.
inline int StarsShown(const std::vector<engine::ObjectRef<engine::GameObject>>& stars) {
  int shown = 0;
  for (const auto& star : stars) shown += star && star->activeSelf() ? 1 : 0;
  return shown;
}

}  // namespace game::management::castle_testing
