#pragma once

#include "engine/render/Color.h"

namespace game::data {

/// Tint colours of the enemies and the castle in battle. Fixed data; the battle controller holds one.
struct GameColorSetting {
  engine::Color EnemyDefaultColor = engine::Color::White();
  engine::Color EnemyHitColor = engine::Color::FromBytes(255, 90, 90);
  engine::Color EnemyBurnColor = engine::Color::FromBytes(255, 150, 40);
  engine::Color EnemyPoisonColor = engine::Color::FromBytes(120, 230, 90);
  engine::Color EnemyImmortalColor = engine::Color::FromBytes(255, 215, 60);
  engine::Color EnemyInvisableColor = engine::Color::FromBytes(255, 255, 255, 80);
  engine::Color EnemyVisableColor = engine::Color::White();
  /// The castle's damage overlay: clear at rest, a red veil at the height of a blink.
  engine::Color _castleTakeDmgDefaultColor = engine::Color::FromBytes(255, 60, 60, 0);
  engine::Color _castleTakeDmgHitColor = engine::Color::FromBytes(255, 60, 60, 110);
};

}  // namespace game::data
