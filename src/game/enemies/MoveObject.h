#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector2.h"

namespace engine {
class Rigidbody2D;
}

namespace game::enemies {

class EnemyBulf;

/// The walk of an enemy: every frame it moves the object by a step made of the enemy's speed, its
/// current slow and the global speed buff, along the path its template chose, never backwards.
/// Enemies walk toward smaller y; a speed of 8 covers 0.8 units a second. Other code holds it
/// through `isMove` or by switching the component off.
class MoveObject : public engine::ComponentOf<MoveObject> {
 public:
  enum class Move {
    Horizontal = 0,
    LoopHorizontal = 1,
    Vertical = 2,
    LoopVertical = 3,
    ToPosition = 4,
    ToPositionLoop = 5,
    ToPositionLoopFromStart = 6,
    FrogMove = 7,
    ZigZagMove = 8
  };
  enum class RotateDirection { X = 0, Y = 1, Z = 2 };
  enum class MoveZigZagType { ZigZagUp = 0, ZigZagLeft = 1, ZigZagRight = 2 };

  /// Share of zigzag walkers that start on a diagonal leg.
  static constexpr float kZigZagStartChance = 0.35f;
  /// Distance from the screen edge at which a zigzag turns.
  static constexpr float kZigZagMargin = 1.0f;

  bool isMove = true;
  Move move = Move::Vertical;
  float moveSpeed = 0.0f;
  /// Speed plus extra speed, used while `UseHighSpeed`.
  float HighSpeed = 0.0f;
  bool UseHighSpeed = false;
  float timeToMoveReverse = 0.0f;
  float timeToMoveToPosition = 0.0f;
  /// Set by the to-position kinds; while set nothing moves.
  bool isMovingToPosition = false;
  bool isMoveRight = true;
  bool isMoveUp = false;
  EnemyBulf* enemyBulf = nullptr;
  bool isScale = false;
  float maxSize = 1.0f;
  float minSize = 1.0f;
  float time = 0.0f;
  /// Spin the object every frame.
  bool isRotation = false;
  engine::ObjectRef<engine::Rigidbody2D> _rigidbody2D;
  RotateDirection rotateDirection = RotateDirection::Z;
  bool isRightRotate = false;
  float rotateSpeed = 0.0f;
  bool isAutoDestroy = false;
  float timeToDestroy = 0.0f;
  /// Speed last given to `SetMoveSpeed`.
  float originalSpeed = 0.0f;
  engine::RoutineHandle _slowDownSpeed;
  /// The timed slow, percent (a hit's, replaced by the next and ended by its time).
  float slowDownPercent = 0.0f;
  /// The slow of running poisons, percent; added to the timed slow, never below 0.
  float poisonSlowPercent = 0.0f;
  MoveZigZagType moveZigZagType = MoveZigZagType::ZigZagUp;
  float screenHeight = 0.0f;
  /// Width of the camera view, for the zigzag's turns.
  float screenWidth = 0.0f;

  /// Takes the global modifiers; destroys the object later when it is set to.
  void Start() override;
  /// Moves (when `isMove`), then spins.
  void Update() override;

  /// Sets the walking speeds and, for a zigzag walker, its first leg; clears the slow.
  void SetMoveSpeed(float speed, float extraHighSpeed);
  /// Slows by `pecent` % for `time` seconds, replacing any slow.
  void SlowDown(float pecent, float time);
  /// Adds to the poison slow (negative removes, down to 0).
  void IncreaseSlowDownPercent(float percent);
  /// Places the object.
  void SetPostion(engine::Vector2 position);
  /// Do nothing.
  void SetTimeToReverseMove() {}
  void ScaleController() {}
  /// This frame's move.
  void MoveController();
  /// This frame's spin.
  void RotationController();
  /// Destroys the object after `timeToDestroy` when `isAutoDestroy`.
  void DestroyController();
  /// The slow in force: the timed slow plus the poisons'.
  float CurrentSlow() const;

 private:
  /// Moves along the object's own axes by `offset`.
  void MoveLocal(engine::Vector2 offset);
  engine::Routine EndSlow(float time);
};

}  // namespace game::enemies
