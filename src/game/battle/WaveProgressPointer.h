#pragma once

#include <array>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "game/data/records/LevelModel.h"

namespace engine::ui {
class Image;
class RectTransform;
}  // namespace engine::ui

namespace game::battle {

/// The pointer beside the wave progress bar; its icon warns of a coming mini-boss or boss wave.
class WaveProgressPointer : public engine::ComponentOf<WaveProgressPointer> {
 public:
  /// The warning icon's pulse: up to this scale, then back.
  static constexpr float kPulseScale = 5.0f;
  static constexpr float kPulseUp = 0.5f;
  static constexpr float kPulseDown = 0.4f;

  /// Moves the pointer to `yPos` (canvas units, anchored); refreshes the icon when `levelType`
  /// differs from the current kind or `forceUpdate`.
  void SetPosition(float yPos, data::LevelType levelType, bool forceUpdate);
  /// Shows the normal icon and records Normal as the current kind.
  /// Shows the icon of `levelType` (normal, mini-boss, big boss); other kinds change nothing.
  void ShowIcon(data::LevelType levelType);
  void ShowNormalIcon();
  /// Shows the mini-boss icon with its pulse; the recorded kind stays as it is.
  void ShowMiniBossIcon();
  /// Shows the big-boss icon with its pulse; the recorded kind stays as it is.
  void ShowBigBossIcon();

  engine::ObjectRef<engine::ui::RectTransform> _trans;
  /// 0 normal, 1 mini-boss, 2 big boss.
  std::array<engine::ObjectRef<engine::ui::Image>, 3> _imgIcons;
  data::LevelType _currentlevelType = data::LevelType::Normal;

 private:
  /// Enables icon `icon` and disables the other two.
  void ShowOnly(size_t icon);
  /// Scales icon `icon` up to the pulse scale and back to 1.
  void Pulse(size_t icon);
};

}  // namespace game::battle
