/*
 * Runs one HUD skill button from set-up to use. `SetSkillData` stores the skill and its hero,
 * chooses the look and starts the opening cool-down; a press or an automatic use is then passed to
 * the shared `SkillIngameController` according to slot and hero id. `isUsedSkill` marks a skill
 * that is cooling down: `CoundownSkill` sets it and `CounterMandSkill` clears it when the time is
 * up. Aimed skills start their cool-down later, when the aim fires, and the event subscriptions
 * made on the way are undone in `OnDestroy`.
 */
#include "game/heroes/skills/SkillHeroInGameUI.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SaturatingCast.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/EnemyWaveManager.h"
#include "game/battle/GamePlayController.h"
#include "game/battle/PopupBattleHold.h"
#include "game/data/records/CharacterModel.h"
#include "game/data/records/SkillModel.h"
#include "game/heroes/skills/SkillIngameController.h"
#include "game/management/heroes/SkillDetailUI.h"
#include "game/services/MPHelper.h"
#include "game/shell/popups/PopupController.h"

namespace game::heroes {
namespace {

// Main heroes whose first skill fires without aiming, and the one whose third skill is aimed.
constexpr int kHeroSkill1NoAim = 2;
constexpr int kHeroSkill1ByEvent = 3;
constexpr int kHeroAimedArea = 1;

void LogOutOfSkillIndex() { engine::Log::Error("out of skill index"); }

void Show(const engine::ObjectRef<engine::ui::Image>& image, bool visible) {
  if (image) image->gameObject()->SetActive(visible);
}

void Tint(const engine::ObjectRef<engine::ui::Image>& image, engine::Color colour) {
  if (image) image->color = colour;
}

}  // namespace

// Safe to call while a cool-down is running: the old counter is stopped first, since two counters
// would both write the cover and the earlier one would free the skill too soon.
void SkillHeroInGameUI::CoundownSkill() {
  isUsedSkill = true;
  // A new use always starts the cover from full.
  StopRoutine(counterTimeReset);
  counterTimeReset = StartRoutine(CounterMandSkill(CooldownSeconds()));
}

// Stops every routine of this button, including a search for the wave manager that has not
// succeeded yet; a later `SetSkillData` can start that search again.
void SkillHeroInGameUI::ResetCooldown() {
  StopAllRoutines();
  if (imgBgFill) imgBgFill->fillAmount = 0.0f;
  isUsedSkill = false;
}

float SkillHeroInGameUI::CooldownSeconds() const {
  if (!curSkill) return 0.0f;
  // Level 1 has the full cool-down and each further level takes `lvUpCoolDown` off: 20 s with 0.5
  // s per level gives 18 s at level 5. Only a result below zero is replaced; exactly zero stays
  // and frees the skill without a wait.
  const float seconds = curSkill->coolDown - curSkill->lvUpCoolDown * static_cast<float>(curSkill->level - 1);
  return seconds < 0.0f ? kNegativeCooldown : seconds;
}

engine::Routine SkillHeroInGameUI::CounterMandSkillStart() { return CounterMandSkill(kFirstCooldown); }

// The first pass shows a full cover, and with 4 of 10 seconds left it shows 0.4. Time passes in
// whole steps, so a length that is no multiple of the step is rounded up. Zero or negative
// `seconds` skips the loop and with it the division.
engine::Routine SkillHeroInGameUI::CounterMandSkill(float seconds) {
  float left = seconds;
  while (left > 0.0f) {
    if (imgBgFill) imgBgFill->fillAmount = left / seconds;
    left -= kCooldownStep;
    co_await engine::Wait(kCooldownStep);
  }
  if (imgBgFill) imgBgFill->fillAmount = 0.0f;
  isUsedSkill = false;
}

// The handlers are bound to `this`, so they must be gone before the object is. The references name
// the very objects subscribed to, and `Get` gives null if one of them was destroyed first.
void SkillHeroInGameUI::OnDestroy() {
  if (SkillIngameController* dispatcher = subscribedSkill1_.Get())
    dispatcher->UsedSkill1 -= engine::Bind(this, &SkillHeroInGameUI::OneUsedSkill1);
  if (battle::EnemyWaveManager* waves = subscribedKills_.Get())
    waves->OnEnemyKill -= engine::Bind(this, &SkillHeroInGameUI::OnEnemyKill);
  subscribedSkill1_.Reset();
  subscribedKills_.Reset();
}

// Both gates must be met: a skill needing evolution 2 and level 10 stays locked for a hero at
// evolution 3 and level 9.
bool SkillHeroInGameUI::NotLearned(const data::SkillModel& skill, const data::CharacterModel& hero) {
  return hero.evolutionLevel < skill.characterEvolution || hero.level < skill.characterLevel;
}

// Without a hero the id is 0, which matches none of the special heroes, so the general path of
// each slot applies.
int SkillHeroInGameUI::HeroId() const { return curHero ? curHero->charID : 0; }

void SkillHeroInGameUI::SetSkillData(const std::shared_ptr<data::SkillModel>& skill,
                                     const std::shared_ptr<data::CharacterModel>& hero) {
  if (!skill || !hero) return;

  // Skill 1's line is aimed by the player: its cool-down starts when the line actually fires.
  if (skillID == 1 && _skillInGameController && !subscribedSkill1_) {
    // `SetSkillData` may run again for the same button; the kept reference prevents a second
    // subscription, which would start the cool-down twice per shot.
    _skillInGameController->UsedSkill1 += engine::Bind(this, &SkillHeroInGameUI::OneUsedSkill1);
    subscribedSkill1_ = _skillInGameController.Get();
  }

  if (bonusDamage) {
    bonusDamage->SetActive(skill->bonusDamageKill > 0.0f);
    if (lblBonusDamage) lblBonusDamage->text = "0";
  }
  // The search may still be waiting for the wave manager when the skill is set again, so both a
  // finished subscription and a running search block a new one.
  if (skill->bonusDamageKill > 0.0f && hero->evolutionLevel >= skill->characterEvolution &&
      !subscribedKills_ && !killEventSearch_.IsRunning()) {
    killEventSearch_ = StartRoutine(RegisterEnemyDieEvent());
  }

  curSkill = skill;
  curHero = hero;
  if (!skill->spritePath.empty()) {
    // A picture the sheets lack leaves the one the button shows.
    std::optional<engine::Sprite> picture = services::MPHelper::LoadSkillImage(skill->spritePath);
    if (picture && imgSkill) imgSkill->sprite = std::move(*picture);
  }

  // Has to be set before `ShowLook`, which chooses frame and marker by it.
  _isPassive = skill->Kind == data::SkillKind::Passive;
  if (lblLevel) lblLevel->text = "lv " + std::to_string(skill->level);

  const bool learned = !NotLearned(*skill, *hero);
  ShowLook(learned);
  if (!learned) {
    readyToUsed = false;
    return;
  }
  if (_isPassive) {
    readyToUsed = false;
    return;
  }
  // Every active skill waits out the battle-start cool-down before its first use.
  readyToUsed = true;
  // Marked as used without having been fired, so the opening wait blocks it like an ordinary
  // cool-down. Setting the skill again restarts this wait.
  isUsedSkill = true;
  StopRoutine(counterTimeReset);
  counterTimeReset = StartRoutine(CounterMandSkillStart());
}

void SkillHeroInGameUI::ShowLook(bool learned) {
  if (!learned) {
    Show(_imgActiveBorder, !_isPassive);
    Show(_imgPassiveBorder, _isPassive);
    // The grey applies only when `_matNotLearn` is set; otherwise an unlearned skill keeps its
    // normal colours.
    const engine::Color grey = _matNotLearn ? kNotLearnTint : engine::Color::White();
    Tint(imgSkill, grey);
    Tint(_imgActiveBorder, grey);
    if (_autoCaseEffect) _autoCaseEffect->SetActive(false);
    return;
  }
  Show(_imgActiveBorder, !_isPassive);
  Show(_imgPassiveBorder, _isPassive);
  Tint(imgSkill, engine::Color::White());
  Tint(_imgActiveBorder, engine::Color::White());
  Tint(_imgPassiveBorder, engine::Color::White());
  // The marker tells the player a passive skill acts by itself.
  if (_autoCaseEffect) _autoCaseEffect->SetActive(_isPassive);
}

void SkillHeroInGameUI::SlowForAim() {
  if (battle::GamePlayController* game = battle::GamePlayController::GetInstance())
    game->SetTimeScale(kAimTimeScale);
}

// The parameter hides the member of the same name, so the number passed in decides the slot here,
// whereas `AutoUsedSkill` goes by the button's own.
void SkillHeroInGameUI::UsedSkill(int skillID) {
  if (!IsUsable()) return;
  if (skillID < 1 || skillID > 3) {
    LogOutOfSkillIndex();
    return;
  }
  SkillIngameController* dispatcher = _skillInGameController.Get();
  if (dispatcher == nullptr) return;

  const int hero = HeroId();
  switch (skillID) {
    case 1:
      if (hero == kHeroSkill1NoAim) {
        dispatcher->UseSkill1Action();
        CoundownSkill();
      } else if (hero == kHeroSkill1ByEvent) {
        // The dispatcher's skill-1 event reaches this button's handler, which starts the cool-down.
        dispatcher->UseSkill1Action();
      } else {
        // The cool-down waits for the line to fire; a cancelled aim leaves the skill ready.
        SlowForAim();
        dispatcher->UsedLineSkill();
      }
      break;
    case 2:
      dispatcher->UseSkill2Action();
      CoundownSkill();
      break;
    // Slot 3, the only number the range check leaves.
    default:
      if (hero == kHeroAimedArea) {
        // The area marker starts the cool-down when the area deals its damage.
        SlowForAim();
        dispatcher->UsedSkillAoe(curHero, this);
      } else {
        dispatcher->UseSkill3Action();
        CoundownSkill();
      }
      break;
  }
}

// True means that a use was spent and the cool-down started; on false nothing was fired and the
// skill's state is unchanged.
bool SkillHeroInGameUI::AutoUsedSkill(engine::GameObject* enemy) {
  if (!IsUsable() || enemy == nullptr) return false;
  if (skillID < 1 || skillID > 3) {
    LogOutOfSkillIndex();
    return false;
  }
  SkillIngameController* dispatcher = _skillInGameController.Get();
  if (dispatcher == nullptr) return false;

  switch (skillID) {
    case 3:
      dispatcher->AutoUsedSkill3(enemy, curHero, this);
      break;
    case 2:
      dispatcher->AutoUsedSkill2(enemy);
      break;
    default:
      if (HeroId() == kHeroSkill1ByEvent)
        dispatcher->AutoUsedSkill1Hero3(enemy);
      else
        dispatcher->AutoUsedSkill1(enemy);
      break;
  }
  // Counted as used even when the line found its target below it and fired nothing.
  CoundownSkill();
  return true;
}

void SkillHeroInGameUI::OneUsedSkill1(engine::Vector2 /*direction*/) { CoundownSkill(); }

// 12.5 becomes "13" and 0.4 becomes "0"; a value too large for 64 bits is held at the limit
// instead of overflowing.
std::string SkillHeroInGameUI::BonusText(float value) {
  // Half away from zero, as the "#." format rounds.
  return std::to_string(engine::SaturatingInt64(std::round(static_cast<double>(value))));
}

// Works the total out anew from the battle's kill count, so kills made before the subscription are
// included at the next one.
void SkillHeroInGameUI::OnEnemyKill() {
  if (!lblBonusDamage || !curSkill || !curHero) return;
  if (curHero->evolutionLevel < curSkill->characterEvolution) return;
  const battle::EnemyWaveManager* waves = battle::EnemyWaveManager::Instance();
  if (waves == nullptr) return;
  const int kills = std::min(waves->numbEnemyKill, curSkill->maxStack);
  // The battle's kill bonus grows with the skill's level itself, not level − 1.
  const float perKill =
      curSkill->bonusDamageKill + curSkill->bonusDamageKillUpgrade * static_cast<float>(curSkill->level);
  // With a base of 2, an upgrade of 0.5 and level 4, each kill is worth 4; 30 kills against a
  // `maxStack` of 25 show "100".
  lblBonusDamage->text = BonusText(perKill * static_cast<float>(kills));
}

// Needs only a stored skill, so the details also open for one that is unlearned, passive or
// cooling down.
void SkillHeroInGameUI::SkillInfoAction() {
  if (!curSkill || !_skillInfoUI) return;
  if (auto* popup = _skillInfoUI->GetComponent<shell::PopupController>()) popup->ShowPopup();
  _skillInfoUI->SetSkillDetail(curSkill, curHero, nullptr, 0, std::nullopt);
  // The battle waits while the player reads.
  if (battle::PopupBattleHold* hold = battle::PopupBattleHold::GetInstance())
    hold->Hold(_skillInfoUI->gameObject());
}

// The button can be set up before the wave manager exists, so this keeps asking until there is
// one. It ends after subscribing once and keeps the manager for `OnDestroy`.
engine::Routine SkillHeroInGameUI::RegisterEnemyDieEvent() {
  for (;;) {
    if (battle::EnemyWaveManager* waves = battle::EnemyWaveManager::Instance()) {
      waves->OnEnemyKill += engine::Bind(this, &SkillHeroInGameUI::OnEnemyKill);
      subscribedKills_ = waves;
      co_return;
    }
    co_await engine::Wait(kKillEventRetry);
  }
}

}  // namespace game::heroes
