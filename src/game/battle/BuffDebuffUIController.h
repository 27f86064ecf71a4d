#pragma once

#include <map>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
class SpawnPool;
class Transform;
}  // namespace engine

namespace game::data {
struct SkillModel;
}

namespace game::battle {

class BuffInfoUI;

/// The row of the main hero's buff icons on the battle screen: one icon per skill record whose buff
/// the hero holds; a timed (active) buff's icon blinks for its last 2 s and then goes back to the
/// pool, a passive one stays to the end of the battle. Game time.
class BuffDebuffUIController : public engine::ComponentOf<BuffDebuffUIController> {
 public:
  /// How long a timed icon blinks before it goes, and one blink.
  static constexpr float kBlinkSeconds = 2.0f;
  static constexpr float kBlinkFade = 0.4f;
  static constexpr int kBlinks = 5;

  /// Shows an icon for `skill`'s buff; an active skill's icon goes after its duration.
  void AddBuff(const data::SkillModel& skill);

  /// The icons shown, by skill record (identity).
  std::map<const data::SkillModel*, engine::ObjectRef<BuffInfoUI>> _dicBuffDebuff;
  engine::ObjectRef<engine::Transform> _gridGroup;
  engine::ObjectRef<engine::SpawnPool> _buffUIPool;
  /// The icon template.
  std::string _buffUIPrefab;
};

}  // namespace game::battle
