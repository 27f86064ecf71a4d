/*
 * Builds the common parts of the battle popups from UIFactory pieces and returns them for the
 * popup's own template to fill. MakeFrame supplies the hidden root with its panel and title, and
 * the other helpers add texts, buttons and reward cells under whatever parent they are given.
 * Sizes and positions count from the parent's centre. Texts and cell pictures ignore raycasts, so
 * a press reaches the button or panel behind them.
 */
#include "game/battle/BattlePopupLook.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "game/management/ItemEndGameRewardUI.h"
#include "game/shell/components/ButtonSound.h"
#include "game/shell/popups/PopupController.h"

namespace game::battle {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::ui::UIFactory;

// The root is switched off before any component is added. The animator's controller name and the
// popup type are therefore already set when the components first wake; activating the root earlier
// would let them wake half configured.
BattlePopupLook::Frame BattlePopupLook::MakeFrame(const std::string& name, Transform* parent,
                                                  Vector2 panelSize, const std::string& title) {
  GameObject* root = GameObject::Create(name, parent);
  root->SetActive(false);
  engine::ui::EnsureRectTransform(root)->Stretch();
  // Clear, but it takes the touches: the host's dark filter does the dimming.
  root->AddComponent<engine::ui::Image>()->color = Color{0.0f, 0.0f, 0.0f, 0.0f};
  root->AddComponent<engine::Animator>()->controllerName = shell::PopupController::kAnimatorController;
  root->AddComponent<shell::PopupController>()->curPopupType =
      shell::PopupController::PoopupType::PopupCenter;
  engine::ui::Image* panel = UIFactory::CreateImage("Panel", root->transform(), {0, 0}, panelSize, kPanel);
  // The title hangs from the panel's top edge whatever its height: for a panel 1000 high its
  // centre is 500 - 80 = 420, and its 110-unit box ends 25 below the edge. The width leaves 40
  // units free on both sides.
  engine::ui::Text* caption = UIFactory::CreateText(
      "TextTitle", panel->transform(), title, kTitleSize, {0, panelSize.y * 0.5f - 80.0f},
      {panelSize.x - 80.0f, 110}, engine::TextAnchor::MiddleCenter, kTitle);
  caption->raycastTarget = false;
  return {root, panel->transform(), caption};
}

engine::ui::Text* BattlePopupLook::MakeText(const std::string& name, Transform* parent,
                                            const std::string& text, int fontSize, Vector2 position,
                                            Vector2 size) {
  engine::ui::Text* label = UIFactory::CreateText(name, parent, text, fontSize, position, size);
  label->raycastTarget = false;
  return label;
}

// The click sound sits on the button's own object, so buttons made directly through UIFactory,
// such as the reward cells, do not get it.
engine::ui::Button* BattlePopupLook::MakeButton(const std::string& name, Transform* parent,
                                                const std::string& caption, Vector2 position, Color color,
                                                Vector2 size) {
  engine::ui::Button* button = UIFactory::CreateButton(name, parent, caption, position, size, color);
  button->gameObject()->AddComponent<shell::ButtonSound>();
  return button;
}

// A null button gives null. Passing true includes inactive objects in the search, which is needed
// while the popup is still hidden.
engine::ui::Text* BattlePopupLook::CaptionOf(engine::ui::Button* button) {
  return button ? button->GetComponentInChildren<engine::ui::Text>(true) : nullptr;
}

// The cell is itself a button, and its parts are children drawn in creation order: face, border,
// then item. The name text reaches beyond the 180 by 220 cell: it is 200 wide and its box ends at
// y -145, 35 below the cell's bottom edge at -110. Leave room for that when placing cells in rows.
management::ItemEndGameRewardUI* BattlePopupLook::MakeRewardCell(const std::string& name, Transform* parent,
                                                                 Vector2 position, const std::string& label) {
  constexpr Vector2 kCell{180, 220};
  engine::ui::Button* button = UIFactory::CreateButton(name, parent, "", position, kCell, kPanel);
  GameObject* cell = button->gameObject();
  auto* reward = cell->AddComponent<management::ItemEndGameRewardUI>();
  const Color face = Color::FromBytes(70, 78, 96);
  reward->imgCenter = UIFactory::CreateImage("ImgCenter", cell->transform(), {0, 20}, {160, 160}, face);
  // Starts fully transparent, so no border shows until a colour is given to it.
  reward->imgBoder = UIFactory::CreateImage("ImgBoder", cell->transform(), {0, 20}, {170, 170},
                                            Color{1.0f, 1.0f, 1.0f, 0.0f});
  reward->imgItem = UIFactory::CreateImage(
      "ImgItem", cell->transform(), {0, 20}, {130, 130}, Color::White(),
      engine::Sprite::Make(engine::SpriteShape::RoundedRect, Color::FromBytes(120, 130, 150), label));
  reward->lblNumb = MakeText("TextNumb", cell->transform(), "", 38, {0, -85}, {170, 50});
  reward->lblName = MakeText("TextName", cell->transform(), "", 26, {0, -125}, {200, 40});
  for (auto* image : {reward->imgCenter.Get(), reward->imgBoder.Get(), reward->imgItem.Get()})
    image->raycastTarget = false;
  button->onClick.AddListener(engine::Bind(reward, &management::ItemEndGameRewardUI::ShowItemsDetail));
  cell->SetActive(false);
  return reward;
}

management::ItemEndGameRewardUI* BattlePopupLook::MakeAmountCell(const std::string& name, Transform* parent,
                                                                 Vector2 position, const std::string& label) {
  management::ItemEndGameRewardUI* reward = MakeRewardCell(name, parent, position, label);
  // Only the button component is disabled. The listener added by MakeRewardCell stays attached, so
  // enabling the button again would bring the detail view back.
  reward->GetComponent<engine::ui::Button>()->enabled = false;
  return reward;
}

}  // namespace game::battle
