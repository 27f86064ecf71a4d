/*
 * Builds the hidden shell of a popup, from dimmed root to close button, and returns pointers to
 * its parts, leaving the caller to fill the panel, listen to the button and activate the root.
 */
#include "game/live/LivePopupFrame.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/render/Color.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"
#include "game/shell/popups/PopupController.h"

namespace game::live {
namespace {

using engine::Color;
using shell::MenuLook;

const Color kDim = Color::FromBytes(0, 0, 0, 150);
const Color kFrameEdge = Color::FromBytes(120, 96, 50);
constexpr float kFrameWidth = 12.0f;
constexpr engine::Vector2 kCloseSize{110, 110};

}  // namespace

LivePopupFrame LivePopupFrame::Make(const std::string& name, engine::Transform* parent,
                                    const MenuLook::Caption& title, engine::Vector2 panelSize) {
  LivePopupFrame frame;
  frame.root = engine::GameObject::Create(name, parent);
  frame.root->SetActive(false);
  engine::ui::EnsureRectTransform(frame.root)->Stretch();
  frame.root->AddComponent<engine::ui::Image>()->color = kDim;
  frame.root->AddComponent<engine::Animator>()->controllerName = shell::PopupController::kAnimatorController;
  frame.popup = frame.root->AddComponent<shell::PopupController>();
  frame.popup->curPopupType = shell::PopupController::PoopupType::PopupCenter;
  // The frame's edge behind the panel.
  engine::ui::Image* edge = engine::ui::UIFactory::CreateImage(
      "Frame", frame.root->transform(), {}, {panelSize.x + 2 * kFrameWidth, panelSize.y + 2 * kFrameWidth},
      kFrameEdge);
  // The edge is made before the panel, so the panel draws over it and a rim of 12 units shows: a
  // 1000 by 1600 panel gets a 1024 by 1624 edge. It is decoration, so touches on the rim fall
  // through to the dim root.
  edge->raycastTarget = false;
  frame.panel =
      engine::ui::UIFactory::CreateImage("Panel", frame.root->transform(), {}, panelSize, MenuLook::kPanel)
          ->transform();
  // Positions count from the panel's centre: on a panel 1600 high the title sits at y = 720, level
  // with the close button.
  MenuLook::MakeText("TextTitle", frame.panel, title, 64, {0, panelSize.y / 2 - 80}, {panelSize.x - 260, 100},
                     MenuLook::kTitle);
  frame.close =
      MenuLook::MakeButton("ButtonClose", frame.panel, "X", {panelSize.x / 2 - 80, panelSize.y / 2 - 80},
                           kCloseSize, MenuLook::kCloseButton, 48);
  return frame;
}

}  // namespace game::live
