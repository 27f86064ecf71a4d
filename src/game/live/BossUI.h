#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"

namespace engine {
class GameObject;
class SkeletonAnimation;
}  // namespace engine

namespace game::data {
class BossHunterModel;
}

namespace game::live {

class BossChatControl;

/// One boss figure of the lobby: the boss's skeleton on the field, its level stars and its speech
/// bubbles. While it is shown it attacks now and then (the attack once, then idle for a while).
class BossUI : public engine::ComponentOf<BossUI> {
 public:
  /// Seconds before the first attack and between two attacks.
  static constexpr float kFirstAttackWait = 5.0f;
  static constexpr float kIdleWait = 10.0f;
  /// The track the figure's animations play on.
  static constexpr int kTrack = 1;

  /// Restarts the animation routine (and shows the skeleton's object).
  void OnEnable() override;
  /// Back to idle; the routine stops with the object.
  void OnDisable() override;

  /// Keeps `model`, starts its bubbles and lights the figure's stars up to its `curLevel`.
  void SetBossHunterData(const std::shared_ptr<data::BossHunterModel>& model);
  /// Lights the stars again and restarts the bubbles for the kept record.
  void ReloadData();

  /// Which hunter boss the figure is.
  int bossID = 1;
  /// That boss's record.
  std::shared_ptr<data::BossHunterModel> curBoss;
  /// Parent of the figure's level stars.
  engine::ObjectRef<engine::GameObject> starsObj;
  engine::Sprite starOn;
  engine::Sprite starOff;
  /// The boss on the field and its two animations ("" when the skeleton lacks one).
  engine::ObjectRef<engine::SkeletonAnimation> skeletonAnimation;
  std::string attack;
  std::string idle;
  /// The attack sound, played through the sound manager when the player's sound is on.
  std::string _bossSound;
  engine::ObjectRef<BossChatControl> _bossChatControl;

 private:
  void LightStars();
  bool CanAnimate() const;
  engine::Routine ShowBossAnim();
  engine::RoutineHandle showBossAnim;
};

}  // namespace game::live
