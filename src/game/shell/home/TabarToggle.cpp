/*
 * Keeps a tab's colours and height in step with the toggle on its object. Awake finds the parts,
 * Start applies the first state, and from then on the toggle's change event drives UpdateState.
 */
#include "game/shell/home/TabarToggle.h"

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace game::shell {

namespace {

template <class T>
T* ChildComponent(const engine::Transform* parent, const char* name) {
  // Null both for a missing child and for a child without the component, so one test covers both.
  const engine::Transform* child = parent->Find(name);
  return child ? child->gameObject()->GetComponent<T>() : nullptr;
}

}  // namespace

void TabarToggle::Awake() {
  _toggle = GetComponent<engine::ui::Toggle>();
  _txtTitle = ChildComponent<engine::ui::Text>(transform(), "title");
  _imgIcon = ChildComponent<engine::ui::Image>(transform(), "img");
  _imgBG = ChildComponent<engine::ui::Image>(transform(), "Select");
}

void TabarToggle::Start() {
  engine::ui::Toggle* toggle = _toggle.Get();
  if (!toggle) return;
  // Recorded before the first UpdateState, which computes its target from it.
  starPos = transform()->localPosition();
  UpdateState(toggle->isOn());
  toggle->onValueChanged.AddListener(engine::Bind(this, &TabarToggle::OnValueChanged));
}

void TabarToggle::UpdateState(bool isOn) {
  if (engine::ui::Text* title = _txtTitle.Get()) title->color = isOn ? _textActiveColor : _textInactiveColor;
  if (engine::ui::Image* icon = _imgIcon.Get()) icon->color = isOn ? _iconActiveColor : _iconInactiveColor;
  if (engine::ui::Image* background = _imgBG.Get())
    background->color = isOn ? _bgActiveColor : _bgInactiveColor;
  // Counted from the rest position, not the current one, so repeated calls do not add up: with
  // rest y 50 and MoveY -10, on is 40 and off is 50.
  const float y = isOn ? starPos.y + static_cast<float>(MoveY) : starPos.y;
  engine::Tween::DOLocalMove(transform(), {starPos.x, y}, kMoveSeconds);
}

void TabarToggle::OnValueChanged(bool isOn) { UpdateState(isOn); }

}  // namespace game::shell
