/*
 * Builds the gift popup in code: a framed panel with an info line, three gift rows and two
 * buttons. Register gives the builder to the popup registry. When the popup is opened, BuildPopup
 * puts a NotificationMoneyControl on the frame's root and stores in it the rows, which start
 * hidden, and their amount texts, which start empty. Filling and showing them is left to that
 * component, and the clicks on the two gift buttons go to it.
 */
#include "game/live/PushGiftScreens.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Color.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/PopupRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "game/data/assets/PlaceholderArt.h"
#include "game/live/LivePopupFrame.h"
#include "game/live/NotificationMoneyControl.h"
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

constexpr Vector2 kPanelSize{900, 1000};
constexpr Vector2 kButtonSize{360, 130};
constexpr Vector2 kRowSize{720, 150};

// Carries the two parts of a gift row that the popup's component needs: the object to show or
// hide, and the text for the number.
struct Row {
  engine::GameObject* row;
  engine::ui::Text* amount;
};

// One gift: its token (the currency's picture, or a shape where the art lacks it), its name and the amount.
Row GiftRow(const std::string& name, Transform* list, const MenuLook::Caption& caption, Color color,
            SpriteShape shape, const std::string& mark, const std::string& picture, float y) {
  Image* strip = UIFactory::CreateImage(name, list, {0, y}, kRowSize, Color::White(),
                                        Sprite::Make(SpriteShape::RoundedRect, LiveLook::kCellFace));
  strip->raycastTarget = false;
  Image* token =
      UIFactory::CreateImage("Token", strip->transform(), {-kRowSize.x / 2 + 90, 0}, {110, 110},
                             Color::White(), data::PlaceholderArt::Picture(picture, shape, color, mark));
  token->raycastTarget = false;
  MenuLook::MakeText("TextName", strip->transform(), caption, 40, {-40, 0}, {300, 60}, Color::White(),
                     engine::TextAnchor::MiddleLeft);
  engine::ui::Text* amount = MenuLook::MakeText("TextAmount", strip->transform(), "", 48, {200, 0}, {260, 70},
                                                color, engine::TextAnchor::MiddleRight);
  // A hidden row takes no place in the column, so a gift of one currency sits in the middle by
  // itself.
  strip->gameObject()->SetActive(false);
  return {strip->gameObject(), amount};
}

engine::GameObject* BuildPopup(Transform* parent) {
  LivePopupFrame frame =
      LivePopupFrame::Make(NotificationMoneyControl::kTemplateName, parent, "A Gift for You", kPanelSize);
  auto* gift = frame.root->AddComponent<NotificationMoneyControl>();
  // The cast chooses the ClosePopup overload that takes no arguments; without it the member
  // pointer would be ambiguous.
  frame.close->onClick.AddListener(engine::Bind(
      frame.popup, static_cast<void (shell::PopupController::*)()>(&shell::PopupController::ClosePopup)));
  MenuLook::MakeText("TextInfo", frame.panel, "Here is what we sent you.", 32, {0, 330}, {780, 90},
                     LiveLook::kCaption);
  // The rows shown stack from the middle, whichever of them a message filled.
  engine::ui::RectTransform* gifts = UIFactory::CreateRect("Gifts", frame.panel, {0, 40}, {kRowSize.x, 520});
  auto* column = gifts->gameObject()->AddComponent<engine::ui::VerticalLayoutGroup>();
  // Three rows of 150 with two gaps of 30 need 510, which fits the 520 of the Gifts area. The y
  // values 180, 0 and -180 passed below follow the same step, 150 plus 30, so a change of spacing
  // or row height concerns them too.
  column->spacing = 30;
  column->childAlignment = engine::TextAnchor::MiddleCenter;
  Transform* list = gifts->transform();
  const Row gems = GiftRow("ItemGems", list, MenuLook::Localized("gem"), Color::FromBytes(80, 200, 230),
                           SpriteShape::Diamond, "", "Gem", 180);
  const Row coins = GiftRow("ItemCoins", list, MenuLook::Localized("coins"), Color::FromBytes(230, 190, 60),
                            SpriteShape::Circle, "$", "Coins", 0);
  const Row stamina = GiftRow("ItemStaminas", list, MenuLook::Localized("stamina"),
                              Color::FromBytes(120, 220, 120), SpriteShape::Triangle, "", "Stamina", -180);
  gift->itemGems = gems.row;
  gift->lblGems = gems.amount;
  gift->itemCoins = coins.row;
  gift->lblCoins = coins.amount;
  gift->itemStaminas = stamina.row;
  gift->lblStaminas = stamina.amount;

  // The buttons' centres lie 110 above the panel's lower edge: -500 + 110 = -390. At 360 wide and
  // 200 to either side of the middle, they leave 40 between them.
  const float buttonsY = -kPanelSize.y / 2 + 110;
  Button* single = MenuLook::MakeButton("ButtonClaim", frame.panel, MenuLook::Localized("claim"),
                                        {-200, buttonsY}, kButtonSize, LiveLook::kClaim, 44);
  single->onClick.AddListener(engine::Bind(gift, &NotificationMoneyControl::ClaimCoinsAction));
  Button* x2 = MenuLook::MakeButton("btnX2", frame.panel, "x2 coins (video)", {200, buttonsY}, kButtonSize,
                                    LiveLook::kVideo, 38);
  x2->onClick.AddListener(engine::Bind(gift, &NotificationMoneyControl::X2CoinAction));
  // The video button is stored as well as bound, which the claim button is not, so the component
  // can reach it after the popup is built.
  gift->btnX2 = x2;
  return frame.root;
}

}  // namespace

void PushGiftScreens::Register() {
  engine::ui::PopupRegistry::Register(NotificationMoneyControl::kTemplateName, BuildPopup);
}

}  // namespace game::live
