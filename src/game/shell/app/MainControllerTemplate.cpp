/*
 * Builds the app-wide popups in code and registers a builder for each under its name in the popup
 * registry. Registering makes no popup: a builder runs when its name is opened, and returns a
 * hidden root with its controller and buttons already connected. The controller's template opens
 * the fixed popups through the same registry, so their names must be registered before the
 * template is instantiated. The popup controllers keep references to labels made here, which lets
 * the texts change without searching the object tree.
 */
#include "game/shell/app/MainControllerTemplate.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/render/Color.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PopupRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "game/live/LiveScreens.h"
#include "game/services/Lang.h"
#include "game/shell/app/MainController.h"
#include "game/shell/components/ButtonSound.h"
#include "game/shell/popups/AlertAdsController.h"
#include "game/shell/popups/AlertController.h"
#include "game/shell/popups/MenuLook.h"
#include "game/shell/popups/PopupAddMoneyUI.h"
#include "game/shell/popups/PopupConfirmController.h"
#include "game/shell/popups/PopupController.h"
#include "game/shop/AlliesPackScreens.h"
#include "game/shop/IAPMoneyController.h"
#include "game/shop/LuckySpinScreens.h"
#include "game/shop/PopupBonusPackUI.h"
#include "game/shop/ShopScreens.h"
#include "game/shop/ShopVipTemplates.h"

namespace game::shell {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::ui::Button;
using engine::ui::Text;
using engine::ui::UIFactory;

// Placeholder look of the app-wide popups: a dimmed screen behind a dark panel.
const Color kDim = Color::FromBytes(0, 0, 0, 150);

// The default layout fits this height: around the panel's centre it reaches from -320 to 320, the
// title at 220 covers 170 to 270, the content at 20 covers -110 to 150, and a button at -220
// covers -280 to -160.
constexpr Vector2 kPanelSize{900, 640};
constexpr Vector2 kButtonSize{340, 120};
constexpr int kTitleSize = 60;
constexpr int kContentSize = 44;

// The frame every app-wide popup shares: a full-screen root whose dim image takes every touch meant
// for what lies beneath, the popup animator and controller, and a centred panel. The root is built
// hidden, so its components wake when it is first shown, with everything in place.
struct Frame {
  GameObject* root;
  // Parent for the visible content. Popup-specific controllers go on the root instead, beside the
  // PopupController.
  Transform* panel;
};

Frame MakeFrame(const std::string& name, Transform* parent, Vector2 panelSize = kPanelSize) {
  GameObject* root = GameObject::Create(name, parent);
  root->SetActive(false);
  engine::ui::EnsureRectTransform(root)->Stretch();
  root->AddComponent<engine::ui::Image>()->color = kDim;
  root->AddComponent<engine::Animator>()->controllerName = PopupController::kAnimatorController;
  root->AddComponent<PopupController>()->curPopupType = PopupController::PoopupType::PopupCenter;
  engine::ui::Image* panel =
      UIFactory::CreateImage("Panel", root->transform(), {0, 0}, panelSize, MenuLook::kPanel);
  return {root, panel->transform()};
}

// The 820 width leaves a margin of 40 on each side of a 900 wide panel, so a narrower panel would
// need another width here.
Text* MakeTitle(Transform* panel, const std::string& text, float y) {
  return UIFactory::CreateText("TextTitle", panel, text, kTitleSize, {0, y}, {820, 100},
                               engine::TextAnchor::MiddleCenter, MenuLook::kTitle);
}

Text* MakeContent(Transform* panel, const std::string& text, float y, float height = 260) {
  return UIFactory::CreateText("TextContent", panel, text, kContentSize, {0, y}, {820, height});
}

// A button that clicks with the game's sound; its label is the child "Text".
Button* MakeButton(const std::string& name, Transform* panel, const std::string& label, Vector2 position,
                   Color color = Color::FromBytes(70, 130, 200)) {
  Button* button = UIFactory::CreateButton(name, panel, label, position, kButtonSize, color);
  button->gameObject()->AddComponent<ButtonSound>();
  return button;
}

// The true argument asks for inactive children too. It matters because the builders call this
// while the popup's root is still hidden.
Text* LabelOf(Button* button) { return button->GetComponentInChildren<Text>(true); }

// The popup must not be null; callers take it from a root made by MakeFrame, which adds the
// component.
void WireClose(Button* button, PopupController* popup) {
  // ClosePopup is overloaded, so the cast picks the form without parameters; the bare member name
  // would leave Bind's argument ambiguous.
  button->onClick.AddListener(
      engine::Bind(popup, static_cast<void (PopupController::*)()>(&PopupController::ClosePopup)));
}

// An alert: title, content and a close button (the plain alert and the two currency alerts).
GameObject* BuildAlert(const std::string& name, Transform* parent) {
  Frame frame = MakeFrame(name, parent);
  auto* alert = frame.root->AddComponent<AlertController>();
  // Title and content start empty and are reached through the AlertController's fields. That is
  // why one builder can serve three registered names without knowing their texts.
  alert->lblTitle = MakeTitle(frame.panel, "", 220);
  alert->lblContent = MakeContent(frame.panel, "", 20);
  Button* close =
      MakeButton("ButtonClose", frame.panel, MenuLook::Localized("close"), {0, -220}, MenuLook::kCloseButton);
  alert->lblClose = LabelOf(close);
  WireClose(close, frame.root->GetComponent<PopupController>());
  return frame.root;
}

// The panel is only 360 high, so the content box shrinks to 200 and there is no title. No button
// is made either, so nothing built here lets the player close the popup.
GameObject* BuildAlertVideoAds(Transform* parent) {
  Frame frame = MakeFrame(MainControllerTemplate::kPopupAlertVideoAds, parent, {900, 360});
  auto* ads = frame.root->AddComponent<AlertAdsController>();
  ads->lblContent = MakeContent(frame.panel, AlertAdsController::kLoading0, 0, 200);
  return frame.root;
}

// Both answers go to the PopupConfirmController and neither button is wired to ClosePopup. Closing
// is therefore left to the answer's handling: the ShowConfirm hook in SplashController, for
// example, closes the dialog itself before it passes the answer on.
GameObject* BuildConfirm(Transform* parent) {
  Frame frame = MakeFrame(MainControllerTemplate::kPopupConfirm, parent);
  auto* confirm = frame.root->AddComponent<PopupConfirmController>();
  confirm->lblTitle = MakeTitle(frame.panel, "", 220);
  confirm->lblContent = MakeContent(frame.panel, "", 20);
  // Two buttons 340 wide at -210 and 210 cover -380 to -40 and 40 to 380, which leaves a gap of 80
  // between them and 70 to each panel edge.
  Button* yes = MakeButton("ButtonYes", frame.panel, MenuLook::Localized("yes"), {-210, -220});
  Button* no =
      MakeButton("ButtonNo", frame.panel, MenuLook::Localized("no"), {210, -220}, MenuLook::kCloseButton);
  confirm->lblBtnYes = LabelOf(yes);
  confirm->lblbtnNo = LabelOf(no);
  confirm->imgBtnYes = yes->GetComponent<engine::ui::Image>();
  confirm->imgBtnNo = no->GetComponent<engine::ui::Image>();
  yes->onClick.AddListener(engine::Bind(confirm, &PopupConfirmController::YesAction));
  no->onClick.AddListener(engine::Bind(confirm, &PopupConfirmController::NoAction));
  return frame.root;
}

// The AlertController is here for its QuitGameAction. Its label fields stay unset because the
// texts are fixed at build time, so changing the wording means changing it here.
GameObject* BuildQuitGame(Transform* parent) {
  Frame frame = MakeFrame(MainControllerTemplate::kPopupQuitGame, parent);
  auto* alert = frame.root->AddComponent<AlertController>();
  MakeTitle(frame.panel, "Quit game", 220);
  MakeContent(frame.panel, "Leave Stonewatch now?", 20);
  // The colours are swapped compared with the confirm popup: here the yes button has the close
  // colour and the no button the default one.
  Button* quit =
      MakeButton("ButtonQuit", frame.panel, MenuLook::Localized("yes"), {-210, -220}, MenuLook::kCloseButton);
  Button* stay = MakeButton("ButtonClose", frame.panel, MenuLook::Localized("no"), {210, -220});
  quit->onClick.AddListener(engine::Bind(alert, &AlertController::QuitGameAction));
  WireClose(stay, frame.root->GetComponent<PopupController>());
  return frame.root;
}

// One reward row of the counter: a labelled icon and the amount beside it.
GameObject* MakeRewardRow(const std::string& name, Transform* panel, const std::string& label, Color color,
                          float y, engine::ObjectRef<Text>& amount) {
  engine::ui::RectTransform* row = UIFactory::CreateRect(name, panel, {0, y}, {760, 110});
  // The icon's picture is the row's own ("Coins", "Gems", "Stamina", "RaidTicket"); the label names it
  // only where there is no art.
  engine::Sprite icon = engine::Sprite::Make(engine::SpriteShape::RoundedRect, color, label);
  icon.name = name;
  engine::ui::Image* image =
      UIFactory::CreateImage("Icon", row->transform(), {-260, 0}, {220, 100}, color, icon);
  // The icon is only a picture, so it takes no part in touch hits.
  image->raycastTarget = false;
  image->preserveAspect = true;
  // The label goes back through the reference parameter, since the return value is already the
  // row. Within the 760 wide row the icon covers -370 to -150 and the amount -110 to 370, so they
  // stay 40 apart.
  amount = UIFactory::CreateText("TextAmount", row->transform(), "", kTitleSize, {130, 0}, {480, 100},
                                 engine::TextAnchor::MiddleLeft);
  return row->gameObject();
}

// Rows sit 130 apart and are 110 high, which leaves gaps of 20. The last row ends at -205 and the
// VIP line covers -330 to -230, inside the panel's lower edge at -360. Another row needs a taller
// panel and new positions.
GameObject* BuildAddMoney(Transform* parent) {
  Frame frame = MakeFrame(MainControllerTemplate::kPopupAddMoney, parent, {900, 720});
  auto* counter = frame.root->AddComponent<PopupAddMoneyUI>();
  counter->coins = MakeRewardRow("Coins", frame.panel, MenuLook::Localized("coins"),
                                 Color::FromBytes(230, 190, 60), 240, counter->lblCoins);
  counter->gems = MakeRewardRow("Gems", frame.panel, MenuLook::Localized("gem"),
                                Color::FromBytes(80, 200, 230), 110, counter->lblGems);
  counter->stamina = MakeRewardRow("Stamina", frame.panel, "Stamina", Color::FromBytes(110, 200, 90), -20,
                                   counter->lblStamina);
  counter->raidTicket = MakeRewardRow("RaidTicket", frame.panel, MenuLook::Localized("raid_ticket"),
                                      Color::FromBytes(200, 120, 220), -150, counter->lblRaidTicket);
  // lblVips is a list, and this popup supplies one entry. MakeContent names its object
  // TextContent, so the next line renames it.
  counter->lblVips.emplace_back(MakeContent(frame.panel, "", -280, 100));
  counter->lblVips.back()->gameObject()->name = "TextVip";
  return frame.root;
}

// The loading overlay: its own canvas over the app-wide popups, kept across scenes, taking every touch.
GameObject* BuildLoading(Transform* parent) {
  // Built without MakeFrame: the overlay has no animator and no PopupController, so it cannot be
  // closed through ClosePopup like the framed popups.
  GameObject* root = GameObject::Create(MainControllerTemplate::kPopupLoading, parent);
  root->SetActive(false);
  engine::ui::EnsureRectTransform(root)->Stretch();
  root->AddComponent<engine::ui::Canvas>()->sortingOrder = MainControllerTemplate::kLoadingSortingOrder;
  root->AddComponent<engine::ui::Image>()->color = Color::FromBytes(0, 0, 0, 170);
  UIFactory::CreateText("TextLoading", root->transform(), MenuLook::Localized("Loading"), kTitleSize, {0, 0},
                        {800, 120});
  return root;
}

// A fixed popup: opened from the registry under the controller and kept hidden until shown.
GameObject* Fixed(const char* name, Transform* parent) {
  // The result is used without a null check, so the name must be registered. Names that may be
  // absent are tested with Has before they get here.
  GameObject* popup = engine::ui::PopupRegistry::Open(name, parent);
  popup->SetActive(false);
  return popup;
}

void BuildController(GameObject& root) {
  engine::ui::EnsureRectTransform(&root);
  auto* canvas = root.AddComponent<engine::ui::Canvas>();
  canvas->sortingOrder = MainControllerTemplate::kSortingOrder;
  auto* controller = root.AddComponent<MainController>();
  controller->_canvas = canvas;
  root.AddComponent<shop::IAPMoneyController>();
  Transform* popups = root.transform();
  // Child order matters: the back key closes the first open one.
  controller->popupAlert = Fixed(MainControllerTemplate::kPopupAlert, popups);
  // A popup inserted in this list changes the back key's order. With both the alert and the
  // confirm popup open, the alert is closed first because it is the earlier child.
  controller->popupAlertVideoAds = Fixed(MainControllerTemplate::kPopupAlertVideoAds, popups);
  controller->popupNoGem = Fixed(MainControllerTemplate::kPopupNoGem, popups);
  controller->popupNoMoney = Fixed(MainControllerTemplate::kPopupNoMoney, popups);
  controller->popupConfirm = Fixed(MainControllerTemplate::kPopupConfirm, popups);
  controller->popupQuitGame = Fixed(MainControllerTemplate::kPopupQuitGame, popups);
  controller->popupAddMoney = Fixed(MainControllerTemplate::kPopupAddMoney, popups);
  // These three are looked up when the controller is built, not when its template is registered.
  // If a name is missing at that moment the field is left unassigned, and registering the popup
  // later does not fill it in for this controller.
  if (engine::ui::PopupRegistry::Has(MainControllerTemplate::kPopupItemDetail))
    controller->popupItemDetail = Fixed(MainControllerTemplate::kPopupItemDetail, popups);
  if (engine::ui::PopupRegistry::Has(MainControllerTemplate::kPopupMoney))
    controller->popupMoney = Fixed(MainControllerTemplate::kPopupMoney, popups);
  if (engine::ui::PopupRegistry::Has(MainControllerTemplate::kPopupExchangeGem))
    controller->popupExchangeGem = Fixed(MainControllerTemplate::kPopupExchangeGem, popups);
}

}  // namespace

void MainControllerTemplate::Register() {
  using engine::ui::PopupRegistry;
  PopupController::RegisterAnimations();
  // The three alerts need lambdas because BuildAlert also takes the object's name; the other
  // builders already have the signature the registry expects.
  PopupRegistry::Register(kPopupAlert, [](Transform* parent) { return BuildAlert(kPopupAlert, parent); });
  PopupRegistry::Register(kPopupNoGem, [](Transform* parent) { return BuildAlert(kPopupNoGem, parent); });
  PopupRegistry::Register(kPopupNoMoney, [](Transform* parent) { return BuildAlert(kPopupNoMoney, parent); });
  PopupRegistry::Register(kPopupAlertVideoAds, BuildAlertVideoAds);
  PopupRegistry::Register(kPopupConfirm, BuildConfirm);
  PopupRegistry::Register(kPopupQuitGame, BuildQuitGame);
  PopupRegistry::Register(kPopupAddMoney, BuildAddMoney);
  PopupRegistry::Register(kPopupLoading, BuildLoading);
  shop::ShopScreens::Register();
  shop::ShopVipTemplates::Register();
  shop::AlliesPackScreens::Register();
  shop::PopupBonusPackUI::Register();
  shop::LuckySpinScreens::Register();
  live::LiveScreens::Register();
  // Only stores the builder. BuildController opens the popups when the template is instantiated,
  // so the registrations above must be done by then.
  engine::Templates::Register(MainController::kTemplateName, BuildController);
}

}  // namespace game::shell
