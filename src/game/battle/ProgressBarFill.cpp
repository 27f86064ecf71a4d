#include "game/battle/ProgressBarFill.h"

#include <algorithm>

#include "engine/ui/Image.h"
#include "game/battle/WaveProgressPointer.h"

namespace game::battle {
namespace {

// The pointer moves by the factor for every tenth of the bar.
constexpr float kTenths = 10.0f;

}  // namespace

void ProgressBarFill::Awake() {
  if (!_imgFill) _imgFill = GetComponent<engine::ui::Image>();
}

void ProgressBarFill::SetFillAmount(float amount, data::LevelType levelType, bool forceUpdate) {
  const float fill = std::clamp(amount, 0.0f, 1.0f);
  _imgFill->fillAmount = fill;
  _pointer->SetPosition(fill * _pointerFactor * kTenths, levelType, forceUpdate);
}

void ProgressBarFill::ShowIcon(data::LevelType type) { _pointer->ShowIcon(type); }

}  // namespace game::battle
