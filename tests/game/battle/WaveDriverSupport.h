#pragma once

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/battle/EnemyWaveManager.h"
#include "game/data/records/LevelModel.h"

namespace game::battle::test {

/// A level whose wave i holds `enemiesPerWave[i]` entries and waits `delays[i]` seconds (5 s for
/// waves past the end of `delays`).
inline std::shared_ptr<data::LevelModel> LevelOfWaves(const std::vector<int>& enemiesPerWave,
                                                      const std::vector<float>& delays = {}) {
  auto level = std::make_shared<data::LevelModel>();
  for (size_t i = 0; i < enemiesPerWave.size(); ++i) {
    data::WaveModel wave;
    wave.waveID = static_cast<int32_t>(i);
    wave.delayTime = i < delays.size() ? delays[i] : 5.0f;
    wave.listEnemy.resize(static_cast<size_t>(enemiesPerWave[i]));
    level->listWaveLevel.push_back(wave);
  }
  return level;
}

/// A stage wave driver that is the running one but plays nothing, holding `level`. The engine wakes
/// only active objects, and waking is what makes a driver the running one, so it is added to an
/// active object that is switched off at once, which also ends the loading its activation began.
inline EnemyWaveManager* IdleDriver(std::shared_ptr<data::LevelModel> level) {
  engine::GameObject* object = engine::GameObject::Create("EnemyWaveManager");
  auto* driver = object->AddComponent<EnemyWaveManager>();
  object->SetActive(false);
  driver->currentLevel = std::move(level);
  return driver;
}

}  // namespace game::battle::test
