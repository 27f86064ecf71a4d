/*
 * Shows the stage and wave banners by setting their text and starting a coroutine that times the
 * fades. The coroutines start tweens without awaiting them, so a fade-out runs on after its
 * routine has ended. Only the wave routine keeps a handle, because waves can follow each other
 * closely.
 */
#include "game/battle/PanelWaveStep.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game::battle {
namespace {

// A fade to transparent that hides the frame's object when it ends. The hiding belongs to the fade, not
// to the routine that started it, so a banner cut short still disappears.
void FadeOutAndHide(engine::ui::Image* frame, float duration) {
  engine::ObjectRef<engine::GameObject> object = frame->gameObject();
  engine::Tween::DOFade(frame, 0.0f, duration).OnComplete([object] {
    if (object) object->SetActive(false);
  });
}

void SetAlpha(engine::ui::Graphic* graphic, float alpha) { graphic->color = graphic->color.WithAlpha(alpha); }

}  // namespace

void PanelWaveStep::ShowStage(int stage, const std::string& content) {
  _txtStage->text = "Stage " + std::to_string(stage);
  _txtStageContent->text = content;
  _imgStageFrame->gameObject()->SetActive(true);
  StartRoutine(StageRoutine());
}

void PanelWaveStep::ShowWave(int wave, int total) {
  // Without the stop, a wave shown 0.6 s after another would begin to fade out after 0.4 s, when
  // the old routine reached its own fade-out.
  StopRoutine(_ShowWaveIEnum);
  _txtWave->text = wave == total ? std::string("Final Wave")
                                 : "Wave " + std::to_string(wave) + "/" + std::to_string(total);
  // The fades start from the current alpha, so both parts are made transparent before the routine
  // activates the frame.
  SetAlpha(&*_imgWaveFrame, 0.0f);
  SetAlpha(&*_txtWave, 0.0f);
  _ShowWaveIEnum = StartRoutine(WaveRoutine());
}

engine::Routine PanelWaveStep::StageRoutine() {
  co_await engine::Wait(kStageDelay);
  // With the default 0.8 s, the banner starts to appear at 1.5 s, is full at 2.3 s and hidden at
  // 2.8 s.
  engine::Tween::DOFade(&*_imgStageFrame, 1.0f, _stageShowDuration);
  co_await engine::Wait(_stageShowDuration);
  FadeOutAndHide(&*_imgStageFrame, kStageFadeOut);
}

engine::Routine PanelWaveStep::WaveRoutine() {
  _imgWaveFrame->gameObject()->SetActive(true);
  engine::Tween::DOFade(&*_txtWave, 1.0f, kWaveFade);
  engine::Tween::DOFade(&*_imgWaveFrame, 1.0f, kWaveFade);
  // Counted from the start of the fade-in: full at 0.5 s, fading from 1.0 s, hidden at 1.5 s.
  co_await engine::Wait(kWaveHold);
  engine::Tween::DOFade(&*_txtWave, 0.0f, kWaveFade);
  FadeOutAndHide(&*_imgWaveFrame, kWaveFade);
}

}  // namespace game::battle
