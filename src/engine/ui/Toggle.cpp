#include "engine/ui/Toggle.h"

#include "engine/ui/ToggleGroup.h"

namespace engine::ui {

Toggle::Toggle(const Toggle& other)
    : ComponentOf<Toggle, Selectable>(other), graphic(other.graphic), isOn_(other.isOn_) {
  // A copy joins no group: group membership is made by the builder of each object.
}

Toggle::~Toggle() {
  if (group_) group_->Remove(this);
}

void Toggle::SetGroup(ToggleGroup* group) {
  if (group_ == group) return;
  if (group_) group_->Remove(this);
  group_ = group;
  if (group_) {
    group_->Add(this);
    if (isOn_) group_->TurnedOn(this, true);
  }
}

void Toggle::Set(bool value, bool notify) {
  if (isOn_ == value) {
    ShowGraphic();
    return;
  }
  if (!value && group_ && !group_->allowSwitchOff && group_->ActiveToggle() == this) {
    // The last toggle on in a group that needs one stays on.
    return;
  }
  isOn_ = value;
  ShowGraphic();
  if (value && group_) group_->TurnedOn(this, notify);
  if (notify) onValueChanged.Invoke(value);
}

void Toggle::SetIsOn(bool value) { Set(value, true); }
void Toggle::SetIsOnWithoutNotify(bool value) { Set(value, false); }

void Toggle::ShowGraphic() const {
  if (GameObject* g = graphic.Get()) {
    if (g->activeSelf() != isOn_) g->SetActive(isOn_);
  }
}

void Toggle::Start() { ShowGraphic(); }

void Toggle::OnPointerClick(PointerEventData&) {
  if (!IsInteractable()) return;
  SetIsOn(!isOn_);
}

}  // namespace engine::ui
