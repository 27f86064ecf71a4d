#pragma once

#include <gtest/gtest.h>

#include <initializer_list>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyTestField.h"
#include "game/heroes/main/ListEnemyOnRange.h"

namespace game::heroes::testing {

using enemies::Enemy;
using enemies::testing::EnemyField;

/// The battle field of the enemy tests with a range list beside it that no trigger area feeds: a test
/// lists enemies itself, as their first contact with an area would.
class RangeTestField : public ::testing::Test {
 protected:
  RangeTestField() { range_ = engine::GameObject::Create("EnemyOnRange")->AddComponent<ListEnemyOnRange>(); }

  /// A set-up enemy at `at` whose collider is on, as once seen on screen.
  Enemy* Seen(engine::Vector2 at) {
    Enemy* enemy = field_.SpawnSeen(at);
    EXPECT_TRUE(enemy->GetCollider()->isActiveAndEnabled());
    return enemy;
  }

  /// Lists `enemies` in this order, as if each had just touched the area.
  void List(std::initializer_list<Enemy*> enemies) {
    for (Enemy* enemy : enemies) range_->OnTriggerEnter2D(enemy->GetCollider());
  }

  /// An object at `at`, the place the heroes measure from.
  static engine::GameObject* PlaceAt(engine::Vector2 at) {
    engine::GameObject* object = engine::GameObject::Create("Hero");
    object->transform()->SetPosition(at);
    return object;
  }

  EnemyField field_;
  ListEnemyOnRange* range_ = nullptr;
};

/// The ways a listed enemy can be unfit to attack, applied to `enemy`.
enum class Unfit { Dead, Hidden, InvisibleStatus, Inactive, ColliderOff };

inline const char* Name(Unfit unfit) {
  switch (unfit) {
    case Unfit::Dead:
      return "dead";
    case Unfit::Hidden:
      return "hidden";
    case Unfit::InvisibleStatus:
      return "invisible";
    case Unfit::Inactive:
      return "switched off";
    case Unfit::ColliderOff:
      return "collider off";
  }
  return "?";
}

inline void MakeUnfit(Enemy* enemy, Unfit unfit) {
  switch (unfit) {
    case Unfit::Dead:
      enemy->enemyStatus = Enemy::EnemyStatus::Die;
      break;
    case Unfit::Hidden:
      enemy->_isInvisable = true;
      break;
    case Unfit::InvisibleStatus:
      enemy->enemyStatus = Enemy::EnemyStatus::Invisible;
      break;
    case Unfit::Inactive:
      enemy->gameObject()->SetActive(false);
      break;
    case Unfit::ColliderOff:
      enemy->GetCollider()->enabled = false;
      break;
  }
}

}  // namespace game::heroes::testing
