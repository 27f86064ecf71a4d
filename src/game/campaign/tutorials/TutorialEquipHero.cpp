/*
 * Drives one guide object through two lessons, and the references that are set decide which one it
 * lays out. Enabling it resets the hands and copies, places them and opens the chat bubble; the
 * bubble's arrival then sets `lessonOpen_`, without which a hero placement is ignored. Button
 * handlers move the hand from control to control. The two endings, `EquipHero` and
 * `FinishUpgradeSkill`, hide the guide, lower "ReadyTutorial", bring up the go-fight panel and
 * save last.
 */
#include "game/campaign/tutorials/TutorialEquipHero.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/management/castle/HeroCellTabCastleUI.h"
#include "game/services/PlayerPreferDefined.h"
#include "game/shell/home/HomeController.h"

namespace game::campaign {
namespace {

using shell::GameTabbar;

/// Lays `copy` over `real`: the same place and, drawn at the real control's scale, the same size.
void Cover(engine::GameObject* copy, const engine::GameObject* real) {
  // Sizes are converted through world scale, because the two objects may sit under differently
  // scaled parents. A real width of 200 at scale 0.5 covers 100; under a parent of scale 2 the
  // copy gets 200 * 0.5 / 2 = 50. The copy's own local scale is not counted, so the match holds
  // when that is 1.
  if (!copy || !real) return;
  HomeGuide::PutOn(copy, real);
  auto* copyRect = copy->GetComponent<engine::ui::RectTransform>();
  const auto* realRect = real->GetComponent<engine::ui::RectTransform>();
  const engine::Transform* parent = copy->transform()->parent();
  if (!copyRect || !realRect || !parent) return;
  const engine::Vector2 realScale = real->transform()->lossyScale();
  const engine::Vector2 parentScale = parent->lossyScale();
  // Guards the division below; the copy has been moved by then but keeps its old size.
  if (parentScale.x == 0.0f || parentScale.y == 0.0f) return;
  const engine::Vector2 size = realRect->sizeDelta();
  copyRect->SetSizeDelta({size.x * realScale.x / parentScale.x, size.y * realScale.y / parentScale.y});
}

// `TutorialCraft::CraftAction` raises this flag to 1, and the endings of this guide put it back to
// 0.
bool ReadyForLesson() {
  return engine::PlayerPrefs::GetInt(services::PlayerPreferDefined::ReadyTutorial) == 1;
}

}  // namespace

void TutorialEquipHero::OnEnable() {
  lessonOpen_ = false;
  Show(handObj, false);
  Show(handUpgradeSkill, false);
  Show(btnSkip, false);
  Show(skillObj, false);
  if (tabHero) Show(heroSelect, false);
  // The upgrade layout wins when both references are set; the main hero's place is used only
  // without that pair.
  if (btnUpgrade && btnUpgradePos) {
    Cover(btnUpgrade.Get(), btnUpgradePos.Get());
    PutOn(handObj.Get(), btnUpgradePos.Get());
    Show(btnUpgrade, true);
  } else if (mainHeroPlace) {
    // The castle lesson starts at the place the hero goes to.
    PutOn(handObj.Get(), mainHeroPlace.Get());
  }
  if (skillObj && skillPos) Cover(skillObj.Get(), skillPos.Get());
  if (btnShowScreen) btnShowScreen->onClick.Invoke();

  SetText(langUpgrade, "upgrade");
  OpenGuide();
  // At the weapon's upgrade the guide speaks of it instead.
  if (HomeLesson::Step() == TutorialStep::UpgradeItems) {
    const std::string key = "tutorial_" + std::to_string(kUpgradeItemsChat);
    SetText(lblChat, key);
    SetText(langTutorial, key);
  }
}

void TutorialEquipHero::OnDisable() {
  lessonOpen_ = false;
  StopPulse(handObj.Get());
  StopPulse(handUpgradeSkill.Get());
}

void TutorialEquipHero::ChatArrived() {
  lessonOpen_ = true;
  Pulse(handObj.Get());
  Show(btnSkip, true);
}

void TutorialEquipHero::ShowTutorialEquip() {
  if (!tabHero || !handObj) return;
  // The list has just filled its cells; they stand where its layout puts them once it has run.
  engine::ui::Canvas::ForceUpdateCanvases();
  engine::Transform* list = tabHero->transform();
  auto* cell = list->childCount() > 0
                   ? list->GetChild(0)->gameObject()->GetComponent<management::HeroCellTabCastleUI>()
                   : nullptr;
  // Stored even when null, so `SelectHero` can't act on a cell kept from an earlier press.
  _heroCellTabCastle = cell;
  if (!cell) {
    // No hero to point at: the hand stays on the place.
    Show(heroSelect, false);
    return;
  }
  Show(heroSelect, true);
  Cover(heroSelect.Get(), cell->gameObject());
  engine::GameObject* hand = handObj.Get();
  PutOn(hand, cell->gameObject());
  hand->SetActive(true);
  // Without a main place the target is the hand's own position, so the loop runs but the hand
  // stands still.
  const engine::Vector2 place =
      mainHeroPlace ? PlaceOf(*hand, *mainHeroPlace) : hand->transform()->localPosition();
  // A repeated press would otherwise leave two endless tweens pulling the hand. The kill finds the
  // earlier glide because `SetTarget` below ties it to the hand; scale is reset since a stopped
  // tween leaves its last value.
  engine::Tween::Kill(hand);
  hand->transform()->SetLocalScale({1.0f, 1.0f});
  engine::Tween::DOLocalMove(hand->transform(), place, kHandGlide)
      .SetDelay(kHandDelay)
      .SetLoops(-1, engine::LoopType::Yoyo)
      .SetTarget(hand);
}

void TutorialEquipHero::SelectHero() {
  if (_heroCellTabCastle) _heroCellTabCastle->SelectHero();
}

void TutorialEquipHero::EquipHero() {
  // Hiding the guide makes this test fail for later placements, so one lesson advances the step
  // once.
  if (!isActiveAndEnabled() || !lessonOpen_) return;
  gameObject()->SetActive(false);
  HomeLesson::AdvanceStep();
  HomeLesson::SetReadyTutorial(0);
  HomeLesson::ShowGoFight();
  Show(handObj, false);
  HomeLesson::SavePreferences();
}

void TutorialEquipHero::UpgradeHero() {
  Show(btnUpgrade, false);
  Show(skillObj, true);
  if (handObj && skillObj) Glide(handObj.Get(), PlaceOf(*handObj, *skillObj), kHandGlide, kHandDelay);
  SetText(lblChat, "tutorial_" + std::to_string(kSkillChat));
  // The hand and marker move at any step, but progress is written only here. Afterwards the step
  // is 3 and the flag 0, so another press changes nothing saved.
  if (HomeLesson::Step() == TutorialStep::UpgradeHero && ReadyForLesson()) {
    // Saved at once: a step kept only in memory would be lost with the game, and the lesson would
    // teach the upgrade again on the next start.
    HomeLesson::SetStep(TutorialStep::UnlockQuest, true);
    HomeLesson::SetReadyTutorial(0);
    HomeLesson::SavePreferences();
  }
}

void TutorialEquipHero::SelectSkillInfo() {
  Show(btnUpgrade, false);
  StopPulse(handObj.Get());
  Show(handObj, false);
  Pulse(handUpgradeSkill.Get());
}

void TutorialEquipHero::FinishUpgradeSkill() {
  // Unlike `EquipHero`, this doesn't wait for the bubble, and it leaves the step alone because
  // `UpgradeHero` has already moved it.
  if (!isActiveAndEnabled()) return;
  gameObject()->SetActive(false);
  HomeLesson::SetReadyTutorial(0);
  HomeLesson::ShowGoFight();
  StopPulse(handUpgradeSkill.Get());
  Show(handUpgradeSkill, false);
  HomeLesson::SavePreferences();
}

void TutorialEquipHero::SkipAllTutorial() {
  Show(handUpgradeSkill, false);
  HomeLesson::SkipAll(gameObject());
}

void TutorialEquipHero::ShowTab(GameTabbar::Tabbar tab) {
  // The guide is a child of the host, so it disappears with it; with no home controller, that is
  // all that happens.
  if (engine::Transform* host = transform()->parent()) host->gameObject()->SetActive(false);
  if (shell::HomeController* home = shell::HomeController::GetInstance()) home->ShowTab(tab, true);
}

void TutorialEquipHero::ShowTabCastle() { ShowTab(GameTabbar::Tabbar::Upgrade); }
void TutorialEquipHero::ShowTabHero() { ShowTab(GameTabbar::Tabbar::Heroes); }
void TutorialEquipHero::ShowTabCraft() { ShowTab(GameTabbar::Tabbar::Craft); }
void TutorialEquipHero::ShowTabFight() { ShowTab(GameTabbar::Tabbar::Fight); }
void TutorialEquipHero::ShowTabShop() { ShowTab(GameTabbar::Tabbar::Shop); }

}  // namespace game::campaign
