#include "game/battle/WaveProgressBar.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/battle/EnemyWaveManager.h"
#include "game/battle/ProgressBarFill.h"
#include "game/data/records/LevelModel.h"

namespace game::battle {

void WaveProgressBar::SetUp() {
  EnemyWaveManager* driver = EnemyWaveManager::Instance();
  level_ = driver ? driver->GetCurrentLevel() : nullptr;
  if (!level_) {
    gameObject()->SetActive(false);
    return;
  }
  _progressFill->SetFillAmount(0.0f, data::LevelType::Normal, true);

  _totalEnemy = level_->GetLeveEnemyAmount();
  // A level whose waves hold no enemies has nothing to mark: the spacing would divide by zero, so
  // every mark stays hidden and the bar only fills with time.
  const bool hasEnemies = _totalEnemy > 0;
  _yPosStoneStep =
      hasEnemies ? (_bgTrans->rect().height - _castleProgressHeight) / static_cast<float>(_totalEnemy) : 0.0f;
  const auto& waves = level_->listWaveLevel;
  int enemiesSoFar = 0;
  for (size_t i = 0; i < _mileStoneTrans.size(); ++i) {
    engine::ui::RectTransform* mark = &*_mileStoneTrans[i];
    if (!hasEnemies || i >= waves.size()) {
      mark->gameObject()->SetActive(false);
      continue;
    }
    enemiesSoFar += static_cast<int>(waves[i].listEnemy.size());
    const float x = mark->anchoredPosition().x;
    mark->SetAnchoredPosition({x, -_yPosStoneStep * static_cast<float>(enemiesSoFar)});
    mark->gameObject()->SetActive(true);
  }

  float delays = 0.0f;
  for (const auto& wave : waves) delays += wave.delayTime;
  _totalTimeOfWave = delays + kExtraTime;

  _startProcess = true;
  StopRoutine(upgradeProgress);
  upgradeProgress = StartRoutine(FillRoutine());
}

void WaveProgressBar::UpdateProgress(int, bool isNewWave, int waveIndex) {
  // The warning looks one wave ahead: waveIndex is 1-based, so as a list index it names the next wave.
  if (!isNewWave || !level_ || !level_->CheckWaveHasBoss(waveIndex)) return;
  _progressFill->ShowIcon(waveIndex == kBigBossWave ? data::LevelType::bigBoss : data::LevelType::MiniBoss);
}

engine::Routine WaveProgressBar::FillRoutine() {
  while (_startProcess) {
    if (_currentTime < _totalTimeOfWave) {
      _currentTime += kFillStep;
      _progressFill->SetFillAmount(_currentTime / _totalTimeOfWave, data::LevelType::Normal, false);
    } else {
      _startProcess = false;
    }
    co_await engine::Wait(kFillStep);
  }
}

}  // namespace game::battle
