/*
 * Keeps the tutorial step and its preferences for the home lessons, and animates the bubble and
 * hands of their guides. The step lives in the player row: without one, reads give 0 and writes do
 * nothing. The preferences are set one by one and reach the disk with SavePreferences. A guide
 * calls OpenGuide, which fills the labels, sends the bubble off with Glide and ends in
 * ChatArrived, where a derived guide goes on. Each tween is tagged with the object it moves, so a
 * new one on that object can first stop the last.
 */
#include "game/campaign/tutorials/HomeLesson.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "game/data/PlayerManager.h"
#include "game/data/PlayerModel.h"
#include "game/data/database/CastleDBModel.h"
#include "game/management/CastleManager.h"
#include "game/services/Lang.h"
#include "game/services/PlayerPreferDefined.h"
#include "game/shell/popups/GamePopupController.h"

namespace game::campaign {

using engine::PlayerPrefs;
using services::PlayerPreferDefined;

namespace HomeLesson {
namespace {

data::PlayerDataModel* Row() {
  data::PlayerManager* manager = data::PlayerManager::GetInstance();
  return manager ? manager->_playerdata.get() : nullptr;
}

}  // namespace

// A missing row reads the same as a new save, since BattleDue is 0 too.
int Step() {
  const data::PlayerDataModel* row = Row();
  return row ? row->Tutorial : 0;
}

void SetStep(int step, bool save) {
  data::PlayerDataModel* row = Row();
  if (!row) return;
  row->Tutorial = step;
  // A row was found above, so the manager exists and needs no second test.
  if (save) data::PlayerManager::GetInstance()->SavePlayerData();
}

// There is no upper limit: 8 becomes Finished (9), and 9 becomes CastleRepeated (10).
void AdvanceStep() { SetStep(Step() + 1, true); }

int CastleLevel() {
  management::CastleManager* castle = management::CastleManager::GetInstance();
  // Called for what it leaves in curCastleDBModel, which is tested again because it may still be
  // empty.
  if (!castle->curCastleDBModel) castle->GetCastleData();
  return castle->curCastleDBModel ? castle->curCastleDBModel->level : 0;
}

void SetReadyTutorial(int value) { PlayerPrefs::SetInt(PlayerPreferDefined::ReadyTutorial, value); }

void SetShowMapTutorial(int value) { PlayerPrefs::SetInt(PlayerPreferDefined::ShowMapTutorial, value); }

void SavePreferences() { PlayerPrefs::Save(); }

void ShowGoFight() {
  if (shell::GamePopupController* host = shell::GamePopupController::GetInstance())
    host->ShowPopupTutorialFight();
}

void ShowEquipItems() {
  if (shell::GamePopupController* host = shell::GamePopupController::GetInstance())
    host->ShowPopupTutorialEquipItems();
}

void SkipAll(engine::GameObject* skipping) {
  SetShowMapTutorial(0);
  // Changed in memory only; the row is written once, further down.
  SetStep(TutorialStep::Finished, false);
  if (skipping) skipping->SetActive(false);
  if (data::PlayerManager* manager = data::PlayerManager::GetInstance(); manager && manager->_playerdata)
    manager->SavePlayerData();
  SetReadyTutorial(0);
  SavePreferences();
}

}  // namespace HomeLesson

void HomeGuide::Pulse(engine::GameObject* hand) {
  if (!hand) return;
  hand->SetActive(true);
  // The old tween must stop before the scale is reset, or it would go on writing over it. From 1.0
  // the new one reaches 1.15 after 0.3 s and is back at 0.6 s.
  engine::Tween::Kill(hand);
  hand->transform()->SetLocalScale({1.0f, 1.0f});
  engine::Tween::DOScale(hand->transform(), kPulseScale, kPulseSeconds)
      .SetLoops(-1, engine::LoopType::Yoyo)
      .SetTarget(hand);
}

void HomeGuide::StopPulse(engine::GameObject* hand) {
  if (!hand) return;
  engine::Tween::Kill(hand);
  hand->transform()->SetLocalScale({1.0f, 1.0f});
}

void HomeGuide::Glide(engine::GameObject* object, engine::Vector2 target, float seconds, float delay,
                      std::function<void()> done) {
  if (!object) return;
  engine::Tween::Kill(object);
  // A pulse stopped halfway would leave the object enlarged during the glide.
  object->transform()->SetLocalScale({1.0f, 1.0f});
  const engine::ObjectRef<engine::GameObject> ref(object);
  engine::Tween::DOLocalMove(object->transform(), target, seconds)
      .SetDelay(delay)
      .SetTarget(object)
      .OnComplete([ref, done = std::move(done)] {
        if (ref && done) done();
      });
}

engine::Vector2 HomeGuide::PlaceOf(const engine::GameObject& object, const engine::GameObject& target) {
  // Goes through world space, as the two parents may differ; without a parent, local and world
  // positions are the same.
  const engine::Transform* parent = object.transform()->parent();
  const engine::Vector2 world = target.transform()->position();
  return parent ? parent->InverseTransformPoint(world) : world;
}

void HomeGuide::PutOn(engine::GameObject* object, const engine::GameObject* target) {
  if (!object || !target) return;
  object->transform()->SetLocalPosition(PlaceOf(*object, *target));
}

void HomeGuide::Show(const engine::ObjectRef<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

void HomeGuide::SetText(const engine::ObjectRef<engine::ui::Text>& label, const std::string& key) {
  if (label) label->text = services::Lang::getInstance()->getString(key);
}

void HomeGuide::OpenGuide(float delay) {
  SetText(langSkip, "skip");
  SetText(langTutorial, "tutorial_" + std::to_string(tutorialStep));
  if (!chatBox || !chatPos) {
    ChatArrived();
    return;
  }
  // The tween may outlast the guide, so it holds a reference it can test instead of `this`.
  const engine::ObjectRef<HomeGuide> self(this);
  Glide(chatBox.Get(), PlaceOf(*chatBox, *chatPos), kChatGlide, delay, [self] {
    // A guide hidden before its bubble arrived (the lesson was skipped) stays as it is.
    if (self && self->isActiveAndEnabled()) self->ChatArrived();
  });
}

}  // namespace game::campaign
