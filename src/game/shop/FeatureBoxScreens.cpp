/*
 * Builds the shop's pack screens in code: a featured box of two badges over two pack panels, and a
 * list of pack cells whose height is worked out from their number. Both containers are created
 * inactive, filled and wired, and activated last, so their components are first shown with the
 * fields set. Positions count from the parent's centre with y upwards, so a top edge lies at half
 * the height. Each badge or cell component sits on the object it serves, and the buttons call its
 * methods. AddPackBadge instead turns an existing button into a badge.
 */
#include "game/shop/FeatureBoxScreens.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Color.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "game/shell/popups/MenuLook.h"
#include "game/shop/BonusPackUI.h"
#include "game/shop/PopupBonusPackUI.h"
#include "game/shop/ShopFeatureBoxUI.h"
#include "game/shop/StartPackUI.h"

namespace game::shop {
namespace {

using engine::Color;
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

// Placeholder look until there is art, as the rest of the shop.
const Color kSectionFace = Color::FromBytes(56, 64, 86);
const Color kCellFace = Color::FromBytes(44, 50, 68);
const Color kBadge = Color::FromBytes(190, 120, 50);
const Color kBuy = Color::FromBytes(60, 150, 90);
const Color kTag = Color::FromBytes(210, 50, 50);
const Color kTime = Color::FromBytes(255, 220, 120);
const Color kStruck = Color::FromBytes(170, 170, 180);

// The featured box: two columns, each a badge over a pack panel scaled to fit under it.
constexpr float kBoxHeight = 900.0f;
constexpr float kBoxMargin = 16.0f;
// With these sizes kPanelTop comes to 450 - 16 - 96 - 12 = 326 above the box's centre, the line
// both panels hang from.
constexpr Vector2 kBadgeSize{440, 96};
constexpr float kPanelTop = kBoxHeight / 2 - kBoxMargin - kBadgeSize.y - 12;

// The pack list and its cells.
constexpr float kListHeaderHeight = 120.0f;
constexpr float kCellHeight = 300.0f;
// Room for the note, which only the starter list has.
constexpr float kNoteHeight = 70.0f;
constexpr Vector2 kCellBuySize{260, 100};
constexpr Vector2 kCellDetailSize{260, 70};
// Between the list's "Ends in" and its countdown.
constexpr float kEndInGap = 16.0f;

// The badge's countdown on a home pack button, under its caption.
constexpr float kHomeTimeHeight = 34.0f;

Text* Label(const std::string& name, Transform* parent, const MenuLook::Caption& text, int size,
            Vector2 position, Vector2 box, Color color = Color::White(),
            TextAnchor anchor = TextAnchor::MiddleCenter) {
  return MenuLook::MakeText(name, parent, text, size, position, box, color, anchor);
}

Image* Face(const std::string& name, Transform* parent, Vector2 position, Vector2 size, Color color) {
  Image* image = UIFactory::CreateImage(name, parent, position, size, color,
                                        Sprite::Make(SpriteShape::RoundedRect, color));
  // Faces are decoration and must not catch presses meant for the buttons.
  image->raycastTarget = false;
  return image;
}

// A badge button of `packType` at `position`.
StartPackUI* BuildBadge(const std::string& name, Transform* parent, Vector2 position, int packType) {
  Button* button = MenuLook::MakeButton(name, parent, "", position, kBadgeSize, kBadge, 36);
  auto* badge = button->gameObject()->AddComponent<StartPackUI>();
  badge->packType = packType;
  // The button's own caption is empty, so this label can take the whole badge.
  badge->lblTime = Label("TextTime", button->transform(), "", 38, {}, kBadgeSize, kTime);
  button->onClick.AddListener(engine::Bind(badge, &StartPackUI::ShowStartPack));
  return badge;
}

// A pack panel under its badge, scaled down to the column's room.
PopupBonusPackUI* BuildPanel(const std::string& name, Transform* parent, float x, Vector2 room) {
  PopupBonusPackUI* panel = PopupBonusPackUI::MakePanel(name, parent);
  auto* rect = panel->GetComponent<RectTransform>();
  // A panel without a rect counts as exactly filling the room, which gives it scale 1.
  const Vector2 size = rect ? rect->sizeDelta() : room;
  // The tighter side decides, and 1 is the ceiling, so a small panel is not enlarged. A 1016 by
  // 950 panel in a room of 508 by 760 gets min(1, 0.5, 0.8) = 0.5.
  const float scale = std::min({1.0f, room.x / size.x, room.y / size.y});
  // The scale is applied about the centre, so the position takes half the scaled height off the
  // top line: 950 at 0.5 puts the centre at 326 - 237.5 = 88.5.
  panel->transform()->SetLocalScale({scale, scale});
  // Top-aligned under the badge.
  panel->transform()->SetLocalPosition({x, kPanelTop - size.y * scale / 2});
  // The box around it is still inactive, so the panel really appears only when BuildFeatureBox
  // activates the box.
  panel->gameObject()->SetActive(true);
  return panel;
}

// One pack cell: the prices and sale on the left, the contents in the middle, buy and details on the
// right. Built hidden: the list shows the cells it fills.
BonusPackUI* BuildCell(Transform* parent, int index, float width) {
  // Placed at the parent's centre for now; BuildPackList moves each cell to its row.
  Image* face = Face("BonusPack" + std::to_string(index), parent, {}, {width, kCellHeight}, kCellFace);
  auto* cell = face->gameObject()->AddComponent<BonusPackUI>();
  Transform* at = face->transform();
  const float left = -width / 2;
  cell->lblPriceSale = Label("TextPriceSale", at, "", 48, {left + 170, 30}, {300, 70}, kTime);
  cell->lblPrice = Label("TextPrice", at, "", 32, {left + 170, -30}, {300, 50}, kStruck);
  Image* tag = Face("SaleTag", at, {left + 110, kCellHeight / 2 - 36}, {200, 52}, kTag);
  cell->lblSales = Label("Text", tag->transform(), "", 28, {}, {200, 52});
  // Covers left + 330 to left + 710, just past the prices, which end at left + 320. The buttons
  // are placed from the right edge and begin 284 inside it, so a cell narrower than 994 would make
  // them overlap this text.
  cell->lblDes = Label("TextDes", at, "", 32, {left + 520, 0}, {380, kCellHeight - 40}, Color::White(),
                       TextAnchor::MiddleLeft);
  Button* buy = MenuLook::MakeButton("ButtonBuy", at, MenuLook::Localized("buy"),
                                     {width / 2 - kCellBuySize.x / 2 - 24, 50}, kCellBuySize, kBuy, 40);
  buy->onClick.AddListener(engine::Bind(cell, &BonusPackUI::BuyPackBonus));
  Button* detail = MenuLook::MakeButton("ButtonDetail", at, "", {width / 2 - kCellDetailSize.x / 2 - 24, -70},
                                        kCellDetailSize, MenuLook::kButton, 30);
  // The button is made without a caption because this separate label carries the text, and the
  // cell can change it.
  cell->langMoreDetail = Label("Text", detail->transform(), "", 30, {}, kCellDetailSize);
  detail->onClick.AddListener(engine::Bind(cell, &BonusPackUI::ShowPackInfo));
  face->gameObject()->SetActive(false);
  return cell;
}

}  // namespace

void FeatureBoxScreens::BuildShopPacks(Transform* column, float width) {
  BuildFeatureBox(column, width);
  BuildPackList(column, width, ListBonusPackUI::BonusPackType::SpecialPack, 1);
}

ShopFeatureBoxUI* FeatureBoxScreens::BuildFeatureBox(Transform* column, float width) {
  RectTransform* rect = UIFactory::CreateRect("FeatureBox", column, {}, {width, kBoxHeight});
  // Shown once wired: showing fills the panels and sets the badges.
  rect->gameObject()->SetActive(false);
  Face("Back", rect->transform(), {}, {width, kBoxHeight}, kSectionFace);
  auto* box = rect->gameObject()->AddComponent<ShopFeatureBoxUI>();
  const float half = width / 2;
  // The columns' centres lie a quarter of the width either side of the middle: -270 and 270 for a
  // width of 1080.
  const float x1 = -half / 2;
  const float x2 = half / 2;
  const float badgeY = kBoxHeight / 2 - kBoxMargin - kBadgeSize.y / 2;
  box->startPackUI1 = BuildBadge("Badge1", rect->transform(), {x1, badgeY}, 0);
  box->startPackUI2 = BuildBadge("Badge2", rect->transform(), {x2, badgeY}, 0);
  // Each panel may use its column less a margin on both sides, and the height from kPanelTop down
  // to a margin above the box's bottom edge. A width of 1080 gives 508 by 760.
  const Vector2 room{half - 2 * kBoxMargin, kPanelTop + kBoxHeight / 2 - kBoxMargin};
  box->iapPack1 = BuildPanel("IapPack1", rect->transform(), x1, room);
  box->iapPack2 = BuildPanel("IapPack2", rect->transform(), x2, room);
  rect->gameObject()->SetActive(true);
  return box;
}

ListBonusPackUI* FeatureBoxScreens::BuildPackList(Transform* column, float width,
                                                  ListBonusPackUI::BonusPackType type, int cells) {
  const bool starter = type == ListBonusPackUI::BonusPackType::StartPack;
  // One special-pack cell needs 120 + 316 = 436. A starter list of three needs 120 + 948 + 140 =
  // 1208, the last part being the note and the close button.
  const float height = kListHeaderHeight + cells * (kCellHeight + kBoxMargin) +
                       (starter ? kNoteHeight + kCellDetailSize.y : 0);
  RectTransform* rect = UIFactory::CreateRect("PackList", column, {}, {width, height});
  rect->gameObject()->SetActive(false);
  Face("Back", rect->transform(), {}, {width, height}, kSectionFace);
  auto* list = rect->gameObject()->AddComponent<ListBonusPackUI>();
  list->bonusType = type;
  Transform* at = rect->transform();
  const float top = height / 2;
  const float left = -width / 2;
  list->lblName =
      Label("TextName", at, starter ? MenuLook::Localized("starter_pack") : MenuLook::Caption(""), 48,
            {left + 260, top - kListHeaderHeight / 2}, {480, 80}, MenuLook::kTitle, TextAnchor::MiddleLeft);
  // This right-aligned text ends at width / 2 - 236 and the left-aligned countdown starts at width
  // / 2 - 220, so the gap stays 16 however long either text is.
  list->langEndIn = Label("TextEndIn", at, "", 34, {width / 2 - 330 - kEndInGap, top - kListHeaderHeight / 2},
                          {220, 60}, Color::White(), TextAnchor::MiddleRight);
  list->lblTime = Label("TextTime", at, "", 38, {width / 2 - 120, top - kListHeaderHeight / 2}, {200, 60},
                        kTime, TextAnchor::MiddleLeft);
  // Centre of the first cell, directly under the header; each further cell lies 316 lower.
  float y = top - kListHeaderHeight - kCellHeight / 2;
  for (int i = 0; i < cells; ++i) {
    BonusPackUI* cell = BuildCell(at, i, width - 2 * kBoxMargin);
    cell->transform()->SetLocalPosition({0, y});
    // Cells are stored from top to bottom, so an index in the list is also the row on screen.
    list->listItemBonus.emplace_back(cell);
    y -= kCellHeight + kBoxMargin;
  }
  // After the loop y is the centre of the row after the last cell, so y + kCellHeight / 2 is that
  // row's top, where the note hangs. With three cells y is -614 and the note starts at -464. The
  // close button is placed from the bottom edge instead.
  if (starter) {
    list->langNoteStarterPack =
        Label("TextNote", at, "", 30, {0, y + kCellHeight / 2 - kNoteHeight / 2}, {width - 40, kNoteHeight});
    Button* close = MenuLook::MakeButton("ButtonClose", at, MenuLook::Localized("close"),
                                         {0, -top + kCellDetailSize.y / 2 + 8}, {300, kCellDetailSize.y},
                                         MenuLook::kButton, 34);
    close->onClick.AddListener(engine::Bind(list, &ListBonusPackUI::ClosePopup));
  }
  rect->gameObject()->SetActive(true);
  return list;
}

StartPackUI* FeatureBoxScreens::AddPackBadge(Button* button, int packType) {
  auto* badge = button->gameObject()->AddComponent<StartPackUI>();
  badge->packType = packType;
  auto* rect = button->GetComponent<RectTransform>();
  // A button without a rect is taken as 200 by 140, so the countdown still gets a place.
  const Vector2 size = rect ? rect->sizeDelta() : Vector2{200, 140};
  // The strip ends 4 above the button's bottom edge: at height 140 its centre is -70 + 17 + 4 =
  // -49, covering -66 to -32.
  badge->lblTime = Label("TextTime", button->transform(), "", 24, {0, -size.y / 2 + kHomeTimeHeight / 2 + 4},
                         {size.x, kHomeTimeHeight}, kTime);
  // The badge opens the same popup as before and logs the press.
  button->onClick.RemoveAllListeners();
  // Added only after the old listeners are gone, or one press would open the popup twice.
  button->onClick.AddListener(engine::Bind(badge, &StartPackUI::ShowStartPack));
  return badge;
}

}  // namespace game::shop
