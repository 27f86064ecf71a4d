/*
 * Moves a marker along the wave bar and switches it between three icons, one enabled at a time.
 * Position updates and direct warnings both end in ShowIcon, but a position update stops early
 * while its level type equals the recorded one. Only the normal icon writes that record.
 */
#include "game/battle/WaveProgressPointer.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace game::battle {
namespace {

constexpr size_t kNormalIcon = 0;
constexpr size_t kMiniBossIcon = 1;
constexpr size_t kBigBossIcon = 2;

}  // namespace

void WaveProgressPointer::SetPosition(float yPos, data::LevelType levelType, bool forceUpdate) {
  _trans->SetAnchoredPosition({0.0f, yPos});
  // Boss icons leave the record at Normal, so the Normal updates that follow a warning return here
  // and the boss icon stays up. A forced update passes and brings the normal icon back.
  if (levelType == _currentlevelType && !forceUpdate) return;
  ShowIcon(levelType);
}

void WaveProgressPointer::ShowIcon(data::LevelType levelType) {
  switch (levelType) {
    case data::LevelType::bigBoss:
      ShowBigBossIcon();
      break;
    case data::LevelType::MiniBoss:
      ShowMiniBossIcon();
      break;
    case data::LevelType::Normal:
      ShowNormalIcon();
      break;
    default:
      break;
  }
}

void WaveProgressPointer::ShowNormalIcon() {
  ShowOnly(kNormalIcon);
  _currentlevelType = data::LevelType::Normal;
}

void WaveProgressPointer::ShowMiniBossIcon() {
  ShowOnly(kMiniBossIcon);
  Pulse(kMiniBossIcon);
}

void WaveProgressPointer::ShowBigBossIcon() {
  ShowOnly(kBigBossIcon);
  Pulse(kBigBossIcon);
}

void WaveProgressPointer::ShowOnly(size_t icon) {
  for (size_t i = 0; i < _imgIcons.size(); ++i) _imgIcons[i]->enabled = i == icon;
}

void WaveProgressPointer::Pulse(size_t icon) {
  // The warning swells so the player notices it, then settles back with a quick drop at the end.
  engine::Transform* trans = _imgIcons[icon]->transform();
  // The way down starts when the way up completes, so the two never fight over the scale: 0.5 s up
  // to 5, then 0.4 s back to 1.
  engine::Tween::DOScale(trans, kPulseScale, kPulseUp).OnComplete([trans] {
    engine::Tween::DOScale(trans, 1.0f, kPulseDown).SetEase(engine::Ease::InCirc);
  });
}

}  // namespace game::battle
