// The item screens' templates, in the menus' placeholder look. A detail panel reads top to bottom:
// the name, the rarity card with the item's picture and its class picture, rarity, class and level,
// the description, then either the stat area (stat rows, stat lines, sell price) or, for a material,
// the stages where it drops; the wearable note and the equip, upgrade and sell buttons close it.
#include "game/management/items/ItemPopupTemplates.h"

#include <array>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/render/Color.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PopupRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "game/campaign/map/MapCollectCell.h"
#include "game/campaign/map/MapCollectController.h"
#include "game/data/assets/GamePrefabsManager.h"
#include "game/data/assets/PlaceholderArt.h"
#include "game/management/items/GameItemDetail.h"
#include "game/management/items/ItemArt.h"
#include "game/management/items/ItemDetailUIController.h"
#include "game/management/items/ItemLineUI.h"
#include "game/management/items/ItemUpgradeController.h"
#include "game/management/items/PopupItemsController.h"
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
using Align = engine::TextAnchor;

// The popup's three views: one wide panel alone, or two narrow ones side by side.
constexpr float kSingleWidth = 760.0f;
// Two side panels fit next to each other: centred at -262 and 262 with half a width of 257.5, they
// leave a gap of 9 in the middle and end at 519.5, inside the 1060-wide popup frame. A change to
// one of the two numbers needs a look at the other.
constexpr float kSideWidth = 515.0f;
constexpr float kSideX = 262.0f;
// With a height of 1220 the panels reach from 670 down to -550, which keeps them clear of the
// close button, whose top edge is at -665.
constexpr float kPanelY = 60.0f;

// Inside a panel, from its middle.
constexpr float kHalfHeight = ItemPopupTemplates::kPanelHeight / 2;
constexpr float kCardY = 400.0f;
// With its height of 500 the area runs from 110 down to -390, between the description at 135 and
// the wearable note at -425.
constexpr float kAreaY = -140.0f;  // the stat area and the drop list share the place
// Only the height is read; both areas take their width from the panel they are built into.
constexpr Vector2 kAreaSize{0, 500};
// The number of slots and their pitch are bound to the space between the stat rows and the sell
// price. The slots lie in a rect at -35, so the last one sits at 120 - 7 * 38 - 35 = -181 and ends
// at -198, just above the sell row's top edge at -201. A ninth slot would run into the price.
constexpr int kLineSlots = 8;
constexpr float kLinePitch = 38.0f;
// Five rows of 70 with a gap of 8 start at 150 and end at -197, so the drop list also stops right
// above the sell row.
constexpr float kDropRowPitch = 78.0f;
constexpr float kSellRowY = -225.0f;  // inside the area

const Color kArea = Color::FromBytes(48, 55, 72);
const Color kGainBadge = Color::FromBytes(40, 110, 60);
const Color kDropRow = Color::FromBytes(60, 66, 88);
const Color kPopupFrame = Color::FromBytes(28, 32, 44);
const Color kUpgradeButton = Color::FromBytes(60, 160, 90);

// Forwards to MenuLook::MakeText with the alignment ahead of the colour, so that a caller can set
// the alignment alone and keep white text.
Text* Label(const std::string& name, Transform* parent, const MenuLook::Caption& text, int fontSize,
            Vector2 position, Vector2 box, Align alignment = Align::MiddleCenter,
            Color color = Color::White()) {
  return MenuLook::MakeText(name, parent, text, fontSize, position, box, color, alignment);
}

/// A stat row of the panel's summary: its caption and its value label, hidden until an item has it.
GameObject* StatRow(const std::string& name, Transform* area, const char* captionKey, Vector2 position,
                    float width, engine::ObjectRef<Text>& value) {
  // Caption and value split the row without overlap: the caption covers -0.5 to 0.12 of the width
  // and the value 0.12 to 0.5. The shares of both have to change together.
  RectTransform* row = UIFactory::CreateRect(name, area, position, {width, 40});
  Label("TextCaption", row->transform(), MenuLook::Localized(captionKey), 24, {-width * 0.19f, 0},
        {width * 0.62f, 40}, Align::MiddleLeft, Color::FromBytes(200, 200, 210));
  // `value` is a reference to a field of the panel, so this assignment is what connects the panel
  // to the label; the row object itself goes back as the return value.
  value = Label("TextValue", row->transform(), "", 28, {width * 0.31f, 0}, {width * 0.38f, 40},
                Align::MiddleRight);
  row->gameObject()->SetActive(false);
  return row->gameObject();
}

/// The stat lines: `kLineSlots` slots, each the stat's name, its value and a gain badge.
GameItemDetail* StatLines(Transform* area, float width) {
  // Within a line the name covers -0.5 to 0.02 of the width, the value 0.02 to 0.22 and the badge
  // 0.27 to 0.49, so a wide value still stays apart from the badge.
  const float lineWidth = width - 40;
  RectTransform* lines = UIFactory::CreateRect("Lines", area, {0, -35}, {lineWidth, kLinePitch * kLineSlots});
  auto* detail = lines->gameObject()->AddComponent<GameItemDetail>();
  for (int i = 0; i < kLineSlots; ++i) {
    const float y = 120.0f - kLinePitch * static_cast<float>(i);
    RectTransform* slot = UIFactory::CreateRect("Line" + std::to_string(i), lines->transform(), {0, y},
                                                {lineWidth, kLinePitch - 4});
    auto* line = slot->gameObject()->AddComponent<ItemLineUI>();
    line->lblName = Label("TextName", slot->transform(), "", 26, {-lineWidth * 0.24f, 0},
                          {lineWidth * 0.52f, 34}, Align::MiddleLeft);
    line->lblIndex = Label("TextValue", slot->transform(), "", 26, {lineWidth * 0.12f, 0},
                           {lineWidth * 0.2f, 34}, Align::MiddleRight);
    Image* badge = UIFactory::CreateImage("Gain", slot->transform(), {lineWidth * 0.38f, 0},
                                          {lineWidth * 0.22f, 32}, kGainBadge);
    badge->raycastTarget = false;
    // The gain label has to be a direct child of the badge: ItemLineUI::SetItemLineData switches
    // the label's parent on and off. Placed straight under the slot, the label would make a gain
    // of 0 hide the whole line.
    line->lblLvUp = Label("TextGain", badge->transform(), "", 24, {0, 0}, {lineWidth * 0.22f, 32});
    slot->gameObject()->SetActive(false);
    // The list follows the slots from top to bottom, so an index in it is also the line's place on
    // the screen.
    detail->listItemLineUI.emplace_back(line);
  }
  return detail;
}

/// A sell-price row: its caption, the coin or gem picture and the amount.
void SellRow(Transform* area, engine::ObjectRef<Text>& caption, engine::ObjectRef<Image>& currency,
             engine::ObjectRef<Text>& amount) {
  // The three references are filled for the caller, which lets equipment and materials use the
  // same row with different panel fields. The row lies 225 below the middle of whichever area it
  // is given.
  RectTransform* row = UIFactory::CreateRect("Sell", area, {0, kSellRowY}, {400, 48});
  caption = Label("TextSell", row->transform(), MenuLook::Localized("sell"), 30, {-100, 0}, {180, 48},
                  Align::MiddleRight, MenuLook::kTitle);
  currency = MenuLook::MakePicture("ImgCurrency", row->transform(), {20, 0}, {44, 44});
  amount = Label("TextSellPrice", row->transform(), "", 30, {130, 0}, {180, 48}, Align::MiddleLeft);
}

/// The equipment's area: stat rows two by two, the stat lines, the sell price.
void StatArea(ItemDetailUIController& panel, Transform* at, float width, bool sellPrice) {
  Image* area = UIFactory::CreateImage("Stats", at, {0, kAreaY}, {width - 20, kAreaSize.y}, kArea);
  area->raycastTarget = false;
  Transform* inside = area->transform();
  // The two columns keep the same margins at any panel width. At 760 a row is 350 wide and the
  // columns sit at -185 and 185, which leaves 20 between them and 10 to each edge of the 740-wide
  // area.
  const float rowWidth = width / 2 - 30;
  const float left = -width / 4 + 5;
  const float right = width / 4 - 5;
  panel.damageObj = StatRow("RowDamage", inside, "damage", {left, 220}, rowWidth, panel.lblDamage);
  panel.atkSpeedObj = StatRow("RowRate", inside, "rate", {right, 220}, rowWidth, panel.lblAttachSpeed);
  panel.critObj = StatRow("RowCrit", inside, "crit", {left, 175}, rowWidth, panel.lblCrit);
  panel.armorObj = StatRow("RowArmor", inside, "armor", {right, 175}, rowWidth, panel.lblAmor);
  panel.bloodObj = StatRow("RowBlood", inside, "blood", {left, 130}, rowWidth, panel.lblBlood);
  panel.gameItemDetail = StatLines(inside, width);
  // Without the price, `langSell2`, `imgCoinsGem` and `lblSellMoney` are not assigned here, so
  // code that fills the panel has to allow for that.
  if (sellPrice) SellRow(inside, panel.langSell2, panel.imgCoinsGem, panel.lblSellMoney);
  // The panel keeps the background's object, so one switch hides the stat rows, the lines and the
  // price together. It stays active here, unlike the drop area in the same place.
  panel.detailObj = area->gameObject();
}

/// A material's area: the stages where it drops, each with its play and raid buttons, and its price.
void DropArea(ItemDetailUIController& panel, Transform* at, float width, bool sellPrice) {
  Image* area = UIFactory::CreateImage("MapCollect", at, {0, kAreaY}, {width - 20, kAreaSize.y}, kArea);
  area->raycastTarget = false;
  auto* list = area->gameObject()->AddComponent<campaign::MapCollectController>();
  panel.langMapCollect = Label("TextTitle", area->transform(), "", 32, {0, 220}, {width - 40, 48},
                               Align::MiddleCenter, MenuLook::kTitle);
  const float rowWidth = width - 40;
  constexpr Vector2 kButton{110, 58};
  for (int i = 0; i < ItemPopupTemplates::kDropStageCells; ++i) {
    const float y = 150.0f - kDropRowPitch * static_cast<float>(i);
    Image* row = UIFactory::CreateImage("Stage" + std::to_string(i), area->transform(), {0, y},
                                        {rowWidth, kDropRowPitch - 8}, kDropRow);
    auto* cell = row->gameObject()->AddComponent<campaign::MapCollectCell>();
    // The name takes what the two buttons and four gaps of 10 leave. In a 760-wide panel the row
    // is 720 wide: the name gets 460 and ends at 110, play covers 120 to 230 and raid 240 to 350,
    // with 10 left to the edge.
    const float labelWidth = rowWidth - 2 * kButton.x - 40;
    cell->lblMapName = Label("TextMapName", row->transform(), "", 28,
                             {-rowWidth / 2 + 10 + labelWidth / 2, 0}, {labelWidth, 60}, Align::MiddleLeft);
    cell->btnPlay =
        MenuLook::MakeButton("ButtonPlay", row->transform(), MenuLook::Localized("play"),
                             {rowWidth / 2 - 1.5f * kButton.x - 20, 0}, kButton, MenuLook::kButton, 28);
    cell->btnRaid =
        MenuLook::MakeButton("ButtonRaid", row->transform(), MenuLook::Localized("raid"),
                             {rowWidth / 2 - 0.5f * kButton.x - 10, 0}, kButton, MenuLook::kButton, 28);
    // Each button calls its own row's cell, so the cell has to know its stage by the time the row
    // is shown.
    cell->btnPlay->onClick.AddListener(engine::Bind(cell, &campaign::MapCollectCell::PlayAction));
    cell->btnRaid->onClick.AddListener(engine::Bind(cell, &campaign::MapCollectCell::RaidAction));
    list->listCollectCell.emplace_back(cell);
    // Rows start hidden, so a material with fewer stages than there are rows leaves no empty ones
    // on the screen.
    row->gameObject()->SetActive(false);
  }
  if (sellPrice) {
    // The panel has no field for this caption, so the reference is dropped after the call; the
    // label's text comes from its "sell" key.
    engine::ObjectRef<Text> caption;
    SellRow(area->transform(), caption, panel.imgMaterialCoinsGem, panel.lblSellMaterialMoney);
  }
  // Both areas lie in the same place, so just one may be active at a time. A new panel starts with
  // the stat area showing.
  area->gameObject()->SetActive(false);
  panel.mapCollectOBj = area->gameObject();
}

/// The wearable note and the equip, upgrade and sell buttons.
void ButtonGroup(ItemDetailUIController& panel, Transform* at, float width) {
  panel.lblEquip = Label("TextEquipNote", at, "", 26, {0, -425}, {width - 20, 50});
  RectTransform* group = UIFactory::CreateRect("Buttons", at, {0, -530}, {width, 100});
  // Three buttons, two gaps of 10 and a margin of 20 at each side add up to the panel's width: at
  // 760 a button is about 233 wide and the group spans -360 to 360.
  const float buttonWidth = (width - 60) / 3;
  const Vector2 size{buttonWidth, 96};
  const float step = buttonWidth + 10;
  // The panel writes the captions on every fill, in the player's language; the equip caption turns
  // into "un_equip" for a worn item, so it follows no key of its own.
  panel.btnEquip = MenuLook::MakeButton("ButtonEquip", group->transform(), "Equip", {-step, 0}, size,
                                        MenuLook::kButton, 32);
  panel.btnUpgrade = MenuLook::MakeButton("ButtonUpgrade", group->transform(), MenuLook::Localized("upgrade"),
                                          {0, 0}, size, kUpgradeButton, 32);
  Button* sell = MenuLook::MakeButton("ButtonSell", group->transform(), MenuLook::Localized("sell"),
                                      {step, 0}, size, Color::FromBytes(190, 140, 50), 32);
  // MakeButton hands back the button alone, so the captions are looked up among its children. The
  // sell button itself is not stored in the panel, just its caption.
  panel.langUpgrade = panel.btnUpgrade->gameObject()->GetComponentInChildren<Text>(true);
  panel.langSell = sell->gameObject()->GetComponentInChildren<Text>(true);
  panel.btnEquip->onClick.AddListener(engine::Bind(&panel, &ItemDetailUIController::EquipAction));
  panel.btnUpgrade->onClick.AddListener(engine::Bind(&panel, &ItemDetailUIController::UpgradeAction));
  sell->onClick.AddListener(engine::Bind(&panel, &ItemDetailUIController::SellItemAction));
  // The group object switches the three buttons at once. The wearable note hangs on the panel
  // rather than on the group, so it has to be shown or hidden by itself.
  panel.btnObj = group->gameObject();
}

// Builds the upgrade panel from top to bottom: title, the gold and gem prices side by side, the
// upgrade button, the upgrade-to-maximum button with its own price, and the close button.
// BuildPopupItems opens it through the registry and keeps it inside the item popup.
engine::GameObject* BuildPopupItemUpgrade(Transform* parent) {
  Image* background =
      UIFactory::CreatePanel(ItemPopupTemplates::kPopupItemUpgradeTemplate, parent, {0, 0, 0, 0.55f});
  GameObject* root = background->gameObject();
  // Built inactive, so its components wake up with their fields set.
  root->SetActive(false);
  root->AddComponent<engine::Animator>()->controllerName = shell::PopupController::kAnimatorController;
  auto* popup = root->AddComponent<shell::PopupController>();
  auto* upgrade = root->AddComponent<ItemUpgradeController>();
  Transform* at = root->transform();

  UIFactory::CreateImage("Frame", at, {0, 0}, {820, 820}, MenuLook::kPanel);
  Label("TextTitle", at, MenuLook::LocalizedCaps("upgrade"), 56, {0, 340}, {780, 80}, Align::MiddleCenter,
        MenuLook::kTitle);
  upgrade->upgradeParticle = UIFactory::CreateRect("EffectSpot", at, {0, 240}, {10, 10})->gameObject();

  // Makes one price group and returns its object, which is all the controller receives. The
  // amount's label is not stored anywhere, so it has to be found inside the group; it is the
  // group's one Text, and a second would make that search ambiguous.
  auto priceGroup = [at](const std::string& name, float x, bool coin) {
    RectTransform* group = UIFactory::CreateRect(name, at, {x, 150}, {320, 80});
    Image* icon = MenuLook::MakePicture("ImgCurrency", group->transform(), {-110, 0}, {70, 70});
    icon->sprite = ItemArt::CurrencySprite(coin);
    icon->color = Color::White();
    Label("TextPrice", group->transform(), "", 40, {40, 0}, {220, 70}, Align::MiddleLeft);
    return group->gameObject();
  };
  upgrade->goldUpgrade = priceGroup("GoldPrice", -170, true);
  upgrade->gemUpgrade = priceGroup("GemPrice", 170, false);

  // The caption turns into "max_level" at the highest level: the panel writes it, it follows no key.
  upgrade->btnUpgrade =
      MenuLook::MakeButton("ButtonUpgrade", at, "Upgrade", {0, 10}, {460, 120}, kUpgradeButton, 44);
  upgrade->btnUpgrade->onClick.AddListener(engine::Bind(upgrade, &ItemUpgradeController::UpgradeAction));

  upgrade->btnUpgradeMax = MenuLook::MakeButton("ButtonUpgradeMax", at, MenuLook::Localized("upgrade_max"),
                                                {0, -150}, {460, 130}, MenuLook::kButton, 40);
  Transform* maxButton = upgrade->btnUpgradeMax->transform();
  // The caption moves up to make room for the coin and the price under it. It is looked up while
  // it is still the button's only label; after TextPrice is added below, the button has two.
  if (auto* caption = upgrade->btnUpgradeMax->gameObject()->GetComponentInChildren<Text>(true))
    caption->GetComponent<RectTransform>()->SetAnchoredPosition({0, 25});
  Image* coin = MenuLook::MakePicture("ImgCoin", maxButton, {-70, -32}, {40, 40});
  coin->sprite = ItemArt::CurrencySprite(true);
  coin->color = Color::White();
  upgrade->lblUpgradeMaxPrice =
      Label("TextPrice", maxButton, "", 32, {30, -32}, {200, 44}, Align::MiddleLeft);
  // The button starts hidden and nothing in this builder shows it again, so that is left to the
  // controller.
  upgrade->btnUpgradeMax->gameObject()->SetActive(false);
  upgrade->btnUpgradeMax->onClick.AddListener(engine::Bind(upgrade, &ItemUpgradeController::UpgradeMaxLevel));

  Button* close = MenuLook::MakeButton("ButtonClose", at, MenuLook::Localized("close"), {0, -320}, {300, 100},
                                       MenuLook::kCloseButton, 40);
  // The listener holds a reference that it tests at each click, so a click with no popup behind it
  // does nothing.
  const engine::ObjectRef<shell::PopupController> closing = popup;
  close->onClick.AddListener([closing] {
    if (closing) closing->ClosePopup();
  });
  // Activation comes last because it wakes the components. A field or listener set after this line
  // would come too late for their start.
  root->SetActive(true);
  return root;
}

// Builds the item popup with its three detail views, all hidden, and an upgrade panel on top. The
// views differ in name, place and width but hold the same parts, so the controller can fill each
// of them in the same way.
engine::GameObject* BuildPopupItems(Transform* parent) {
  // Clear: the scene popup host's dark filter lies behind it; the panel still takes the touches.
  Image* background = UIFactory::CreatePanel(ItemPopupTemplates::kPopupItemsTemplate, parent, Color::Clear());
  GameObject* root = background->gameObject();
  root->SetActive(false);
  root->AddComponent<engine::Animator>()->controllerName = shell::PopupController::kAnimatorController;
  root->AddComponent<shell::PopupController>();
  auto* popup = root->AddComponent<PopupItemsController>();
  Transform* at = root->transform();

  UIFactory::CreateImage("Frame", at, {0, -30}, {1060, 1620}, kPopupFrame)->raycastTarget = false;
  const ItemPopupTemplates::PanelParts full;
  auto view = [at, full](const std::string& name, Vector2 position, float width) {
    GameObject* panel =
        ItemPopupTemplates::BuildItemDetailPanel(name, at, position, width, full)->gameObject();
    // BuildItemDetailPanel leaves its panel shown, so each view is switched off here and the popup
    // opens with none of them until the controller picks.
    panel->SetActive(false);
    return panel;
  };
  popup->itemDetail = view("ItemDetail", {0, kPanelY}, kSingleWidth);
  popup->itemDetailSelect = view("ItemDetailSelect", {-kSideX, kPanelY}, kSideWidth);
  popup->itemDetailEquip = view("ItemDetailEquip", {kSideX, kPanelY}, kSideWidth);
  // The view of the equipped item has two places: the middle at (0, 60) when it stands alone and
  // the right half at (262, 60) beside the selected item. It is built in the second.
  popup->equipAlonePosition = {0, kPanelY};
  popup->equipBesidePosition = {kSideX, kPanelY};

  Button* close = MenuLook::MakeButton("ButtonClose", at, MenuLook::Localized("close"), {0, -720}, {360, 110},
                                       MenuLook::kCloseButton, 44);
  close->onClick.AddListener(engine::Bind(popup, &PopupItemsController::ClosePopup));

  // Last, so it draws over the views.
  GameObject* upgrade = engine::ui::PopupRegistry::Open(ItemPopupTemplates::kPopupItemUpgradeTemplate, at);
  // The upgrade builder ends by activating its root. It is switched off again while the popup
  // around it is still inactive, so the popup does not open with the upgrade panel over its views.
  upgrade->SetActive(false);
  popup->itemUpgradeController = upgrade->GetComponent<ItemUpgradeController>();
  root->SetActive(true);
  return root;
}

/// The level-up effect: a burst drawn over the upgrade panel for a moment.
void BuildLevelUpEffect(GameObject& root) {
  // The template's root comes in from outside, unlike the popup builders' roots, so it is given a
  // RectTransform before its size can be set.
  engine::ui::EnsureRectTransform(&root)->SetSizeDelta({320, 320});
  Image* burst =
      UIFactory::CreateImage("Burst", root.transform(), {0, 0}, {320, 320}, Color::White(),
                             Sprite::Make(SpriteShape::Star, Color::FromBytes(255, 221, 87), "Lv +1"));
  burst->raycastTarget = false;
}

}  // namespace

// Hands over the builders without building anything, so the order of the three calls does not
// matter, even though the item popup's builder opens the upgrade panel.
void ItemPopupTemplates::Register() {
  engine::Templates::Register(kLevelUpEffectTemplate, BuildLevelUpEffect);
  engine::ui::PopupRegistry::Register(kPopupItemUpgradeTemplate, BuildPopupItemUpgrade);
  engine::ui::PopupRegistry::Register(kPopupItemsTemplate, BuildPopupItems);
}

// Creates the panel's component first and lets StatArea, DropArea and ButtonGroup write their
// objects into its fields. The panel is not switched off meanwhile, so the component wakes with
// its fields set only under an inactive parent, as in BuildPopupItems.
ItemDetailUIController* ItemPopupTemplates::BuildItemDetailPanel(const std::string& name, Transform* parent,
                                                                 Vector2 position, float width,
                                                                 PanelParts parts) {
  RectTransform* rect = UIFactory::CreateRect(name, parent, position, {width, kPanelHeight});
  auto* panel = rect->gameObject()->AddComponent<ItemDetailUIController>();
  Transform* at = rect->transform();
  UIFactory::CreateImage("Frame", at, {0, 0}, {width, kPanelHeight}, MenuLook::kPanel)->raycastTarget = false;

  panel->lblItemName = Label("TextName", at, "", 44, {0, kHalfHeight - 50}, {width - 40, 70},
                             Align::MiddleCenter, MenuLook::kTitle);
  // Later objects draw over earlier ones, so the order here is the layering: the card's centre,
  // its border, the item's picture and then the class picture in the upper right corner.
  panel->imgCenter = MenuLook::MakePicture("ImgCenter", at, {0, kCardY}, {250, 250});
  panel->imgBoder = MenuLook::MakePicture("ImgBoder", at, {0, kCardY}, {260, 260});
  panel->imgItems = MenuLook::MakePicture("Picture", at, {0, kCardY}, {200, 200});
  panel->imgClassInfo = MenuLook::MakePicture("ImgClass", at, {width / 2 - 70, kCardY + 100}, {80, 80});
  panel->_classSprites = data::PlaceholderArt::NamedPictures();
  panel->lblRare = Label("TextRarity", at, "", 36, {0, 240}, {width - 40, 50});
  // Class and level share one line, each in its own half of the panel: at 760 they are centred at
  // -190 and 190, each 360 wide.
  panel->lblHeroType = Label("TextClass", at, "", 32, {-width / 4, 190}, {width / 2 - 20, 46});
  panel->lvlLevel = Label("TextLevel", at, "", 32, {width / 4, 190}, {width / 2 - 20, 46});
  panel->lblItemDes = Label("TextDescription", at, "", 26, {0, 135}, {width - 40, 60});

  StatArea(*panel, at, width, parts.sellPrice);
  DropArea(*panel, at, width, parts.sellPrice);
  // Without the buttons the note is left out too, and `lblEquip`, `btnObj`, `btnEquip`,
  // `btnUpgrade` and both button captions are not assigned here.
  if (parts.buttons) ButtonGroup(*panel, at, width);
  return panel;
}

}  // namespace game::management
