/*
 * Makes one step a frame from the speed, the slows and the global buff, and lays it along the
 * chosen path. SetMoveSpeed prepares a walk: it clears both slows, picks a zigzag's first leg and
 * measures the view, so the path kind has to be set before the call. The timed slow and the poison
 * slow are stored apart and meet only when the step is worked out, so ending one leaves the other.
 * Spinning comes after moving, so for kinds that move along the object's own axes a turn bends the
 * path from the next frame.
 */
#include "game/enemies/MoveObject.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "game/enemies/EnemyBulf.h"

namespace game::enemies {
namespace {

// Speeds are tenths of a unit a second: 8 walks 0.8 units a second.
constexpr float kSpeedUnit = 10.0f;
// A zigzag leg goes across more slowly than it comes down.
constexpr float kZigZagAcross = 2.2f;
// A step of 0.1 goes about 0.045 across and 0.071 down, some 0.085 along the diagonal.
constexpr float kZigZagDown = 1.4f;
// A body moved up and down travels further per step.
constexpr float kBodyVerticalFactor = 6.5f;
constexpr float kSpinFactor = 20.0f;
constexpr float kDegreesToRadians = 0.017453292f;

}  // namespace

void MoveObject::Start() {
  DestroyController();
  enemyBulf = EnemyBulf::GetInstance();
}

void MoveObject::Update() {
  if (isMove) MoveController();
  RotationController();
}

void MoveObject::SetMoveSpeed(float speed, float extraHighSpeed) {
  originalSpeed = speed;
  slowDownPercent = 0.0f;
  poisonSlowPercent = 0.0f;
  moveSpeed = speed;
  HighSpeed = speed + extraHighSpeed;
  if (move == Move::ZigZagMove) {
    // Walkers that start straight stay so until they come near the left edge, where MoveController
    // puts them on a diagonal leg.
    if (engine::Random::value() <= kZigZagStartChance) {
      moveZigZagType =
          engine::Random::value() <= 0.5f ? MoveZigZagType::ZigZagLeft : MoveZigZagType::ZigZagRight;
    } else {
      moveZigZagType = MoveZigZagType::ZigZagUp;
    }
  }
  if (engine::Camera* camera = engine::Camera::main()) {
    screenHeight = 2.0f * camera->orthographicSize;
    const engine::Vector2 view = camera->ViewSize();
    // Only the view's proportions count: an orthographic size of 8 and a view half as wide as tall
    // give 16 by 8. A view without height gives 0 instead of a division by zero.
    screenWidth = view.y > 0.0f ? screenHeight * view.x / view.y : 0.0f;
  }
}

float MoveObject::CurrentSlow() const { return slowDownPercent + poisonSlowPercent; }

void MoveObject::MoveLocal(engine::Vector2 offset) {
  // Along the object's own axes (turned with it, not scaled); a body is moved to the same point.
  engine::Transform* t = transform();
  const float degrees = t->rotation();
  if (degrees == 0.0f) {
    t->SetPosition(t->position() + offset);
    return;
  }
  // Turned by 90 degrees, an offset of (0, -1) becomes (1, 0).
  const float radians = degrees * kDegreesToRadians;
  const float c = std::cos(radians);
  const float s = std::sin(radians);
  t->SetPosition(t->position() + engine::Vector2{offset.x * c - offset.y * s, offset.x * s + offset.y * c});
}

void MoveObject::MoveController() {
  // The to-position kinds set this flag on their first move and nothing in this class clears it,
  // so the walker then stands still until it is cleared from outside.
  if (isMovingToPosition) return;
  const float speed = UseHighSpeed ? HighSpeed : moveSpeed;
  const float buff = enemyBulf ? enemyBulf->speedBulf : EnemyBulf::GetInstance()->speedBulf;
  // Both percentages are taken from the base speed, not from each other: speed 8 with slow 50 and
  // buff 25 gives 8 - 4 + 2 = 6, or 0.6 units a second. Without the floor at 0, a slow total of
  // 130 would walk the enemy backwards.
  const float step =
      std::max(engine::Time::deltaTime() * (speed - speed * CurrentSlow() / 100.0f + speed * buff / 100.0f) /
                   kSpeedUnit,
               0.0f);
  engine::Transform* t = transform();
  switch (move) {
    case Move::Horizontal:
      MoveLocal({step, 0.0f});
      break;
    case Move::LoopHorizontal:
      MoveLocal({isMoveRight ? step : -step, 0.0f});
      break;
    case Move::Vertical:
      MoveLocal({0.0f, step});
      break;
    case Move::LoopVertical: {
      const float dy = isMoveUp ? step : -step;
      // This kind moves along the world's y, so the object's turn does not matter here.
      if (_rigidbody2D) {
        t->SetPosition(t->position() + engine::Vector2{0.0f, kBodyVerticalFactor * dy});
      } else {
        t->SetPosition(t->position() + engine::Vector2{0.0f, dy});
      }
      break;
    }
    case Move::ToPosition:
    case Move::ToPositionLoop:
      isMovingToPosition = true;
      break;
    case Move::ToPositionLoopFromStart:
      isMovingToPosition = true;
      MoveLocal({step, 0.0f});
      break;
    case Move::FrogMove:
      break;
    case Move::ZigZagMove: {
      const float w = screenWidth;
      const float x = t->position().x;
      // The left leg adds to x, so the right edge ends it. With a width of 8 the legs swap beyond
      // 3 and -3. Testing the leg as well as the edge keeps a walker still inside the margin from
      // swapping back at once.
      if (moveZigZagType == MoveZigZagType::ZigZagLeft && x > w / 2.0f - kZigZagMargin) {
        moveZigZagType = MoveZigZagType::ZigZagRight;
      } else if (moveZigZagType != MoveZigZagType::ZigZagLeft && x < -w / 2.0f + kZigZagMargin) {
        moveZigZagType = MoveZigZagType::ZigZagLeft;
      }
      switch (moveZigZagType) {
        case MoveZigZagType::ZigZagLeft:
          MoveLocal({step / kZigZagAcross, -step / kZigZagDown});
          break;
        case MoveZigZagType::ZigZagRight:
          MoveLocal({-step / kZigZagAcross, -step / kZigZagDown});
          break;
        case MoveZigZagType::ZigZagUp:
          MoveLocal({0.0f, isMoveUp ? step : -step});
          break;
      }
      break;
    }
    default:
      throw std::out_of_range("MoveObject: path kind " + std::to_string(static_cast<int>(move)));
  }
}

void MoveObject::RotationController() {
  if (!isRotation) return;
  const float degrees = rotateSpeed * engine::Time::deltaTime() * kSpinFactor;
  switch (rotateDirection) {
    case RotateDirection::Z:
      transform()->SetLocalRotation(transform()->localRotation() + degrees);
      break;
    case RotateDirection::X:
    case RotateDirection::Y:
      // A flat field has no depth to turn through: these spins leave the picture as it is.
      break;
    default:
      throw std::out_of_range("MoveObject: spin axis " + std::to_string(static_cast<int>(rotateDirection)));
  }
}

void MoveObject::DestroyController() {
  if (isAutoDestroy) engine::Destroy(gameObject(), timeToDestroy);
}

void MoveObject::SlowDown(float pecent, float time) {
  // The old timer has to go first, or it would end the new slow early: 2 seconds of slow renewed
  // after 1 second should end at 3, not at 2.
  if (_slowDownSpeed) StopRoutine(_slowDownSpeed);
  slowDownPercent = pecent;
  if (gameObject()->activeInHierarchy()) _slowDownSpeed = StartRoutine(EndSlow(time));
}

engine::Routine MoveObject::EndSlow(float time) {
  co_await engine::Wait(time);
  // Only the timed slow ends here; a poison's slow runs on until the poison ends.
  slowDownPercent = 0.0f;
}

void MoveObject::IncreaseSlowDownPercent(float percent) {
  // Removing more than was added never makes the walker faster than normal.
  poisonSlowPercent = std::max(poisonSlowPercent + percent, 0.0f);
}

void MoveObject::SetPostion(engine::Vector2 position) { transform()->SetPosition(position); }

}  // namespace game::enemies
