/*
 * Assembles the tutorial battle in code: the battle scene is built with its start held, then an
 * intro overlay, two step panels and a skip button are laid on its canvas. Buttons are bound to
 * methods of the panels and of one driver, and the panels receive references to the battle's
 * castle, heroes and skill button. Only the intro is left showing; its last touch activates the
 * battle controller's object, which also carries the driver. BuildTutorialScene creates the driver
 * before the step panels because each of them keeps a pointer to it.
 */
#include "game/campaign/tutorials/TutorialScene.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/render/Color.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "game/battle/CastleIngameController.h"
#include "game/battle/GamePlayController.h"
#include "game/battle/GamePlayScene.h"
#include "game/battle/GamePopupInGameController.h"
#include "game/battle/SkillGroupUI.h"
#include "game/campaign/tutorials/TutorialController.h"
#include "game/campaign/tutorials/TutorialInGameStep1.h"
#include "game/campaign/tutorials/TutorialInGameStep2.h"
#include "game/heroes/main/AutoGunShot.h"
#include "game/heroes/main/MainHeroAuto.h"
#include "game/heroes/skills/SkillHeroInGameUI.h"
#include "game/services/Lang.h"
#include "game/services/PlayerPreferDefined.h"
#include "game/shell/popups/PopupController.h"

namespace game::campaign {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Sprite;
using engine::SpriteShape;
using engine::Transform;
using engine::Vector2;
using engine::ui::Image;
using engine::ui::RectTransform;
using engine::ui::Text;
using engine::ui::UIFactory;

// Canvas units (1080 wide, positions from the centre). The bubble rises from below the screen to the
// upper field, clear of the middle, where the touch areas are pressed.
constexpr Vector2 kChatSize{900.0f, 260.0f};
// This is the bubble's centre: with a height of 260 its top edge starts at -1300 + 130 = -1170,
// below the -960 that mirrors the top edge of the field.
constexpr float kChatStartY = -1300.0f;
// At rest the bubble covers y 300 to 560. Only the height is used by the slide, so ChatPos and the
// bubble must keep the same parent.
constexpr float kChatRestY = 430.0f;
// The button covers y 190 to 290, just under the resting bubble's lower edge at 300; moving one
// means checking the other.
constexpr Vector2 kNextButton{300.0f, 240.0f};
constexpr Vector2 kNextButtonSize{260.0f, 100.0f};
// The enemies' path: down the middle of the field from the top edge to the wall (world y −6).
constexpr float kPathTop = 960.0f;
// Together with the top this gives a strip 960 + 576 = 1536 long, centred at (960 - 576) / 2 =
// 192, which is how BuildIntro places it.
constexpr float kPathBottom = -576.0f;
constexpr float kPathWidth = 180.0f;
constexpr Vector2 kHandSize{110.0f, 110.0f};
constexpr Vector2 kIntroHand{0.0f, -160.0f};
constexpr Vector2 kShootHand{0.0f, 160.0f};
constexpr Vector2 kSkipButton{400.0f, 600.0f};
constexpr Vector2 kSkipButtonSize{220.0f, 90.0f};
// The hand taps the copy of the skill button from below-left.
constexpr Vector2 kHandFromSkill{-150.0f, -70.0f};
// Both offsets count from the skill button's centre, so one tap carries the hand 120 to the right
// and 45 up, then back.
constexpr Vector2 kHandOnSkill{-30.0f, -25.0f};

const Color kIntroDim{0.0f, 0.0f, 0.0f, 0.55f};
const Color kStepDim{0.0f, 0.0f, 0.0f, 0.45f};
// Fully transparent, for controls that must take touches without being seen: the touch areas and
// the skill button, whose visible part is the highlight.
const Color kClear{0.0f, 0.0f, 0.0f, 0.0f};

std::string Localized(const char* key) { return services::Lang::getInstance()->getString(key); }

// Made empty, since the panels' Start methods fill in the words. It ignores touches, so a press on
// the text goes to whatever lies beneath it.
Text* Label(const std::string& name, Transform* parent, int fontSize, Vector2 position, Vector2 size) {
  Text* text = UIFactory::CreateText(name, parent, "", fontSize, position, size);
  text->raycastTarget = false;
  return text;
}

// Has no image: only its position is read, as the end point of a slide or a tap.
GameObject* Marker(const std::string& name, Transform* parent, Vector2 position) {
  return UIFactory::CreateRect(name, parent, position, {10.0f, 10.0f})->gameObject();
}

GameObject* Hand(Transform* parent, Vector2 position) {
  Image* hand =
      UIFactory::CreateImage("Hand", parent, position, kHandSize, Color::White(),
                             Sprite::Make(SpriteShape::Circle, Color::FromBytes(250, 214, 160), "hand"));
  hand->raycastTarget = false;
  // Hidden until its panel calls for it: NextAction shows the intro's hand, ChatArrived a step
  // panel's. Labels parented to the hand appear and vanish with it.
  hand->gameObject()->SetActive(false);
  return hand->gameObject();
}

// Carries the three pieces from MakeChat to the builder, which copies them into the references of
// its own panel.
struct Chat {
  GameObject* box;
  GameObject* pos;
  Text* text;
};

// The bubble below the screen and its resting place, siblings under `parent`.
Chat MakeChat(Transform* parent) {
  Chat chat{};
  chat.pos = Marker("ChatPos", parent, {0.0f, kChatRestY});
  Image* box =
      UIFactory::CreateImage("ChatBox", parent, {0.0f, kChatStartY}, kChatSize, Color::White(),
                             Sprite::Make(SpriteShape::RoundedRect, Color::FromBytes(250, 246, 232)));
  box->raycastTarget = false;
  chat.box = box->gameObject();
  // The text area is the bubble less a margin: 900 x 260 becomes 860 x 230, leaving 20 at each
  // side and 15 above and below.
  chat.text = Label("lblChat", box->transform(), 44, {}, kChatSize - Vector2{40.0f, 30.0f});
  chat.text->color = Color::FromBytes(40, 36, 30);
  return chat;
}

// A full-screen touch catcher over the overlay; it takes every touch there, so nothing reaches the
// battle area beneath.
engine::ui::Button* TouchArea(Transform* parent) {
  Image* area = UIFactory::CreatePanel("TouchArea", parent, kClear);
  return area->gameObject()->AddComponent<engine::ui::Button>();
}

GameObject* BuildIntro(Transform* canvas, const battle::GamePlayScene::Built& battle) {
  Image* overlay = UIFactory::CreatePanel("TutorialIntro", canvas, kIntroDim);
  GameObject* object = overlay->gameObject();
  auto* intro = object->AddComponent<TutorialInGameStep1>();
  // The popup controller sits on the same object as the intro, so both hides in FinishAction act
  // on this one overlay.
  intro->_popup = object->AddComponent<shell::PopupController>();
  intro->gameController = battle.gameController;
  intro->_castle = battle.castle;
  Transform* root = object->transform();

  // Created before the other children, so the next button, a later sibling, lies above it and gets
  // its own presses. The path, the hand and the bubble ignore touches and let them fall through to
  // this area.
  TouchArea(root)->onClick.AddListener(engine::Bind(intro, &TutorialInGameStep1::FinishAction));

  RectTransform* line = UIFactory::CreateRect("EnemyLine", root, {0.0f, (kPathTop + kPathBottom) * 0.5f},
                                              {kPathWidth, kPathTop - kPathBottom});
  Image* path = UIFactory::CreateImage("Path", line->transform(), {}, {kPathWidth, kPathTop - kPathBottom},
                                       Color::FromBytes(230, 70, 60, 110));
  path->raycastTarget = false;
  intro->langEnemyWay = Label("lblEnemyWay", line->transform(), 40, {0.0f, 520.0f}, {400.0f, 60.0f});
  intro->enemyLine = line->gameObject();

  GameObject* hand = Hand(root, kIntroHand);
  intro->langTouchScene = Label("lblTouchScene", hand->transform(), 40, {0.0f, -110.0f}, {800.0f, 60.0f});
  intro->hand = hand;

  const Chat chat = MakeChat(root);
  intro->chatPos = chat.pos;
  intro->chatBox = chat.box;
  intro->lblChatText = chat.text;

  engine::ui::Button* next = UIFactory::CreateButton("ButtonNext", root, Localized("continue"), kNextButton,
                                                     kNextButtonSize, Color::FromBytes(70, 130, 200));
  next->onClick.AddListener(engine::Bind(intro, &TutorialInGameStep1::NextAction));
  intro->btnNext = next->gameObject();
  return object;
}

TutorialInGameStep2* BuildStep(const std::string& name, Transform* overlay, int tutorialStep,
                               const battle::GamePlayScene::Built& battle, TutorialController* driver) {
  RectTransform* rect = UIFactory::CreateRect(name, overlay);
  // Filling the overlay keeps the panel's centre on the overlay's centre, so the canvas positions
  // above hold for its children too.
  rect->Stretch();
  GameObject* object = rect->gameObject();
  auto* panel = object->AddComponent<TutorialInGameStep2>();
  panel->tutorialStep = tutorialStep;
  // Both step panels name the same overlay, so Hide on either one takes away the shared dimming as
  // well.
  panel->_popup = overlay->gameObject();
  panel->tutorialController = driver;
  panel->mainHeroAuto = battle.mainHeroAuto;
  for (heroes::AutoGunShot* ally : battle.alliesAuto) panel->alliesAuto.emplace_back(ally);
  // Kept inactive so that the panel's Start, with its slide and its switching off of the automatic
  // attack, waits until the panel is shown.
  object->SetActive(false);
  return panel;
}

// The shooting step: the hand points at the field and the touch anywhere finishes the step.
void BuildShootStep(TutorialInGameStep2* panel) {
  Transform* root = panel->transform();
  TouchArea(root)->onClick.AddListener(engine::Bind(panel, &TutorialInGameStep2::FinishAction));
  const Chat chat = MakeChat(root);
  panel->chatPos = chat.pos;
  panel->chatBox = chat.box;
  panel->langTutorial = chat.text;
  GameObject* hand = Hand(root, kShootHand);
  panel->langTouchShoot = Label("lblTouchShoot", hand->transform(), 40, {0.0f, -110.0f}, {900.0f, 60.0f});
  panel->hand = hand;
}

// The skill step: a copy of the HUD's skill group placed where the HUD's stands (the side the settings
// chose), holding a highlighted button over the first skill button.
void BuildSkillStep(TutorialInGameStep2* panel, const battle::GamePlayScene::Built& battle) {
  // Unlike the shooting step this panel gets no touch area: its end comes from ButtonSkill through
  // UsedSkill, which does not wait for `finish`.
  Transform* root = panel->transform();
  const Chat chat = MakeChat(root);
  panel->chatPos = chat.pos;
  panel->chatBox = chat.box;
  panel->langTutorial = chat.text;
  if (!battle.skillGroup || !battle.skillGroup->heroSkill1) return;

  const RectTransform* hudGroup = battle.skillGroup->GetComponent<RectTransform>();
  const RectTransform* hudButton = battle.skillGroup->heroSkill1->GetComponent<RectTransform>();
  // Pivoted at its centre, where the HUD group's children are placed from: the markers' local
  // positions, which the hand takes, are then the same before and after the layout.
  RectTransform* group = UIFactory::CreateRect("SkillGroup", root);
  group->SetSizeDelta(hudGroup->sizeDelta());
  // Moves from the HUD group's pivot to its centre: a height of 400 with pivot y 0 gives 400 * 0.5
  // = 200 upwards, and a pivot of 0.5 gives 0. Without it the copy would stand off the HUD's
  // buttons whenever that pivot is not central.
  const float centreAbovePivot = hudGroup->sizeDelta().y * (0.5f - hudGroup->pivot().y);
  // A stored 0, or no stored value, means the right side; any other value means the left. The
  // anchor and the sign of the edge distance must follow the same choice.
  const bool right = engine::PlayerPrefs::GetInt(services::PlayerPreferDefined::SKILL_AREA, 0) == 0;
  group->SetAnchors({right ? 1.0f : 0.0f, 0.5f});
  group->SetAnchoredPosition({right ? -battle::SkillGroupUI::kEdgeX : battle::SkillGroupUI::kEdgeX,
                              battle::SkillGroupUI::kEdgeY + centreAbovePivot});
  Transform* at = group->transform();

  const Vector2 buttonAt = hudButton->anchoredPosition();
  const Vector2 buttonSize = hudButton->sizeDelta();
  // 36 more in each direction leaves a rim of 18 around the button. It is made before the button,
  // so it lies underneath.
  Image* highlight =
      UIFactory::CreateImage("Highlight", at, buttonAt, buttonSize + Vector2{36.0f, 36.0f}, Color::White(),
                             Sprite::Make(SpriteShape::RoundedRect, Color::FromBytes(255, 220, 80, 150)));
  highlight->raycastTarget = false;
  engine::ui::Button* button = UIFactory::CreateButton("ButtonSkill", at, "", buttonAt, buttonSize, kClear);
  button->onClick.AddListener(engine::Bind(panel, &TutorialInGameStep2::UsedSkill));
  panel->skillPos1 = Marker("SkillPos1", at, buttonAt + kHandFromSkill);
  panel->skillPos2 = Marker("SkillPos2", at, buttonAt + kHandOnSkill);
  // A child of the group like both markers, so their local positions can be given to the hand
  // unchanged. It starts on the first marker, the place each tap returns to.
  panel->hand = Hand(at, buttonAt + kHandFromSkill);
  panel->skill1 = battle.skillGroup->heroSkill1;
  panel->skillGroupObj = group->gameObject();
  // ChatArrived activates the group once the bubble has landed, so the skill button cannot be
  // pressed before that.
  group->gameObject()->SetActive(false);
}

void BuildTutorialScene(engine::Scene&) {
  battle::GamePlayScene::Options options;
  options.isTutorial = true;
  options.holdBattle = true;
  const battle::GamePlayScene::Built battle = battle::GamePlayScene::Build(options);
  // Held back along with the battle; the intro's FinishAction enables it again through `_castle`.
  battle.castle->enabled = false;
  Transform* canvas = battle.canvas;

  // Placed on the battle controller's own object, so the driver becomes active together with the
  // battle when the intro ends.
  auto* driver = battle.gameController->AddComponent<TutorialController>();
  driver->_gamePlayController = battle.game;

  GameObject* intro = BuildIntro(canvas, battle);

  Image* steps = UIFactory::CreatePanel("TutorialSteps", canvas, kStepDim);
  Transform* overlay = steps->transform();
  TutorialInGameStep2* shoot = BuildStep("StepShoot", overlay, TutorialScene::kShootChat, battle, driver);
  BuildShootStep(shoot);
  TutorialInGameStep2* skill = BuildStep("StepSkill", overlay, TutorialScene::kSkillChat, battle, driver);
  BuildSkillStep(skill, battle);
  steps->gameObject()->SetActive(false);
  driver->popupTutorial = steps->gameObject();
  // The order is a contract with TutorialInGameStep2, which reports the shooting step to the
  // driver as 0 and the skill step as 1.
  driver->stepsObj = {shoot->gameObject(), skill->gameObject()};

  // The caption is looked up once, while the scene is built, like that of the intro's next button.
  engine::ui::Button* skip = UIFactory::CreateButton("ButtonSkip", canvas, Localized("skip"), kSkipButton,
                                                     kSkipButtonSize, Color::FromBytes(90, 96, 110));
  skip->onClick.AddListener(engine::Bind(driver, &TutorialController::SkipTutorial));
  skip->gameObject()->SetActive(false);
  driver->btnSkip = skip->gameObject();

  // Under the popup host, in this order: the end popups and their dark filter cover every part of the
  // tutorial, so nothing of it can be pressed once the battle is won.
  for (GameObject* part : {intro, steps->gameObject(), skip->gameObject()})
    part->transform()->SetSiblingIndex(battle.popupHost->transform()->GetSiblingIndex());
}

}  // namespace

// Hands over the builder under the scene's name; nothing is built by this call itself.
void TutorialScene::Register() { engine::SceneManager::RegisterScene(kSceneName, &BuildTutorialScene); }

}  // namespace game::campaign
