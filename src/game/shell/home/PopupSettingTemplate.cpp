#include "game/shell/home/PopupSettingTemplate.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/render/Color.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PopupRegistry.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UIFactory.h"
#include "game/data/assets/PlaceholderArt.h"
#include "game/data/assets/SpriteDataByString.h"
#include "game/services/Lang.h"
#include "game/services/TextCase.h"
#include "game/shell/app/MainController.h"
#include "game/shell/components/ButtonSound.h"
#include "game/shell/components/ToggleStateLabel.h"
#include "game/shell/home/HomeController.h"
#include "game/shell/home/SettingController.h"
#include "game/shell/popups/AlertController.h"
#include "game/shell/popups/MenuLook.h"
#include "game/shell/popups/PopupController.h"

namespace game::shell {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::ui::Button;
using engine::ui::Image;
using engine::ui::Text;
using engine::ui::Toggle;
using engine::ui::UIFactory;

const Color kAlertPanel = Color::FromBytes(30, 34, 46);
const Color kToggleOff = Color::FromBytes(60, 66, 82);
const Color kToggleOn = Color::FromBytes(80, 170, 90);

// The popup and the two panels over it share one size, so an open panel covers every control below.
constexpr Vector2 kPanelSize{900, 1500};
constexpr Vector2 kToggleSize{200, 100};
constexpr float kCaptionX = -160.0f;
constexpr float kControlX = 290.0f;
constexpr int kTitleSize = 60;
constexpr int kCaptionSize = 44;

/// The flag pictures by language name, kept for the run (the popup points at them).
const data::SpriteDataByString& Flags() {
  static const data::SpriteDataByString flags = data::PlaceholderArt::NamedPictures();
  return flags;
}

/// A panel with the popup animator and its `PopupController`, built hidden so its components wake when
/// it is first shown.
GameObject* MakePanel(const std::string& name, Transform* parent, Color color) {
  Image* panel = UIFactory::CreateImage(name, parent, {0, 0}, kPanelSize, color);
  GameObject* object = panel->gameObject();
  object->SetActive(false);
  object->AddComponent<engine::Animator>()->controllerName = PopupController::kAnimatorController;
  object->AddComponent<PopupController>()->curPopupType = PopupController::PoopupType::PopupCenter;
  return object;
}

Text* MakeTitle(Transform* panel, const MenuLook::Caption& text) {
  return MenuLook::Follow(
      UIFactory::CreateText("TextTitle", panel, text.text, kTitleSize, {0, 660}, {660, 100},
                            engine::TextAnchor::MiddleCenter, MenuLook::kTitle),
      text);
}

Text* MakeCaption(const std::string& name, Transform* panel, const std::string& text, float y) {
  return UIFactory::CreateText(name, panel, text, kCaptionSize, {kCaptionX, y}, {520, 100},
                               engine::TextAnchor::MiddleLeft);
}

Text* LabelOf(Button* button) { return button->GetComponentInChildren<Text>(true); }

// An on/off switch: its background, and the child "Checkmark" shown while it is on.
Toggle* MakeToggle(const std::string& name, Transform* panel, Vector2 position, Vector2 size = kToggleSize) {
  Image* background = UIFactory::CreateImage(name, panel, position, size, kToggleOff);
  Image* check = UIFactory::CreateImage("Checkmark", background->transform(), {0, 0},
                                        {size.x - 16, size.y - 16}, kToggleOn);
  check->raycastTarget = false;
  auto* toggle = background->gameObject()->AddComponent<Toggle>();
  toggle->graphic = check->gameObject();
  return toggle;
}

// A setting's switch: a toggle with the word "ON" or "OFF" on it, following its state.
Toggle* MakeSwitch(const std::string& name, Transform* panel, Vector2 position) {
  Toggle* toggle = MakeToggle(name, panel, position);
  Text* word = UIFactory::CreateText("TextState", toggle->transform(), "", kCaptionSize, {0, 0}, kToggleSize,
                                     engine::TextAnchor::MiddleCenter);
  word->raycastTarget = false;
  auto* state = word->gameObject()->AddComponent<ToggleStateLabel>();
  state->toggle = toggle;
  state->label = word;
  return toggle;
}

Button* MakeCloseButton(Transform* panel) {
  return MenuLook::MakeButton("ButtonClose", panel, "X", {380, 660}, {110, 110}, MenuLook::kCloseButton);
}

// The popup's own alert box (the push token), with the copy button beside its close button.
GameObject* BuildAlert(Transform* popup, SettingController* settings) {
  GameObject* alert = MakePanel("PopupAlert", popup, kAlertPanel);
  Transform* at = alert->transform();
  auto* box = alert->AddComponent<AlertController>();
  box->lblTitle = MakeTitle(at, "");
  box->lblContent = UIFactory::CreateText("TextContent", at, "", kCaptionSize, {0, 300}, {820, 400});
  Button* copy = MenuLook::MakeButton("ButtonCopy", at, MenuLook::Localized("copy"), {-210, 0}, {340, 120});
  copy->onClick.AddListener(engine::Bind(settings, &SettingController::CopyToken));
  Button* close = MenuLook::MakeButton("ButtonClose", at, MenuLook::Localized("close"), {210, 0}, {340, 120},
                                       MenuLook::kCloseButton);
  box->lblClose = LabelOf(close);
  close->onClick.AddListener(
      engine::Bind(alert->GetComponent<PopupController>(),
                   static_cast<void (PopupController::*)()>(&PopupController::ClosePopup)));
  return alert;
}

// The language popup: one toggle per language in a group, the confirm button and a close button.
GameObject* BuildLanguagePopup(Transform* popup, SettingController* settings) {
  GameObject* languages = MakePanel("PopupLanguage", popup, MenuLook::kPanel);
  Transform* at = languages->transform();
  auto* closing = languages->GetComponent<PopupController>();
  MakeTitle(at, MenuLook::LocalizedCaps("language"));
  auto* group = languages->AddComponent<engine::ui::ToggleGroup>();
  engine::ObjectRef<SettingController> target = settings;
  float y = 520.0f;
  for (const std::string& name : services::Lang::KnownLanguages()) {
    Toggle* toggle = MakeToggle("Toggle" + name, at, {0, y}, {640, 84});
    Transform* face = toggle->transform();
    Image* flag = UIFactory::CreateImage("ImageFlag", face, {-250, 0}, {100, 64}, Color::White());
    if (const engine::Sprite* sprite = Flags().GetSprite(name)) flag->sprite = *sprite;
    flag->raycastTarget = false;
    UIFactory::CreateText("Text", face, name, kCaptionSize, {70, 0}, {440, 80},
                          engine::TextAnchor::MiddleLeft);
    toggle->SetGroup(group);
    // Only the language turned on is picked; the one the group turns off says nothing.
    toggle->onValueChanged.AddListener([target, name](bool isOn) {
      if (isOn && target) target->OnChangeLanguage(name);
    });
    settings->*SettingController::ToggleField(name) = toggle;
    y -= 95.0f;
  }
  Button* change =
      MenuLook::MakeButton("ButtonChange", at, MenuLook::Localized("change"), {0, -600}, {400, 130});
  settings->langChange = LabelOf(change);
  change->onClick.AddListener(engine::Bind(settings, &SettingController::ApplyLanguage));
  const auto close =
      engine::Bind(closing, static_cast<void (PopupController::*)()>(&PopupController::ClosePopup));
  change->onClick.AddListener(close);
  MakeCloseButton(at)->onClick.AddListener(close);
  return languages;
}

GameObject* BuildPopupSetting(Transform* parent) {
  GameObject* root =
      UIFactory::CreateImage(SettingController::kTemplateName, parent, {0, 0}, kPanelSize, MenuLook::kPanel)
          ->gameObject();
  // Built hidden, so its components wake when the host first shows it, with every field set. The
  // controller comes first, so its start runs before the click sounds hook onto the toggles.
  root->SetActive(false);
  root->AddComponent<engine::Animator>()->controllerName = PopupController::kAnimatorController;
  root->AddComponent<PopupController>()->curPopupType = PopupController::PoopupType::PopupCenter;
  auto* settings = root->AddComponent<SettingController>();
  settings->sprFlags = &Flags();
  Transform* at = root->transform();

  settings->langTitle = MakeTitle(at, "");
  MakeCloseButton(at)->onClick.AddListener(engine::Bind(settings, &SettingController::CloseAction));

  // The sound and music handlers click by themselves, after the switch, so they carry no click sound.
  engine::ObjectRef<SettingController> target = settings;
  settings->langSound = MakeCaption("TextSound", at, "", 500);
  settings->_tgSound = MakeSwitch("ToggleSound", at, {kControlX, 500});
  settings->_tgSound->onValueChanged.AddListener([target](bool) {
    if (target) target->OnChangeSound();
  });
  settings->langMusic = MakeCaption("TextMusic", at, "", 360);
  settings->_tgMusic = MakeSwitch("ToggleMusic", at, {kControlX, 360});
  settings->_tgMusic->onValueChanged.AddListener([target](bool) {
    if (target) target->OnChangeMusic();
  });
  // The frame-rate and notification toggles get their handlers when the popup starts.
  settings->langHightFrameRate = MakeCaption("TextFrameRate", at, "", 220);
  settings->_toggleFrameRate = MakeSwitch("ToggleFrameRate", at, {kControlX, 220});
  settings->_toggleFrameRate->gameObject()->AddComponent<ButtonSound>();
  settings->langNotification = MakeCaption("TextNotification", at, "", 80);
  settings->_toggleReviceNotification = MakeSwitch("ToggleNotification", at, {kControlX, 80});
  settings->_toggleReviceNotification->gameObject()->AddComponent<ButtonSound>();

  settings->langSkillArea = MakeCaption("TextSkillArea", at, "", -60);
  Button* skillArea = MenuLook::MakeButton("ButtonSkillArea", at, "right", {kControlX, -60}, {240, 100});
  settings->_btnSkillArea = skillArea;
  settings->_txtSkillArea = LabelOf(skillArea);

  settings->lblLanguage = MakeCaption("TextLanguage", at, "", -200);
  Button* language = MenuLook::MakeButton("ButtonLanguage", at, "", {kControlX, -200}, {240, 100});
  Image* flag =
      UIFactory::CreateImage("ImageCountry", language->transform(), {0, 0}, {160, 84}, Color::White());
  flag->raycastTarget = false;
  settings->imgCountry = flag;

  Button* contact =
      MenuLook::MakeButton("ButtonContact", at, MenuLook::Localized("contact_us"), {-110, -360}, {580, 120});
  settings->langContactUs = LabelOf(contact);
  contact->onClick.AddListener(engine::Bind(settings, &SettingController::FbAction));
  Button* token = MenuLook::MakeButton("ButtonToken", at, "", {320, -360}, {140, 120});
  // An info mark rather than a word: the token is for support, not a setting the player reads about.
  auto* mark = token->GetComponent<Image>();
  mark->color = Color::White();
  mark->sprite = engine::Sprite::Make(engine::SpriteShape::Circle, MenuLook::kButton, "i");
  mark->sprite->labelColor = Color::White();
  token->onClick.AddListener(engine::Bind(settings, &SettingController::InfoAction));

  settings->_txtVersion = UIFactory::CreateText("TextVersion", at, "", 36, {0, -520}, {820, 80});

  // Erasing every save can't be undone, so the home screen's reset asks first.
  Button* reset = MenuLook::MakeButton("ButtonResetData", at, MenuLook::Localized("reset_data"), {0, -640},
                                       {420, 100}, MenuLook::kCloseButton);
  settings->langResetData = LabelOf(reset);
  // "Reset" is the red button of the question, "No" the calm one.
  reset->onClick.AddListener([] {
    MainController::GetInstance()->ShowPopupConfirm(
        MenuLook::Localized("reset_data"), MenuLook::Localized("reset_data_confirm"),
        MenuLook::Localized("reset"),
        [] {
          if (HomeController* home = HomeController::GetInstance()) home->ResetData();
        },
        [] {}, PopupConfirmController::Look::Destructive);
  });

  // The two panels over the popup come last, so they draw above its controls.
  GameObject* languages = BuildLanguagePopup(at, settings);
  engine::ObjectRef<PopupController> languagePopup = languages->GetComponent<PopupController>();
  language->onClick.AddListener([languagePopup, target] {
    if (languagePopup) languagePopup->ShowPopup();
    if (target) target->ShowPopupLanguage();
  });
  settings->popupAlert = BuildAlert(at, settings);
  return root;
}

}  // namespace

void PopupSettingTemplate::Register() {
  engine::ui::PopupRegistry::Register(SettingController::kTemplateName, BuildPopupSetting);
}

}  // namespace game::shell
