/*
 * Turns each pointer press of the frame that the UI leaves alone into handler calls on one object.
 * The press point goes through the main camera into an overlap query, and the last hit is pressed.
 */
#include "engine/physics/ColliderPressSystem.h"

#include <exception>
#include <vector>

#include "engine/core/App.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectRef.h"
#include "engine/input/Input.h"
#include "engine/physics/IMouseDownHandler.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/UISystem.h"

namespace engine {
namespace {

void Press(GameObject* object) {
  // A handler may destroy or switch off what it touches: check each one before the call.
  std::vector<ObjectRef<Component>> targets;
  for (Component* c : object->components()) {
    // A component and the handler interface are unrelated types, so only a dynamic cast can tell
    // whether the object has both.
    if (dynamic_cast<IMouseDownHandler*>(c)) targets.emplace_back(c);
  }
  for (const ObjectRef<Component>& ref : targets) {
    Component* c = ref.Get();
    if (!c || !c->isActiveAndEnabled() || c->destroyRequested()) continue;
    // Caught per handler, so one failure does not end the loop over the others or over later
    // presses.
    try {
      dynamic_cast<IMouseDownHandler*>(c)->OnMouseDown();
    } catch (...) {
      App::Current().ReportError("OnMouseDown", std::current_exception());
    }
  }
}

}  // namespace

void ColliderPressSystem::OnInput() {
  for (const InputEvent& e : Input::frameEvents()) {
    if (e.type != InputEvent::Type::PointerDown) continue;
    const Vector2 screen{e.x, e.y};
    if (ui::UISystem::Raycast(screen)) continue;  // the UI takes presses made on it
    Camera* camera = Camera::main();
    if (!camera) continue;
    const std::vector<Collider2D*> hits = Physics2D::OverlapPointAll(camera->ScreenToWorldPoint(screen));
    if (hits.empty()) continue;
    // Hits are sorted by ascending instance id, so the last one is the newest.
    Press(hits.back()->gameObject());
  }
}

}  // namespace engine
