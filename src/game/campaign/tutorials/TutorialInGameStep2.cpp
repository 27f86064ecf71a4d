#include "game/campaign/tutorials/TutorialInGameStep2.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "game/campaign/tutorials/TutorialController.h"
#include "game/heroes/main/AutoGunShot.h"
#include "game/heroes/main/MainHeroAuto.h"
#include "game/heroes/skills/SkillHeroInGameUI.h"
#include "game/services/Lang.h"

namespace game::campaign {
namespace {

void Show(const engine::ObjectRef<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

void SetText(const engine::ObjectRef<engine::ui::Text>& label, const std::string& key) {
  if (label) label->text = services::Lang::getInstance()->getString(key);
}

// The step panels' steps: shooting, then the first skill.
constexpr int kShootStep = 0;
constexpr int kSkillStep = 1;
// The skill the skill step fires.
constexpr int kFirstSkill = 1;

}  // namespace

void TutorialInGameStep2::Start() {
  Show(hand, false);
  if (chatBox && chatPos) {
    engine::ObjectRef<TutorialInGameStep2> self(this);
    engine::Tween::DOLocalMoveY(chatBox->transform(), chatPos->transform()->localPosition().y, kChatSlide)
        .OnComplete([self] {
          if (self) self->ChatArrived();
        });
  } else {
    ChatArrived();
  }
  SetAutoAttack(false);
  SetText(langTouchShoot, "touch_shoot");
  SetText(langTutorial, "tutorial_" + std::to_string(tutorialStep));
}

void TutorialInGameStep2::ChatArrived() {
  // A panel hidden before its bubble arrived (the tutorial was skipped) stays as it is.
  if (!isActiveAndEnabled()) return;
  Show(hand, true);
  // Started before the hand moves, so the hand's tap comes back to where the panel put it.
  StartRoutine(ShowFinish());
  if (hand && skillPos1) hand->transform()->SetLocalPosition(skillPos1->transform()->localPosition());
  if (skillGroupObj) {
    skillGroupObj->SetActive(true);
    skillGroupObj->transform()->SetLocalScale({1.0f, 1.0f});
  }
}

engine::Routine TutorialInGameStep2::ShowFinish() {
  const engine::Vector2 rest = hand ? hand->transform()->localPosition() : engine::Vector2{};
  co_await engine::Wait(kFinishDelay);
  finish = true;
  if (!skillPos1) co_return;
  // Ends with the panel: a hidden panel's routines stop.
  for (;;) {
    if (hand && skillPos2) {
      engine::Transform* pointer = hand->transform();
      engine::Tween::Sequence()
          .Append(engine::Tween::DOLocalMove(pointer, skillPos2->transform()->localPosition(), kHandToSkill))
          .AppendInterval(kHandPause)
          .Append(engine::Tween::DOLocalMove(pointer, rest, kHandBack))
          .SetTarget(hand.Get());
    }
    co_await engine::Wait(kHandTurn);
  }
}

void TutorialInGameStep2::FinishAction() {
  if (!finish) return;
  Hide();
  if (tutorialController) tutorialController->FinishStep(kShootStep);
  SetAutoAttack(true);
}

void TutorialInGameStep2::UsedSkill() {
  Hide();
  // The step first: a skill fires only while the battle is in Play, and the panel halted it.
  if (tutorialController) tutorialController->FinishStep(kSkillStep);
  if (skill1) skill1->UsedSkill(kFirstSkill);
  SetAutoAttack(true);
}

void TutorialInGameStep2::Hide() {
  Show(_popup, false);
  gameObject()->SetActive(false);
}

void TutorialInGameStep2::SetAutoAttack(bool on) {
  if (mainHeroAuto) mainHeroAuto->enabled = on;
  for (const engine::ObjectRef<heroes::AutoGunShot>& ally : alliesAuto)
    if (ally) ally->enabled = on;
}

}  // namespace game::campaign
