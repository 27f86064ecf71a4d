/*
 * Builds the seven-day gift popup in code: a side-scrolling row with a cell for each day, a claim
 * button, and a second panel laid over it for the granted items. Register hands Build to the popup
 * registry. Build makes an inactive root, adds Popup7DayBonusUI and fills its fields, partly
 * through BuildRow and BuildClaimPanel, so the component finds its cells, scroll view and claim
 * panel ready when it is activated. Pictures and captions are worked out once from GiftOf, while
 * the row is built.
 */
#include "game/live/SevenDayGiftScreens.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/render/Color.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/PopupRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "game/live/DailyBonusItemUI.h"
#include "game/live/DailyGiftScreens.h"
#include "game/live/LivePopupFrame.h"
#include "game/live/Popup7DayBonusUI.h"
#include "game/services/MPHelper.h"
#include "game/shell/popups/MenuLook.h"
#include "game/shell/popups/PopupController.h"
#include "game/shop/ItemBonusPackUI.h"
#include "game/shop/PopupClaimIAPUI.h"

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
using engine::ui::RectTransform;
using engine::ui::Text;
using engine::ui::UIFactory;
using shell::MenuLook;

constexpr Vector2 kPanelSize{1000, 860};
constexpr Vector2 kCellSize{220, 290};
constexpr float kCellSpacing = 16;
constexpr Vector2 kRowSize{940, 330};
constexpr float kRowY = 10;
constexpr float kClaimY = -300;
constexpr Vector2 kRewardSize{230, 300};
const Color kRowBack = Color::FromBytes(28, 32, 44);
const Color kRewardFace = Color::FromBytes(52, 60, 78);

// What each day gives, written under its cell.
std::string Caption(int index) {
  // The index counts from zero, so 0 is Day1. The first kind found wins: a gift with both coins
  // and gems would show the coins alone. A single item is written by name, several as a number,
  // such as "3 Items".
  const Popup7DayBonusUI::Gift gift = Popup7DayBonusUI::GiftOf(index);
  if (gift.coins > 0) return services::MPHelper::FormatGameMoney(gift.coins) + " Coins";
  if (gift.gems > 0) return std::to_string(gift.gems) + " Gems";
  if (gift.mainHero > 0) return "Hero";
  if (gift.items.size() == 1) return gift.items.front().itemName;
  return std::to_string(gift.items.size()) + " Items";
}

// The mark on an item day's picture: what kind of item the day gives.
const char* ItemMark(data::BonusItems::BonusItemType kind) {
  // Kinds other than weapon and armor fall to the last mark, so a new kind is shown as a ring
  // until it has its own case.
  switch (kind) {
    case data::BonusItems::BonusItemType::ItemWeapon:
      return "Sword";
    case data::BonusItems::BonusItemType::ItemArmor:
      return "Armor";
    default:
      return "Ring";
  }
}

// The picture drawn on each day's cell (the gifts are fixed, so the cells are too).
Sprite Picture(int index) {
  // Tests the gift in the same order as Caption, so picture and words agree. The last return reads
  // the first item directly, so a gift without coins, gems or hero must hold at least one; with
  // several, the first sets the mark.
  const Popup7DayBonusUI::Gift gift = Popup7DayBonusUI::GiftOf(index);
  if (gift.coins > 0) return Sprite::Make(SpriteShape::Circle, Color::FromBytes(230, 190, 60), "$");
  if (gift.gems > 0) return Sprite::Make(SpriteShape::Diamond, Color::FromBytes(80, 200, 230), "Gem");
  if (gift.mainHero > 0) return Sprite::Make(SpriteShape::Star, Color::FromBytes(240, 120, 60), "Hero");
  return Sprite::Make(SpriteShape::RoundedRect, Color::FromBytes(170, 110, 220),
                      ItemMark(gift.items.front().bonusItemTypes));
}

// The scrolling row of the seven cells: a clipped view and the content hanging from its left edge.
void BuildRow(Transform* panel, Popup7DayBonusUI& popup) {
  Image* view = UIFactory::CreateImage("ScrollView", panel, {0, kRowY}, kRowSize, kRowBack);
  view->gameObject()->AddComponent<engine::ui::Mask>();
  RectTransform* content = UIFactory::CreateRect("Content", view->transform());
  // One gap before each cell and one after the last: seven days give 7 * 220 + 8 * 16 = 1668. The
  // view is 940 wide, so 728 lies outside it and is reached by scrolling. The row's padding
  // supplies the two outer gaps and has to change together with this sum.
  const float width = Popup7DayBonusUI::kDays * kCellSize.x + (Popup7DayBonusUI::kDays + 1) * kCellSpacing;
  // Anchors and pivot sit at the middle of the left edge, so position zero puts the first day at
  // the start of the view.
  content->Set({0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {width, kRowSize.y}, {0, 0});
  auto* row = content->gameObject()->AddComponent<engine::ui::HorizontalLayoutGroup>();
  row->spacing = kCellSpacing;
  row->padding = {kCellSpacing, kCellSpacing, 0, 0};
  row->childAlignment = engine::TextAnchor::MiddleLeft;
  for (int i = 0; i < Popup7DayBonusUI::kDays; ++i) {
    DailyBonusItemUI* cell =
        DailyGiftScreens::BuildDayCell(content->transform(), "Day" + std::to_string(i + 1), {}, kCellSize);
    cell->imgItem->sprite = Picture(i);
    cell->imgItem->color = Color::White();
    cell->lblNumbItem->text = Caption(i);
    cell->lblNumbItem->fontSize = 26;
    // Added in day order, so position i in the list is the cell of gift i.
    popup.listDailyBonus.emplace_back(cell);
  }
  auto* scroll = view->gameObject()->AddComponent<engine::ui::ScrollRect>();
  scroll->content = content;
  scroll->vertical = false;
  // Clamped stops the row at its two ends, without overshoot.
  scroll->movementType = engine::ui::ScrollRect::MovementType::Clamped;
  popup.scrollRect = scroll;
  popup.contentPanel = content;
}

// The claim panel over the popup: the granted items in reward cells and a button that puts it away.
void BuildClaimPanel(Transform* root, Popup7DayBonusUI& popup) {
  Image* back = UIFactory::CreatePanel("PopupClaim", root, Color::FromBytes(0, 0, 0, 170));
  Transform* panel =
      UIFactory::CreateImage("Panel", back->transform(), {}, {900, 720}, MenuLook::kPanel)->transform();
  MenuLook::MakeText("TextTitle", panel, MenuLook::Localized("claim"), 60, {0, 280}, {800, 100},
                     MenuLook::kTitle);
  RectTransform* cells = UIFactory::CreateRect("Cells", panel, {0, 20}, {840, kRewardSize.y});
  auto* grid = cells->gameObject()->AddComponent<engine::ui::GridLayoutGroup>();
  grid->cellSize = kRewardSize;
  grid->spacing = {20, 20};
  grid->constraint = engine::ui::GridLayoutGroup::Constraint::FixedColumnCount;
  // Three cells take 3 * 230 + 2 * 20 = 730 of the 840 available; a fourth beside them would need
  // 980. The loop below makes the same number, which keeps them in one row.
  grid->constraintCount = 3;
  grid->childAlignment = engine::TextAnchor::MiddleCenter;
  for (int i = 0; i < 3; ++i) {
    RectTransform* rect =
        UIFactory::CreateRect("ItemBonusPack" + std::to_string(i), cells->transform(), {}, kRewardSize);
    auto* cell = rect->gameObject()->AddComponent<shop::ItemBonusPackUI>();
    rect->gameObject()->AddComponent<Image>()->sprite = Sprite::Make(SpriteShape::RoundedRect, kRewardFace);
    rect->gameObject()->AddComponent<Button>();
    Transform* at = rect->transform();
    cell->imgCenter = UIFactory::CreateImage("ImgCenter", at, {0, 40}, {180, 180}, Color::White());
    cell->imgBoder = UIFactory::CreateImage("ImgBoder", at, {0, 40}, {190, 190}, Color::White());
    cell->imgCenter->raycastTarget = false;
    cell->imgBoder->raycastTarget = false;
    cell->imgItem = MenuLook::MakePicture("ImgItem", at, {0, 40}, {140, 140});
    cell->lblNumb = MenuLook::MakeText("TextNumb", at, "", 30, {40, -20}, {120, 40}, Color::White(),
                                       engine::TextAnchor::MiddleRight);
    cell->lblName = MenuLook::MakeText("TextName", at, "", 26, {0, -100}, {kRewardSize.x - 10, 70});
    // Called once the cell has its button, images and texts, so they are there for the wiring.
    shop::PopupClaimIAPUI::WireCell(*cell);
    rect->gameObject()->SetActive(false);
    popup.listITemBonusUI.emplace_back(cell);
  }
  Button* ok = MenuLook::MakeButton("ButtonOk", panel, MenuLook::Localized("close"), {0, -260}, {340, 120},
                                    LiveLook::kClaim, 44);
  engine::ObjectRef<GameObject> shown = back->gameObject();
  // Captures an object reference by value instead of the raw pointer: if the panel has been
  // destroyed, the test fails and the click does nothing. It hides this panel and leaves the popup
  // itself open.
  ok->onClick.AddListener([shown] {
    if (shown) shown->SetActive(false);
  });
  back->gameObject()->SetActive(false);
  popup.popupClaim = back->gameObject();
}

GameObject* Build(Transform* parent) {
  GameObject* root = GameObject::Create(SevenDayGiftScreens::kTemplate, parent);
  // Inactive first, because components added to an active object could wake before the lists and
  // references are filled.
  root->SetActive(false);
  engine::ui::EnsureRectTransform(root)->Stretch();
  root->AddComponent<Image>()->color = Color::FromBytes(0, 0, 0, 150);
  root->AddComponent<engine::Animator>()->controllerName = shell::PopupController::kAnimatorController;
  root->AddComponent<shell::PopupController>()->curPopupType =
      shell::PopupController::PoopupType::PopupCenter;
  auto* popup = root->AddComponent<Popup7DayBonusUI>();
  Transform* panel =
      UIFactory::CreateImage("Panel", root->transform(), {}, kPanelSize, MenuLook::kPanel)->transform();
  MenuLook::MakeText("TextTitle", panel, MenuLook::Localized("seven_day_gift"), 64,
                     {0, kPanelSize.y / 2 - 80}, {kPanelSize.x - 260, 100}, MenuLook::kTitle);
  Button* close =
      MenuLook::MakeButton("ButtonClose", panel, "X", {kPanelSize.x / 2 - 80, kPanelSize.y / 2 - 80},
                           {110, 110}, MenuLook::kCloseButton, 48);
  close->onClick.AddListener(engine::Bind(popup, &Popup7DayBonusUI::ClosePopup));
  BuildRow(panel, *popup);
  Button* claim = MenuLook::MakeButton("ButtonClaim", panel, MenuLook::Localized("claim"), {0, kClaimY},
                                       {440, 130}, LiveLook::kClaim, 48);
  // Kept so the popup can reach the button's caption. The root is still inactive here, so the
  // search includes inactive children.
  popup->lblClaim = claim->GetComponentInChildren<Text>(true);
  claim->onClick.AddListener(engine::Bind(popup, &Popup7DayBonusUI::ClaimAction));
  // Made after the main panel, so it lies above the row and the claim button while shown.
  BuildClaimPanel(root->transform(), *popup);
  return root;
}

}  // namespace

void SevenDayGiftScreens::Register() { engine::ui::PopupRegistry::Register(kTemplate, Build); }

}  // namespace game::live
