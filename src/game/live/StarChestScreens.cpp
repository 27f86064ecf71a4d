/*
 * Builds two views around one component type, BonusStarUI: a reward popup and the chest on the
 * home screen. Both get a chest image, a list of four chest sprites and a star count label, and a
 * press on either runs ClaimBonus. The popup alone gets the prize content, the goods cells and the
 * claim button fields, and the home chest alone gets the hand. Code in the component therefore has
 * to expect those fields to be unset in the other view.
 */
#include "game/live/StarChestScreens.h"

#include <string>
#include <vector>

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
#include "game/live/BonusStarUI.h"
#include "game/live/LivePopupFrame.h"
#include "game/shell/popups/MenuLook.h"
#include "game/shop/ItemBonusPackUI.h"

namespace game::live {
namespace {

using engine::Color;
using engine::Sprite;
using engine::SpriteShape;
using engine::Transform;
using engine::Vector2;
using engine::ui::Button;
using engine::ui::Image;
using engine::ui::UIFactory;
using shell::MenuLook;

constexpr Vector2 kPanelSize{900, 1100};
// Cells centred at x -130 and 130 span -240 to -20 and 20 to 240, a gap of 40; a width above 260
// would make them overlap.
constexpr Vector2 kCellSize{220, 260};
const Color kStar = Color::FromBytes(255, 211, 77);

// The chests grow finer as the milestones climb: wood, bronze, silver, gold.
std::vector<Sprite> ChestPictures(const std::string& label) {
  // The order matters: sprLootBox takes this list as it is, so index 0 is the wooden chest and
  // index 3 the golden one. The label goes to all four pictures; the popup passes "Chest", the
  // small home chest an empty text.
  return {data::PlaceholderArt::Picture("chest_1", SpriteShape::RoundedRect, Color::FromBytes(150, 100, 60),
                                        label),
          data::PlaceholderArt::Picture("chest_2", SpriteShape::RoundedRect, Color::FromBytes(205, 127, 50),
                                        label),
          data::PlaceholderArt::Picture("chest_3", SpriteShape::RoundedRect, Color::FromBytes(200, 205, 215),
                                        label),
          data::PlaceholderArt::Picture("chest_4", SpriteShape::RoundedRect, Color::FromBytes(240, 190, 60),
                                        label)};
}

// A coins or gems cell: its picture and "+amount".
shop::ItemBonusPackUI* GoodsCell(const std::string& name, Transform* parent, Vector2 position, Color color,
                                 SpriteShape shape, const std::string& mark, const std::string& picture) {
  engine::ui::RectTransform* rect = UIFactory::CreateRect(name, parent, position, kCellSize);
  auto* cell = rect->gameObject()->AddComponent<shop::ItemBonusPackUI>();
  auto* face = rect->gameObject()->AddComponent<Image>();
  face->sprite = Sprite::Make(SpriteShape::RoundedRect, LiveLook::kCellFace);
  face->raycastTarget = false;
  cell->imgItem = UIFactory::CreateImage("ImgItem", rect->transform(), {0, 35}, {130, 130}, Color::White(),
                                         data::PlaceholderArt::Picture(picture, shape, color, mark));
  cell->imgItem->raycastTarget = false;
  // Starts empty. Centred at y -80 with a height of 56, it spans -108 to -52, between the
  // picture's foot at -30 and the cell's lower edge at -130.
  cell->lblNumb = MenuLook::MakeText("TextNumb", rect->transform(), "", 40, {0, -80}, {kCellSize.x, 56});
  return cell;
}

engine::GameObject* BuildPopup(Transform* parent) {
  LivePopupFrame frame =
      LivePopupFrame::Make(BonusStarUI::kTemplateName, parent, MenuLook::Localized("star_chest"), kPanelSize);
  // The host's dark filter lies behind this popup already.
  frame.root->GetComponent<Image>()->color = Color::Clear();
  // Added before the buttons are wired, since their listeners bind to this object.
  auto* chest = frame.root->AddComponent<BonusStarUI>();
  frame.close->onClick.AddListener(engine::Bind(chest, &BonusStarUI::ClosePopup));

  Image* picture = UIFactory::CreateImage("ImgLootBox", frame.panel, {-200, 260}, {220, 180}, Color::White());
  picture->raycastTarget = false;
  chest->imgLooBox = picture;
  chest->sprLootBox = ChestPictures("Chest");
  MenuLook::MakeText("TextStarCaption", frame.panel, MenuLook::Localized("star_collect"), 34, {150, 300},
                     {380, 50}, LiveLook::kCaption);
  chest->lblNumbStar = MenuLook::MakeText("TextNumbStar", frame.panel, "", 60, {150, 230}, {380, 80}, kStar);

  engine::ui::RectTransform* content = UIFactory::CreateRect("Content", frame.panel, {0, -60}, {760, 400});
  chest->contentUI = content->gameObject();
  chest->langPrize =
      MenuLook::MakeText("TextPrize", content->transform(), "", 44, {0, 165}, {600, 60}, MenuLook::kTitle);
  chest->itemBonusCoins = GoodsCell("ItemBonusCoins", content->transform(), {-130, -30},
                                    Color::FromBytes(230, 190, 60), SpriteShape::Circle, "$", "Coins");
  chest->itemBonusGem = GoodsCell("ItemBonusGem", content->transform(), {130, -30},
                                  Color::FromBytes(80, 200, 230), SpriteShape::Diamond, "", "Gem");
  // The third cell, for a chest with an item: no chest holds one, so it stays hidden.
  shop::ItemBonusPackUI* item = GoodsCell("ItemBonus", content->transform(), {0, -30}, LiveLook::kCellFace,
                                          SpriteShape::RoundedRect, "", "");
  item->gameObject()->SetActive(false);
  // Stored although hidden. Centred at x 0, the cell spans -110 to 110 and would lie over both the
  // coins and the gems, so showing it calls for hiding or moving them.
  chest->itemBonus = item;

  // The y is -1100 / 2 + 110 = -440, so the button follows the panel's lower edge when kPanelSize
  // changes; with a height of 130 it ends 45 above that edge.
  Button* claim = MenuLook::MakeButton("ButtonClaim", frame.panel, MenuLook::Localized("claim"),
                                       {0, -kPanelSize.y / 2 + 110}, {400, 130}, LiveLook::kClaim, 48);
  chest->langClaim = claim->GetComponentInChildren<engine::ui::Text>(true);
  claim->onClick.AddListener(engine::Bind(chest, &BonusStarUI::ClaimBonus));
  chest->btnClaim = claim;
  return frame.root;
}

}  // namespace

void StarChestScreens::Register() {
  // Passes the builder, not a popup: BuildPopup needs a parent, which its caller supplies.
  engine::ui::PopupRegistry::Register(BonusStarUI::kTemplateName, BuildPopup);
}

BonusStarUI* StarChestScreens::BuildHomeChest(Button* button) {
  Transform* at = button->transform();
  auto* chest = button->gameObject()->AddComponent<BonusStarUI>();
  // The caption along the top, the chest picture in the middle, the stars along the foot.
  if (auto* caption = button->GetComponentInChildren<engine::ui::Text>(true)) {
    // The lookup runs before TextNumbStar is added, so it finds the button's own caption and not
    // the star count. A button without a text skips this block.
    caption->fontSize = 28;
    caption->transform()->SetLocalPosition({0, 46});
    if (auto* rect = caption->GetComponent<engine::ui::RectTransform>()) rect->SetSizeDelta({190, 40});
  }
  Image* picture = UIFactory::CreateImage("ImgLootBox", at, {0, 2}, {90, 56}, Color::White());
  picture->raycastTarget = false;
  chest->imgLooBox = picture;
  chest->sprLootBox = ChestPictures("");
  chest->lblNumbStar = MenuLook::MakeText("TextNumbStar", at, "", 30, {0, -46}, {190, 40}, kStar);
  // The hand points up at the chest from just below it.
  Image* hand = UIFactory::CreateImage("Hand", at, {0, -115}, {60, 60}, Color::White(),
                                       Sprite::Make(SpriteShape::Triangle, Color::White(), ""));
  hand->raycastTarget = false;
  // Hidden at first; btnHand keeps the object so that it can be shown later.
  hand->gameObject()->SetActive(false);
  chest->btnHand = hand->gameObject();
  // This adds a listener, so a second call for the same button would add a second chest and make
  // one press claim on both.
  button->onClick.AddListener(engine::Bind(chest, &BonusStarUI::ClaimBonus));
  return chest;
}

}  // namespace game::live
