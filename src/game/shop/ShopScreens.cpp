/*
 * Builds the gem shop, the shop tab and two popups in code and ties their objects to the
 * controllers through fields and button listeners. Register hands the popup builders to the
 * registry, while BuildShopTab fills a panel that its caller already has. The tab and the gem
 * popup both call BuildGemShop on a column made by BuildColumn, so a change to a gem row shows in
 * both. Texts that depend on data start empty, and gem rows, sale tags, the badge and the reward
 * cell start hidden, for the components to fill and show.
 */
#include "game/shop/ShopScreens.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Color.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/PopupRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "game/data/assets/PlaceholderArt.h"
#include "game/shell/popups/MenuLook.h"
#include "game/shell/popups/PopupController.h"
#include "game/shop/BlackMarket.h"
#include "game/shop/BlackMarketScreens.h"
#include "game/shop/FeatureBoxScreens.h"
#include "game/shop/GemPackKinds.h"
#include "game/shop/ItemBonusPackUI.h"
#include "game/shop/ItemIAPController.h"
#include "game/shop/LootBoxShopScreens.h"
#include "game/shop/MoneyController.h"
#include "game/shop/PopupClaimIAPUI.h"
#include "game/shop/PopupMoneyUI.h"
#include "game/shop/RemoteAdsPackUI.h"
#include "game/shop/ShopLootBoxController.h"
#include "game/shop/SpecialOfferScreens.h"
#include "game/shop/TabShopController.h"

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
const Color kRowFace = Color::FromBytes(56, 64, 86);
const Color kListBack = Color::FromBytes(30, 34, 46);
const Color kGem = Color::FromBytes(230, 60, 130);  // as the gems elsewhere in the game
const Color kBuy = Color::FromBytes(60, 150, 90);
const Color kTag = Color::FromBytes(210, 50, 50);
const Color kBadge = Color::FromBytes(150, 70, 170);
const Color kRemoveAds = Color::FromBytes(190, 120, 50);
const Color kCellFace = Color::FromBytes(44, 50, 68);

// The gem shop's header and rows.
constexpr float kHeaderHeight = 150.0f;
constexpr float kRowHeight = 170.0f;
constexpr float kColumnSpacing = 14.0f;
constexpr Vector2 kBuySize{260, 110};

// The shop tab inside its 1080 x 1600 panel: the title on top, the jumps under it, the column below.
constexpr float kJumpY = 560.0f;
// Centred at 560 and 100 high, the jumps cover 510 to 610. The scroll area below, centred at -140
// and 1280 high, ends at 500, which leaves a gap of 10; change these values together.
constexpr Vector2 kJumpSize{420, 100};
constexpr Vector2 kTabScrollSize{1000, 1280};
constexpr float kTabScrollY = -140.0f;

// The gem popup's panel.
constexpr Vector2 kMoneyPanelSize{1000, 1560};
// Centred at -60 in the panel, this covers -710 to 590, below the title, whose box ends at 650.
constexpr Vector2 kMoneyScrollSize{960, 1300};

// The claim popup's panel and its grid of reward cells.
constexpr Vector2 kClaimPanelSize{920, 1000};
// Four cells and three gaps of 16 take 4 * 190 + 3 * 16 = 808 of the 840 wide cell area. Two rows
// take 496 of its 620 height; a third would need 752.
constexpr Vector2 kClaimCellSize{190, 240};
constexpr int kClaimColumns = 4;

Text* Label(const std::string& name, Transform* parent, const MenuLook::Caption& text, int size,
            Vector2 position, Vector2 box, Color color = Color::White(),
            TextAnchor anchor = TextAnchor::MiddleCenter) {
  return MenuLook::MakeText(name, parent, text, size, position, box, color, anchor);
}

// For decoration only: the image gives up its touches, so it can't take a press or a drag meant
// for the button or scroll area around it.
Image* Picture(const std::string& name, Transform* parent, Vector2 position, Vector2 size, Color color,
               std::optional<Sprite> sprite = std::nullopt) {
  Image* image = UIFactory::CreateImage(name, parent, position, size, color, std::move(sprite));
  image->raycastTarget = false;
  return image;
}

// A scroll area of `size` at `position` with its clipping viewport and a column of sections that
// grows with them; returns the column.
RectTransform* BuildColumn(Transform* parent, Vector2 position, Vector2 size,
                           engine::ui::ScrollRect** scrollOut) {
  RectTransform* area = UIFactory::CreateRect("Scroll", parent, position, size);
  // The mask clips to this image, so it has to exist on the viewport. It is made with CreateImage
  // and not Picture, which leaves its touch setting alone.
  Image* viewport = UIFactory::CreateImage("Viewport", area->transform(), {}, size, kListBack);
  viewport->gameObject()->AddComponent<engine::ui::Mask>();
  RectTransform* content = UIFactory::CreateRect("Content", viewport->transform());
  // Anchors and pivot all sit at the top centre, so the column hangs from the viewport's top edge
  // and grows downward. Its height starts at 0 and is set by the size fitter from the sections'
  // preferred heights.
  content->Set({0.5f, 1.0f}, {0.5f, 1.0f}, {0.5f, 1.0f}, {size.x, 0}, {0, 0});
  auto* column = content->gameObject()->AddComponent<engine::ui::VerticalLayoutGroup>();
  column->spacing = kColumnSpacing;
  // The 10 on the left and the 10 on the right are the 20 that callers take off the scroll width
  // to get a section's width.
  column->padding = {10, 10, 10, 10};
  column->childAlignment = TextAnchor::UpperCenter;
  content->gameObject()->AddComponent<engine::ui::ContentSizeFitter>()->verticalFit =
      engine::ui::ContentSizeFitter::FitMode::PreferredSize;
  auto* scroll = area->gameObject()->AddComponent<engine::ui::ScrollRect>();
  scroll->content = content;
  scroll->viewport = viewport->GetComponent<RectTransform>();
  scroll->horizontal = false;
  scroll->movementType = engine::ui::ScrollRect::MovementType::Clamped;
  // A caller that doesn't need the scroll component passes null; the gem popup does, while the tab
  // keeps the component for its jumps.
  if (scrollOut) *scrollOut = scroll;
  return content;
}

// One gem row: the gem picture, the amount (two lines with the bonus), the sale tag in its corner and
// the buy button with the price on it. Built hidden: the list shows the rows it fills.
ItemIAPController* BuildRow(Transform* column, int index, float width, MoneyController* list) {
  // The position is left at zero because the column's layout places the row; only the size counts
  // here.
  RectTransform* rect =
      UIFactory::CreateRect("ItemIAP" + std::to_string(index), column, {}, {width, kRowHeight});
  auto* face = rect->gameObject()->AddComponent<Image>();
  face->sprite = Sprite::Make(SpriteShape::RoundedRect, kRowFace);
  face->raycastTarget = false;
  auto* row = rect->gameObject()->AddComponent<ItemIAPController>();
  Transform* at = rect->transform();
  // Positions are measured from the row's centre. At a width of 980, left is -490: the gem sits at
  // -390, the amount covers -300 to 140 and the buy button 200 to 460, 30 short of the right edge.
  const float left = -width / 2;
  // The gem, a little low, so that the sale tag in the corner leaves it whole.
  Picture("Icon", at, {left + 100, -8}, {110, 110}, kGem,
          data::PlaceholderArt::Picture("Gem", SpriteShape::Diamond, kGem));
  row->lblAmount =
      Label("TextAmount", at, "", 38, {left + 410, 0}, {440, 140}, Color::White(), TextAnchor::MiddleLeft);
  // Its centre is 65 above the row's centre, so the tag covers 40 to 90 and stands 5 above the
  // row's top edge at 85.
  Image* tag = Picture("SaleTag", at, {left + 90, kRowHeight / 2 - 20}, {170, 50}, kTag,
                       Sprite::Make(SpriteShape::RoundedRect, kTag));
  row->lblSale = Label("Text", tag->transform(), "", 24, {}, {170, 50});
  tag->gameObject()->SetActive(false);
  Button* buy =
      MenuLook::MakeButton("ButtonBuy", at, "", {width / 2 - kBuySize.x / 2 - 30, 0}, kBuySize, kBuy, 40);
  // The button is made with an empty caption and gets this text on top, so that the row has a
  // label of its own to write the price into.
  row->lblMoney = Label("Text", buy->transform(), "", 40, {}, kBuySize);
  // The listener keeps a reference and not the bare pointer, and tests it on each press, so a
  // press after the list is gone does nothing. The index is the row's place in listITemIap, which
  // is what BuyITem receives.
  const engine::ObjectRef<MoneyController> owner(list);
  buy->onClick.AddListener([owner, index] {
    if (MoneyController* shop = owner.Get()) shop->BuyITem(index);
  });
  rect->gameObject()->SetActive(false);
  return row;
}

// The frame every shop popup shares: a full-screen root whose dim image takes the touches meant for
// what lies beneath, the popup animator and controller, and a centred panel. Built hidden.
struct Frame {
  GameObject* root;
  Transform* panel;
  shell::PopupController* popup;
};

Frame MakeFrame(const std::string& name, Transform* parent, Vector2 panelSize) {
  GameObject* root = GameObject::Create(name, parent);
  // The root is switched off before any component is added, so the components don't wake while
  // their fields are still unset.
  root->SetActive(false);
  engine::ui::EnsureRectTransform(root)->Stretch();
  // This image keeps its touches, unlike those made by Picture; turning them off would let presses
  // through to the screen beneath.
  root->AddComponent<Image>()->color = kDim;
  root->AddComponent<engine::Animator>()->controllerName = shell::PopupController::kAnimatorController;
  auto* popup = root->AddComponent<shell::PopupController>();
  popup->curPopupType = shell::PopupController::PoopupType::PopupCenter;
  Image* panel = UIFactory::CreateImage("Panel", root->transform(), {}, panelSize, MenuLook::kPanel);
  return {root, panel->transform(), popup};
}

// The cast picks the ClosePopup that takes no arguments, which is the form a click listener can
// call.
void WireClose(Button* button, shell::PopupController* popup) {
  button->onClick.AddListener(engine::Bind(
      popup, static_cast<void (shell::PopupController::*)()>(&shell::PopupController::ClosePopup)));
}

// The popup has no purchase code of its own: BuildGemShop adds a separate MoneyController here,
// independent of the one in the shop tab. The rows are 940 wide, against 980 in the tab.
GameObject* BuildPopupMoney(Transform* parent) {
  Frame frame = MakeFrame(PopupMoneyUI::kTemplateName, parent, kMoneyPanelSize);
  auto* captions = frame.root->AddComponent<PopupMoneyUI>();
  captions->langGem =
      Label("TextTitle", frame.panel, "", 64, {0, kMoneyPanelSize.y / 2 - 80}, {700, 100}, MenuLook::kTitle);
  Button* close = MenuLook::MakeButton("ButtonClose", frame.panel, "X",
                                       {kMoneyPanelSize.x / 2 - 80, kMoneyPanelSize.y / 2 - 80}, {100, 100},
                                       MenuLook::kCloseButton, 48);
  WireClose(close, frame.popup);
  RectTransform* column = BuildColumn(frame.panel, {0, -60}, kMoneyScrollSize, nullptr);
  ShopScreens::BuildGemShop(column->transform(), kMoneyScrollSize.x - 20);
  return frame.root;
}

// A reward cell: the rarity backdrop and frame, the picture, the name and the count. A press shows the
// reward's detail.
ItemBonusPackUI* BuildRewardCell(Transform* parent) {
  RectTransform* rect = UIFactory::CreateRect("ItemBonusPack", parent, {}, kClaimCellSize);
  auto* cell = rect->gameObject()->AddComponent<ItemBonusPackUI>();
  auto* face = rect->gameObject()->AddComponent<Image>();
  face->sprite = Sprite::Make(SpriteShape::RoundedRect, kCellFace);
  rect->gameObject()->AddComponent<Button>();
  Transform* at = rect->transform();
  cell->imgCenter = Picture("ImgCenter", at, {0, 30}, {160, 160}, Color::White());
  cell->imgBoder = Picture("ImgBoder", at, {0, 30}, {170, 170}, Color::White());
  Image* item = MenuLook::MakePicture("ImgItem", at, {0, 30}, {120, 120});
  cell->imgItem = item;
  // The count inside the frame's lower right corner.
  cell->lblNumb =
      Label("TextNumb", at, "", 30, {28, -30}, {100, 40}, Color::White(), TextAnchor::MiddleRight);
  cell->lblName = Label("TextName", at, "", 24, {0, -92}, {kClaimCellSize.x, 44});
  // Wiring comes after the fields and the Button are in place, so WireCell gets a complete cell.
  PopupClaimIAPUI::WireCell(*cell);
  rect->gameObject()->SetActive(false);
  return cell;
}

GameObject* BuildPopupClaimIAP(Transform* parent) {
  Frame frame = MakeFrame(PopupClaimIAPUI::kTemplateName, parent, kClaimPanelSize);
  auto* claim = frame.root->AddComponent<PopupClaimIAPUI>();
  claim->langClaim =
      Label("TextTitle", frame.panel, "", 64, {0, kClaimPanelSize.y / 2 - 80}, {800, 100}, MenuLook::kTitle);
  RectTransform* cells = UIFactory::CreateRect("Cells", frame.panel, {0, 40}, {840, 620});
  auto* grid = cells->gameObject()->AddComponent<engine::ui::GridLayoutGroup>();
  grid->cellSize = kClaimCellSize;
  grid->spacing = {16, 16};
  grid->constraint = engine::ui::GridLayoutGroup::Constraint::FixedColumnCount;
  grid->constraintCount = kClaimColumns;
  grid->childAlignment = TextAnchor::UpperCenter;
  // The list starts with this one hidden cell; the grid places it, so the cell has no position of
  // its own.
  claim->listItemBonusClaim.emplace_back(BuildRewardCell(cells->transform()));
  Button* ok = MenuLook::MakeButton("ButtonClaim", frame.panel, MenuLook::Localized("close"),
                                    {0, -kClaimPanelSize.y / 2 + 100}, {340, 120}, kBuy, 44);
  WireClose(ok, frame.popup);
  return frame.root;
}

}  // namespace

// Only the builder functions are handed over; no popup is built by these calls. The names must be
// the same ones that MakeFrame gives the roots, which is why both use kTemplateName.
void ShopScreens::Register() {
  engine::ui::PopupRegistry::Register(PopupMoneyUI::kTemplateName, BuildPopupMoney);
  engine::ui::PopupRegistry::Register(PopupClaimIAPUI::kTemplateName, BuildPopupClaimIAP);
  // The gem shop sells through the router: its packs must have their grants before any delivery.
  RegisterGemPackKinds();
  LootBoxShopScreens::Register();
  BlackMarketScreens::Register();
}

// The rows are added to the column beside the header, not inside it. The returned list therefore
// sits on the header's object alone, and hiding or moving that object leaves the rows to the
// column's layout.
MoneyController* ShopScreens::BuildGemShop(Transform* column, float width) {
  RectTransform* header = UIFactory::CreateRect("GemShop", column, {}, {width, kHeaderHeight});
  auto* list = header->gameObject()->AddComponent<MoneyController>();
  Image* badge = Picture("X2Gem", header->transform(), {-width / 2 + 330, 0}, {620, 90}, kBadge,
                         Sprite::Make(SpriteShape::RoundedRect, kBadge));
  list->langX2Gem = Label("Text", badge->transform(), "", 34, {}, {600, 90});
  badge->gameObject()->SetActive(false);
  // lblX2Gem is the whole badge and langX2Gem the text on it, so the badge can be shown or hidden
  // together with its caption.
  list->lblX2Gem = badge->gameObject();
  // One row for each entry of kListItemID, in the same order: the loop index becomes the row's
  // position in listITemIap and the number its buy button sends.
  for (int i = 0; i < static_cast<int>(MoneyController::kListItemID.size()); ++i)
    list->listITemIap.emplace_back(BuildRow(column, i, width, list));
  return list;
}

// The order of the calls below is the order of the sections from top to bottom, since the column
// stacks its children as they are added. Each section that the tab needs to find later is stored
// in one of its fields.
TabShopController* ShopScreens::BuildShopTab(Transform* panel) {
  auto* tab = panel->gameObject()->AddComponent<TabShopController>();
  engine::ui::ScrollRect* scroll = nullptr;
  RectTransform* column = BuildColumn(panel, {0, kTabScrollY}, kTabScrollSize, &scroll);
  tab->scrollRect = scroll;
  tab->contentPanel = column;
  const float width = kTabScrollSize.x - 20;

  ShopLootBoxController* lootBoxes = LootBoxShopScreens::BuildLootBoxSection(column->transform(), width);
  tab->langLblTreasureBoxes = lootBoxes->lblTitle;
  tab->lootBoxObj = lootBoxes->gameObject();

  FeatureBoxScreens::BuildShopPacks(column->transform(), width);

  MoneyController* gems = BuildGemShop(column->transform(), width);
  tab->gemObj = gems->gameObject();
  // The button is a child of the gem header, so it scrolls with it. At a width of 980 it covers
  // 190 to 470, clear of the badge, which ends at 150. The gem popup doesn't get this button.
  Button* removeAds = MenuLook::MakeButton("ButtonRemoveAds", gems->transform(), "", {width / 2 - 160, 0},
                                           {280, 120}, kRemoveAds, 30);
  // The price is written when the button starts (the store's, or the catalogue's until it answers).
  Text* price = Label("Text", removeAds->transform(), "", 30, {0, -24}, {260, 44});
  Label("TextCaption", removeAds->transform(), "Remove ADS", 30, {0, 26}, {260, 44});
  auto* pack = removeAds->gameObject()->AddComponent<RemoteAdsPackUI>();
  pack->lblMoney = price;
  removeAds->onClick.AddListener(engine::Bind(pack, &RemoteAdsPackUI::BuyITem));

  SpecialOfferScreens::BuildSection(column->transform(), width);
  tab->blackMarketObj = BlackMarketScreens::BuildSection(column->transform(), width)->gameObject();

  // The jumps, over the column.
  Button* toLootBoxes = MenuLook::MakeButton("ButtonTreasure", panel, MenuLook::Localized("treasure"),
                                             {-230, kJumpY}, kJumpSize, MenuLook::kButton, 40);
  // The jumps are children of the panel and not of the column, so they stay in place while the
  // sections scroll.
  toLootBoxes->onClick.AddListener(engine::Bind(tab, &TabShopController::ScrollToLootBox));
  Button* toGems = MenuLook::MakeButton("ButtonGemPacks", panel, MenuLook::Localized("gem"), {230, kJumpY},
                                        kJumpSize, MenuLook::kButton, 40);
  toGems->onClick.AddListener(engine::Bind(tab, &TabShopController::ScrollToGem));
  return tab;
}

}  // namespace game::shop
