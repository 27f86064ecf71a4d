/*
 * Makes the chat bubble, pointing hands and skip button of the home lessons' guides. The bubble
 * and the skip button are stored in the HomeGuide passed in, while hands and the title are
 * returned for the caller to keep. MakeChat has to run before MakeChatTitle, which hangs its line
 * on the guide's chatBox. Hands and the skip button start switched off; the bubble starts active
 * but out of sight.
 */
#include "game/campaign/tutorials/GuideLook.h"

#include "engine/core/GameObject.h"
#include "engine/render/Color.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "game/campaign/tutorials/HomeLesson.h"
#include "game/shell/popups/MenuLook.h"

namespace game::campaign::GuideLook {
namespace {

using engine::Color;
using engine::Vector2;
using engine::ui::UIFactory;
using shell::MenuLook;

const Color kBubble = Color::FromBytes(250, 244, 226);
const Color kBubbleText = Color::FromBytes(40, 36, 30);
const Color kHand = Color::FromBytes(255, 214, 120);
constexpr Vector2 kBubbleSize{900, 220};
constexpr Vector2 kHandSize{120, 120};
constexpr Vector2 kSkipSize{220, 90};
constexpr Vector2 kSkipAt{-400, -745};
// Below the screen, whatever the tab.
constexpr float kBubbleStartY = -1400.0f;

// The part both kinds of hand share. It leaves the touch setting alone, so that each caller can
// decide whether the hand may be pressed.
engine::ui::Image* HandFace(const std::string& name, engine::Transform* parent, Vector2 at) {
  engine::Sprite face = engine::Sprite::Make(engine::SpriteShape::Circle, kHand, "Tap");
  face.name = "hand";
  engine::ui::Image* hand = UIFactory::CreateImage(name, parent, at, kHandSize, Color::White(), face);
  hand->gameObject()->SetActive(false);
  return hand;
}

}  // namespace

engine::ui::Image* MakeHand(const std::string& name, engine::Transform* parent, Vector2 at) {
  engine::ui::Image* hand = HandFace(name, parent, at);
  hand->raycastTarget = false;
  return hand;
}

engine::ui::Button* MakeHandButton(const std::string& name, engine::Transform* parent) {
  // The picture stays a touch target, unlike in MakeHand, because the button is pressed through
  // it.
  return HandFace(name, parent, {})->gameObject()->AddComponent<engine::ui::Button>();
}

void MakeChat(HomeGuide& guide, engine::Transform* root, int chatStep, Vector2 rest) {
  guide.tutorialStep = chatStep;
  // Starts at the resting x, so the way to `rest` is straight up.
  engine::ui::Image* bubble =
      UIFactory::CreateImage("ChatBox", root, {rest.x, kBubbleStartY}, kBubbleSize, kBubble);
  bubble->raycastTarget = false;
  engine::ui::Text* chat =
      UIFactory::CreateText("Text", bubble->transform(), "", 40, {}, {kBubbleSize.x - 60, kBubbleSize.y - 40},
                            engine::TextAnchor::MiddleCenter, kBubbleText);
  chat->raycastTarget = false;
  guide.chatBox = bubble->gameObject();
  guide.langTutorial = chat;
  // An empty marker that holds the resting place, since the bubble's own position begins
  // elsewhere.
  guide.chatPos = UIFactory::CreateRect("ChatPos", root, rest, {1, 1})->gameObject();
}

engine::ui::Text* MakeChatTitle(HomeGuide& guide, const std::string& name) {
  // Centred 110 - 30 = 80 above the bubble's middle and 44 high, the line covers 58 to 102, just
  // under the top edge at 110.
  engine::ui::Text* title =
      UIFactory::CreateText(name, guide.chatBox->transform(), "", 34, {0, kBubbleSize.y / 2 - 30},
                            {kBubbleSize.x - 40, 44}, engine::TextAnchor::MiddleCenter, kBubbleText);
  title->raycastTarget = false;
  return title;
}

void MakeSkip(HomeGuide& guide, engine::Transform* root) {
  // Captioned from the start: a button made without a caption has no label for the opening to set.
  engine::ui::Button* skip = MenuLook::MakeButton("ButtonSkip", root, MenuLook::Localized("skip"), kSkipAt,
                                                  kSkipSize, MenuLook::kCloseButton, 36);
  guide.btnSkip = skip->gameObject();
  guide.langSkip = skip->gameObject()->GetComponentInChildren<engine::ui::Text>(true);
  skip->gameObject()->SetActive(false);
}

}  // namespace game::campaign::GuideLook
