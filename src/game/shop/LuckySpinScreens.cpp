/*
 * Builds the normal and the golden lucky-spin popup as object trees and hands their builder
 * functions to the popup registry. Both start from the same frame, close button and wheel disc,
 * then add their own slots and buttons. The builders fill the fields of `LuckySpinWheel`, and on
 * the golden popup also those of `LuckyspinGoldController`, through which these components later
 * reach the texts, the disc and the buttons. The root stays inactive while it is built, and
 * `goldenSpin` has to be set before the disc is made, because the slot spacing depends on it.
 */
#include "game/shop/LuckySpinScreens.h"

#include <cmath>
#include <numbers>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/render/Color.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/PopupRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "game/services/MPHelper.h"
#include "game/shell/popups/MenuLook.h"
#include "game/shell/popups/PopupController.h"
#include "game/shop/GoldenSpinKind.h"
#include "game/shop/ItemBonusPackUI.h"
#include "game/shop/LuckySpinRules.h"
#include "game/shop/LuckySpinWheel.h"
#include "game/shop/LuckyspinGoldController.h"
#include "game/shop/PopupClaimIAPUI.h"

namespace game::shop {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Sprite;
using engine::SpriteShape;
using engine::Transform;
using engine::Vector2;
using engine::ui::Button;
using engine::ui::Image;
using engine::ui::Text;
using engine::ui::UIFactory;
using shell::MenuLook;

// Positions are measured from the panel's centre: the wheel covers y from −330 to 530 (100 ± 430),
// the button row sits at 100 − 430 − 110 = −440 and the golden button at −600, above the panel's
// lower edge at −800. The pointer and the buttons are computed from `kWheelY` and `kWheelSize`, so
// they move along with the wheel.
constexpr Vector2 kPanelSize{1000, 1600};
constexpr float kWheelY = 100;
constexpr float kWheelSize = 860;
// Twelve slots on this radius stand 2 × 320 × sin 15° ≈ 166 apart, just enough for boxes 150 wide.
// The topmost slot's outer edge is at 320 + 75 = 395, inside the disc's radius of 430.
constexpr float kSlotRadius = 320;
constexpr Vector2 kSlotSize{150, 150};
constexpr Vector2 kButtonSize{440, 130};
const Color kWheelFace = Color::FromBytes(70, 52, 96);
const Color kGoldenFace = Color::FromBytes(150, 110, 30);
const Color kCoin = Color::FromBytes(230, 190, 60);
const Color kGem = Color::FromBytes(80, 200, 230);
const Color kSpin = Color::FromBytes(60, 160, 90);
const Color kGolden = Color::FromBytes(240, 190, 60);
const Color kCellFace = Color::FromBytes(52, 60, 78);

struct Frame {
  GameObject* root;
  Transform* panel;
  shell::PopupController* popup;
};

// A full-screen root whose dim image takes the touches meant for what lies beneath, the popup animator
// and controller, a panel and its title. Built hidden, so the components wake with their fields set.
Frame MakeFrame(const std::string& name, Transform* parent, const MenuLook::Caption& title) {
  GameObject* root = GameObject::Create(name, parent);
  root->SetActive(false);
  engine::ui::EnsureRectTransform(root)->Stretch();
  root->AddComponent<Image>()->color = Color::FromBytes(0, 0, 0, 150);
  root->AddComponent<engine::Animator>()->controllerName = shell::PopupController::kAnimatorController;
  auto* popup = root->AddComponent<shell::PopupController>();
  popup->curPopupType = shell::PopupController::PoopupType::PopupCenter;
  Transform* panel =
      UIFactory::CreateImage("Panel", root->transform(), {}, kPanelSize, MenuLook::kPanel)->transform();
  MenuLook::MakeText("TextTitle", panel, title, 64, {0, kPanelSize.y / 2 - 80}, {kPanelSize.x - 260, 100},
                     MenuLook::kTitle);
  return {root, panel, popup};
}

// Returned without a listener because the two popups close differently: the normal one through its
// `PopupController`, the golden one through `LuckyspinGoldController`.
Button* MakeClose(Transform* panel) {
  return MenuLook::MakeButton("ButtonClose", panel, "X", {kPanelSize.x / 2 - 80, kPanelSize.y / 2 - 80},
                              {110, 110}, MenuLook::kCloseButton, 48);
}

// The wheel's face and its twelve slots, each a slot-width anticlockwise of the one before, slot 0
// under the pointer at rotation 0.
GameObject* MakeWheel(Transform* panel, Color face, LuckySpinWheel& wheel, int slots) {
  Image* disc = UIFactory::CreateImage("Wheel", panel, {0, kWheelY}, {kWheelSize, kWheelSize}, face,
                                       Sprite::Make(SpriteShape::Circle, face));
  disc->raycastTarget = false;
  for (int slot = 0; slot < slots; ++slot) {
    // `SlotDegrees` gives 30 on the normal wheel and 45 on the golden one, going by `goldenSpin`,
    // so `slots` must agree with that flag or the ring gets gaps or overlaps. Slot 3 of twelve
    // lies at 90°: x = −320 and y = 0, the left side. The minus sign on x makes the ring run
    // anticlockwise, which `startWheel` relies on to bring the chosen slot under the pointer.
    const float angle = static_cast<float>(slot) * wheel.SlotDegrees() * std::numbers::pi_v<float> / 180.0f;
    UIFactory::CreateRect("Slot" + std::to_string(slot), disc->transform(),
                          {-kSlotRadius * std::sin(angle), kSlotRadius * std::cos(angle)}, kSlotSize);
  }
  // A child of the panel, not of the disc, so it stays in place while the disc turns beneath it.
  Image* pointer =
      UIFactory::CreateImage("Pointer", panel, {0, kWheelY + kWheelSize / 2 + 10}, {70, 70}, Color::White(),
                             Sprite::Make(SpriteShape::Triangle, Color::FromBytes(230, 70, 70)));
  pointer->raycastTarget = false;
  pointer->transform()->SetLocalRotation(180.0f);
  // This is the object `startWheel` and `Update` rotate. Without it a spin would still run its
  // time and pay, but nothing would be seen turning.
  wheel._rigbody = disc->gameObject();
  return disc->gameObject();
}

// Relies on the names given in `MakeWheel`; the golden wheel has Slot0 to Slot7 only.
Transform* SlotOf(GameObject* wheel, int slot) {
  return wheel->transform()->Find("Slot" + std::to_string(slot));
}

// A prize as a round token with its caption below.
Text* MakeToken(Transform* slot, Color color, const std::string& label, const std::string& caption) {
  Image* token = UIFactory::CreateImage("Token", slot, {0, 20}, {100, 100}, Color::White(),
                                        Sprite::Make(SpriteShape::Circle, color, label));
  token->raycastTarget = false;
  // The coin slots keep the returned caption to write their amounts later; gem and golden slots
  // drop it, since their captions are final when built.
  return MenuLook::MakeText("TextAmount", slot, caption, 30, {0, -55}, {kSlotSize.x + 30, 44});
}

void BuildNormalSlots(GameObject* disc, LuckySpinWheel& wheel) {
  // Captions start empty and `CheckPrizeLuckySpin` writes amount i into label i. The labels must
  // therefore be added in `kCoinSlots` order: slots 0, 2, 8 and 11 become labels 0 to 3.
  for (int i = 0; i < static_cast<int>(LuckySpinRules::kCoinSlots.size()); ++i)
    wheel.lblCoinsLucky.emplace_back(
        MakeToken(SlotOf(disc, LuckySpinRules::kCoinSlots[static_cast<size_t>(i)]), kCoin, "$", ""));
  // Captions come from the table `PayNormalPrize` pays from: slot 7 has index 1 and shows 40.
  for (int i = 0; i < static_cast<int>(LuckySpinRules::kGemSlots.size()); ++i)
    MakeToken(SlotOf(disc, LuckySpinRules::kGemSlots[static_cast<size_t>(i)]), kGem, "Gem",
              std::to_string(LuckySpinRules::kGemsLucky[static_cast<size_t>(i)]));
  // Index 0 is slot 3 and index 1 is slot 5, the same pairing `CheckPrizeLuckySpin` uses when it
  // calls `ShowAllySlot`. Swapping them would show one ally and pay the other. The item slots
  // below follow the same rule with slots 1 and 6.
  const int allySlots[] = {LuckySpinRules::kAllySlot3, LuckySpinRules::kAllySlot5};
  for (size_t i = 0; i < 2; ++i) {
    Transform* at = SlotOf(disc, allySlots[i]);
    wheel.imgAllies[i] = MenuLook::MakePicture("ImgAlly", at, {0, 20}, {110, 110});
    wheel.lblAllies[i] = MenuLook::MakeText("TextName", at, "", 26, {0, -55}, {kSlotSize.x + 30, 40});
  }
  const int itemSlots[] = {LuckySpinRules::kItemSlot1, LuckySpinRules::kItemSlot6};
  for (size_t i = 0; i < 2; ++i) {
    Transform* at = SlotOf(disc, itemSlots[i]);
    // A press on the item shows its detail.
    Button* detail = UIFactory::CreateButton("ButtonDetail", at, "", {0, 20}, {110, 110}, Color::Clear());
    wheel.imgItemUnlock[i] = MenuLook::MakePicture("ImgItem", detail->transform(), {}, {110, 110});
    wheel.lblItemPrize[i] = MenuLook::MakeText("TextName", at, "", 26, {0, -55}, {kSlotSize.x + 30, 40});
    detail->onClick.AddListener(
        engine::Bind(&wheel, i == 0 ? &LuckySpinWheel::ShowItem1Detail : &LuckySpinWheel::ShowItem2Detail));
  }
}

GameObject* BuildNormal(Transform* parent) {
  Frame frame = MakeFrame(LuckySpinScreens::kNormalTemplate, parent, MenuLook::Localized("lucky_spin"));
  auto* wheel = frame.root->AddComponent<LuckySpinWheel>();
  Button* close = MakeClose(frame.panel);
  // The cast picks the `ClosePopup` overload without arguments, which a bare member pointer would
  // leave ambiguous.
  close->onClick.AddListener(engine::Bind(
      frame.popup, static_cast<void (shell::PopupController::*)()>(&shell::PopupController::ClosePopup)));
  wheel->lblBigWin =
      MenuLook::MakeText("TextBigWin", frame.panel, "", 44, {0, kPanelSize.y / 2 - 175}, {700, 60}, kCoin);
  GameObject* disc = MakeWheel(frame.panel, kWheelFace, *wheel, LuckySpinRules::kSlots);
  BuildNormalSlots(disc, *wheel);

  // The free button, the spin button and the wait panel share this one place, so they must not be
  // shown together. `ShowSpinButtons` and `CheckCounterLuckySpin` switch between them; until then
  // the wait panel is hidden.
  const float buttonsY = kWheelY - kWheelSize / 2 - 110;
  Button* free =
      MenuLook::MakeButton("ButtonFreeSpin", frame.panel, "FREE", {0, buttonsY}, kButtonSize, kSpin, 44);
  free->onClick.AddListener(engine::Bind(wheel, &LuckySpinWheel::SpinFreeAction));
  wheel->btnFreeSpin = free;
  Button* video =
      MenuLook::MakeButton("ButtonSpin", frame.panel, "SPIN", {0, buttonsY}, kButtonSize, kSpin, 44);
  video->onClick.AddListener(engine::Bind(wheel, &LuckySpinWheel::SpinAction));
  wheel->btnSpin = video;
  wheel->lblSpin = video->GetComponentInChildren<Text>(true);
  Image* wait =
      UIFactory::CreateImage("TimeSpin", frame.panel, {0, buttonsY}, kButtonSize, MenuLook::kCloseButton,
                             Sprite::Make(SpriteShape::RoundedRect, MenuLook::kCloseButton));
  wheel->lblTime = MenuLook::MakeText("TextTime", wait->transform(), "", 48, {}, kButtonSize);
  wait->gameObject()->SetActive(false);
  wheel->timeSpin = wait->gameObject();
  Button* golden = MenuLook::MakeButton("ButtonGoldSpin", frame.panel, "Golden Spin", {0, buttonsY - 160},
                                        kButtonSize, kGolden, 44);
  golden->onClick.AddListener(engine::Bind(wheel, &LuckySpinWheel::GoldenSpinAction));
  wheel->btnGoldSpin = golden;
  return frame.root;
}

// The token's mark of each golden slot: what kind of prize it is.
std::string GoldenMark(int slot) {
  // Variant 0 serves for any draw, because the variant changes which packs are given but not the
  // kind of prize.
  const GoldenPrize prize = GoldenPrize::OfSlot(slot, 0);
  // Tested first because the jackpot also holds coins, gems, packs and a box; the coin test below
  // would otherwise mark it "$".
  if (slot == 7) return "$$$";
  if (prize.coins > 0) return "$";
  if (prize.gems > 0) return "Gem";
  if (prize.boxes > 0) return "Box";
  return "?";
}

// What each golden slot shows, in slot order.
std::string GoldenCaption(int slot) {
  // Slot 5 comes out as "1000" and slot 4 as "Loot Box", while slots 2 and 6 hold nothing but a
  // pack and fall through to the last line.
  const GoldenPrize prize = GoldenPrize::OfSlot(slot, 0);
  if (slot == 7) return "Jackpot";
  if (prize.coins > 0) return services::MPHelper::FormatGameMoney(prize.coins);
  if (prize.gems > 0) return std::to_string(prize.gems);
  if (prize.boxes > 0) return "Loot Box";
  return "Pack";
}

// The box of slot 4 and the packs of slots 2 and 6 share the last colour.
Color GoldenColor(int slot) {
  const GoldenPrize prize = GoldenPrize::OfSlot(slot, 0);
  if (slot == 7) return Color::FromBytes(230, 80, 80);
  if (prize.coins > 0) return kCoin;
  if (prize.gems > 0) return kGem;
  return Color::FromBytes(170, 110, 220);
}

// The pack prize's list: a panel over the wheel with the reward cells, closed by its button.
PopupClaimIAPUI* BuildClaim(Transform* root) {
  Image* back = UIFactory::CreatePanel("PopupClaim", root, Color::FromBytes(0, 0, 0, 170));
  auto* claim = back->gameObject()->AddComponent<PopupClaimIAPUI>();
  Transform* panel =
      UIFactory::CreateImage("Panel", back->transform(), {}, {900, 900}, MenuLook::kPanel)->transform();
  claim->langClaim = MenuLook::MakeText("TextTitle", panel, "", 60, {0, 370}, {800, 100}, MenuLook::kTitle);
  engine::ui::RectTransform* cells = UIFactory::CreateRect("Cells", panel, {0, 20}, {840, 560});
  auto* grid = cells->gameObject()->AddComponent<engine::ui::GridLayoutGroup>();
  // Four columns take 4 × 190 + 3 × 16 = 808 of the 840 width, and two rows take 2 × 250 + 16 =
  // 516 of the 560 height. A third row would run past the area.
  grid->cellSize = {190, 250};
  grid->spacing = {16, 16};
  grid->constraint = engine::ui::GridLayoutGroup::Constraint::FixedColumnCount;
  grid->constraintCount = 4;
  grid->childAlignment = engine::TextAnchor::UpperCenter;
  engine::ui::RectTransform* rect =
      UIFactory::CreateRect("ItemBonusPack", cells->transform(), {}, {190, 250});
  auto* cell = rect->gameObject()->AddComponent<ItemBonusPackUI>();
  // This image keeps taking touches for the cell's button, while the centre and border pictures
  // laid on it let them through.
  rect->gameObject()->AddComponent<Image>()->sprite = Sprite::Make(SpriteShape::RoundedRect, kCellFace);
  rect->gameObject()->AddComponent<Button>();
  Transform* at = rect->transform();
  cell->imgCenter = UIFactory::CreateImage("ImgCenter", at, {0, 30}, {160, 160}, Color::White());
  cell->imgBoder = UIFactory::CreateImage("ImgBoder", at, {0, 30}, {170, 170}, Color::White());
  cell->imgCenter->raycastTarget = false;
  cell->imgBoder->raycastTarget = false;
  cell->imgItem = MenuLook::MakePicture("ImgItem", at, {0, 30}, {120, 120});
  cell->lblNumb = MenuLook::MakeText("TextNumb", at, "", 30, {28, -30}, {100, 40}, Color::White(),
                                     engine::TextAnchor::MiddleRight);
  cell->lblName = MenuLook::MakeText("TextName", at, "", 24, {0, -92}, {190, 44});
  PopupClaimIAPUI::WireCell(*cell);
  rect->gameObject()->SetActive(false);
  claim->listItemBonusClaim.emplace_back(cell);
  Button* ok = MenuLook::MakeButton("ButtonClaim", panel, MenuLook::Localized("close"), {0, -360}, {340, 120},
                                    kSpin, 44);
  // Held as a checked reference, so a press after the panel is gone does nothing. The button hides
  // just this list; the wheel popup stays open.
  engine::ObjectRef<GameObject> shown = back->gameObject();
  ok->onClick.AddListener([shown] {
    if (shown) shown->SetActive(false);
  });
  back->gameObject()->SetActive(false);
  return claim;
}

GameObject* BuildGolden(Transform* parent) {
  Frame frame = MakeFrame(LuckySpinScreens::kGoldenTemplate, parent, "Golden Spin");
  auto* wheel = frame.root->AddComponent<LuckySpinWheel>();
  // Must come before `MakeWheel`, which spaces the slots by it, and before the root is activated,
  // since `Awake` reads it to keep the golden wheel from becoming the one `ins()` returns.
  wheel->goldenSpin = true;
  auto* seller = frame.root->AddComponent<LuckyspinGoldController>();
  seller->luckySpinWheel = wheel;
  Button* close = MakeClose(frame.panel);
  close->onClick.AddListener(engine::Bind(seller, &LuckyspinGoldController::ClosePopup));
  GameObject* disc = MakeWheel(frame.panel, kGoldenFace, *wheel, LuckySpinRules::kGoldenSlots);
  // These captions are final: a golden wheel skips `CheckPrizeLuckySpin` when enabled, so no label
  // needs to be kept.
  for (int slot = 0; slot < LuckySpinRules::kGoldenSlots; ++slot)
    MakeToken(SlotOf(disc, slot), GoldenColor(slot), GoldenMark(slot), GoldenCaption(slot));
  const float buttonsY = kWheelY - kWheelSize / 2 - 110;
  Button* buy = MenuLook::MakeButton("ButtonBuy", frame.panel, "", {0, buttonsY}, kButtonSize, kGolden, 44);
  seller->lblPrice = MenuLook::MakeText("TextPrice", buy->transform(), "", 48, {}, kButtonSize);
  buy->onClick.AddListener(engine::Bind(seller, &LuckyspinGoldController::BuyluckyspinGold));
  // Hung on the root and not on the panel, so its dim sheet can cover the whole popup, wheel and
  // buttons included.
  wheel->popupClaim = BuildClaim(frame.root->transform());
  return frame.root;
}

}  // namespace

void LuckySpinScreens::Register() {
  engine::ui::PopupRegistry::Register(kNormalTemplate, BuildNormal);
  engine::ui::PopupRegistry::Register(kGoldenTemplate, BuildGolden);
  // Golden spins are sold through the router: their grant must be known before any delivery.
  RegisterGoldenSpinKind();
}

}  // namespace game::shop
