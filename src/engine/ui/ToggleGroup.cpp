/*
 * Holds the member toggles without owning them and, when one turns on, switches the others off.
 */
#include "engine/ui/ToggleGroup.h"

#include "engine/ui/Toggle.h"

namespace engine::ui {

ToggleGroup::ToggleGroup(const ToggleGroup& other)
    : ComponentOf<ToggleGroup>(other), allowSwitchOff(other.allowSwitchOff) {}

ToggleGroup::~ToggleGroup() {
  // These members outlive the group, so their destructors must not call back into it.
  for (Toggle* t : toggles_) t->group_ = nullptr;
}

void ToggleGroup::Add(Toggle* t) { toggles_.push_back(t); }

void ToggleGroup::Remove(Toggle* t) { std::erase(toggles_, t); }

bool ToggleGroup::AnyTogglesOn() const { return ActiveToggle() != nullptr; }

Toggle* ToggleGroup::ActiveToggle() const {
  for (Toggle* t : toggles_) {
    if (t->isOn_) return t;
  }
  return nullptr;
}

void ToggleGroup::SetAllTogglesOff() {
  if (!allowSwitchOff) return;
  for (Toggle* t : std::vector<Toggle*>(toggles_)) t->SetIsOn(false);
}

void ToggleGroup::TurnedOn(Toggle* on, bool notify) {
  for (Toggle* t : std::vector<Toggle*>(toggles_)) {
    if (t == on || !t->isOn_) continue;
    // Set(false) would refuse this for the first toggle on in a group that needs one, so the field
    // is written directly.
    t->isOn_ = false;
    t->ShowGraphic();
    if (notify) t->onValueChanged.Invoke(false);
  }
}

}  // namespace engine::ui
