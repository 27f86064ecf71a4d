/*
 * Shows pooled touch effects through a single layer that outlives scene changes. Start claims the
 * static instance and installs the hook for button effects, Update spawns the tap effect when a
 * lone finger lifts, and OnDestroy gives up both the claim and the hook.
 */
#include "game/shell/components/GameTouchScreen.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/pool/SpawnPool.h"
#include "engine/render/Camera.h"
#include "game/shell/components/ButtonSound.h"

namespace game::shell {

GameTouchScreen*& GameTouchScreen::Instance = Holder::Held();

void GameTouchScreen::Start() {
  // A second copy leaves before it touches the pool or the hook, so the first layer's registration
  // stays as it was.
  if (Instance && Instance != this) {
    engine::Destroy(gameObject());
    return;
  }
  Instance = this;
  if (engine::GameObject* pool = _touchFXPool.Get()) pool->SetActive(true);
  position = engine::Vector3::zero();
  engine::DontDestroyOnLoad(gameObject());
  ButtonSound::showButtonFX = [](float x, float y, float z) {
    if (Instance) Instance->ShowButtonFX(x, y, z);
  };
}

void GameTouchScreen::Update() {
  // A lift while another finger stays down belongs to a gesture, not a tap.
  if (engine::Input::touchCount() != 1) return;
  const engine::Touch touch = engine::Input::GetTouch(0);
  if (touch.phase != engine::TouchPhase::Ended) return;
  if (!_camera) _camera = engine::Camera::main();
  engine::Camera* camera = _camera.Get();
  if (!camera) return;
  const engine::Vector2 at = camera->ScreenToWorldPoint(touch.position);
  engine::SpawnPool* pool = _spawnPool.Get();
  if (!pool || _touchFXPrefab.empty()) return;
  engine::GameObject* effect = pool->Spawn(_touchFXPrefab, at, 0.0f);
  effect->SetActive(true);
}

void GameTouchScreen::OnDestroy() {
  // A rejected copy is destroyed too; without this check it would clear the registration of the
  // layer that stays.
  if (Instance != this) return;
  Instance = nullptr;
  ButtonSound::showButtonFX = {};
}

void GameTouchScreen::ShowButtonFX(float x, float y, float /*z*/) {
  engine::SpawnPool* pool = _spawnPool.Get();
  if (!pool || _buttonTouchFXPrefab.empty()) return;
  pool->Spawn(_buttonTouchFXPrefab, {x, y}, 0.0f);
}

}  // namespace game::shell
