#include "game/live/DailyGiftScreens.h"

#include <algorithm>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/render/Color.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/PopupRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "game/live/DailyBonusItemUI.h"
#include "game/live/DailyGiftController.h"
#include "game/live/LivePopupFrame.h"
#include "game/shell/popups/GamePopupController.h"
#include "game/shell/popups/MenuLook.h"
#include "game/shell/popups/PopupController.h"

namespace game::live {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Sprite;
using engine::SpriteShape;
using engine::Transform;
using engine::Vector2;
using engine::ui::Button;
using engine::ui::Image;
using engine::ui::Text;
using engine::ui::UIFactory;
using shell::MenuLook;

const Color kVeil = Color::FromBytes(10, 12, 18, 170);
const Color kTick = Color::FromBytes(70, 190, 90);
const Color kGlow = Color::FromBytes(255, 211, 77);

constexpr Vector2 kPanelSize{1000, 1600};
constexpr int kColumns = 6;
constexpr Vector2 kSpacing{10, 10};
constexpr float kGridY = 150;
constexpr float kBoxY = -480;
constexpr float kClaimY = -690;

Image* Decoration(const std::string& name, Transform* parent, Vector2 position, Vector2 size,
                  const Sprite& sprite) {
  Image* image = UIFactory::CreateImage(name, parent, position, size, Color::White(), sprite);
  image->raycastTarget = false;
  return image;
}

GameObject* BuildWindow(Transform* parent) {
  GameObject* root = GameObject::Create(DailyGiftScreens::kTemplate, parent);
  root->SetActive(false);
  engine::ui::EnsureRectTransform(root)->Stretch();
  // The host's filter darkens the scene; the root still takes the touches meant for what lies beneath.
  root->AddComponent<Image>()->color = Color::Clear();
  root->AddComponent<engine::Animator>()->controllerName = shell::PopupController::kAnimatorController;
  root->AddComponent<shell::PopupController>()->curPopupType =
      shell::PopupController::PoopupType::PopupCenter;
  auto* window = root->AddComponent<DailyGiftController>();
  Transform* panel =
      UIFactory::CreateImage("Panel", root->transform(), {}, kPanelSize, MenuLook::kPanel)->transform();
  MenuLook::MakeText("TextTitle", panel, MenuLook::Localized("daily_gift"), 64, {0, kPanelSize.y / 2 - 80},
                     {kPanelSize.x - 260, 100}, MenuLook::kTitle);
  Button* close =
      MenuLook::MakeButton("ButtonClose", panel, "X", {kPanelSize.x / 2 - 80, kPanelSize.y / 2 - 80},
                           {110, 110}, MenuLook::kCloseButton, 48);
  close->onClick.AddListener([] {
    if (shell::GamePopupController* host = shell::GamePopupController::GetInstance()) host->ClosePopup();
  });

  const Vector2 cell = DailyGiftScreens::kCellSize;
  const int rows = (DailyGiftController::kDays + kColumns - 1) / kColumns;
  const Vector2 gridSize{kColumns * cell.x + (kColumns - 1) * kSpacing.x,
                         rows * cell.y + (rows - 1) * kSpacing.y};
  engine::ui::RectTransform* cells = UIFactory::CreateRect("ListItem", panel, {0, kGridY}, gridSize);
  auto* grid = cells->gameObject()->AddComponent<engine::ui::GridLayoutGroup>();
  grid->cellSize = cell;
  grid->spacing = kSpacing;
  grid->constraint = engine::ui::GridLayoutGroup::Constraint::FixedColumnCount;
  grid->constraintCount = kColumns;
  grid->childAlignment = engine::TextAnchor::UpperCenter;
  for (int day = 1; day <= DailyGiftController::kDays; ++day)
    DailyGiftScreens::BuildDayCell(cells->transform(), "Day" + std::to_string(day));
  window->listItemUIObj = cells->gameObject();

  Image* box = Decoration("Box", panel, {0, kBoxY}, {170, 150},
                          Sprite::Make(SpriteShape::RoundedRect, Color::FromBytes(170, 110, 50), "Gifts"));
  window->boxPos = box->gameObject();
  Button* claim = MenuLook::MakeButton("ButtonClaim", panel, MenuLook::Localized("claim"), {0, kClaimY},
                                       {440, 130}, LiveLook::kClaim, 48);
  claim->onClick.AddListener(engine::Bind(window, &DailyGiftController::ClaimAction));
  window->btnClaim = claim;

  // The flying reward: a cell without marks or day text, drawn over everything in the panel.
  DailyBonusItemUI* flying = DailyGiftScreens::BuildDayCell(panel, "BonusItem");
  flying->hasCollectObj = nullptr;
  flying->canCollectObj = nullptr;
  flying->lblDay->gameObject()->SetActive(false);
  flying->lblDay = nullptr;
  flying->GetComponent<Image>()->raycastTarget = false;
  flying->gameObject()->SetActive(false);
  window->bonusItemObj = flying->gameObject();
  return root;
}

}  // namespace

void DailyGiftScreens::Register() { engine::ui::PopupRegistry::Register(kTemplate, BuildWindow); }

DailyBonusItemUI* DailyGiftScreens::BuildDayCell(Transform* parent, const std::string& name, Vector2 position,
                                                 Vector2 size) {
  engine::ui::RectTransform* rect = UIFactory::CreateRect(name, parent, position, size);
  GameObject* object = rect->gameObject();
  object->AddComponent<Image>()->sprite = Sprite::Make(SpriteShape::RoundedRect, LiveLook::kCellFace);
  auto* cell = object->AddComponent<DailyBonusItemUI>();
  Transform* at = rect->transform();
  const float w = size.x;
  const float h = size.y;
  const float textHeight = std::max(30.0f, h * 0.2f);
  const int fontSize = static_cast<int>(textHeight * 0.75f);
  const float picture = std::min(w * 0.8f, h - 2 * textHeight - 10);
  const float middle = 0;
  cell->lblDay =
      MenuLook::MakeText("TextDay", at, "", fontSize, {0, h / 2 - textHeight / 2 - 2}, {w - 8, textHeight});
  cell->_imgBG = Decoration("ImgBG", at, {0, middle}, {picture, picture},
                            Sprite::Make(SpriteShape::RoundedRect, LiveLook::kCellFace));
  cell->imgBoder = Decoration("ImgBoder", at, {0, middle}, {picture + 8, picture + 8},
                              Sprite::Make(SpriteShape::RoundedRect, Color::Clear()));
  cell->imgItem = MenuLook::MakePicture("ImgItem", at, {0, middle}, {picture * 0.8f, picture * 0.8f});
  cell->lblNumbItem =
      MenuLook::MakeText("TextNumb", at, "", fontSize, {0, -h / 2 + textHeight / 2 + 2}, {w - 8, textHeight});

  // The claim mark: a golden outline round the whole cell that pulses while the day can be taken.
  Sprite glow = Sprite::Make(SpriteShape::RoundedRect, Color::Clear());
  glow.outlineColor = kGlow;
  glow.outline = 6.0f;
  Image* claimMark = Decoration("CanCollect", at, {}, {w + 6, h + 6}, glow);
  claimMark->gameObject()->AddComponent<engine::ui::CanvasGroup>()->blocksRaycasts = false;
  claimMark->gameObject()->SetActive(false);
  cell->canCollectObj = claimMark->gameObject();

  // The collected mark: a dark veil over the cell with a green tick.
  Image* veil = Decoration("HasCollect", at, {}, size, Sprite::Make(SpriteShape::RoundedRect, kVeil));
  const float tick = std::min(w, h) * 0.5f;
  Decoration("Tick", veil->transform(), {}, {tick, tick}, Sprite::Make(SpriteShape::Circle, kTick, "OK"));
  veil->gameObject()->SetActive(false);
  cell->hasCollectObj = veil->gameObject();
  return cell;
}

}  // namespace game::live
