/*
 * Runs the developer panel: makes it on demand, wires its buttons and ends the skill cool-downs.
 * Instance builds a panel from the template when the registered reference is empty, and Awake
 * registers the panel and attaches the button listeners. Show and Hide only switch the object on
 * and off, so the skill references found by one reset are still there for the next.
 */
#include "game/shell/devtools/CheatPanel.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/heroes/skills/SkillHeroInGameUI.h"
#include "game/services/SingletonHolder.h"

namespace game::shell {

namespace {

engine::ObjectRef<CheatPanel>& Registered() {
  static services::ResetOnNewRun<engine::ObjectRef<CheatPanel>> instance;
  return instance;
}

heroes::SkillHeroInGameUI* FindSkill(const char* path) {
  engine::GameObject* button = engine::GameObject::Find(path);
  return button ? button->GetComponent<heroes::SkillHeroInGameUI>() : nullptr;
}

}  // namespace

CheatPanel* CheatPanel::Instance() {
  engine::ObjectRef<CheatPanel>& instance = Registered();
  if (!instance) {
    engine::GameObject* made = engine::Instantiate(CheatPanelPath);
    instance = made->GetComponentInChildren<CheatPanel>(true);
    // Making the panel must not show it; the caller follows with Show, as ButtonCheat does.
    if (instance) instance->Hide();
  }
  return instance.Get();
}

void CheatPanel::Awake() {
  // The first panel to wake keeps the registration; a later one still wires its own buttons.
  if (!Registered()) Registered() = this;
  if (!_canvas) _canvas = GetComponentInParent<engine::ui::Canvas>(true);
  PlaceInFrontOfCamera();
  if (!_status) {
    for (engine::ui::Text* text : GetComponentsInChildren<engine::ui::Text>(true))
      if (text->name() == kStatusName) _status = text;
  }
  // Wired here: a copy of the template comes without the listeners of its buttons.
  engine::ObjectRef<CheatPanel> self = this;
  for (engine::ui::Button* button : GetComponentsInChildren<engine::ui::Button>(true)) {
    if (button->name() == kButtonResetSkills) {
      button->onClick.AddListener([self] {
        if (self) self->ResetSkills();
      });
    } else if (button->name() == kButtonClose) {
      button->onClick.AddListener([self] {
        if (self) self->Hide();
      });
    }
  }
}

void CheatPanel::PlaceInFrontOfCamera() {
  engine::GameObject* cameraObject = engine::GameObject::FindWithTag(kMainCameraTag);
  engine::Camera* camera = cameraObject ? cameraObject->GetComponent<engine::Camera>() : nullptr;
  // Without a main camera the canvas keeps the render mode and sorting order it was built with.
  if (!_canvas || !camera) return;
  _canvas->renderMode = engine::ui::Canvas::RenderMode::ScreenSpaceCamera;
  _canvas->worldCamera = camera;
  _canvas->sortingLayer = kCoverSortingLayer;
  _canvas->sortingOrder = kSortingOrder;
  _canvas->planeDistance = kPlaneDistance;
}

void CheatPanel::Show() { gameObject()->SetActive(true); }

void CheatPanel::Hide() { gameObject()->SetActive(false); }

void CheatPanel::ResetSkills() {
  // Slots pair with kSkillPaths by index, so a path added there needs a slot here, or the loop
  // reads past the end of this array.
  engine::ObjectRef<heroes::SkillHeroInGameUI>* skills[] = {&_heroSkill1, &_heroSkill2, &_heroSkill3};
  int reached = 0;
  for (std::size_t i = 0; i < kSkillPaths.size(); ++i) {
    engine::ObjectRef<heroes::SkillHeroInGameUI>& skill = *skills[i];
    // A button once found is kept, and the scene is searched again only while the reference is
    // empty.
    if (!skill) skill = FindSkill(kSkillPaths[i]);
    if (!skill) continue;
    skill->ResetCooldown();
    ++reached;
  }
  // With two of the three buttons found, the line reads "Cool-downs ended: 2".
  if (_status) _status->text = reached > 0 ? kResetDone + std::to_string(reached) : std::string(kNoSkills);
}

}  // namespace game::shell
