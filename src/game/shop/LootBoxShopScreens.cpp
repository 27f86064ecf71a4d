/*
 * Builds the loot-box section of the shop and the loot-box popup out of code, with placeholder
 * shapes and fixed sizes. Register hands the popup's builder to the popup registry under its
 * template name, so it has to run before the popup is requested there. BuildLootBoxSection makes
 * the caption and the grid, fills the controller's list with hidden cells and returns the
 * controller. The builders only wire things up: button presses go to the methods of LootBoxItemUI
 * and PopupLootBoxInfo, and the cells write their own texts, prices and pictures later.
 */
#include "game/shop/LootBoxShopScreens.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Color.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/PopupRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "game/data/assets/PlaceholderArt.h"
#include "game/shell/components/ButtonSound.h"
#include "game/shell/popups/MenuLook.h"
#include "game/shell/popups/PopupController.h"
#include "game/shop/LootBoxItemUI.h"
#include "game/shop/PopupLootBoxInfo.h"
#include "game/shop/ShopLootBoxController.h"

namespace game::shop {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Sprite;
using engine::SpriteShape;
using engine::TextAnchor;
using engine::Transform;
using engine::Vector2;
using engine::ui::Button;
using engine::ui::Image;
using engine::ui::RectTransform;
using engine::ui::Text;
using engine::ui::UIFactory;
using shell::MenuLook;

// Placeholder look until there is art.
const Color kCellFace = Color::FromBytes(56, 64, 86);
const Color kGem = Color::FromBytes(230, 60, 130);  // as the gems elsewhere in the game
const Color kCoin = Color::FromBytes(240, 190, 40);
const Color kBuy = Color::FromBytes(60, 150, 90);
const Color kFree = Color::FromBytes(200, 120, 40);
const Color kTime = Color::FromBytes(160, 230, 160);

// The section: its caption over a grid of cells, two to a row.
constexpr float kCaptionHeight = 100.0f;
// Two columns and the gap take 2 * 475 + 16 = 966 units, so a section narrower than that cannot
// hold the grid.
constexpr Vector2 kCellSize{475, 540};
constexpr float kCellSpacing = 16.0f;
constexpr int kColumns = 2;

// Inside a cell, from its centre.
constexpr Vector2 kPictureSize{180, 180};
// The parts are stacked from the centre of a cell reaching from -270 to 270: name 204 to 260,
// picture 20 to 200, time -32 to 16, free button -113 to -43, buy buttons -255 to -125. Moving or
// enlarging one means checking its neighbours, as the narrowest gap is 4 units.
constexpr float kNameY = 232.0f;
constexpr float kPictureY = 110.0f;
constexpr float kTimeY = -8.0f;
constexpr float kFreeY = -78.0f;
constexpr Vector2 kFreeSize{220, 70};
constexpr float kBuyY = -190.0f;
constexpr Vector2 kBuySize{215, 130};

// The popup's back panel behind its box, buttons and results.
constexpr Vector2 kPopupBackSize{900, 1300};
// The close button takes its place from the panel's size and position: x is 450 - 70 = 380 and y
// is 60 + 650 - 70 = 640. At 100 units square it stays 20 units inside the top right corner.
constexpr Vector2 kPopupBackPosition{0, 60};

Text* Label(const std::string& name, Transform* parent, const std::string& text, int size, Vector2 position,
            Vector2 box, Color color = Color::White()) {
  return MenuLook::MakeText(name, parent, text, size, position, box, color);
}

// A price on a buy button: the currency's picture and the amount.
GameObject* Price(const std::string& name, Transform* parent, Color color, const std::string& picture,
                  engine::ObjectRef<engine::ui::Text>& amount) {
  RectTransform* group = UIFactory::CreateRect(name, parent, {0, -26}, {200, 50});
  Image* mark = UIFactory::CreateImage("Icon", group->transform(), {-70, 0}, {40, 40}, color,
                                       data::PlaceholderArt::Picture(picture, SpriteShape::Diamond, color));
  // The icon lies on top of the button and must not catch the press meant for it.
  mark->raycastTarget = false;
  // Stored through the reference into the cell's own field. It stays empty until
  // LootBoxItemUI::ShowPrices writes the amount.
  amount = MenuLook::MakeText("Text", group->transform(), "", 34, {22, 0}, {150, 48}, Color::White(),
                              TextAnchor::MiddleLeft);
  // The group is returned so that the cell can show or hide icon and amount together.
  return group->gameObject();
}

// A buy button of a cell: its caption on top, the price in gems or in coins below.
Button* BuyButton(const std::string& name, Transform* parent, float x, engine::ObjectRef<Text>& caption,
                  engine::ObjectRef<GameObject>& gems, engine::ObjectRef<Text>& gemCost,
                  engine::ObjectRef<GameObject>& coins, engine::ObjectRef<Text>& coinCost) {
  // The button's built-in text stays empty; the wording goes into the separate caption label,
  // which LootBoxItemUI::OnEnable fills.
  Button* button = MenuLook::MakeButton(name, parent, "", {x, kBuyY}, kBuySize, kBuy, 30);
  button->gameObject()->AddComponent<shell::ButtonSound>();
  caption = Label("TextCaption", button->transform(), "", 30, {0, 30}, {205, 44});
  // Both currency groups are made at the same spot, because the currency depends on the box the
  // cell is given later. ShowPrices leaves one of them visible.
  gems = Price("Gems", button->transform(), kGem, "Gem", gemCost);
  coins = Price("Coins", button->transform(), kCoin, "Coins", coinCost);
  return button;
}

// One box cell. Built inactive, so it wakes up with its fields set: the section shows the cells it
// fills and leaves the others hidden.
LootBoxItemUI* BuildCell(Transform* parent, int index) {
  RectTransform* rect = UIFactory::CreateRect("LootBox" + std::to_string(index), parent, {}, kCellSize);
  rect->gameObject()->SetActive(false);
  auto* face = rect->gameObject()->AddComponent<Image>();
  face->sprite = Sprite::Make(SpriteShape::RoundedRect, kCellFace);
  face->raycastTarget = false;
  auto* cell = rect->gameObject()->AddComponent<LootBoxItemUI>();
  Transform* at = rect->transform();
  // The place in the grid decides the free boxes: cell 0 offers the coin kind, cell 1 the gem
  // kind, later ones none. It has to be set before OffersFreeBoxes is asked below, since the
  // default kind is Other.
  cell->curLootboxType = index == 0   ? LootBoxItemUI::LootBoxType::Coins
                         : index == 1 ? LootBoxItemUI::LootBoxType::Gem
                                      : LootBoxItemUI::LootBoxType::Other;
  cell->lblName = Label("TextName", at, "", 40, {0, kNameY}, {kCellSize.x - 20, 56}, MenuLook::kTitle);
  // The picture is the way to the popup on the box with nothing opened.
  Button* picture =
      UIFactory::CreateButton("ButtonPicture", at, "", {0, kPictureY}, kPictureSize, Color::White());
  // The button's own image serves as the box picture, so ReloadData changes the sprite on the very
  // object that is pressed.
  cell->imgLootBox = picture->GetComponent<Image>();
  // The listeners capture this checked reference and not the raw pointer, so a press that arrives
  // after the cell is destroyed does nothing.
  const engine::ObjectRef<LootBoxItemUI> self(cell);
  picture->onClick.AddListener([self] {
    if (self) self->LootBoxInfo();
  });
  // For the other cells lblTime, txtFree and btnFree stay unset, which LootBoxItemUI allows for by
  // testing each before use.
  if (cell->OffersFreeBoxes()) {
    cell->lblTime = Label("TextTime", at, "", 32, {0, kTimeY}, {kCellSize.x - 20, 48}, kTime);
    Button* free = MenuLook::MakeButton("ButtonFree", at, "", {0, kFreeY}, kFreeSize, kFree, 34);
    free->gameObject()->AddComponent<shell::ButtonSound>();
    cell->txtFree = Label("Text", free->transform(), "", 34, {}, kFreeSize);
    free->onClick.AddListener([self] {
      if (self) self->OpenFreeLootBox();
    });
    cell->btnFree = free;
  }
  // Works out as (475 - 215) / 2 - 14 = 116. With centres at -116 and 116, the two buttons keep 14
  // units from the cell's sides and 17 between them.
  const float buyX = (kCellSize.x - kBuySize.x) / 2 - 14;
  Button* one = BuyButton("ButtonOpenX1", at, -buyX, cell->lblOpenBoxesX1, cell->gemObj, cell->_txtGemCost,
                          cell->CoinsObj, cell->_txtCoinCost);
  one->onClick.AddListener([self] {
    if (self) self->OpenLootBox(1);
  });
  Button* ten = BuyButton("ButtonOpenX10", at, buyX, cell->lblOpenBoxesX10, cell->gemX10Obj,
                          cell->_txtGemCostx10, cell->coinX10Obj, cell->_txtCoinCostx10);
  ten->onClick.AddListener([self] {
    if (self) self->OpenLootBox(10);
  });
  return cell;
}

GameObject* BuildPopup(Transform* parent) {
  GameObject* root = GameObject::Create(PopupLootBoxInfo::kTemplateName, parent);
  // Kept inactive while it is put together, so its components do not wake before the popup type is
  // set and the children exist.
  root->SetActive(false);
  engine::ui::EnsureRectTransform(root)->Stretch();
  root->AddComponent<engine::Animator>()->controllerName = shell::PopupController::kAnimatorController;
  auto* popup = root->AddComponent<shell::PopupController>();
  popup->curPopupType = shell::PopupController::PoopupType::PopupCenter;
  Image* back =
      UIFactory::CreateImage("Back", root->transform(), kPopupBackPosition, kPopupBackSize, MenuLook::kPanel,
                             Sprite::Make(SpriteShape::RoundedRect, MenuLook::kPanel));
  // The back panel catches presses, so one that misses the buttons does not go through to the
  // screen behind.
  back->raycastTarget = true;
  GameObject* panel = PopupLootBoxInfo::MakePanel("LootBoxInfo", root->transform());
  auto* lootBox = panel->GetComponent<PopupLootBoxInfo>();
  // Switches on only the panel's own state; it stays unseen until the inactive root above it is
  // shown.
  panel->SetActive(true);
  // The way out while a box is only shown; after an opening it closes as the claim button does.
  Button* close =
      MenuLook::MakeButton("ButtonBack", root->transform(), "X",
                           {kPopupBackSize.x / 2 - 70, kPopupBackPosition.y + kPopupBackSize.y / 2 - 70},
                           {100, 100}, MenuLook::kCloseButton, 48);
  close->gameObject()->AddComponent<shell::ButtonSound>();
  const engine::ObjectRef<PopupLootBoxInfo> ref(lootBox);
  close->onClick.AddListener([ref] {
    if (ref) ref->ClosePopupReward();
  });
  return root;
}

}  // namespace

void LootBoxShopScreens::Register() {
  PopupLootBoxInfo::RegisterAnimations();
  // The function itself is passed, so no popup is built at this point.
  engine::ui::PopupRegistry::Register(PopupLootBoxInfo::kTemplateName, BuildPopup);
}

ShopLootBoxController* LootBoxShopScreens::BuildLootBoxSection(Transform* column, float width) {
  // Rounds up, so an odd last cell gets a row of its own: five cells would give (5 + 2 - 1) / 2 =
  // 3 rows.
  const int rows = (kShopCells + kColumns - 1) / kColumns;
  // Gaps lie only between rows. Three rows would take 3 * 540 + 2 * 16 = 1652, and with the
  // caption strip and 20 units at the bottom the section would be 1772 high.
  const float gridHeight = rows * kCellSize.y + (rows - 1) * kCellSpacing;
  const float height = kCaptionHeight + gridHeight + 20;
  RectTransform* section = UIFactory::CreateRect("LootBoxes", column, {}, {width, height});
  auto* shop = section->gameObject()->AddComponent<ShopLootBoxController>();
  // Centred in the strip of kCaptionHeight at the top of the section.
  shop->lblTitle = Label("TextTitle", section->transform(), "", 52, {0, height / 2 - kCaptionHeight / 2},
                         {width - 40, 80}, MenuLook::kTitle);
  // Positions count from the section's centre. In the three-row case the grid's centre lies at 886
  // - 100 - 826 = -40, so it starts right under the caption strip and ends 20 units above the
  // bottom edge.
  RectTransform* cells = UIFactory::CreateRect(
      "Cells", section->transform(), {0, height / 2 - kCaptionHeight - gridHeight / 2}, {width, gridHeight});
  auto* grid = cells->gameObject()->AddComponent<engine::ui::GridLayoutGroup>();
  grid->cellSize = kCellSize;
  grid->spacing = {kCellSpacing, kCellSpacing};
  grid->constraint = engine::ui::GridLayoutGroup::Constraint::FixedColumnCount;
  // The same constant gives the row count above; a different number here would make the computed
  // height wrong.
  grid->constraintCount = kColumns;
  grid->childAlignment = TextAnchor::UpperCenter;
  // The loop index is both the place in the list and the index BuildCell takes the kind from, so
  // the coin and gem cells stand at positions 0 and 1 of listLootboxItemUI.
  for (int i = 0; i < kShopCells; ++i) shop->listLootboxItemUI.emplace_back(BuildCell(cells->transform(), i));
  return shop;
}

}  // namespace game::shop
