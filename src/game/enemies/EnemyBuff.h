#pragma once

#include "engine/core/Component.h"
#include "game/enemies/BuffInfo.h"

namespace game::enemies {

/// A buff area of the field (a trigger tagged "EnemyBuff"): the enemies standing in it get its
/// record, each its own copy.
class EnemyBuff : public engine::ComponentOf<EnemyBuff> {
 public:
  BuffInfo buffInfo;
};

}  // namespace game::enemies
