// The home scene for the lessons of steps 4 to 8: a fresh player put at a lesson's step with the
// lesson ready, the tab that teaches it opened, and what a test reads back (step, preferences, which
// parts of a guide show).
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/test/TestHost.h"
#include "engine/ui/PopupRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"
#include "game/campaign/tutorials/UpgradeTabController.h"
#include "game/data/GameDataManager.h"
#include "game/data/GameItemManager.h"
#include "game/data/HubTestSupport.h"
#include "game/data/PlayerManager.h"
#include "game/data/database/PlayerDataModel.h"
#include "game/services/PlayerPreferDefined.h"
#include "game/shell/popups/GamePopupController.h"
#include "support/FreshHome.h"

namespace game::campaign::testing {

/// The tabs by their place in the tab bar.
inline constexpr int kCraftTab = 1;
inline constexpr int kFightTab = 2;
inline constexpr int kHeroesTab = 3;
inline constexpr int kUpgradeTab = 4;

inline const std::string kCraftGuide = "/Canvas/Panels/CraftTab/TutorialCraft";
inline const std::string kEquipGuide = "/Canvas/Panels/HeroesTab/TutorialEquipItems";
inline const std::string kCastleGuide = "/Canvas/Panels/UpgradeTab/TutorialUpgradeCastle";

class ItemLessonHome : public ::testing::Test {
 public:
  ItemLessonHome() : bed_(std::map<std::string, std::string>{}) {}

  void SetUp() override {
    stonewatch::test::PrepareHome(host());
    // The home tutorial's host, when the scene's own holder is not part of this build: an empty
    // holder whose showing a test can see.
    const std::string holder = shell::GamePopupController().popupTutorialEquipHeroTemplate;
    if (!engine::ui::PopupRegistry::Has(holder)) {
      engine::ui::PopupRegistry::Register(holder, [holder](engine::Transform* parent) {
        return engine::ui::UIFactory::CreateRect(holder, parent)->gameObject();
      });
    }
  }

  engine::TestHost& host() { return bed_.host(); }

  /// A fresh home scene with a main hero, then the step and "ReadyTutorial" set and tab `tab` opened;
  /// `settle` seconds pass after the press.
  engine::GameObject* OpenAt(int step, int ready, int tab, double settle) {
    data::PlayerModel& player = *data::GameDataManager::GetInstance()->playerData;
    if (player.listMainHeroesDB.empty()) data::GameItemManager::GetInstance()->UnlockMainHero(1);
    // The heroes tab shows the player's own hero, not a hero on trial.
    data::GameDataManager::GetInstance()->trialTestHero = 0;
    engine::GameObject* canvas = stonewatch::test::OpenFreshHome(host());
    if (!canvas) return nullptr;
    player._playerdata->money = 50000;
    player._playerdata->diamond = 500;
    SetStep(step);
    engine::PlayerPrefs::SetInt(services::PlayerPreferDefined::ReadyTutorial, ready);
    HookCastleGuide();
    if (!host().Click("/Canvas/Tabbar/Buttons/Tab" + std::to_string(tab))) return nullptr;
    host().Advance(settle);
    return canvas;
  }

  /// Puts the castle guide in the Upgrade tab's lesson hook when the scene's own hook is not part of
  /// this build (the hook's rules are tested with it).
  void HookCastleGuide() {
    engine::GameObject* tab = host().Find("/Canvas/Panels/UpgradeTab");
    engine::GameObject* guide = host().Find(kCastleGuide);
    if (!tab || !guide) return;
    auto* hook = tab->GetComponent<UpgradeTabController>();
    if (!hook) hook = tab->AddComponent<UpgradeTabController>();
    if (!hook->tutorialUpgradeCastle) hook->tutorialUpgradeCastle = guide;
  }

  static void SetStep(int step) { data::PlayerManager::GetInstance()->_playerdata->Tutorial = step; }
  static int Step() { return data::PlayerManager::GetInstance()->_playerdata->Tutorial; }
  static int Ready() { return engine::PlayerPrefs::GetInt(services::PlayerPreferDefined::ReadyTutorial); }
  static int ShowMap() { return engine::PlayerPrefs::GetInt(services::PlayerPreferDefined::ShowMapTutorial); }

  /// Whether the object at `path` exists and shows.
  bool Shows(const std::string& path) {
    engine::GameObject* object = host().Find(path);
    return object && object->activeInHierarchy();
  }

  /// Whether the home tutorial's host shows.
  static bool HostShows() {
    shell::GamePopupController* popups = shell::GamePopupController::GetInstance();
    return popups && popups->popupTutorialEquipHero && popups->popupTutorialEquipHero->activeInHierarchy();
  }
  static void HideHost() {
    shell::GamePopupController* popups = shell::GamePopupController::GetInstance();
    if (popups && popups->popupTutorialEquipHero) popups->popupTutorialEquipHero->SetActive(false);
  }

  /// The path from the scene's root to `object`, as `Find` and `Click` take it.
  static std::string PathOf(const engine::GameObject* object) {
    std::string path;
    for (const engine::Transform* at = object ? object->transform() : nullptr; at; at = at->parent())
      path = "/" + at->gameObject()->name + path;
    return path;
  }

  /// The distance between the centres of two objects.
  float Distance(const std::string& a, const std::string& b) {
    engine::GameObject* first = host().Find(a);
    engine::GameObject* second = host().Find(b);
    if (!first || !second) return 1e9f;
    const engine::Vector2 d = first->transform()->position() - second->transform()->position();
    return std::sqrt(d.x * d.x + d.y * d.y);
  }

 private:
  data::testing::HubTestBed bed_;
};

}  // namespace game::campaign::testing
