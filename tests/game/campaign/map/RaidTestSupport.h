#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/test/TestHost.h"
#include "engine/ui/PopupRegistry.h"
#include "game/campaign/map/PopupRaid.h"
#include "game/campaign/map/RaidLevelController.h"
#include "game/data/GameItemManagerTestSupport.h"
#include "game/data/GameStageManager.h"
#include "game/data/assets/PlaceholderArt.h"
#include "game/data/database/GameStageDBModel.h"
#include "game/data/database/PlayerDataModel.h"
#include "game/data/records/LevelModel.h"
#include "game/data/records/ListLevelSave.h"
#include "game/services/Lang.h"
#include "game/shell/app/MainController.h"
#include "game/shell/app/ShellTemplates.h"
#include "game/shell/popups/AlertController.h"
#include "platform/Analytics.h"
#include "platform/AnalyticsDouble.h"

namespace game::campaign::testing {

/// Recipes and materials of the grant fixture that a stage can drop.
inline constexpr int kSwordRecipe = 3;
inline constexpr int kBowRecipe = 4;
inline constexpr int kIron = 601;
inline constexpr int kWood = 602;

/// A rolled recipe or material drop of `count` copies.
inline data::BonusRecipe Recipe(int id, int count) {
  data::BonusRecipe recipe;
  recipe.recipeID = id;
  recipe.numbRecipe = count;
  return recipe;
}
inline data::BonusMaterial Material(int id, int count) {
  data::BonusMaterial material;
  material.materialId = id;
  material.numbMaterial = count;
  return material;
}

/// A stage to look at and raid: zone 1, stage 3, ten plays a day at 6 stamina a play, and a raid that
/// surely brings 40 coins and 2 gems. No drops unless a test adds them.
inline std::shared_ptr<data::LevelModel> Stage() {
  auto level = std::make_shared<data::LevelModel>();
  level->zoneId = 1;
  level->id = 3;
  level->dailyPlay = 10;
  level->stamina = 6;
  level->minCoinRaid = 40;
  level->maxCoinRaid = 41;
  level->coinRaidRate = 100;
  level->minGemRaid = 2;
  level->maxGemRaid = 3;
  level->gemRaidRate = 100;
  return level;
}

/// A recipe drop with the same chance in every mode and a count in [min, max).
inline data::BonusRecipe RecipeDrop(int id, float rate, int min, int max) {
  data::BonusRecipe drop;
  drop.recipeID = id;
  drop.recipeRate = drop.recipeRateNormal = drop.recipeRateHard = rate;
  drop.minNumbRecipe = min;
  drop.maxNumbRecipe = max;
  return drop;
}

/// A material drop with the same chance in every mode and a count in [min, max).
inline data::BonusMaterial MaterialDrop(int id, float rate, int min, int max) {
  data::BonusMaterial drop;
  drop.materialId = id;
  drop.materialRate = drop.materialRateNormal = drop.materialRateHard = rate;
  drop.minNumbMaterial = min;
  drop.maxNumbMaterial = max;
  return drop;
}

/// Stage rows as they stand after wins in these modes.
struct Won {
  bool easy = false;
  bool normal = false;
  bool hard = false;
};

/// Forgets, when it goes, the popups and object templates registered while it lived, so the tests
/// that run later in the same program find the registries as they were.
class RegistrationsUndone {
 public:
  RegistrationsUndone()
      : popups_(engine::ui::PopupRegistry::Names()), templates_(engine::Templates::Names()) {}
  ~RegistrationsUndone() {
    for (const std::string& name : engine::ui::PopupRegistry::Names())
      if (std::find(popups_.begin(), popups_.end(), name) == popups_.end())
        engine::ui::PopupRegistry::Unregister(name);
    for (const std::string& name : engine::Templates::Names())
      if (std::find(templates_.begin(), templates_.end(), name) == templates_.end())
        engine::Templates::Unregister(name);
  }
  RegistrationsUndone(const RegistrationsUndone&) = delete;
  RegistrationsUndone& operator=(const RegistrationsUndone&) = delete;

 private:
  std::vector<std::string> popups_;
  std::vector<std::string> templates_;
};

/// A new player's game with the picture registry, the shell's templates, the app-wide controller and
/// the English texts; analytics recorded; the battle scene an empty one unless the program has one.
class RaidBed {
 public:
  RaidBed() {
    data::PlaceholderArt::RegisterTemplates();
    engine::Instantiate(data::PlaceholderArt::kGamePrefabsTemplate);
    shell::ShellTemplates::Register();
    // The play button's switch needs a battle scene; a program that has the real one keeps it.
    if (!engine::SceneManager::HasScene("GamePlayScene"))
      engine::SceneManager::RegisterScene("GamePlayScene", [](engine::Scene&) {});
    controller =
        engine::Instantiate(shell::MainController::kTemplateName)->GetComponent<shell::MainController>();
    auto recorder = std::make_unique<platform::AnalyticsDouble>();
    analytics = recorder.get();
    platform::Analytics::Set(std::move(recorder));
    services::Lang::getInstance()->setLanguage(services::Lang::kEnglish);
    grant.Step();
    grant.Settle();
  }

  engine::TestHost& host() { return grant.bed.host(); }
  data::PlayerDataModel& player() { return grant.player(); }

  /// The stage's row in memory after wins in the given modes and `playsToday` plays today.
  std::shared_ptr<data::GameStageDBModel> Row(const data::LevelModel& level, Won won = {},
                                              int playsToday = 0) {
    auto row = data::GameStageManager::GetInstance()->GetGameStage(level.zoneId, level.id);
    row->easyMode = won.easy ? 1 : 0;
    row->normalMode = won.normal ? 1 : 0;
    row->hardMode = won.hard ? 1 : 0;
    row->dailyPlay = playsToday;
    return row;
  }

  /// The index entry of a stage.
  static std::shared_ptr<data::LevelSaveModel> Entry(const data::LevelModel& level) {
    auto entry = std::make_shared<data::LevelSaveModel>();
    entry->zoneID = level.zoneId;
    entry->id = level.id;
    entry->levelJsonPath = "Level_" + std::to_string(level.zoneId) + "_" + std::to_string(level.id) + ".json";
    return entry;
  }

  /// Opens the app-wide stage popup for `level`, as a stage node does, and lets it start.
  RaidLevelController& Open(const std::shared_ptr<data::LevelModel>& level) {
    controller->ShowPopupRaidLevel(level, Entry(*level), nullptr);
    host().Step();
    return *host().Get(kPopup)->GetComponent<RaidLevelController>();
  }

  /// Whether the object at `path` under the stage popup (the popup itself for an empty path) is shown.
  bool Shown(const std::string& path) {
    const std::string full = path.empty() ? std::string(kPopup) : std::string(kPopup) + "/" + path;
    engine::GameObject* object = grant.bed.host().Find(full);
    return object && object->activeInHierarchy();
  }

  /// The content of the alert open now among the app-wide alerts, or nothing when none is open.
  std::optional<std::string> Alert() const {
    for (const auto* popup : {&controller->popupAlert, &controller->popupNoMoney}) {
      if (*popup && (*popup)->activeSelf())
        return (*popup)->GetComponent<shell::AlertController>()->lblContent->text;
    }
    return std::nullopt;
  }
  bool NoCoinsAlertOpen() const { return controller->popupNoMoney->activeSelf(); }

  /// The raid reward popup, once made.
  PopupRaid* RaidPopup() {
    engine::GameObject* popup =
        grant.bed.host().Find(std::string("MainController/") + PopupRaid::kTemplateName);
    return popup ? popup->GetComponent<PopupRaid>() : nullptr;
  }

  /// The names of the analytics events sent so far.
  std::vector<std::string> Events() const {
    std::vector<std::string> names;
    for (const auto& event : analytics->events) names.push_back(event.name);
    return names;
  }

  static constexpr const char* kPopup = "MainController/PopupRaidLevel";

  RegistrationsUndone registrations;  // last to go, after the game is reset
  data::testing::GrantBed grant;      // resets the game before the run and after it
  shell::MainController* controller = nullptr;
  platform::AnalyticsDouble* analytics = nullptr;
};

}  // namespace game::campaign::testing
