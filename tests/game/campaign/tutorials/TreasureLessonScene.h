// A stand-in Shop tab for the treasure lesson until the shop's own tab is built: one loot-box cell,
// the free-open button, the popup host with a loot-box popup, and the treasure guide placed over the
// cell as the shop will place it.
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/test/TestHost.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"
#include "game/campaign/tutorials/ItemLessonScreens.h"
#include "game/campaign/tutorials/TutorialTreasure.h"
#include "game/shell/popups/GamePopupController.h"
#include "game/shell/popups/ScenePopupTemplates.h"
#include "game/shop/LootBoxItemUI.h"
#include "game/shop/LootBoxManager.h"
#include "game/shop/PopupLootBoxInfo.h"

namespace game::campaign::testing {

struct TreasureLessonScene {
  static constexpr const char* kName = "TreasureLessonStandIn";
  static inline const std::string kGuide = "/Canvas/ShopTab/TutorialTreasure";
  static inline const std::string kCell = "/Canvas/ShopTab/LootBoxCell";
  static inline const std::string kPopup = "/GamePopupController/PopupLootBox";

  static void Build(engine::Scene&) {
    engine::GameObject* canvas = engine::ui::UIFactory::CreateCanvas("Canvas");
    engine::ui::RectTransform* tab =
        engine::ui::UIFactory::CreateRect("ShopTab", canvas->transform(), {}, {1080, 1600});
    engine::ui::RectTransform* cellAt =
        engine::ui::UIFactory::CreateRect("LootBoxCell", tab->transform(), {-250, -300}, {300, 380});
    auto* cell = cellAt->gameObject()->AddComponent<shop::LootBoxItemUI>();
    cell->lblName =
        engine::ui::UIFactory::CreateText("TextName", cellAt->transform(), "", 36, {0, -150}, {300, 60});
    cell->SetLootBoxData(shop::LootBoxManager::GetInstance()->GetTreaSureModelWithID(1));
    engine::ui::Button* free = engine::ui::UIFactory::CreateButton("ButtonOpenFree", tab->transform(), "Free",
                                                                   {250, -300}, {300, 120});

    engine::GameObject* popups = engine::Instantiate(shell::ScenePopupTemplates::kPopupCanvasTemplate);
    engine::GameObject* panel = shop::PopupLootBoxInfo::MakePanel("PopupLootBox", popups->transform());
    popups->GetComponent<shell::GamePopupController>()->popupLootBoxInfo = panel;
    auto* popup = panel->GetComponent<shop::PopupLootBoxInfo>();

    engine::GameObject* guideObject =
        engine::Instantiate(ItemLessonScreens::kTutorialTreasureTemplate, tab->transform());
    ItemLessonScreens::PlaceTreasureGuide(*guideObject->GetComponent<TutorialTreasure>(), *cell, *popup,
                                          free);
  }

  static void Register() { engine::SceneManager::RegisterScene(kName, &Build); }

  /// Loads the stand-in tab (the player row must exist: open a home scene first) and shows the guide as
  /// the Shop tab's lesson hook does; returns the guide once its bubble has arrived.
  static TutorialTreasure* Open(engine::TestHost& host) {
    host.LoadScene(kName);
    host.Step();
    engine::GameObject* guide = host.Find(kGuide);
    if (!guide) return nullptr;
    guide->SetActive(true);
    host.Advance(1.0);
    return guide->GetComponent<TutorialTreasure>();
  }
};

}  // namespace game::campaign::testing
