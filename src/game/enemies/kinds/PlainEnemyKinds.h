#pragma once

#include "game/enemies/Enemy.h"

namespace game::enemies {

// Kinds that differ from the base only in their content records and templates.
class EnemyDevilTurtle : public engine::ComponentOf<EnemyDevilTurtle, Enemy> {};
class EnemyGnoll : public engine::ComponentOf<EnemyGnoll, Enemy> {};
class EnemyVulture : public engine::ComponentOf<EnemyVulture, Enemy> {};
class EnemyWolf : public engine::ComponentOf<EnemyWolf, Enemy> {};

/// The giant spider's small spiders: the wave driver knows them by their object's name and pays a
/// third of their coins.
class EnemyChildSpider : public engine::ComponentOf<EnemyChildSpider, Enemy> {
 public:
  static constexpr const char* kObjectName = "EnemyChildSpider";
  /// Renames the object "EnemyChildSpider".
  void Start() override;
};

}  // namespace game::enemies
