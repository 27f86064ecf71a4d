// The pack panel and the four app-wide pack popups made of it.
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
#include "game/shell/popups/MenuLook.h"
#include "game/shell/popups/PopupController.h"
#include "game/shop/BonusPackKinds.h"
#include "game/shop/PopupBonusPackUI.h"
#include "game/shop/PopupClaimIAPUI.h"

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
const Color kDim = Color::FromBytes(0, 0, 0, 150);
const Color kCellFace = Color::FromBytes(44, 50, 68);
const Color kBuy = Color::FromBytes(60, 150, 90);
const Color kTag = Color::FromBytes(210, 50, 50);
const Color kPaging = Color::FromBytes(70, 80, 110);
const Color kOldPrice = Color::FromBytes(170, 170, 180);
const Color kClaimBack = Color::FromBytes(30, 34, 46);

constexpr Vector2 kPanelSize{960, 1560};
// The grids take this as their cell size too, so changing it means checking both areas: in the
// pack grid three columns need 3 * 190 + 2 * 16 = 602 of 620 units, and two rows need 2 * 240 + 16
// = 496 of 520.
constexpr Vector2 kCellSize{190, 240};
constexpr Vector2 kCellSpacing{16, 16};
// Coins, gems and up to four items: three columns of two rows leave room for the paging buttons.
constexpr int kItemColumns = 3;
constexpr Vector2 kItemArea{620, 520};
constexpr float kItemAreaY = 150.0f;
constexpr int kClaimColumns = 4;
// Four columns need 4 * 190 + 3 * 16 = 808 of the 840 units. Three rows need 3 * 240 + 2 * 16 =
// 752 of 780, so twelve cells fit and a thirteenth would run out below.
constexpr Vector2 kClaimArea{840, 780};

Text* Label(const std::string& name, Transform* parent, const MenuLook::Caption& text, int size,
            Vector2 position, Vector2 box, Color color = Color::White()) {
  return MenuLook::MakeText(name, parent, text, size, position, box, color, TextAnchor::MiddleCenter);
}

Image* Picture(const std::string& name, Transform* parent, Vector2 position, Vector2 size, Color color,
               std::optional<Sprite> sprite = std::nullopt) {
  Image* image = UIFactory::CreateImage(name, parent, position, size, color, std::move(sprite));
  // Pictures are decoration: as raycast targets they would take the presses meant for the button
  // they lie on.
  image->raycastTarget = false;
  return image;
}

// A reward cell: the rarity backdrop and frame, the picture, the count and the name. A press on an
// item shows its detail.
ItemBonusPackUI* RewardCell(const std::string& name, Transform* parent, Vector2 position = {}) {
  // Cells placed in a grid leave `position` at its default, since the grid lays them out.
  RectTransform* rect = UIFactory::CreateRect(name, parent, position, kCellSize);
  auto* cell = rect->gameObject()->AddComponent<ItemBonusPackUI>();
  // The face stays a raycast target, unlike the one in `GoodsCell`, because it is the surface on
  // which the cell's button is pressed.
  auto* face = rect->gameObject()->AddComponent<Image>();
  face->sprite = Sprite::Make(SpriteShape::RoundedRect, kCellFace);
  rect->gameObject()->AddComponent<Button>();
  Transform* at = rect->transform();
  cell->imgCenter = Picture("ImgCenter", at, {0, 30}, {160, 160}, Color::White());
  // Ten units larger than the backdrop, so the frame stands out by 5 on each side.
  cell->imgBoder = Picture("ImgBoder", at, {0, 30}, {170, 170}, Color::White());
  cell->imgItem = MenuLook::MakePicture("ImgItem", at, {0, 30}, {120, 120});
  cell->lblNumb = MenuLook::MakeText("TextNumb", at, "", 30, {0, -60}, {180, 40}, Color::White(),
                                     TextAnchor::MiddleCenter);
  // The name box ends at -98 - 18 = -116, just inside the cell's lower edge at -120. A taller box
  // would reach out of the cell.
  cell->lblName = Label("TextName", at, "", 24, {0, -98}, {kCellSize.x, 36});
  return cell;
}

// A coins or gems cell: its picture and "+amount".
ItemBonusPackUI* GoodsCell(const std::string& name, Transform* parent, Color color, SpriteShape shape,
                           const std::string& picture, Vector2 position = {}) {
  // This cell has no button, and only `imgItem` and `lblNumb` are set. Code that handles both
  // kinds of cell can't count on the backdrop, the frame or the name being there.
  RectTransform* rect = UIFactory::CreateRect(name, parent, position, kCellSize);
  auto* cell = rect->gameObject()->AddComponent<ItemBonusPackUI>();
  auto* face = rect->gameObject()->AddComponent<Image>();
  face->sprite = Sprite::Make(SpriteShape::RoundedRect, kCellFace);
  face->raycastTarget = false;
  cell->imgItem = Picture("ImgItem", rect->transform(), {0, 30}, {120, 120}, color,
                          data::PlaceholderArt::Picture(picture, shape, color));
  cell->lblNumb = Label("TextNumb", rect->transform(), "", 32, {0, -70}, {kCellSize.x, 50});
  return cell;
}

engine::ui::GridLayoutGroup* Grid(RectTransform* area, int columns) {
  auto* grid = area->gameObject()->AddComponent<engine::ui::GridLayoutGroup>();
  grid->cellSize = kCellSize;
  grid->spacing = kCellSpacing;
  grid->constraint = engine::ui::GridLayoutGroup::Constraint::FixedColumnCount;
  grid->constraintCount = columns;
  grid->childAlignment = TextAnchor::UpperCenter;
  return grid;
}

template <class F>
void OnClick(Button* button, PopupBonusPackUI* panel, F action) {
  // The listener holds an object reference instead of the raw pointer and resolves it at each
  // press, so a press after the panel is gone does nothing.
  const engine::ObjectRef<PopupBonusPackUI> target(panel);
  button->onClick.AddListener([target, action] {
    if (PopupBonusPackUI* pack = target.Get()) (pack->*action)();
  });
}

// A popup of the table: the dim root, the popup controller and the pack panel. Built hidden.
GameObject* BuildPopup(const char* name, Transform* parent) {
  GameObject* root = GameObject::Create(name, parent);
  // Switched off before the components go on, so the popup can't show half built.
  root->SetActive(false);
  engine::ui::EnsureRectTransform(root)->Stretch();
  root->AddComponent<Image>()->color = kDim;
  root->AddComponent<engine::Animator>()->controllerName = shell::PopupController::kAnimatorController;
  auto* controller = root->AddComponent<shell::PopupController>();
  controller->curPopupType = shell::PopupController::PoopupType::PopupCenter;
  PopupBonusPackUI* panel = PopupBonusPackUI::MakePanel("Panel", root->transform());
  // Made after `MakePanel`, so it starts as the panel's last child, above the claim panel. Taking
  // over the claim panel's sibling index moves that panel one place up, over this button. This
  // relies on `popupClaim` being set already.
  Button* close = MenuLook::MakeButton("ButtonClose", panel->transform(), "X",
                                       {kPanelSize.x / 2 - 70, kPanelSize.y / 2 - 70}, {100, 100},
                                       MenuLook::kCloseButton, 48);
  // Beneath the claim panel, which covers the whole pack panel while it shows.
  close->transform()->SetSiblingIndex(panel->popupClaim->transform()->GetSiblingIndex());
  const engine::ObjectRef<shell::PopupController> closer(controller);
  close->onClick.AddListener([closer] {
    if (shell::PopupController* popup = closer.Get()) popup->ClosePopup();
  });
  // `MakePanel` hands the panel over switched off. Turning it on here shows nothing yet, because
  // the root is still off; from now on the root alone decides whether the popup is visible.
  panel->gameObject()->SetActive(true);
  return root;
}

}  // namespace

// Builds the whole panel and fills the component's references, then returns it inactive. The
// caller has to activate it.
PopupBonusPackUI* PopupBonusPackUI::MakePanel(const std::string& name, Transform* parent) {
  Image* back = UIFactory::CreateImage(name, parent, {}, kPanelSize, MenuLook::kPanel);
  GameObject* object = back->gameObject();
  // Off before the component is added, so the panel isn't live while its references are still
  // empty.
  object->SetActive(false);
  auto* panel = object->AddComponent<PopupBonusPackUI>();
  Transform* at = object->transform();
  // The title, description and claim parts are placed from the panel's edges: with a height of
  // 1560 `top` is 780, which puts the title at 690 and the claim button at -640.
  const float top = kPanelSize.y / 2;

  panel->lblName = Label("TextName", at, "", 60, {0, top - 90}, {660, 100}, MenuLook::kTitle);
  Image* tag = Picture("SaleTag", at, {-kPanelSize.x / 2 + 110, top - 90}, {170, 80}, kTag,
                       Sprite::Make(SpriteShape::RoundedRect, kTag));
  // A child of the tag, so it moves and hides with it. The tag itself is kept in no field; it can
  // be reached only as this label's parent.
  panel->lblSale = Label("TextSale", tag->transform(), "", 40, {}, {170, 80});
  panel->lblDes = Label("TextDes", at, "", 36, {0, top - 220}, {840, 130});

  // Sits at the same centre as the item grid, so the two would overlap if both were shown. It
  // starts hidden.
  panel->itemCoinsAlone =
      GoodsCell("ItemCoinsAlone", at, MenuLook::kTitle, SpriteShape::Circle, "Coins", {0, kItemAreaY});
  panel->itemCoinsAlone->gameObject()->SetActive(false);
  RectTransform* area = UIFactory::CreateRect("ListItem", at, {0, kItemAreaY}, kItemArea);
  Grid(area, kItemColumns);
  panel->listItem = area->gameObject();
  // Creation order is display order in the grid: coins, then gems, then the items.
  panel->itemBonusCoins =
      GoodsCell("ItemBonusCoins", area->transform(), MenuLook::kTitle, SpriteShape::Circle, "Coins");
  panel->itemBonusGem = GoodsCell("ItemBonusGem", area->transform(), Color::FromBytes(230, 60, 130),
                                  SpriteShape::Diamond, "Gem");
  // The one item cell built here. It is wired before it enters `listItemBonus` and starts hidden,
  // so an unfilled cell never appears.
  ItemBonusPackUI* first = RewardCell("ItemBonus", area->transform());
  PopupClaimIAPUI::WireCell(*first);
  first->gameObject()->SetActive(false);
  panel->listItemBonus.emplace_back(first);

  // Centred at -410 and 100 wide, the button ends at -360, which leaves 50 units to the grid's
  // edge at -310. The next button mirrors it.
  Button* prev = MenuLook::MakeButton("ButtonPrev", at, "<", {-kPanelSize.x / 2 + 70, kItemAreaY}, {100, 180},
                                      kPaging, 60);
  OnClick(prev, panel, &PopupBonusPackUI::PrevPackAction);
  panel->btnPrev = prev;
  Button* next = MenuLook::MakeButton("ButtonNext", at, ">", {kPanelSize.x / 2 - 70, kItemAreaY}, {100, 180},
                                      kPaging, 60);
  OnClick(next, panel, &PopupBonusPackUI::NextPackAction);
  panel->btnNext = next;

  panel->lblRealPrice = Label("TextRealPrice", at, "", 44, {-90, -230}, {320, 70}, kOldPrice);
  panel->lblSale2 = Label("TextSale2", at, "", 44, {150, -230}, {200, 70}, kTag);
  Button* buy = MenuLook::MakeButton("ButtonBuy", at, "", {0, -390}, {520, 170}, kBuy);
  // Both texts are children of the buy button, so their positions count from its centre: the
  // caption above, the price below.
  panel->langBuy = Label("TextBuy", buy->transform(), "", 36, {0, 40}, {500, 60});
  panel->lblPrice = Label("Text", buy->transform(), "", 52, {0, -25}, {500, 80});
  OnClick(buy, panel, &PopupBonusPackUI::BuyPackBonus);
  Button* terms =
      MenuLook::MakeButton("ButtonTerm", at, "Terms of Use", {0, -580}, {520, 90}, MenuLook::kPanel, 34);
  OnClick(terms, panel, &PopupBonusPackUI::TermOfUseAction);

  // The claim panel covers the pack panel once a pack with items is paid.
  Image* claim = UIFactory::CreateImage("PopupClaim", at, {}, kPanelSize, kClaimBack);
  // The claim panel is created last and has the pack panel's size, so it lies over everything
  // built before it. Parts added to the pack panel later must be moved beneath it, as the close
  // button is.
  Transform* claimAt = claim->transform();
  Label("TextTitle", claimAt, MenuLook::Localized("claim"), 64, {0, top - 100}, {800, 100}, MenuLook::kTitle);
  RectTransform* cells = UIFactory::CreateRect("Items", claimAt, {0, 60}, kClaimArea);
  Grid(cells, kClaimColumns);
  // The claim view has cells of its own, kept in `listItemBonusClaim`, so filling it leaves the
  // pack's item cells alone.
  ItemBonusPackUI* claimFirst = RewardCell("ItemBonus", cells->transform());
  PopupClaimIAPUI::WireCell(*claimFirst);
  claimFirst->gameObject()->SetActive(false);
  panel->listItemBonusClaim.emplace_back(claimFirst);
  Button* ok = MenuLook::MakeButton("ButtonClaim", claimAt, MenuLook::Localized("claim"), {0, -top + 140},
                                    {400, 140}, kBuy, 48);
  OnClick(ok, panel, &PopupBonusPackUI::ClaimAction);
  // Hidden until a claim is due; otherwise it would cover the pack and its buy button from the
  // start.
  claim->gameObject()->SetActive(false);
  panel->popupClaim = claim->gameObject();
  return panel;
}

void PopupBonusPackUI::Register() {
  // All four names share one builder, so the popups differ here only in the name of their root.
  // The lambda copies the pointer, not the text, so a name added to this list must outlive the
  // registration, as these constants do.
  for (const char* name : {kPopupBonusPack, kPopupBonusStartPack, kPopupBonusSpecialPack, kPopupBonusIAPPack})
    engine::ui::PopupRegistry::Register(name, [name](Transform* parent) { return BuildPopup(name, parent); });
  // The packs these popups sell are paid by the router, whether or not a popup is open.
  RegisterBonusPackKinds();
}

}  // namespace game::shop
