/*
 * Builds the special-offer section from code: a back, a title, a timer text and a row that starts
 * with a single cell. `BuildSection` makes the frame and calls `BuildCell`, which places the
 * pictures and texts and stores each reference the cell component needs. The controller is
 * attached last and receives the timer and that cell. The section is switched off while this
 * happens and on again at the end, because showing it sets off the first draw.
 */
#include "game/shop/SpecialOfferScreens.h"

#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Color.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "game/data/assets/PlaceholderArt.h"
#include "game/shell/popups/MenuLook.h"
#include "game/shop/SpecialOfferController.h"
#include "game/shop/SpecialOfferItemUI.h"

namespace game::shop {
namespace {

using engine::Color;
using engine::Sprite;
using engine::SpriteShape;
using engine::TextAnchor;
using engine::Transform;
using engine::Vector2;
using engine::ui::Image;
using engine::ui::RectTransform;
using engine::ui::Text;
using engine::ui::UIFactory;
using shell::MenuLook;

// Placeholder look until there is art, as the shop's other sections.
const Color kSectionBack = Color::FromBytes(56, 64, 86);
const Color kCellFace = Color::FromBytes(44, 50, 68);
const Color kGem = Color::FromBytes(230, 60, 130);
const Color kCoin = Color::FromBytes(240, 190, 60);
const Color kListPrice = Color::FromBytes(160, 160, 170);
const Color kBuy = Color::FromBytes(60, 150, 90);
const Color kTag = Color::FromBytes(210, 50, 50);

constexpr float kSectionHeight = 640.0f;
// Positions count from the cell's centre, so its height runs from 225 to -225. Downwards come the
// tag (218 to 172), the frame (205 to 5), the name (0 to -70), the price (-70 to -134) and the buy
// button (-154 to -218). A taller part needs its neighbours moved.
constexpr Vector2 kCellSize{230, 450};
constexpr float kCellSpacing = 14.0f;
constexpr float kRowY = -60.0f;
// Backdrop, frame, picture and press area share this centre, and the count and the sale tag are
// placed relative to it, so changing it moves the whole group.
constexpr float kPictureY = 105.0f;
constexpr Vector2 kPriceSize{220, 64};

Image* Picture(const std::string& name, Transform* parent, Vector2 position, Vector2 size, Color color,
               std::optional<Sprite> sprite = std::nullopt) {
  Image* image = UIFactory::CreateImage(name, parent, position, size, color, std::move(sprite));
  // A plain picture must not catch the touches meant for the buttons.
  image->raycastTarget = false;
  return image;
}

Text* Label(const std::string& name, Transform* parent, const MenuLook::Caption& text, int size,
            Vector2 position, Vector2 box, Color color = Color::White(),
            TextAnchor anchor = TextAnchor::MiddleCenter) {
  return MenuLook::MakeText(name, parent, text, size, position, box, color, anchor);
}

// A price: the list price small and grey above, the currency's mark and the sale price under it, so
// that six-figure prices fit the cell's width. Returns the price's object.
engine::GameObject* PriceLine(const std::string& name, Transform* cell, Color mark, SpriteShape shape,
                              const std::string& picture, Text** list, Text** sale) {
  // `name` also picks the names of the two texts: "GemPrice" gives the gem pair, any other name
  // the coin pair. Both lines use the same position, so just one of them should be visible at a
  // time.
  RectTransform* line = UIFactory::CreateRect(name, cell, {0, -102}, kPriceSize);
  Transform* at = line->transform();
  *list = Label(name == "GemPrice" ? "TextGems" : "TextCoins", at, "", 22, {0, 17}, {200, 28}, kListPrice);
  Picture("Mark", at, {-80, -14}, {30, 30}, Color::White(),
          data::PlaceholderArt::Picture(picture, shape, mark));
  *sale = Label(name == "GemPrice" ? "TextSaleGems" : "TextSaleCoins", at, "", 32, {16, -14}, {168, 38});
  return line->gameObject();
}

SpecialOfferItemUI* BuildCell(Transform* row) {
  RectTransform* rect = UIFactory::CreateRect("SpecialOffer0", row, {}, kCellSize);
  engine::GameObject* object = rect->gameObject();
  // Built hidden: the draw shows the cells it fills.
  object->SetActive(false);
  auto* face = object->AddComponent<Image>();
  face->sprite = Sprite::Make(SpriteShape::RoundedRect, kCellFace);
  face->raycastTarget = false;
  auto* cell = object->AddComponent<SpecialOfferItemUI>();
  Transform* at = rect->transform();
  cell->imgCenter = Picture("ImgCenter", at, {0, kPictureY}, {190, 190}, Color::White());
  cell->imgBoder = Picture("ImgBoder", at, {0, kPictureY}, {200, 200}, Color::White());
  cell->imgItem = MenuLook::MakePicture("ImgItem", at, {0, kPictureY}, {150, 150});
  cell->lblNumb =
      Label("TextNumb", at, "", 30, {40, kPictureY - 70}, {110, 40}, Color::White(), TextAnchor::MiddleRight);
  // The picture's press shows the reward's detail; the pictures under it take no touches.
  Image* info = UIFactory::CreateImage("ButtonInfo", at, {0, kPictureY}, {200, 200}, Color::Clear());
  cell->btnInfo = info->gameObject()->AddComponent<engine::ui::Button>();
  Image* tag = Picture("SaleTag", at, {-60, kPictureY + 90}, {110, 46}, Color::White(),
                       Sprite::Make(SpriteShape::RoundedRect, kTag));
  cell->lblSale = Label("Text", tag->transform(), "", 26, {}, {110, 46});
  cell->saleObj = tag->gameObject();
  tag->gameObject()->SetActive(false);
  cell->lblName = Label("TextName", at, "", 26, {0, -35}, {220, 70});

  // Both `PriceLine` calls write to these two variables, so the gem texts have to be stored in the
  // cell before the coin call overwrites them.
  Text* list = nullptr;
  Text* sale = nullptr;
  cell->gemObj = PriceLine("GemPrice", at, kGem, SpriteShape::Diamond, "Gem", &list, &sale);
  cell->lblGems = list;
  cell->lblSafeGems = sale;
  cell->coinObj = PriceLine("CoinPrice", at, kCoin, SpriteShape::Circle, "Coins", &list, &sale);
  cell->lblCoins = list;
  cell->lblSaleCoins = sale;
  // The coin price lies exactly on the gem price, so one of them has to start hidden.
  cell->coinObj->SetActive(false);

  cell->btnBuy =
      MenuLook::MakeButton("ButtonBuy", at, MenuLook::Localized("buy"), {0, -186}, {200, 64}, kBuy, 34);
  // Comes after `btnInfo` and `btnBuy` are assigned, since the binding works on the cell's
  // buttons.
  SpecialOfferItemUI::WireButtons(*cell);
  return cell;
}

}  // namespace

SpecialOfferController* SpecialOfferScreens::BuildSection(Transform* column, float width) {
  RectTransform* section = UIFactory::CreateRect("SpecialOffers", column, {}, {width, kSectionHeight});
  engine::GameObject* object = section->gameObject();
  Transform* at = section->transform();
  // A plain back: the rounded shape's corners grow with its size and look cut at this height.
  Picture("Back", at, {}, {width, kSectionHeight}, Color::White(),
          Sprite::Make(SpriteShape::Rect, kSectionBack));
  // Heights count from the section's centre: with 640 the title sits at 265 and the timer at 200,
  // its box ending at 175. The row of cells, 450 high around -60, runs from 165 to -285, which
  // leaves 10 units under the timer and 35 above the section's lower edge at -320.
  Label("TextTitle", at, "Special Offers", 52, {0, kSectionHeight / 2 - 55}, {width - 40, 80},
        MenuLook::kTitle);
  Text* timer = Label("TextResetTime", at, "", 34, {0, kSectionHeight / 2 - 120}, {width - 40, 50});

  RectTransform* row = UIFactory::CreateRect("Offers", at, {0, kRowY}, {width - 20, kCellSize.y});
  auto* layout = row->gameObject()->AddComponent<engine::ui::HorizontalLayoutGroup>();
  layout->spacing = kCellSpacing;
  layout->childAlignment = TextAnchor::MiddleCenter;
  // The fitter replaces the width given above with what the cells need: three cells take 3 * 230 +
  // 2 * 14 = 718. The row so follows the number of cells shown and stays centred as a block.
  row->gameObject()->AddComponent<engine::ui::ContentSizeFitter>()->horizontalFit =
      engine::ui::ContentSizeFitter::FitMode::PreferredSize;
  SpecialOfferItemUI* first = BuildCell(row->transform());

  // Added last: the section's first showing draws into the cells built above.
  object->SetActive(false);
  auto* controller = object->AddComponent<SpecialOfferController>();
  // Both references are set while the section is still off, so the controller has its timer text
  // and its first cell when it is switched on below.
  controller->lblResetTime = timer;
  controller->listSpecialOfflerUI.emplace_back(first);
  object->SetActive(true);
  return controller;
}

}  // namespace game::shop
