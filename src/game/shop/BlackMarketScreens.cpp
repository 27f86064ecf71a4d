/*
 * Builds the black-market section of the shop and its detail popup in code, and hooks both into
 * the rest of the game. Register puts the popup's builder in the popup registry and supplies the
 * look-up that reward details use for offers; it has to run before BuildSection, which opens the
 * popup only if its name is registered. BuildSection lays out the header and a grid with one offer
 * cell, from which the screen copies the others. Objects are built inactive and their fields
 * filled in first, so components don't wake half set up.
 */
#include "game/shop/BlackMarketScreens.h"

#include <optional>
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
#include "game/management/crafting/RecipeListScreens.h"
#include "game/management/items/ItemDetailUIController.h"
#include "game/management/items/ItemPopupTemplates.h"
#include "game/shell/popups/DetailGameItemController.h"
#include "game/shell/popups/DetailPanels.h"
#include "game/shell/popups/MenuLook.h"
#include "game/shell/popups/PopupController.h"
#include "game/shop/BlackMarket.h"
#include "game/shop/BlackMarketManager.h"
#include "game/shop/DetailBlackMarketItem.h"
#include "game/shop/ItemBlackMarketUI.h"
#include "game/shop/PopupLootBoxInfo.h"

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
const Color kSectionBack = Color::FromBytes(56, 64, 86);
const Color kCellFace = Color::FromBytes(44, 50, 68);
const Color kGem = Color::FromBytes(230, 60, 130);
const Color kCoin = Color::FromBytes(250, 200, 60);
const Color kBuy = Color::FromBytes(60, 150, 90);
const Color kTag = Color::FromBytes(210, 50, 50);
const Color kVip = Color::FromBytes(150, 70, 170);
const Color kDetailFrame = Color::FromBytes(40, 44, 60);

// The section: its header over a grid of three cells to a row, room for the default and extra slots
// of the content and the buy-a-slot cell.
constexpr int kColumns = 3;
// Four rows of three give room for 12 cells, counting the buy-a-slot cell. The section's height is
// fixed from this number, so content with more slots than that needs more rows here.
constexpr int kRows = 4;
constexpr Vector2 kCellSize{300, 380};
constexpr float kCellSpacing = 16.0f;
constexpr float kHeaderHeight = 230.0f;
// Header, four cells of 380, three gaps of 16 and a bottom margin of 40: 230 + 1520 + 48 + 40 =
// 1838. BuildSection places the grid from the same constants, so they have to change together.
constexpr float kSectionHeight = kHeaderHeight + kRows * kCellSize.y + (kRows - 1) * kCellSpacing + 40.0f;

// The cell's parts, from its centre.
constexpr Vector2 kPictureAt{0, 70};
constexpr Vector2 kPriceAt{0, -140};
// Centred at -140 and 72 high, the button's top edge is at -104, just under the name label, whose
// box ends at -103.
constexpr Vector2 kPriceSize{260, 72};

// The detail popup.
constexpr Vector2 kDetailSize{900, 1560};
// Offsets run from the panel's centre, whose lower edge is at -780. The buy button, 110 high,
// covers -615 to -505 and the close button, 100 high, covers -740 to -640, which leaves 25 between
// them.
constexpr float kDetailBuyY = -560.0f;
constexpr float kDetailCloseY = -690.0f;

Image* Picture(const std::string& name, Transform* parent, Vector2 position, Vector2 size, Color color,
               std::optional<Sprite> sprite = std::nullopt) {
  Image* image = UIFactory::CreateImage(name, parent, position, size, color, std::move(sprite));
  // Decorative pictures must not catch clicks, or an icon lying on a button would take the press
  // meant for it.
  image->raycastTarget = false;
  return image;
}

Text* Label(const std::string& name, Transform* parent, const MenuLook::Caption& text, int size,
            Vector2 position, Vector2 box, Color color = Color::White(),
            TextAnchor anchor = TextAnchor::MiddleCenter) {
  return MenuLook::MakeText(name, parent, text, size, position, box, color, anchor);
}

/// One currency face inside a price button: a small coin or gem and the amount beside it.
GameObject* PriceFace(const std::string& name, Transform* button, bool coins, Vector2 size,
                      engine::ObjectRef<Text>* label) {
  // The gem and coin faces of a button are both made at its centre, one over the other, so only
  // one may be active at a time. Both start hidden.
  RectTransform* face = UIFactory::CreateRect(name, button, {}, size);
  const Color tint = coins ? kCoin : kGem;
  // The icon is 44 wide and centred 40 in from the left edge, and the text box starts where it
  // ends. On a 260 wide button the icon spans -112 to -68 and the text -68 to 112.
  Picture("Icon", face->transform(), {-size.x / 2 + 40, 0}, {44, 44}, tint,
          data::PlaceholderArt::Picture(coins ? "Coins" : "Gem",
                                        coins ? SpriteShape::Circle : SpriteShape::Diamond, tint));
  *label = Label("Text", face->transform(), "", 36, {22, 0}, {size.x - 80, size.y});
  face->gameObject()->SetActive(false);
  return face->gameObject();
}

/// The first offer cell; the screen copies it for the others. Built hidden.
ItemBlackMarketUI* BuildCell(Transform* parent) {
  RectTransform* rect = UIFactory::CreateRect("ItemBlackMarket0", parent, {}, kCellSize);
  GameObject* object = rect->gameObject();
  // Made inactive before the component is added, since the component's references are filled in
  // only further down.
  object->SetActive(false);
  Picture("Face", rect->transform(), {}, kCellSize, kCellFace,
          Sprite::Make(SpriteShape::RoundedRect, kCellFace));
  auto* cell = object->AddComponent<ItemBlackMarketUI>();

  // The cell has two faces of the same size in the same place: Info for an offer and Expand for
  // buying a slot. Expand is hidden at the end, so a new cell starts out as an offer.
  RectTransform* info = UIFactory::CreateRect("Info", rect->transform(), {}, kCellSize);
  Transform* at = info->transform();
  cell->infoObj = info->gameObject();
  cell->_imgBG = Picture("ImgBG", at, {0, 20}, {kCellSize.x - 20, kCellSize.y - 60}, Color::Clear());
  cell->imgCenter = Picture("ImgCenter", at, kPictureAt, {190, 190}, Color::White());
  cell->imgBoder = Picture("ImgBoder", at, kPictureAt, {200, 200}, Color::White());
  cell->imgItem = MenuLook::MakePicture("ImgItem", at, kPictureAt, {140, 140});
  // The box ends at x = 100, the right edge of the 200 wide border, and right alignment puts the
  // number in the picture's lower right corner.
  cell->lblNumb = Label("TextNumb", at, "", 30, {40, 0}, {120, 40}, Color::White(), TextAnchor::MiddleRight);
  cell->lblName = Label("TextName", at, "", 28, {0, -68}, {kCellSize.x - 16, 70});
  Image* sale = Picture("Sale", at, {-kCellSize.x / 2 + 60, kCellSize.y / 2 - 30}, {110, 46}, kTag,
                        Sprite::Make(SpriteShape::RoundedRect, kTag));
  cell->lblSale = Label("Text", sale->transform(), "", 26, {}, {110, 46});
  cell->saleObj = sale->gameObject();
  Image* vip = Picture("Vip", at, {0, kCellSize.y / 2 - 30}, {80, 40}, kVip,
                       Sprite::Make(SpriteShape::RoundedRect, kVip));
  Label("Text", vip->transform(), "VIP", 24, {}, {80, 40});
  vip->gameObject()->SetActive(false);
  cell->vipSale = vip->gameObject();
  Button* buy = MenuLook::MakeButton("ButtonBuy", at, "", kPriceAt, kPriceSize, kBuy);
  cell->gemObj = PriceFace("Gem", buy->transform(), false, kPriceSize, &cell->lblGems);
  cell->coinObj = PriceFace("Coin", buy->transform(), true, kPriceSize, &cell->lblCoins);
  // No click handler is attached here; the cell only receives its buttons as references. In the
  // detail popup the handlers are added while it is built.
  cell->btnBuy = buy;
  cell->btnInfo = MenuLook::MakeButton("ButtonInfo", at, "i", {kCellSize.x / 2 - 40, kCellSize.y / 2 - 40},
                                       {60, 60}, MenuLook::kButton, 34);

  RectTransform* expand = UIFactory::CreateRect("Expand", rect->transform(), {}, kCellSize);
  cell->exPandObj = expand->gameObject();
  Label("Plus", expand->transform(), "+", 160, {0, 50}, {200, 200}, MenuLook::kTitle);
  Button* unlock = MenuLook::MakeButton("ButtonUnlock", expand->transform(), "", kPriceAt, kPriceSize, kBuy);
  cell->gemExpand = PriceFace("Gem", unlock->transform(), false, kPriceSize, &cell->lblGemsExpand);
  cell->coinExpand = PriceFace("Coin", unlock->transform(), true, kPriceSize, &cell->lblCoinsExpand);
  cell->btnUnlock = unlock;
  expand->gameObject()->SetActive(false);
  return cell;
}

/// A panel of the detail popup showing a record's picture and one line, hidden until shown.
template <class Panel>
GameObject* AddPlaceholderPanel(const std::string& name, Transform* parent) {
  // Panel can be any component with picture and label fields. The panel takes the same centre as
  // the item panel, so the popup should show one of them at a time.
  RectTransform* rect = UIFactory::CreateRect(name, parent, {0, 140}, {800, 700});
  auto* panel = rect->gameObject()->AddComponent<Panel>();
  panel->picture = Picture("Picture", rect->transform(), {0, 120}, {360, 360}, Color::White());
  panel->label = Label("Label", rect->transform(), "", 48, {0, -180}, {780, 120});
  rect->gameObject()->SetActive(false);
  return rect->gameObject();
}

// Builds the popup's hierarchy under the given parent and returns its root still inactive. The
// root carries the dimmed background, the popup controller and the detail component; the visible
// parts sit on the centred panel. The parts for each kind of reward are made up front, so showing
// an offer is a matter of switching panels.
GameObject* BuildPopupDetail(Transform* parent) {
  GameObject* root = GameObject::Create(DetailBlackMarketItem::kTemplateName, parent);
  root->SetActive(false);
  engine::ui::EnsureRectTransform(root)->Stretch();
  root->AddComponent<Image>()->color = kDim;
  root->AddComponent<engine::Animator>()->controllerName = shell::PopupController::kAnimatorController;
  auto* popup = root->AddComponent<shell::PopupController>();
  popup->curPopupType = shell::PopupController::PoopupType::PopupCenter;
  auto* detail = root->AddComponent<DetailBlackMarketItem>();
  Image* frame = UIFactory::CreateImage("Panel", root->transform(), {}, kDetailSize, kDetailFrame);
  Transform* at = frame->transform();

  // Built without its own buttons and sell price, because this popup sells through the buy button
  // below.
  GameObject* item = management::ItemPopupTemplates::BuildItemDetailPanel(
                         "ItemDetail", at, {0, 140}, 860, {.buttons = false, .sellPrice = false})
                         ->gameObject();
  item->SetActive(false);
  detail->itemDetailObj = item;
  detail->heroDetailObj = AddPlaceholderPanel<shell::HeroDetailPlaceholder>("HeroDetail", at);
  detail->alliesDetailObj = AddPlaceholderPanel<shell::AllyDetailPlaceholder>("AlliesDetail", at);
  GameObject* lootBox = PopupLootBoxInfo::MakePanel("LootBoxDetail", at);
  // Moved to the centre used by the item, hero and ally panels, so the content stays in place
  // whichever of them is shown.
  lootBox->transform()->SetLocalPosition({0, 140});
  detail->lootBoxDetail = lootBox;
  GameObject* recipe = management::RecipeListScreens::BuildRecipeDetailPanel("RecipeDetail", at);
  recipe->SetActive(false);
  detail->recipeDetail = recipe;

  Image* sale = Picture("Sale", at, {-kDetailSize.x / 2 + 100, kDetailSize.y / 2 - 50}, {150, 60}, kTag,
                        Sprite::Make(SpriteShape::RoundedRect, kTag));
  // The detail component keeps its tags and price faces in lists. Each object is added together
  // with its label, so the same index in both lists means the same tag or face.
  detail->saleObj.emplace_back(sale->gameObject());
  detail->lblSale.emplace_back(Label("Text", sale->transform(), "", 32, {}, {150, 60}));
  sale->gameObject()->SetActive(false);

  constexpr Vector2 kBuySize{360, 110};
  Button* buy = MenuLook::MakeButton("ButtonBuy", at, "", {0, kDetailBuyY}, kBuySize, kBuy);
  // PriceFace hands its label back through a pointer, so the labels land in locals first and are
  // then appended to the lists.
  engine::ObjectRef<Text> gems;
  engine::ObjectRef<Text> coins;
  detail->gemObj.emplace_back(PriceFace("Gem", buy->transform(), false, kBuySize, &gems));
  detail->coinObj.emplace_back(PriceFace("Coin", buy->transform(), true, kBuySize, &coins));
  detail->lblGems.push_back(gems);
  detail->lblCoins.push_back(coins);
  buy->onClick.AddListener(engine::Bind(detail, &DetailBlackMarketItem::BuyItem));

  Button* close = MenuLook::MakeButton("ButtonClose", at, MenuLook::Localized("close"), {0, kDetailCloseY},
                                       {300, 100}, MenuLook::kCloseButton, 40);
  // The cast selects the overload of ClosePopup that takes no arguments, which is the form a click
  // can call.
  close->onClick.AddListener(engine::Bind(
      popup, static_cast<void (shell::PopupController::*)()>(&shell::PopupController::ClosePopup)));
  return root;
}

}  // namespace

void BlackMarketScreens::Register() {
  engine::ui::PopupRegistry::Register(DetailBlackMarketItem::kTemplateName, BuildPopupDetail);
  // Rewards of kind black-market offer show the reward their offer holds.
  shell::DetailGameItemController::findBlackMarketItem =
      [](int offerID) -> std::optional<data::BlackMarketItemModel> {
    // The manager is fetched when a reward is looked up, not when the function is registered, so
    // registering reads neither the database nor the content file. A look-up after ResetInstance
    // also reaches the new manager.
    const std::shared_ptr<data::BlackMarketItemModel> offer =
        BlackMarketManager::GetInstance()->GetBlackMarketItemWithID(offerID);
    if (!offer) return std::nullopt;
    // The caller receives a copy of the offer, not the manager's shared record.
    return *offer;
  };
}

// Adds the section to the column at the given width and its fixed height, and returns the screen
// component once it is active. The header is placed down from the top edge and the grid starts
// kHeaderHeight below that edge.
BlackMarket* BlackMarketScreens::BuildSection(Transform* column, float width) {
  RectTransform* rect = UIFactory::CreateRect("BlackMarket", column, {}, {width, kSectionHeight});
  GameObject* object = rect->gameObject();
  // Built inactive, so the screen wakes up with its fields set.
  object->SetActive(false);
  Transform* at = rect->transform();
  // A plain back: a rounded one stretched this tall draws its corners as a bevel.
  Picture("Back", at, {}, {width, kSectionHeight}, kSectionBack);
  auto* market = object->AddComponent<BlackMarket>();
  const float top = kSectionHeight / 2;
  market->lblTitle = Label("TextTitle", at, "", 52, {0, top - 60}, {width - 40, 80}, MenuLook::kTitle);
  // The countdown takes the left half of the header and the refresh button is centred in the right
  // half. At a width of 1000 the label is 460 wide and centred at -240, so it spans -470 to -10.
  market->lblResetTime = Label("TextResetTime", at, "", 36, {-width / 4 + 10, top - 160},
                               {width / 2 - 40, 80}, Color::White(), TextAnchor::MiddleLeft);
  Button* reset = MenuLook::MakeButton("ButtonReset", at, "", {width / 4, top - 160}, {380, 96}, kGem);
  market->lblReset = Label("Text", reset->transform(), "", 34, {-70, 0}, {220, 90});
  // Sits right of the caption inside the 380 wide button: the caption's box ends at 40, and the
  // gem icon, centred at 110 - 45 = 65, begins at 45.
  RectTransform* cost = UIFactory::CreateRect("Cost", reset->transform(), {110, 0}, {150, 90});
  Picture("Icon", cost->transform(), {-45, 0}, {40, 40}, Color::White(),
          data::PlaceholderArt::Picture("Gem", SpriteShape::Diamond, Color::White()));
  market->lblResetCost = Label("TextCost", cost->transform(), "", 34, {20, 0}, {100, 90});
  reset->onClick.AddListener(engine::Bind(market, &BlackMarket::ResetBlackMarketAction));

  const float gridWidth = kColumns * kCellSize.x + (kColumns - 1) * kCellSpacing;
  const float gridHeight = kRows * kCellSize.y + (kRows - 1) * kCellSpacing;
  // The rectangle is placed by its centre, so half its height is taken off as well: 919 - 230 -
  // 784 = -95. Its lower edge is then at -879, 40 above the section's.
  RectTransform* cells =
      UIFactory::CreateRect("Cells", at, {0, top - kHeaderHeight - gridHeight / 2}, {gridWidth, gridHeight});
  auto* grid = cells->gameObject()->AddComponent<engine::ui::GridLayoutGroup>();
  grid->cellSize = kCellSize;
  grid->spacing = {kCellSpacing, kCellSpacing};
  grid->constraint = engine::ui::GridLayoutGroup::Constraint::FixedColumnCount;
  grid->constraintCount = kColumns;
  // With three fixed columns, upper left alignment keeps a partly filled last row at the left
  // instead of centring it.
  grid->childAlignment = TextAnchor::UpperLeft;
  market->listItemUI = cells->gameObject();
  ItemBlackMarketUI* first = BuildCell(cells->transform());
  // This entry has to exist before the screen wakes: further cells are made from the first, and
  // without it the screen has none to show.
  market->listItemBlackMarketUI.emplace_back(first);

  if (engine::ui::PopupRegistry::Has(DetailBlackMarketItem::kTemplateName)) {
    // Climbs to the topmost ancestor and opens the popup there, so it covers the whole screen
    // instead of becoming part of the shop column. A column without a parent serves as the canvas
    // itself.
    Transform* canvas = column;
    while (canvas->parent()) canvas = canvas->parent();
    first->popupItemDetail = engine::ui::PopupRegistry::Open(DetailBlackMarketItem::kTemplateName, canvas);
  }

  // Must stay last. Activation can run OnEnable, which restores or draws the offers and starts the
  // countdown, and that needs the labels, the grid and the first cell in place.
  object->SetActive(true);
  return market;
}

}  // namespace game::shop
