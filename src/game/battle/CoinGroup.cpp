#include "game/battle/CoinGroup.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"

namespace game::battle {

void CoinGroup::SetText(int target) {
  StopCount();
  // An inactive counter can't run a count; the next total after it is shown again counts from here.
  if (!gameObject()->activeInHierarchy()) return;
  // The pop plays even when the total is unchanged, so every pick-up is felt.
  pop_ = engine::Tween::Sequence()
             .Append(engine::Tween::DOScale(transform(), kPopScale, kPopHalf))
             .Append(engine::Tween::DOScale(transform(), 1.0f, kPopHalf))
             .SetTarget(gameObject());
  _counter = StartRoutine(CountTo(_score, target));
}

void CoinGroup::OnDisable() { StopCount(); }

void CoinGroup::StopCount() {
  StopRoutine(_counter);
  pop_.Kill();
}

engine::Routine CoinGroup::CountTo(int start, int target) {
  float elapsed = 0.0f;
  for (;;) {
    co_await engine::NextFrame();
    elapsed += engine::Time::deltaTime();
    if (elapsed >= _duration) break;
    _score = static_cast<int>(static_cast<float>(start) +
                              static_cast<float>(target - start) * elapsed / _duration);
    Show();
  }
  _score = target;
  Show();
}

void CoinGroup::Show() { _textContent->text = std::to_string(_score); }

}  // namespace game::battle
