#include "game/battle/BuffDebuffUIController.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/pool/SpawnPool.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "game/battle/BuffInfoUI.h"
#include "game/data/records/SkillModel.h"

namespace game::battle {
namespace {

// What the blink fades: the whole icon, frame and picture together. An icon template without a
// group of its own gets one the first time it is shown; the pooled object keeps it.
engine::ui::CanvasGroup* Opacity(engine::GameObject& icon) {
  if (auto* group = icon.GetComponent<engine::ui::CanvasGroup>()) return group;
  return icon.AddComponent<engine::ui::CanvasGroup>();
}

// An icon that blinked out before it went back to the pool would come back invisible.
void MakeOpaque(engine::GameObject& icon) {
  engine::ui::CanvasGroup* group = Opacity(icon);
  engine::Tween::Kill(group);
  group->alpha = 1.0f;
}

}  // namespace

void BuffDebuffUIController::AddBuff(const data::SkillModel& skill) {
  const data::SkillModel* key = &skill;
  BuffInfoUI* icon = TakeIcon(key);
  icon->Init(skill);
  _dicBuffDebuff[key] = icon;
  if (skill.Kind == data::SkillKind::Active)
    removals_[key] = StartRoutine(RemoveLater(key, icon, skill.duaration));
}

BuffInfoUI* BuffDebuffUIController::TakeIcon(const data::SkillModel* skill) {
  // The same buff again: its older schedule ends here, so it can take no newer icon away early.
  if (auto pending = removals_.find(skill); pending != removals_.end()) {
    StopRoutine(pending->second);
    removals_.erase(pending);
  }
  // While its icon shows, that icon keeps its place in the row and its time starts afresh.
  if (auto shown = _dicBuffDebuff.find(skill); shown != _dicBuffDebuff.end() && shown->second) {
    BuffInfoUI* icon = shown->second.Get();
    MakeOpaque(*icon->gameObject());
    return icon;
  }

  if (!_buffUIPool)
    throw std::logic_error("BuffDebuffUIController on '" + gameObject()->name + "' has no icon pool");
  if (!_gridGroup)
    throw std::logic_error("BuffDebuffUIController on '" + gameObject()->name + "' has no row for its icons");
  engine::GameObject* object = _buffUIPool->Spawn(_buffUIPrefab, {}, 0.0f, _gridGroup->transform());
  object->SetActive(true);
  object->transform()->SetLocalPosition({0.0f, 0.0f});  // the row's layout places it
  auto* icon = object->GetComponent<BuffInfoUI>();
  if (!icon) {
    _buffUIPool->Despawn(object);
    throw std::logic_error("BuffDebuffUIController: the icon template '" + _buffUIPrefab +
                           "' has no BuffInfoUI");
  }
  MakeOpaque(*object);
  return icon;
}

engine::Routine BuffDebuffUIController::RemoveLater(const data::SkillModel* skill,
                                                    engine::ObjectRef<BuffInfoUI> icon, float duaration) {
  // A buff shorter than the blink blinks from the start and still shows for the whole blink.
  const float steady = duaration - kBlinkSeconds;
  if (steady > 0.0f) co_await engine::Wait(steady);
  if (BuffInfoUI* shown = icon.Get()) {
    engine::Tween::DOFade(Opacity(*shown->gameObject()), 0.0f, kBlinkFade)
        .SetLoops(kBlinks, engine::LoopType::Restart);
  }
  co_await engine::Wait(kBlinkSeconds);
  removals_.erase(skill);
  TakeBack(skill, icon ? icon->gameObject() : nullptr);
}

void BuffDebuffUIController::TakeBack(const data::SkillModel* skill, engine::GameObject* icon) {
  auto entry = _dicBuffDebuff.find(skill);
  if (entry != _dicBuffDebuff.end() && (!entry->second || entry->second->gameObject() == icon))
    _dicBuffDebuff.erase(entry);
  if (!icon) return;
  engine::Tween::Kill(Opacity(*icon));
  if (_buffUIPool) _buffUIPool->Despawn(icon);
}

}  // namespace game::battle
