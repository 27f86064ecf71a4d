#pragma once

#include "engine/core/Component.h"

namespace game::enemies {

/// The stone golem's eye beams: straight lines from its eyes down to the castle for three seconds,
/// with an impact where they land. Presentation only.
class BossGolemSkill : public engine::ComponentOf<BossGolemSkill> {};

/// The boss-hunter laser: the same beams.
class BossSkillLaser : public engine::ComponentOf<BossSkillLaser> {};

}  // namespace game::enemies
