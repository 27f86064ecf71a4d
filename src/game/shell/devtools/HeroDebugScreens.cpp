#include "game/shell/devtools/HeroDebugScreens.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"
#include "game/management/heroes/HeroDebugPlacement.h"
#include "game/management/heroes/HeroScreens.h"
#include "game/management/heroes/HeroSupportDetailUI.h"
#include "game/management/heroes/HeroUIController.h"
#include "game/shell/devtools/DevTools.h"
#include "game/shell/devtools/HeroDebugInfo.h"
#include "game/shell/popups/MenuLook.h"

namespace game::shell {

namespace {

using engine::Color;
using engine::TextAnchor;
using engine::Transform;
using engine::Vector2;
using engine::ui::UIFactory;

// The strip: a row of inputs and the save button, two rows of readouts and the status line.
constexpr float kStripHeight = 210.0f;
constexpr float kInputHeight = 56.0f;
constexpr float kGap = 8.0f;
constexpr int kCaptionFont = 24;
constexpr int kValueFont = 26;
// Opaque: the title it lies over must not show through between its rows.
const Color kStripBack = Color::FromBytes(12, 14, 22);
const Color kCaption = Color::FromBytes(170, 175, 190);
const Color kStatus = Color::FromBytes(255, 150, 120);

// The hero screen's title band (name, level, stars) and the ally screen's (name, stars), down to
// the top of the preview: labels only, and left of the corner where the ally screens keep their info and
// close buttons.
constexpr float kHeroStripWidth = 840.0f;
constexpr float kAllyStripWidth = 810.0f;

// Lays out a row left to right from the strip's left edge.
class Row {
 public:
  Row(Transform* strip, float width, float y) : strip_(strip), x_(-width / 2 + kGap), y_(y) {}

  engine::ui::Text* Caption(const std::string& name, const std::string& text, float width) {
    engine::ui::Text* t = MenuLook::MakeText(name, strip_, text, kCaptionFont, Take(width), {width, 36},
                                             kCaption, TextAnchor::MiddleRight);
    return t;
  }
  engine::ui::Text* Value(const std::string& name, float width) {
    return MenuLook::MakeText(name, strip_, "", kValueFont, Take(width), {width, 36}, Color::White(),
                              TextAnchor::MiddleLeft);
  }
  engine::ui::InputField* Input(const std::string& name, float width) {
    engine::ui::InputField* field =
        UIFactory::CreateInputField(name, strip_, Take(width), {width, kInputHeight}, "");
    field->contentType = engine::ui::InputField::ContentType::IntegerNumber;
    field->characterLimit = 6;
    return field;
  }
  Vector2 Take(float width) {
    const Vector2 at{x_ + width / 2, y_};
    x_ += width + kGap;
    return at;
  }

 private:
  Transform* strip_;
  float x_;
  float y_;
};

}  // namespace

void HeroDebugScreens::Register() {
  management::HeroDebugPlacement::heroScreen = [](management::HeroUIController& heroUI) {
    if (DevTools::Placed()) PlaceInHeroScreen(heroUI);
  };
  management::HeroDebugPlacement::allyScreen = [](management::HeroSupportDetailUI& allyUI) {
    if (DevTools::Placed()) PlaceInAllyScreen(allyUI);
  };
}

HeroDebugInfo* HeroDebugScreens::PlaceInHeroScreen(management::HeroUIController& heroUI) {
  const float top = management::HeroScreens::kPanelHeight / 2;
  const float left = -management::HeroScreens::kPanelWidth / 2;
  return Build(heroUI.transform(), {left + kHeroStripWidth / 2, top - kStripHeight / 2}, kHeroStripWidth,
               &heroUI);
}

HeroDebugInfo* HeroDebugScreens::PlaceInAllyScreen(management::HeroSupportDetailUI& allyUI) {
  auto* rect = allyUI.GetComponent<engine::ui::RectTransform>();
  const Vector2 size = rect ? rect->sizeDelta() : Vector2{960, 1500};
  return Build(allyUI.transform(), {-size.x / 2 + kAllyStripWidth / 2, size.y / 2 - kStripHeight / 2},
               kAllyStripWidth, &allyUI);
}

HeroDebugInfo* HeroDebugScreens::Build(Transform* parent, Vector2 position, float width,
                                       engine::Component* screen) {
  engine::ui::RectTransform* rect =
      UIFactory::CreateRect(kPanelName, parent, position, {width, kStripHeight});
  engine::GameObject* root = rect->gameObject();
  // Built inactive, so the panel wakes with its parts set and wires its save button then.
  root->SetActive(false);
  // The strip takes the presses on it: what it covers of the screen is text, not controls.
  root->AddComponent<engine::ui::Image>()->color = kStripBack;
  auto* info = root->AddComponent<HeroDebugInfo>();
  Transform* at = root->transform();
  info->screen = screen;

  const float inputY = kStripHeight / 2 - kGap - kInputHeight / 2;
  Row inputs(at, width, inputY);
  inputs.Caption("CaptionLevel", "Lv", 36);
  info->txtLevel = inputs.Input("txtLevel", 100);
  inputs.Caption("CaptionEvo", "Evo", 50);
  info->txtEvo = inputs.Input("txtEvo", 70);
  info->skillCaption = inputs.Caption("CaptionSkills", "Skills", 70)->gameObject();
  info->txtSkill1 = inputs.Input("txtSkill1", 70);
  info->txtSkill2 = inputs.Input("txtSkill2", 70);
  info->txtSkill3 = inputs.Input("txtSkill3", 70);
  const Vector2 saveAt = inputs.Take(140);
  info->btnSave = MenuLook::MakeButton(kSaveButton, at, "Save", saveAt, {140, kInputHeight},
                                       MenuLook::kButton, kValueFont);

  Row totals(at, width, inputY - kInputHeight / 2 - 22);
  totals.Caption("CaptionDamages", "DPS", 60);
  info->lblDamages = totals.Value("lblDamages", 200);
  totals.Caption("CaptionCoinsUsed", "Coins used", 140);
  info->lblCoinsUsed = totals.Value("lblCoinsUsed", 300);

  Row coins(at, width, inputY - kInputHeight / 2 - 60);
  coins.Caption("CaptionHeroCoins", "Levels", 80);
  info->lblUpgradeHeroCoins = coins.Value("lblUpgradeHeroCoins", 180);
  coins.Caption("CaptionSkill1", "S1", 36);
  info->lblUpgradeSkill1 = coins.Value("lblUpgradeSkill1", 130);
  coins.Caption("CaptionSkill2", "S2", 36);
  info->lblUpgradeSkill2 = coins.Value("lblUpgradeSkill2", 130);
  coins.Caption("CaptionSkill3", "S3", 36);
  info->lblUpgradeSkill3 = coins.Value("lblUpgradeSkill3", 130);

  info->lblStatus = MenuLook::MakeText("lblStatus", at, "", kCaptionFont, {0, -kStripHeight / 2 + kGap + 16},
                                       {width - 2 * kGap, 32}, kStatus, TextAnchor::MiddleLeft);
  root->SetActive(true);
  return info;
}

}  // namespace game::shell
