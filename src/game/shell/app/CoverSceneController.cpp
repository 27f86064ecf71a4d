#include "game/shell/app/CoverSceneController.h"

#include <memory>

#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Templates.h"
#include "engine/render/Color.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"
#include "game/data/GameConstant.h"
#include "game/services/Lang.h"
#include "game/shell/app/MainController.h"

namespace game::shell {
namespace {

// The cover fades in well within the 1.15 s the switch waits before the old scene goes, and fades
// out before the hide routine deactivates it.
constexpr float kShowLength = 0.4f;
constexpr float kHideLength = 0.5f;

}  // namespace

void CoverSceneController::RegisterTemplate() {
  auto controller = std::make_shared<engine::AnimatorController>(kAnimatorController);
  controller->AddState(engine::AnimatorState::ScaleFade(SHOW_ANIM, kShowLength, 1.0f, 1.0f, 0.0f, 1.0f));
  controller->AddState(engine::AnimatorState::ScaleFade(HIDE_ANIM, kHideLength, 1.0f, 1.0f, 1.0f, 0.0f));
  engine::AnimatorController::Register(controller);

  engine::Templates::Register(MainController::kCoverTemplateName, [](engine::GameObject& root) {
    engine::ui::EnsureRectTransform(&root);
    root.AddComponent<engine::ui::Canvas>()->sortingOrder = kSortingOrder;
    // The group is what the two states fade; it keeps blocking touches at every alpha.
    root.AddComponent<engine::ui::CanvasGroup>();
    engine::ui::UIFactory::CreatePanel("Backdrop", root.transform(), engine::Color::FromBytes(18, 22, 30));
    engine::ui::Text* notes = engine::ui::UIFactory::CreateText("lblNotes", root.transform(), "", 44,
                                                                {0.0f, -520.0f}, {920.0f, 260.0f});
    engine::ui::Text* loading = engine::ui::UIFactory::CreateText("lblLoading", root.transform(), "", 56,
                                                                  {0.0f, -760.0f}, {600.0f, 90.0f});
    auto* anim = root.AddComponent<engine::Animator>();
    anim->controllerName = kAnimatorController;
    // Real time, so the cover moves the same whatever the game's speed was left at.
    anim->updateMode = engine::AnimatorUpdateMode::UnscaledTime;
    auto* cover = root.AddComponent<CoverSceneController>();
    cover->lblNotes = notes;
    cover->lblLoading = loading;
    cover->_anim = anim;
  });
}

void CoverSceneController::Awake() {
  if (!_anim) _anim = GetComponent<engine::Animator>();
  engine::DontDestroyOnLoad(gameObject());
}

void CoverSceneController::OnEnable() {
  const auto& tips = data::GameConstant::tipText;
  if (lblNotes) {
    const int tip = engine::Random::Range(0, static_cast<int>(tips.size()));
    lblNotes->text = services::Lang::getInstance()->getString(tips[static_cast<size_t>(tip)]);
  }
  if (lblLoading) lblLoading->text = services::Lang::getInstance()->getString(kLoadingKey);
}

void CoverSceneController::ShowCoverScene(bool show) {
  if (!_anim) return;
  if (show) {
    // A switch that starts while the last one's cover is still going away keeps its cover.
    StopRoutine(hiding_);
    _anim->Play(SHOW_ANIM);
  } else {
    _anim->Play(HIDE_ANIM);
    StopRoutine(hiding_);
    hiding_ = StartRoutine(HideCover());
  }
}

engine::Routine CoverSceneController::HideCover() {
  co_await engine::Wait(kClearTipDelay);
  if (lblNotes) lblNotes->text.clear();
  co_await engine::Wait(kDeactivateDelay);
  gameObject()->SetActive(false);
}

}  // namespace game::shell
