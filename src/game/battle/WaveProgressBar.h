#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Routine.h"

namespace engine::ui {
class RectTransform;
}

namespace game::data {
class LevelModel;
}

namespace game::battle {

class ProgressBarFill;

/// The battle's vertical wave progress bar: it fills with battle time, carries one milestone mark
/// per wave placed by the waves' enemy counts, and its pointer warns of a coming boss wave.
class WaveProgressBar : public engine::ComponentOf<WaveProgressBar> {
 public:
  /// Seconds between two steps of the fill.
  static constexpr float kFillStep = 0.1f;
  /// Time added to the waves' delays for the bar to fill.
  static constexpr float kExtraTime = 20.0f;
  /// The wave index at which a boss wave shows the big-boss icon.
  static constexpr int kBigBossWave = 9;

  /// Places the marks for the running driver's level and starts the fill; hides the bar when there
  /// is no driver or no level.
  void SetUp();
  /// After each spawned enemy: warns when the first enemy of wave `waveIndex` (1-based) came and the
  /// wave after it holds a boss.
  void UpdateProgress(int enemyAmount, bool isNewWave, int waveIndex);

  engine::ObjectRef<engine::ui::RectTransform> _bgTrans;
  engine::ObjectRef<ProgressBarFill> _progressFill;
  std::vector<engine::ObjectRef<engine::ui::RectTransform>> _mileStoneTrans;
  /// Part of the background height left free of milestones, canvas units.
  float _castleProgressHeight = 70.0f;
  float _yPosStoneStep = 0.0f;
  int _totalEnemy = 0;
  float _currentTime = 0.0f;
  float _totalTimeOfWave = 5.0f;
  bool _startProcess = false;
  engine::RoutineHandle upgradeProgress;

 private:
  /// One step of the fill at once, then one every `kFillStep`, until the bar is full.
  engine::Routine FillRoutine();

  /// The level the bar was set up for; its waves decide the boss warnings.
  std::shared_ptr<data::LevelModel> level_;
};

}  // namespace game::battle
