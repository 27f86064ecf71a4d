/*
 * Builds three popups in code: the gem exchange, the VIP offer and the VIP panel. Register gives
 * their builders to the popup registry, and each builder starts from MakeFrame, adds its
 * controller to the hidden root, then creates the widgets and stores them in the controller's
 * fields. The buttons do no work themselves: each calls a method of the controller through an
 * ObjectRef that is tested at the press, so a press after the controller is gone does nothing.
 */
#include "game/shop/ShopVipTemplates.h"

#include <string>

#include "engine/anim/Animator.h"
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
#include "game/shell/popups/MenuLook.h"
#include "game/shell/popups/PopupController.h"
#include "game/shop/DetailSubscribeControl.h"
#include "game/shop/ExchangeGame.h"
#include "game/shop/ExchangeItemUI.h"
#include "game/shop/PopupBonusPackUI.h"
#include "game/shop/PopupSubscribeUI.h"
#include "game/shop/VipPackKind.h"

namespace game::shop {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::ui::Button;
using engine::ui::Image;
using engine::ui::Text;
using engine::ui::UIFactory;
using shell::MenuLook;

const Color kGem = Color::FromBytes(80, 200, 230);
const Color kRow = Color::FromBytes(52, 60, 78);
const Color kBuy = Color::FromBytes(60, 160, 90);
const Color kVip = Color::FromBytes(240, 190, 60);
constexpr int kTitleSize = 60;
constexpr int kTextSize = 44;

// The frame of these popups: a dim full-screen root that takes every touch meant for what lies
// beneath, the popup animator and controller, a panel, its title and the close button. Built hidden,
// so the components wake when the popup is first shown, with every field set.
struct Frame {
  GameObject* root;
  Transform* panel;
};

Frame MakeFrame(const std::string& name, Vector2 panelSize, const MenuLook::Caption& title,
                Transform* parent) {
  GameObject* root = GameObject::Create(name, parent);
  // This must come before the components are added; on an active root they could wake with empty
  // fields.
  root->SetActive(false);
  engine::ui::EnsureRectTransform(root)->Stretch();
  root->AddComponent<Image>()->color = Color::FromBytes(0, 0, 0, 150);
  root->AddComponent<engine::Animator>()->controllerName = shell::PopupController::kAnimatorController;
  auto* controller = root->AddComponent<shell::PopupController>();
  controller->curPopupType = shell::PopupController::PoopupType::PopupCenter;
  Transform* panel =
      UIFactory::CreateImage("Panel", root->transform(), {0, 0}, panelSize, MenuLook::kPanel)->transform();
  // Title and close button are placed from the panel's top edge, so they follow its size: a height
  // of 1360 gives 680 - 80 = 600, and a height of 1560 gives 700.
  const float top = panelSize.y / 2;
  MenuLook::MakeText("TextTitle", panel, title, kTitleSize, {0, top - 80}, {panelSize.x - 260, 100},
                     MenuLook::kTitle);
  Button* close = MenuLook::MakeButton("ButtonClose", panel, "X", {panelSize.x / 2 - 80, top - 80},
                                       {110, 110}, MenuLook::kCloseButton);
  engine::ObjectRef<shell::PopupController> closer = controller;
  close->onClick.AddListener([closer] {
    if (closer) closer->ClosePopup();
  });
  return {root, panel};
}

// ---- The exchange popup ----

// One offer row: its caption, the amount it gives and the buy button with the gem price.
struct OfferRow {
  // The builder that asks for the row stores these pointers in its controller and adds the buy
  // listener; MakeOfferRow doesn't know what the row sells.
  ExchangeItemUI* item;
  Text* caption;
  Button* buy;
};

OfferRow MakeOfferRow(const std::string& name, Transform* panel, float y, const MenuLook::Caption& caption,
                      Color color, const std::string& picture) {
  // Rows are 190 high and the callers place them 210 apart, which leaves 20 between them. The five
  // offers run from 420 down to -420.
  Transform* row = UIFactory::CreateImage(name, panel, {0, y}, {880, 190}, kRow)->transform();
  engine::Sprite icon = engine::Sprite::Make(engine::SpriteShape::RoundedRect, color);
  // The name is set before the image is made from the sprite; the shape and colour are the
  // placeholder look.
  icon.name = picture;
  UIFactory::CreateImage("Icon", row, {-340, 0}, {150, 150}, color, icon)->raycastTarget = false;
  auto* item = row->gameObject()->AddComponent<ExchangeItemUI>();
  // The caption's box is centred at -40 and 420 wide, so its text starts at -250, just right of
  // the icon's edge at -265, and ends at 170, before the buy button at 180.
  Text* title = MenuLook::MakeText("TextCaption", row, caption, 36, {-40, 45}, {420, 60}, Color::White(),
                                   engine::TextAnchor::MiddleLeft);
  item->lblAmount = MenuLook::MakeText("TextAmount", row, "", 56, {-40, -25}, {420, 80}, MenuLook::kTitle,
                                       engine::TextAnchor::MiddleLeft);
  Button* buy = MenuLook::MakeButton("ButtonBuy", row, "", {300, 0}, {240, 120}, kBuy);
  engine::Sprite gem = engine::Sprite::Make(engine::SpriteShape::Diamond, kGem);
  gem.name = "Gem";
  UIFactory::CreateImage("IconGem", buy->transform(), {-70, 0}, {56, 56}, kGem, gem)->raycastTarget = false;
  // The price stands right of the gem picture and is the row's own label, as the button itself has
  // an empty caption.
  item->lblGem = MenuLook::MakeText("Text", buy->transform(), "", kTextSize, {30, 0}, {160, 120});
  return {item, title, buy};
}

GameObject* BuildExchange(Transform* parent) {
  Frame frame = MakeFrame(ShopVipTemplates::kPopupExchangeGem, {960, 1360}, "Exchange", parent);
  auto* game = frame.root->AddComponent<ExchangeGame>();
  engine::ObjectRef<ExchangeGame> target = game;

  OfferRow stamina =
      MakeOfferRow("Stamina", frame.panel, 420, "Stamina", Color::FromBytes(110, 200, 90), "Stamina");
  game->staminaUI = stamina.item;
  // This is the same text object as the row's lblAmount, so writing through either field changes
  // the one label. The coin labels below are shared in the same way.
  game->lblStamina = stamina.item->lblAmount;
  stamina.buy->onClick.AddListener([target] {
    if (target) target->ExchangeStamina();
  });

  OfferRow raid = MakeOfferRow("RaidTicket", frame.panel, 210, MenuLook::Localized("raid_ticket"),
                               Color::FromBytes(200, 120, 220), "RaidTicket");
  game->raidTicketUI = raid.item;
  game->langRaidTicket = raid.caption;
  raid.buy->onClick.AddListener([target] {
    if (target) target->ExchangeRaidTicket();
  });

  // Each entry holds what differs between the coin rows. The caption is a pointer to a member, so
  // one loop can fill three separately named fields of ExchangeGame.
  struct CoinOffer {
    const char* name;
    const char* key;
    engine::ObjectRef<Text> ExchangeGame::*caption;
    float y;
    const char* picture;
  };
  const CoinOffer offers[] = {
      {"SmallCoins", "small_coins", &ExchangeGame::langSmallCoins, 0, "Coins"},
      {"MediumCoins", "medium_coins", &ExchangeGame::langMediumCoins, -210, "coin_heap"},
      {"BigCoins", "big_coins", &ExchangeGame::langBigCoins, -420, "coin_heap"}};
  // Both lists start empty so that entry 0 belongs to the first offer; after the loop the same
  // index finds a row's item, its amount label and its offer.
  game->coinsUI.clear();
  game->lblCoins.clear();
  for (int index = 0; index < 3; ++index) {
    const CoinOffer& offer = offers[index];
    OfferRow row = MakeOfferRow(offer.name, frame.panel, offer.y, MenuLook::Localized(offer.key),
                                Color::FromBytes(230, 190, 60), offer.picture);
    game->coinsUI.emplace_back(row.item);
    game->lblCoins.emplace_back(row.item->lblAmount);
    // The dot binds tighter than the arrow-star, so this picks the member named by offer.caption
    // and assigns the row's caption to it.
    game->*offer.caption = row.caption;
    // The index is captured by value, so each button keeps its own 0, 1 or 2; a reference would
    // point to a loop variable that no longer exists at the press. The order of the offers table
    // therefore decides what ExchangeCoins receives.
    row.buy->onClick.AddListener([target, index] {
      if (target) target->ExchangeCoins(index);
    });
  }
  return frame.root;
}

// ---- The VIP offer popup ----

GameObject* BuildSubscribe(Transform* parent) {
  Frame frame = MakeFrame(PopupSubscribeUI::kTemplateName, {960, 1560}, "VIP", parent);
  auto* popup = frame.root->AddComponent<PopupSubscribeUI>();
  engine::ObjectRef<PopupSubscribeUI> target = popup;
  Transform* at = frame.panel;
  // The order of this array is the order on screen, and the number in each text's name matches the
  // field: TextGift1 goes to langGift1.
  engine::ObjectRef<Text> PopupSubscribeUI::*gifts[] = {
      &PopupSubscribeUI::langGift1, &PopupSubscribeUI::langGift2, &PopupSubscribeUI::langGift3,
      &PopupSubscribeUI::langGift4, &PopupSubscribeUI::langGift5, &PopupSubscribeUI::langGift6};
  // Six lines at steps of 110 run from 540 to -10. The last one, 90 high, ends at -55, above the
  // price, which starts at -75; a seventh line would run into it.
  float y = 540;
  int number = 1;
  for (auto gift : gifts) {
    UIFactory::CreateImage("Bullet" + std::to_string(number), at, {-380, y}, {50, 50}, kVip,
                           data::PlaceholderArt::Picture("star", engine::SpriteShape::Star, kVip))
        ->raycastTarget = false;
    popup->*gift = MenuLook::MakeText("TextGift" + std::to_string(number), at, "", kTextSize, {60, y},
                                      {780, 90}, Color::White(), engine::TextAnchor::MiddleLeft);
    y -= 110;
    ++number;
  }
  popup->lblPrice = MenuLook::MakeText("TextPrice", at, "", 56, {0, -120}, {800, 90}, MenuLook::kTitle);
  // The pack panel's subscription variant shows pack 100's renewal note under the price. It has no buy
  // button of its own: the popup's one sells the pack, once.
  engine::ui::RectTransform* note = UIFactory::CreateRect("SubscribePack", at, {0, -200}, {860, 50});
  auto* variant = note->gameObject()->AddComponent<PopupBonusPackUI>();
  // The flag and the label are set while the root is still inactive, so the variant has both
  // before it wakes.
  variant->isPackSubscribe = true;
  variant->lblDetail = MenuLook::MakeText("TextNote", note->transform(), "", 30, {0, 0}, {860, 50});
  Button* buy =
      MenuLook::MakeButton("ButtonBuy", at, MenuLook::Localized("buy_now"), {0, -300}, {460, 140}, kBuy);
  buy->onClick.AddListener([target] {
    if (target) target->BuyAction();
  });
  Button* terms = MenuLook::MakeButton("ButtonTermOfUse", at, "", {0, -440}, {860, 100}, MenuLook::kPanel);
  // The terms text is kept in langTerm so that the popup can write it; the button gets an empty
  // caption to leave room for it.
  popup->langTerm = MenuLook::MakeText("Text", terms->transform(), "", 34, {0, 0}, {860, 100});
  terms->onClick.AddListener([target] {
    if (target) target->TermOfUseAction();
  });
  popup->langAppleBuyInfo = MenuLook::MakeText("TextBuyInfo", at, "", 28, {0, -610}, {860, 200});
  return frame.root;
}

// ---- The VIP panel ----

GameObject* BuildDetailSubscribe(Transform* parent) {
  Frame frame = MakeFrame(DetailSubscribeControl::kTemplateName, {960, 1300}, "VIP", parent);
  auto* panel = frame.root->AddComponent<DetailSubscribeControl>();
  engine::ObjectRef<DetailSubscribeControl> target = panel;
  Transform* at = frame.panel;
  Image* icon = UIFactory::CreateImage("IconVip", at, {0, 320}, {260, 260}, kVip,
                                       engine::Sprite::Make(engine::SpriteShape::Star, kVip, "VIP"));
  icon->raycastTarget = false;
  // The field takes the icon's object and not its image, so the picture is shown or hidden as a
  // whole.
  panel->iconVip = icon->gameObject();
  panel->lblDetail = MenuLook::MakeText("TextDetail", at, "", kTextSize, {0, 80}, {860, 140});

  Button* claim =
      MenuLook::MakeButton("ButtonClaim", at, MenuLook::Localized("claim"), {0, -120}, {460, 140}, kBuy);
  claim->onClick.AddListener([target] {
    if (target) target->ClaimGem();
  });
  Image* gem =
      UIFactory::CreateImage("IconGem", claim->transform(), {-170, 0}, {70, 70}, Color::White(),
                             data::PlaceholderArt::Picture("Gem", engine::SpriteShape::Diamond, kGem));
  gem->raycastTarget = false;
  // The gift's amount stays readable over the gem's picture.
  UIFactory::CreateText("TextGemAmount", gem->transform(), "100", 28, {0, -28}, {90, 36})->raycastTarget =
      false;
  // Gem, amount and mark are children of the claim button, so they move with it and hide when it
  // hides.
  panel->btnClaim = claim;
  // The mark lies over the button once the gift is taken; it takes no touches of its own.
  Image* mark = UIFactory::CreateImage(
      "CheckBoxClaim", claim->transform(), {170, 0}, {90, 90}, Color::FromBytes(90, 200, 110),
      engine::Sprite::Make(engine::SpriteShape::Circle, Color::FromBytes(90, 200, 110), "OK"));
  mark->raycastTarget = false;
  panel->checkBoxClaim = mark->gameObject();
  // The time label stays empty here, while the purchase note below it gets its localized text at
  // once.
  panel->lblTime = MenuLook::MakeText("TextTime", at, "", 52, {0, -260}, {600, 80}, MenuLook::kTitle);
  panel->lblBuyInfo = MenuLook::MakeText("TextBuyInfo", at, MenuLook::Localized("sub_google_info"), 28,
                                         {0, -400}, {860, 160});
  // The caption is fixed, so no field keeps it, unlike the terms text of the offer popup.
  Button* terms =
      MenuLook::MakeButton("ButtonTermOfUse", at, "Terms of Use", {0, -550}, {420, 90}, MenuLook::kPanel, 34);
  terms->onClick.AddListener([target] {
    if (target) target->TermOfUseAction();
  });
  return frame.root;
}

}  // namespace

// Each builder is stored under the name it also gives its root, so the two must stay the same.
// Nothing is built by these calls.
void ShopVipTemplates::Register() {
  using engine::ui::PopupRegistry;
  PopupRegistry::Register(kPopupExchangeGem, BuildExchange);
  PopupRegistry::Register(PopupSubscribeUI::kTemplateName, BuildSubscribe);
  PopupRegistry::Register(DetailSubscribeControl::kTemplateName, BuildDetailSubscribe);
  // The VIP offer sells through the router: the subscription pack must have its grant first.
  RegisterVipKind();
}

}  // namespace game::shop
