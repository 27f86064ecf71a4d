/*
 * Builds the cheat panel's screen and the small button that opens it. Register puts two builders
 * under the same path: one makes a whole canvas with a dim cover, the other a popup body under a
 * given parent. Both take their contents from BuildPanelBody, which names the buttons and the
 * status line with the constants that CheatPanel::Awake searches for.
 */
#include "game/shell/devtools/CheatScreens.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PopupRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"
#include "game/shell/devtools/CheatPanel.h"
#include "game/shell/devtools/DevTools.h"
#include "game/shell/popups/MenuLook.h"

namespace game::shell {

namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::ui::UIFactory;

// Over every screen canvas of a scene, popups included, when there is no camera to stand in front of.
constexpr int kOverlaySortingOrder = 900;
constexpr Vector2 kButtonSize{320.0f, 120.0f};
const engine::Color kCheatFace = engine::Color::FromBytes(170, 60, 160);

void BuildCheatCanvas(GameObject& root) {
  // Named without the template's folder, so a path ("CheatCanvas/PanelCheat/...") reaches its buttons.
  root.name = CheatScreens::kCanvasName;
  engine::ui::EnsureRectTransform(&root);
  // Kept inactive while it is put together, so that CheatPanel wakes at the end, with its canvas
  // set and its buttons in place; Awake wires only the buttons it finds at that moment.
  root.SetActive(false);
  auto* canvas = root.AddComponent<engine::ui::Canvas>();
  canvas->sortingOrder = kOverlaySortingOrder;
  // A dim cover over the screen below, so the panel reads as the one thing to press.
  UIFactory::CreatePanel("BlackFilter", root.transform(), {0, 0, 0, 0.6f});
  CheatScreens::BuildPanelBody(root.transform());
  root.AddComponent<CheatPanel>()->_canvas = canvas;
  root.SetActive(true);
}

GameObject* OpenPanelPopup(Transform* parent) {
  GameObject* body = CheatScreens::BuildPanelBody(parent);
  // Switched off before the component is added and handed back that way; activating the popup is
  // left to the caller.
  body->SetActive(false);
  body->AddComponent<CheatPanel>();
  return body;
}

}  // namespace

void CheatScreens::Register() {
  engine::Templates::Register(CheatPanel::CheatPanelPath, BuildCheatCanvas);
  engine::ui::PopupRegistry::Register(CheatPanel::CheatPanelPath, OpenPanelPopup);
}

GameObject* CheatScreens::BuildPanelBody(Transform* parent) {
  engine::ui::Image* panel = UIFactory::CreateImage("PanelCheat", parent, {}, kPanelSize, MenuLook::kPanel);
  Transform* at = panel->transform();
  // Offsets count from the panel's centre: on a panel 600 high the title lands at 300 - 70 = 230
  // and the Close button at -300 + 90 = -210.
  MenuLook::MakeText("Title", at, "Cheats", 48, {0, kPanelSize.y / 2 - 70}, {kPanelSize.x - 40, 70},
                     MenuLook::kTitle);
  MenuLook::MakeButton(CheatPanel::kButtonResetSkills, at, "Reset skills", {0, 40}, kButtonSize);
  // Starts empty; ResetSkills fills it after a press.
  MenuLook::MakeText(CheatPanel::kStatusName, at, "", 30, {0, -60}, {kPanelSize.x - 60, 50});
  MenuLook::MakeButton(CheatPanel::kButtonClose, at, "Close", {0, -kPanelSize.y / 2 + 90}, kButtonSize,
                       MenuLook::kCloseButton);
  return panel->gameObject();
}

ButtonCheat* CheatScreens::PlaceCheatButton(Transform* canvas, CheatPanelType type, Vector2 position) {
  // Callers get null when DevTools reports no placement, and must check before using the result.
  if (!DevTools::Placed()) return nullptr;
  engine::ui::Button* button =
      UIFactory::CreateButton(kButtonName, canvas, "DEV", position, {kButtonSide, kButtonSide}, kCheatFace);
  auto* cheat = button->gameObject()->AddComponent<ButtonCheat>();
  cheat->_panelType = type;
  // Click adds to the hold rather than replacing it: ButtonCheat counts a held press whatever the
  // action, with its default duration here.
  cheat->_action = ButtonAction::Click;
  return cheat;
}

}  // namespace game::shell
