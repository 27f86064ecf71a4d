#pragma once

#include <map>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
class SpawnPool;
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
  /// The object whose transform parents the icons (a layout group on it arranges them); a checked
  /// handle, so the row going away before the controller is seen.
  engine::ObjectRef<engine::GameObject> _gridGroup;
  engine::ObjectRef<engine::SpawnPool> _buffUIPool;
  /// The icon template.
  std::string _buffUIPrefab;

 private:
  /// An icon for `skill` from the pool, under the grid, or the one it already shows.
  BuffInfoUI* TakeIcon(const data::SkillModel* skill);
  /// Waits out a timed buff, blinks its icon for the last 2 s and hands the icon back. Works from the
  /// figures taken when the buff was added: the record is only a key here.
  engine::Routine RemoveLater(const data::SkillModel* skill, engine::ObjectRef<BuffInfoUI> icon,
                              float duaration);
  /// Puts `icon` back in the pool and forgets `skill`'s entry when it still names that icon.
  void TakeBack(const data::SkillModel* skill, engine::GameObject* icon);

  /// The pending removal of each timed icon, by skill record.
  std::map<const data::SkillModel*, engine::RoutineHandle> removals_;
};

}  // namespace game::battle
