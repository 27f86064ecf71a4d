/*
 * Builds the hero widgets' element trees in code and hands their parts to the components that
 * drive them. Register stores the upgrade popup's builder under its name; that builder makes the
 * root and the frame, then leaves panels and tabs to BuildUpgradeFrame, which also works on an
 * element of the caller's own. The preview, icon and drag builders add a widget component to a
 * fresh element and return it without a hero, which the caller has to supply. Click handlers
 * capture an ObjectRef and test it at the click.
 */
#include "game/management/heroes/HeroPreviewScreens.h"

#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/GameObject.h"
#include "engine/render/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PopupRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "game/management/heroes/HeroOutGameUI.h"
#include "game/management/heroes/MoveHeroUI.h"
#include "game/management/heroes/SmallHeroUI.h"
#include "game/management/heroes/UpgradePopupControl.h"
#include "game/shell/popups/MenuLook.h"
#include "game/shell/popups/PopupController.h"

namespace game::management {
namespace {

using engine::Color;
using engine::TextAnchor;
using engine::Transform;
using engine::Vector2;
using engine::ui::Image;
using engine::ui::UIFactory;
using shell::MenuLook;

// Placeholder look until there is art.
const Color kIconFace = Color::FromBytes(52, 60, 82);
const Color kTabFace = Color::FromBytes(60, 70, 96);

constexpr Vector2 kSmallHeroSize{200, 240};
// The popup fills the home panels' area: the screen between the currency bar and the tab bar.
constexpr Vector2 kPopupSize{HeroPreviewScreens::kFrameWidth, HeroPreviewScreens::kFrameHeight};
// Two tabs of this width sit 20 apart around the centre: their centres are at x = -190 and 190, so
// they span -370 to -10 and 10 to 370.
constexpr Vector2 kTabSize{360, 110};

engine::GameObject* BuildPopupUpgrade(Transform* parent) {
  Image* background = UIFactory::CreatePanel(HeroPreviewScreens::kPopupUpgrade, parent, {0, 0, 0, 0.6f});
  engine::GameObject* root = background->gameObject();
  // Built inactive, so its components wake with their fields set.
  root->SetActive(false);
  root->AddComponent<engine::Animator>()->controllerName = shell::PopupController::kAnimatorController;
  auto* popup = root->AddComponent<shell::PopupController>();
  auto* frame = root->AddComponent<UpgradePopupControl>();

  Transform* at =
      UIFactory::CreateImage("Frame", root->transform(), {0, 0}, kPopupSize, MenuLook::kPanel)->transform();
  HeroPreviewScreens::BuildUpgradeFrame(at, frame);
  // Positions count from the frame's centre, so its upper edge is at 1600 / 2 = 800 and the back
  // button's centre at y = 730.
  const float top = kPopupSize.y * 0.5f;

  engine::ui::Button* back = MenuLook::MakeButton(
      "ButtonBack", at, "", {-kPopupSize.x * 0.5f + 120, top - 70}, {200, 100}, MenuLook::kCloseButton);
  // The caption is empty, so the button may carry no label. One that exists is reused and
  // otherwise one is added, so langBack is set either way.
  frame->langBack = back->gameObject()->GetComponentInChildren<engine::ui::Text>(true);
  if (!frame->langBack)
    frame->langBack = MenuLook::MakeText("Text", back->transform(), "", 36, {}, {200, 100});
  engine::ObjectRef<shell::PopupController> closing = popup;
  back->onClick.AddListener([closing] {
    if (closing) closing->ClosePopup();
  });
  return root;
}

}  // namespace

void HeroPreviewScreens::Register() { engine::ui::PopupRegistry::Register(kPopupUpgrade, BuildPopupUpgrade); }

// Tabs and panels are placed from the frame constants, not from the size of `at`. Panels are
// appended to listCanvas without clearing it, so a frame comes here once; a second call would put
// its panels at indices 2 and 3 while the tabs still ask for 0 and 1.
void HeroPreviewScreens::BuildUpgradeFrame(Transform* at, UpgradePopupControl* frame) {
  const float top = kPopupSize.y * 0.5f;
  // The order fixes the tab numbers: heroes is index 0 and castle index 1, the values the click
  // handlers pass to ShowPanel.
  const char* panelNames[] = {kPanelHeroes, kPanelCastle};
  for (const char* panelName : panelNames) {
    // With a height of 1440 and a centre at -80 a panel spans y from -800 to 640, which leaves the
    // upper 160 to the tabs (675 to 785).
    engine::ui::RectTransform* panel =
        UIFactory::CreateRect(panelName, at, {0, -80}, {kPopupSize.x, kFramePanelHeight});
    frame->listCanvas.emplace_back(panel->gameObject());
  }
  // back() is the castle panel, the last one appended.
  frame->listCanvas.back()->SetActive(false);

  // The tabs switch the panels; the heroes panel is the one shown first.
  engine::ui::Button* heroes =
      MenuLook::MakeButton("TabHeroes", at, "", {-kTabSize.x * 0.5f - 10, top - 70}, kTabSize, kTabFace);
  frame->langHeroes = heroes->gameObject()->GetComponentInChildren<engine::ui::Text>(true);
  if (!frame->langHeroes)
    frame->langHeroes = MenuLook::MakeText("Text", heroes->transform(), "", 40, {}, kTabSize);
  engine::ui::Button* castle =
      MenuLook::MakeButton("TabCastle", at, "", {kTabSize.x * 0.5f + 10, top - 70}, kTabSize, kTabFace);
  frame->langCastle = castle->gameObject()->GetComponentInChildren<engine::ui::Text>(true);
  if (!frame->langCastle)
    frame->langCastle = MenuLook::MakeText("Text", castle->transform(), "", 40, {}, kTabSize);
  engine::ObjectRef<UpgradePopupControl> control = frame;
  heroes->onClick.AddListener([control] {
    if (control) control->ShowPanel(0);
  });
  castle->onClick.AddListener([control] {
    if (control) control->ShowPanel(1);
  });
}

HeroOutGameUI* HeroPreviewScreens::BuildHeroPreview(const std::string& name, Transform* parent,
                                                    Vector2 position, Vector2 size) {
  engine::ui::RectTransform* rect = UIFactory::CreateRect(name, parent, position, size);
  // The skeleton has to be on the object before HeroOutGameUI joins it: that widget takes unset
  // references from its own object when it wakes, and nothing here sets _skeletonGraphic.
  auto* skeleton = rect->gameObject()->AddComponent<engine::SkeletonGraphic>();
  skeleton->raycastTarget = false;
  return rect->gameObject()->AddComponent<HeroOutGameUI>();
}

SmallHeroUI* HeroPreviewScreens::BuildSmallHero(const std::string& name, Transform* parent,
                                                Vector2 position) {
  Image* face = UIFactory::CreateImage(name, parent, position, kSmallHeroSize, kIconFace);
  auto* icon = face->gameObject()->AddComponent<SmallHeroUI>();
  // The name's box spans y from -80 to -40 and the level's from -116 to -80, so the two lines meet
  // without overlapping.
  icon->lblName = MenuLook::MakeText("lblName", face->transform(), "", 30, {0, -kSmallHeroSize.y * 0.5f + 60},
                                     {kSmallHeroSize.x, 40});
  icon->lblLevel =
      MenuLook::MakeText("lblLevel", face->transform(), "", 26, {0, -kSmallHeroSize.y * 0.5f + 22},
                         {kSmallHeroSize.x, 36}, MenuLook::kTitle);
  return icon;
}

MoveHeroUI* HeroPreviewScreens::BuildMoveHero(const std::string& name, Transform* parent) {
  Image* figure = UIFactory::CreateImage(
      name, parent, {0, 0}, {160, 200}, Color::White(),
      engine::Sprite::Make(engine::SpriteShape::RoundedRect, Color::FromBytes(90, 200, 170, 200), "Hero"));
  // The figure must not catch touches, or it would cover the elements it is dragged over.
  figure->raycastTarget = false;
  auto* widget = figure->gameObject()->AddComponent<MoveHeroUI>();
  figure->gameObject()->SetActive(false);
  return widget;
}

}  // namespace game::management
