/*
 * Builds animation states and keeps the controllers that own them in a process-wide registry. A
 * state is a plain value whose apply function does the work, and both states and controllers are
 * found by name. Controllers are shared as const pointers, so a holder keeps its controller alive
 * after another is registered under that name.
 */
#include "engine/anim/AnimatorController.h"

#include <map>

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

AnimatorState AnimatorState::ScaleFade(std::string name, float length, float fromScale, float toScale,
                                       float fromAlpha, float toAlpha, Ease ease) {
  AnimatorState state;
  state.name = std::move(name);
  state.length = length;
  // Captures by value, so the function stays valid after this call returns and when the state is
  // copied. Scaling from 0.5 to 1 with an eased progress of 0.5 gives 0.75.
  state.apply = [=](GameObject& object, float t) {
    const float p = EaseValue(ease, t);
    const float scale = fromScale + (toScale - fromScale) * p;
    object.transform()->SetLocalScale({scale, scale});
    auto* group = object.GetComponent<ui::CanvasGroup>();
    if (!group) group = object.AddComponent<ui::CanvasGroup>();
    group->alpha = fromAlpha + (toAlpha - fromAlpha) * p;
  };
  return state;
}

void AnimatorController::AddState(AnimatorState state) {
  for (auto& existing : states_) {
    if (existing.name == state.name) {
      // Replacing in place keeps the state's position in the order.
      existing = std::move(state);
      return;
    }
  }
  states_.push_back(std::move(state));
}

const AnimatorState* AnimatorController::FindState(const std::string& stateName) const {
  for (const auto& state : states_) {
    // The pointer leads into the vector, so a later AddState may invalidate it or change what it
    // shows.
    if (state.name == stateName) return &state;
  }
  return nullptr;
}

namespace {
std::map<std::string, std::shared_ptr<const AnimatorController>>& Registry() {
  static std::map<std::string, std::shared_ptr<const AnimatorController>> controllers;
  return controllers;
}
}  // namespace

void AnimatorController::Register(std::shared_ptr<const AnimatorController> controller) {
  // std::move is only a cast here; the pointer is emptied by the assignment, after the key has
  // been read.
  if (controller) Registry()[controller->name()] = std::move(controller);
}

std::shared_ptr<const AnimatorController> AnimatorController::Find(const std::string& name) {
  auto it = Registry().find(name);
  return it == Registry().end() ? nullptr : it->second;
}

}  // namespace engine
