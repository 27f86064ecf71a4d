#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Routine.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace game::battle {

/// The battle's stage and wave banners: the stage banner once when the level has loaded, the wave
/// banner whenever a wave starts ("Wave 3/10", or "Final Wave"). Game time: pause and slow motion
/// stretch them.
class PanelWaveStep : public engine::ComponentOf<PanelWaveStep> {
 public:
  /// Wait before the stage banner fades in, and its fade-out.
  static constexpr float kStageDelay = 1.5f;
  static constexpr float kStageFadeOut = 0.5f;
  /// The wave banner's fades and how long after its fade-in starts the fade-out begins.
  static constexpr float kWaveFade = 0.5f;
  static constexpr float kWaveHold = 1.0f;

  /// The stage line "Stage {stage}", the level's description, then the banner's fade in and out.
  void ShowStage(int stage, const std::string& content);
  /// The wave line ("Wave {wave}/{total}", "Final Wave" for the last) and its banner; cuts a
  /// running wave banner short.
  void ShowWave(int wave, int total);

  engine::ObjectRef<engine::ui::Image> _imgStageFrame;
  engine::ObjectRef<engine::ui::Text> _txtStage;
  engine::ObjectRef<engine::ui::Text> _txtStageContent;
  /// How long the stage banner's fade-in and its hold last.
  float _stageShowDuration = 0.8f;
  engine::ObjectRef<engine::ui::Image> _imgWaveFrame;
  engine::ObjectRef<engine::ui::Text> _txtWave;
  engine::RoutineHandle _ShowWaveIEnum;

 private:
  /// The stage banner's wait, fade-in and fade-out.
  engine::Routine StageRoutine();
  /// The wave banner's fade-in, hold and fade-out.
  engine::Routine WaveRoutine();
};

}  // namespace game::battle
