/*
 * Builds the offline earnings popup and the home screen's button in code. Register hands
 * BuildPopup to the popup registry, while BuildHomeButton makes its button at once. Both add the
 * component that does the work, store the texts it will fill in its fields and bind the clicks to
 * its methods. The amounts are left empty here: OfflineCoinsClaim::SetOfflineCoinData and
 * OfflineCoinManager::Start write them later.
 */
#include "game/live/OfflineCoinScreens.h"

#include "engine/core/GameObject.h"
#include "engine/render/Color.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PopupRegistry.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "game/live/LivePopupFrame.h"
#include "game/live/OfflineCoinManager.h"
#include "game/live/OfflineCoinsClaim.h"
#include "game/shell/popups/MenuLook.h"
#include "game/shell/popups/PopupController.h"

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

constexpr Vector2 kPanelSize{900, 1060};
constexpr Vector2 kButtonSize{360, 130};
// The home screen's offer buttons' colour.
const Color kHomeOffer = Color::FromBytes(190, 120, 50);

// A caption above a value on a darker strip.
engine::ui::Text* ValueRow(const std::string& name, Transform* panel, const std::string& caption, float y) {
  // Caption and value share the strip side by side: the caption's box runs from x -360 to 20 and
  // the value's from 20 to 360, which leaves 20 free at each end of the 760 width.
  Image* strip = UIFactory::CreateImage(name, panel, {0, y}, {760, 120}, Color::White(),
                                        Sprite::Make(SpriteShape::RoundedRect, LiveLook::kCellFace));
  strip->raycastTarget = false;
  MenuLook::MakeText("TextCaption", strip->transform(), caption, 34, {-170, 0}, {380, 60}, LiveLook::kCaption,
                     engine::TextAnchor::MiddleLeft);
  // The value text goes back to the caller, which keeps it to fill in later; the caption stays as
  // built.
  return MenuLook::MakeText("TextValue", strip->transform(), "", 44, {190, 0}, {340, 70}, Color::White(),
                            engine::TextAnchor::MiddleRight);
}

engine::GameObject* BuildPopup(Transform* parent) {
  LivePopupFrame frame =
      LivePopupFrame::Make(OfflineCoinsClaim::kTemplateName, parent, "Offline Earnings", kPanelSize);
  // The component sits on the root, so its gameObject() is the whole popup; its test for being
  // shown and its fallback for hiding both rely on that.
  auto* claim = frame.root->AddComponent<OfflineCoinsClaim>();
  // The cast picks the ClosePopup that takes no arguments. This listener calls neither claim, so
  // closing here pays nothing.
  frame.close->onClick.AddListener(engine::Bind(
      frame.popup, static_cast<void (shell::PopupController::*)()>(&shell::PopupController::ClosePopup)));

  MenuLook::MakeText("TextInfo", frame.panel, "Your castle kept earning while you were away (up to 6 hours).",
                     32, {0, 330}, {780, 100}, LiveLook::kCaption);
  Image* coin = UIFactory::CreateImage("ImgCoins", frame.panel, {0, 170}, {150, 150}, Color::White(),
                                       Sprite::Make(SpriteShape::Circle, LiveLook::kCoin, "$"));
  coin->raycastTarget = false;
  // SetOfflineCoinData skips a text that is not set, so a missed assignment here would leave that
  // value blank without an error.
  claim->lblCoins =
      MenuLook::MakeText("TextCoins", frame.panel, "", 72, {0, 20}, {700, 100}, LiveLook::kCoin);
  claim->lblTimes = ValueRow("TimeAway", frame.panel, "Time away", -110);
  claim->lblCurCoins = ValueRow("Rate", frame.panel, "Coins per minute", -250);

  // Positions count from the panel's centre: -530 + 110 puts the buttons at y -420. At 130 high
  // they span -485 to -355, clear of the rate row, which ends at -310.
  const float buttonsY = -kPanelSize.y / 2 + 110;
  Button* single = MenuLook::MakeButton("ButtonClaim", frame.panel, MenuLook::Localized("claim"),
                                        {-200, buttonsY}, kButtonSize, LiveLook::kClaim, 44);
  single->onClick.AddListener(engine::Bind(claim, &OfflineCoinsClaim::ClaimCoinsAction));
  Button* x2 = MenuLook::MakeButton("btnX2", frame.panel, "x2 (video)", {200, buttonsY}, kButtonSize,
                                    LiveLook::kVideo, 44);
  x2->onClick.AddListener(engine::Bind(claim, &OfflineCoinsClaim::X2CoinAction));
  // Kept so that the claim component can switch the button on and off with the network.
  claim->btnX2 = x2;
  return frame.root;
}

}  // namespace

void OfflineCoinScreens::Register() {
  engine::ui::PopupRegistry::Register(OfflineCoinsClaim::kTemplateName, BuildPopup);
}

OfflineCoinManager* OfflineCoinScreens::BuildHomeButton(Transform* parent, Vector2 position) {
  Button* button = MenuLook::MakeButton("ButtonOfflineCoins", parent, "", position, {200, 140}, kHomeOffer);
  // The manager lives on the button's own object, so when its Start finds nothing to offer and
  // deactivates that object, the whole button goes.
  auto* manager = button->gameObject()->AddComponent<OfflineCoinManager>();
  // The button's own caption gives way to a title above the total.
  if (auto* caption = button->transform()->Find("Text")) caption->gameObject()->SetActive(false);
  MenuLook::MakeText("TextTitle", button->transform(), "Offline", 30, {0, 30}, {190, 44});
  // The total fills the lower half, y -50 to 0, under the title's 8 to 52.
  manager->lblCoins =
      MenuLook::MakeText("TextCoins", button->transform(), "", 34, {0, -25}, {190, 50}, LiveLook::kCoin);
  button->onClick.AddListener(engine::Bind(manager, &OfflineCoinManager::ClaimCoinOffline));
  return manager;
}

}  // namespace game::live
