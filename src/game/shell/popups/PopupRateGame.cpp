/*
 * Builds the rating popup from code and handles its presses. The builder fills the component's
 * fields while the object is inactive and wires the buttons through object references that are
 * tested on each press. A star press repaints the row and records the choice, which the rate press
 * later reads to decide whether the store page opens. Rating and postponing each write their own
 * `PlayerPrefs` flag and save it at once.
 */
#include "game/shell/popups/PopupRateGame.h"

#include <cstdlib>
#include <stdexcept>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/PopupRegistry.h"
#include "engine/ui/UIFactory.h"
#include "game/data/assets/PlaceholderArt.h"
#include "game/services/Lang.h"
#include "game/services/MPHelper.h"
#include "game/services/PlayerPreferDefined.h"
#include "game/shell/app/MainController.h"
#include "game/shell/components/ButtonSound.h"
#include "game/shell/popups/PopupController.h"
#include "platform/Device.h"

namespace game::shell {
namespace {

constexpr int kStars = 5;
// Index of the fifth star, counting from 0; `RateAction` compares it with `curStar`.
constexpr int kFiveStars = 4;

/// The opening colour tag of the message for a star index: red for one to three stars, orange for
/// four, green for five.
const char* OpeningTag(int star) {
  if (star <= 2) return "<color=\"red\">";
  if (star == 3) return "<color=\"orange\">";
  return "<color=\"green\">";
}

// A variable set to an empty string counts as unset, so the fallback is used in both cases.
std::string Setting(const char* name, const char* fallback) {
  const char* value = std::getenv(name);
  return value && *value ? value : fallback;
}

engine::GameObject* BuildPopupRate(engine::Transform* parent) {
  using engine::Color;
  using engine::ui::UIFactory;
  engine::ui::Image* background =
      UIFactory::CreatePanel(PopupRateGame::kTemplateName, parent, {0, 0, 0, 0.6f});
  engine::GameObject* root = background->gameObject();
  // Built inactive, so its components wake up with their fields set.
  root->SetActive(false);
  // The animator sits on the root itself because `PopupController::Awake` takes the one on its own
  // object when none is set.
  root->AddComponent<engine::Animator>()->controllerName = PopupController::kAnimatorController;
  auto* popupController = root->AddComponent<PopupController>();
  auto* rate = root->AddComponent<PopupRateGame>();
  engine::Transform* at = root->transform();
  UIFactory::CreateImage("Frame", at, {0, 0}, {960, 900}, Color::FromBytes(40, 44, 60));

  rate->sprStar[0] =
      data::PlaceholderArt::Picture("star", engine::SpriteShape::Star, Color::FromBytes(255, 205, 50));
  rate->sprStar[1] =
      data::PlaceholderArt::Picture("star_off", engine::SpriteShape::Star, Color::FromBytes(90, 90, 100));
  engine::ObjectRef<PopupRateGame> target = rate;
  for (int i = 0; i < kStars; ++i) {
    // Stars stand 180 apart around the centre: index 0 is at x = -360, index 2 at 0 and index 4 at
    // 360.
    engine::ui::Button* star = UIFactory::CreateButton(
        "Star" + std::to_string(i), at, "", {-360.0f + 180.0f * static_cast<float>(i), 220}, {160, 160});
    star->gameObject()->AddComponent<ButtonSound>();
    auto* image = star->gameObject()->GetComponent<engine::ui::Image>();
    image->color = Color::White();
    // All five stars start lit, which matches the initial `curStar` of 4; the message stays empty
    // until a star is pressed.
    image->sprite = rate->sprStar[0];
    rate->imgStar[static_cast<size_t>(i)] = image;
    star->onClick.AddListener([target, i] {
      if (target) target->SelectStar(i);
    });
  }
  rate->lblAllert = UIFactory::CreateText("Message", at, "", 44, {0, 20}, {860, 180});
  rate->lblAllert->alignment = engine::TextAnchor::MiddleCenter;

  engine::ui::Button* rateButton =
      UIFactory::CreateButton("ButtonRate", at, "Rates", {-200, -300}, {340, 130});
  rateButton->gameObject()->AddComponent<ButtonSound>();
  rate->langRate = rateButton->gameObject()->GetComponentInChildren<engine::ui::Text>(true);
  rateButton->onClick.AddListener([target] {
    if (target) target->RateAction();
  });
  // Later stores the choice and, as the popup's own data, also closes it.
  engine::ui::Button* later = UIFactory::CreateButton("ButtonLater", at, "Later", {200, -300}, {340, 130},
                                                      Color::FromBytes(110, 110, 120));
  later->gameObject()->AddComponent<ButtonSound>();
  rate->langLater = later->gameObject()->GetComponentInChildren<engine::ui::Text>(true);
  engine::ObjectRef<PopupController> closing = popupController;
  later->onClick.AddListener([target, closing] {
    if (target) target->LaterAction();
    if (closing) closing->ClosePopup();
  });
  // Activation comes last because `OnEnable` needs `langRate` and `langLater` to caption the
  // buttons.
  root->SetActive(true);
  return root;
}

}  // namespace

void PopupRateGame::RegisterTemplate() { engine::ui::PopupRegistry::Register(kTemplateName, BuildPopupRate); }

// Each half falls back on its own, so setting just the identifier keeps the default address. The
// halves are joined with no separator, so a custom address must end exactly where the identifier
// begins, as the default does with "id=".
std::string PopupRateGame::StoreAddress() {
  return Setting(kStoreAddressSetting, kDefaultStoreAddress) + Setting(kAppIdSetting, kDefaultAppId);
}

void PopupRateGame::OnEnable() {
  if (langRate) langRate->text = services::Lang::getInstance()->getString("rates");
  if (langLater) langLater->text = services::Lang::getInstance()->getString("later");
}

// An index outside 0 to 4 throws before any image, text or choice has changed. For star 2, images
// 0 to 2 get the lit sprite, 3 and 4 the unlit one, and the message is "rate_msg_2" in red.
void PopupRateGame::SelectStar(int star) {
  if (star < 0 || star >= kStars) {
    throw std::out_of_range("PopupRateGame::SelectStar: no star " + std::to_string(star));
  }
  for (int i = 0; i < kStars; ++i) {
    if (auto& image = imgStar[static_cast<size_t>(i)]) image->sprite = sprStar[i <= star ? 0 : 1];
  }
  if (lblAllert) {
    // The opening and closing tags go in as the first and second format arguments of the localized
    // message.
    lblAllert->text = services::MPHelper::FormatArgs(
        services::Lang::getInstance()->getString(msg[static_cast<size_t>(star)]), OpeningTag(star),
        "</color>");
  }
  curStar = star;
}

void PopupRateGame::RateAction() {
  if (curStar == kFiveStars) platform::Device::Get().OpenURL(StoreAddress());
  // Closing only schedules the hide, so this component is still there for the thanks and the
  // stored flag below.
  if (auto* popup = GetComponent<PopupController>()) popup->ClosePopup();
  if (MainController* main = MainController::GetInstance()) main->ShowAlert(kThanksTitle, kThanksText);
  engine::PlayerPrefs::SetInt(services::PlayerPreferDefined::isShowRating, 1);
  engine::PlayerPrefs::Save();
}

// Uses a different key from `RateAction`, so postponing is not recorded as having rated.
void PopupRateGame::LaterAction() {
  engine::PlayerPrefs::SetInt(services::PlayerPreferDefined::Show_later, 1);
  engine::PlayerPrefs::Save();
}

}  // namespace game::shell
