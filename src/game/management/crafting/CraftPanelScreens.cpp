// The crafting panel in the menus' placeholder look. The left column shows what the recipe makes
// (name, rarity card, kind, price) with the detail, fill and craft buttons; the right side is the
// ingredient ring: the recipe cell in the middle and six anchors around it, top row up-left, up,
// up-right, bottom row bottom-left, bottom, bottom-right. Over everything lie, in drawing order, the
// input lock of the craft animation, the panel's item detail view and the result view opened at a
// craft: the result view lies above the lock, so the player can read and close it while the
// animation holds the rest of the screen.
#include "game/management/crafting/CraftPanelScreens.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/render/Color.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PopupRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "game/data/assets/PlaceholderArt.h"
#include "game/management/crafting/DetailCraftUI.h"
#include "game/management/crafting/ListMaterialCraftUI.h"
#include "game/management/crafting/MaterialRecipeItemUI.h"
#include "game/management/items/GameItemTypeUI.h"
#include "game/management/items/ItemArt.h"
#include "game/management/items/ItemDetailUIController.h"
#include "game/management/items/ItemPopupTemplates.h"
#include "game/shell/popups/MenuLook.h"
#include "game/shell/popups/PopupController.h"

namespace game::management {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Sprite;
using engine::SpriteShape;
using engine::Transform;
using engine::Vector2;
using engine::ui::Button;
using engine::ui::Image;
using engine::ui::RectTransform;
using engine::ui::Text;
using engine::ui::UIFactory;
using shell::MenuLook;

const Color kCellFace = Color::FromBytes(52, 60, 82);
const Color kRingBack = Color::FromBytes(30, 35, 48);
const Color kCraftButton = Color::FromBytes(60, 160, 90);
const Color kFillButton = Color::FromBytes(170, 70, 140);
const Color kAnchorMark = Color::FromBytes(255, 255, 255, 40);
const Color kDim = Color::FromBytes(0, 0, 0, 150);

// The left column, from the panel's middle.
constexpr float kColumnX = -340.0f;
constexpr float kColumnWidth = 320.0f;
// The ring, right of the column, and its cells.
constexpr float kRingX = 175.0f;
constexpr Vector2 kRingSize{660, 740};
constexpr Vector2 kCellSize{150, 190};
constexpr float kCornerX = 200.0f;
constexpr float kTopCornerY = 200.0f;
constexpr float kUpY = 255.0f;
constexpr float kCenterY = 30.0f;
constexpr float kBottomCornerY = -140.0f;
constexpr float kBottomY = -215.0f;
// An overlay that covers any phone screen wherever the panel is placed.
constexpr Vector2 kWholeScreen{6000, 6000};
// The result view's template and the views inside the panel: a detail panel with a close button.
constexpr float kViewWidth = 760.0f;
constexpr float kViewHeight = ItemPopupTemplates::kPanelHeight + 180.0f;

Image* Picture(const std::string& name, Transform* parent, Vector2 position, Vector2 size, Color color,
               std::optional<Sprite> sprite = std::nullopt) {
  Image* image = UIFactory::CreateImage(name, parent, position, size, color, std::move(sprite));
  image->raycastTarget = false;
  return image;
}

// An ingredient cell (or the recipe cell): picture, name, count, and the button over it.
MaterialRecipeItemUI* Cell(const std::string& name, Transform* ring, Vector2 position, bool recipe) {
  Image* face =
      UIFactory::CreateImage(name, ring, position, kCellSize, Color::White(),
                             Sprite::Make(SpriteShape::RoundedRect, recipe ? kFillButton : kCellFace));
  auto* button = face->gameObject()->AddComponent<Button>();
  auto* cell = face->gameObject()->AddComponent<MaterialRecipeItemUI>();
  button->onClick.AddListener(engine::Bind(cell, &MaterialRecipeItemUI::ShowItemDetail));
  button->interactable = false;  // until the cell shows something
  cell->btnItem = button;
  Transform* at = face->transform();
  cell->imgMaterial = Picture("ImgMaterial", at, {0, 25}, {110, 110}, Color::White(),
                              Sprite::Make(SpriteShape::Circle, Color::FromBytes(90, 96, 116)));
  cell->lblName = MenuLook::MakeText("TextName", at, "", 19, {0, -50}, {kCellSize.x - 6, 30});
  cell->lblNumb = MenuLook::MakeText("TextNumb", at, "", 26, {0, -78}, {kCellSize.x - 8, 32});
  return cell;
}

GameObject* Anchor(const std::string& name, Transform* ring, Vector2 position) {
  return Picture(name, ring, position, {24, 24}, kAnchorMark)->gameObject();
}

// An overlay the size of the screen that takes every touch: what lies under it can't be pressed.
Image* Overlay(const std::string& name, Transform* parent, Color color) {
  Image* overlay = UIFactory::CreateImage(name, parent, {}, kWholeScreen, color);
  overlay->raycastTarget = true;
  return overlay;
}

// A detail panel without buttons or price, with a close button under it, in a frame of `kViewWidth`.
ItemDetailUIController* DetailView(Transform* parent, Button*& close) {
  RectTransform* content = UIFactory::CreateRect("Content", parent, {}, {kViewWidth + 40, kViewHeight});
  UIFactory::CreateImage("Frame", content->transform(), {}, {kViewWidth + 40, kViewHeight}, MenuLook::kPanel)
      ->raycastTarget = true;
  ItemPopupTemplates::PanelParts parts;
  parts.buttons = false;
  parts.sellPrice = false;
  ItemDetailUIController* panel = ItemPopupTemplates::BuildItemDetailPanel("ItemDetail", content->transform(),
                                                                           {0, 70}, kViewWidth, parts);
  close = MenuLook::MakeButton("ButtonClose", content->transform(), MenuLook::Localized("close"),
                               {0, -kViewHeight / 2 + 70}, {300, 100}, MenuLook::kCloseButton, 40);
  return panel;
}

// Scales a view's content so it fits inside `height`.
void FitInside(GameObject* view, float height) {
  if (engine::Transform* content = view->transform()->Find("Content")) {
    const float scale = std::min(1.0f, height / kViewHeight);
    content->SetLocalScale({scale, scale});
  }
}

engine::GameObject* BuildPopupItemCraft(Transform* parent) {
  Image* background = UIFactory::CreatePanel(CraftPanelScreens::kPopupItemCraftTemplate, parent, kDim);
  GameObject* root = background->gameObject();
  // Built hidden, so its components wake with their fields set.
  root->SetActive(false);
  root->AddComponent<engine::Animator>()->controllerName = shell::PopupController::kAnimatorController;
  auto* popup = root->AddComponent<shell::PopupController>();
  Button* close = nullptr;
  DetailView(root->transform(), close);
  const engine::ObjectRef<shell::PopupController> closing = popup;
  close->onClick.AddListener([closing] {
    if (closing) closing->ClosePopup();
  });
  root->SetActive(true);
  return root;
}

}  // namespace

void CraftPanelScreens::Register() {
  engine::ui::PopupRegistry::Register(kPopupItemCraftTemplate, BuildPopupItemCraft);
}

DetailCraftUI* CraftPanelScreens::BuildCraftPanel(Transform* parent, Vector2 position, Vector2 size) {
  Image* back = UIFactory::CreateImage("DetailCraft", parent, position, size, MenuLook::kPanel);
  back->raycastTarget = false;
  GameObject* root = back->gameObject();
  // Built hidden: the components wake, and take their default pictures, once every field is set.
  root->SetActive(false);
  auto* panel = root->AddComponent<DetailCraftUI>();
  Transform* at = root->transform();

  // What the recipe makes.
  panel->lblName =
      MenuLook::MakeText("TextName", at, "", 40, {kColumnX, 320}, {kColumnWidth, 60}, MenuLook::kTitle);
  RectTransform* frame = UIFactory::CreateRect("ItemFrame", at, {kColumnX, 160}, {220, 220});
  auto* rarity = frame->gameObject()->AddComponent<GameItemTypeUI>();
  rarity->imgCenter = Picture("ImgCenter", frame->transform(), {}, {210, 210}, Color::White(),
                              Sprite::Make(SpriteShape::RoundedRect, kCellFace));
  rarity->imgBoder = Picture("ImgBoder", frame->transform(), {}, {220, 220}, Color::Clear());
  panel->imgItem = Picture("ImgItem", frame->transform(), {}, {150, 150}, Color::Black(),
                           Sprite::Make(SpriteShape::RoundedRect, Color::FromBytes(120, 124, 140), "?"));
  panel->lblType = MenuLook::MakeText("TextType", at, "", 32, {kColumnX, 20}, {kColumnWidth, 44});
  RectTransform* price = UIFactory::CreateRect("Price", at, {kColumnX, -35}, {kColumnWidth, 60});
  Picture("ImgCoin", price->transform(), {-80, 0}, {50, 50}, Color::White(), ItemArt::CurrencySprite(true));
  panel->lblPrice = MenuLook::MakeText("TextPrice", at, "", 38, {kColumnX + 55, -35}, {200, 60},
                                       Color::White(), engine::TextAnchor::MiddleLeft);

  panel->btnDetail =
      MenuLook::MakeButton("ButtonDetail", at, "Detail", {kColumnX, -115}, {260, 70}, MenuLook::kButton, 32);
  panel->btnDetail->onClick.AddListener(engine::Bind(panel, &DetailCraftUI::ShowDetailItem));
  panel->btnDetail->interactable = false;

  Button* fill = MenuLook::MakeButton("ButtonFillMaterial", at, "", {kColumnX, -210}, {300, 96}, kFillButton);
  panel->btnFillMaterial = fill;
  panel->lblFillMaterial = MenuLook::MakeText("Text", fill->transform(), MenuLook::Localized("fill_material"),
                                              26, {0, 20}, {290, 40});
  Picture("ImgGem", fill->transform(), {-65, -22}, {36, 36}, Color::White(), ItemArt::CurrencySprite(false));
  Text* gems = MenuLook::MakeText("TextFillGems", fill->transform(), "0", 30, {25, -22}, {120, 40},
                                  Color::White(), engine::TextAnchor::MiddleLeft);
  fill->gameObject()->SetActive(false);

  Button* craft = MenuLook::MakeButton("ButtonCraft", at, MenuLook::Localized("craft"), {kColumnX, -320},
                                       {300, 100}, kCraftButton, 44);
  panel->btnCraft = craft;
  panel->lblCraft = craft->gameObject()->GetComponentInChildren<Text>(true);
  craft->onClick.AddListener(engine::Bind(panel, &DetailCraftUI::CraftItemAction));
  craft->gameObject()->SetActive(false);

  // The ring.
  Image* ringBack = UIFactory::CreateImage("ListMaterialCraft", at, {kRingX, 0}, kRingSize, kRingBack);
  ringBack->raycastTarget = false;
  auto* ring = ringBack->gameObject()->AddComponent<ListMaterialCraftUI>();
  Transform* inRing = ringBack->transform();
  ring->posUpLeft = Anchor("PosUpLeft", inRing, {-kCornerX, kTopCornerY});
  ring->posUp = Anchor("PosUp", inRing, {0, kUpY});
  ring->posUpRight = Anchor("PosUpRight", inRing, {kCornerX, kTopCornerY});
  ring->posBottomLeft = Anchor("PosBottomLeft", inRing, {-kCornerX, kBottomCornerY});
  ring->posBottom = Anchor("PosBottom", inRing, {0, kBottomY});
  ring->posBottomRight = Anchor("PosBottomRight", inRing, {kCornerX, kBottomCornerY});
  ring->posCenter = Anchor("PosCenter", inRing, {0, kCenterY});
  const std::array<Vector2, 6> homes{{{-kCornerX, kBottomCornerY},
                                      {kCornerX, kBottomCornerY},
                                      {-kCornerX, kTopCornerY},
                                      {kCornerX, kTopCornerY},
                                      {0, kUpY},
                                      {0, kBottomY}}};
  for (size_t i = 0; i < homes.size(); ++i)
    ring->material[i] = Cell("Material" + std::to_string(i + 1), inRing, homes[i], false);
  ring->recipeUI = Cell("RecipeCell", inRing, {0, kCenterY}, true);
  ring->particleCraft = Picture("ParticleCraft", inRing, {0, kCenterY}, {260, 260}, Color::White(),
                                data::PlaceholderArt::Picture("sparkle", SpriteShape::Star,
                                                              Color::FromBytes(255, 190, 60), "Craft"))
                            ->gameObject();
  ring->particleEnd = Picture("ParticleEnd", inRing, {0, kCenterY}, {340, 340}, Color::White(),
                              data::PlaceholderArt::Picture("sparkle", SpriteShape::Star,
                                                            Color::FromBytes(255, 240, 150), "!"))
                          ->gameObject();
  ring->particleCraft->SetActive(false);
  ring->particleEnd->SetActive(false);
  ring->btnFillMaterial = fill;
  ring->lblNumbFillgems = gems;
  fill->onClick.AddListener(engine::Bind(ring, &ListMaterialCraftUI::FillAllMaterial));
  panel->materialCraftUI = ring;

  // Over the panel: the craft's input lock, then the detail view, then the result view.
  GameObject* lock = Overlay("BgLockAction", at, Color::Clear())->gameObject();
  lock->SetActive(false);
  ring->bgLockAction = lock;

  Image* detailBack = Overlay("PopupDetailItem", at, kDim);
  GameObject* detail = detailBack->gameObject();
  Button* closeDetail = nullptr;
  panel->popupDetailItem = DetailView(detail->transform(), closeDetail);
  panel->popupDetailObj = detail;
  const engine::ObjectRef<GameObject> shownDetail = detail;
  closeDetail->onClick.AddListener([shownDetail] {
    if (shownDetail) shownDetail->SetActive(false);
  });
  FitInside(detail, size.y);
  detail->SetActive(false);
  // A craft closes the detail view.
  ring->itemCraftDetail = detail;

  if (!engine::ui::PopupRegistry::Has(kPopupItemCraftTemplate)) Register();
  GameObject* result = engine::ui::PopupRegistry::Open(kPopupItemCraftTemplate, at);
  result->SetActive(false);
  FitInside(result, size.y);
  panel->itemCraftObj = result;
  panel->itemCraftDetail = result->GetComponentInChildren<ItemDetailUIController>(true);

  root->SetActive(true);
  panel->SetRecipeData(nullptr);
  return panel;
}

}  // namespace game::management
