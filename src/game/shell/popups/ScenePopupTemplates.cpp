/*
 * Registers the builders of a menu scene's popups and assembles the canvas that hosts them.
 * Registration only stores the canvas builder; it runs when the template is instantiated, and then
 * opens the item popup by name from the popup registry. The item templates therefore have to be
 * registered before a canvas is created, not before its builder is registered.
 */
#include "game/shell/popups/ScenePopupTemplates.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PopupRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"
#include "game/management/PopupCraftReward.h"
#include "game/management/heroes/HeroScreens.h"
#include "game/management/items/ItemPopupTemplates.h"
#include "game/shell/home/PopupSettingTemplate.h"
#include "game/shell/popups/DetailPanels.h"
#include "game/shell/popups/GamePopupController.h"
#include "game/shell/popups/PopupRateGame.h"

namespace game::shell {
namespace {

void BuildPopupCanvas(engine::GameObject& root) {
  engine::ui::EnsureRectTransform(&root);
  root.AddComponent<engine::ui::Canvas>()->sortingOrder = ScenePopupTemplates::kPopupCanvasSortingOrder;
  auto* host = root.AddComponent<GamePopupController>();
  engine::ui::Image* filter =
      engine::ui::UIFactory::CreatePanel("BlackFilter", root.transform(), {0, 0, 0, 0.75f});
  filter->gameObject()->SetActive(false);
  host->blackFilter = filter->gameObject();
  // The scene's item popup, after the filter so it draws above it; hidden until an item is picked.
  if (engine::ui::PopupRegistry::Has(management::ItemPopupTemplates::kPopupItemsTemplate)) {
    // When the template is not registered, the canvas is still built and the host's
    // `popupItemDetail` is simply left unassigned.
    engine::GameObject* items = engine::ui::PopupRegistry::Open(
        management::ItemPopupTemplates::kPopupItemsTemplate, root.transform());
    items->SetActive(false);
    host->popupItemDetail = items;
  }
}

}  // namespace

void ScenePopupTemplates::Register() {
  // The builder looks up the item popup when it runs, so it can be registered ahead of the item
  // templates below.
  engine::Templates::Register(kPopupCanvasTemplate, BuildPopupCanvas);
  management::ItemPopupTemplates::Register();
  RegisterPopupItemDetail();
  PopupRateGame::RegisterTemplate();
  management::PopupCraftReward::RegisterTemplate();
  management::HeroScreens::Register();
  PopupSettingTemplate::Register();
}

}  // namespace game::shell
