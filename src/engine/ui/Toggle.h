#pragma once

#include "engine/core/ObjectRef.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine::ui {

class ToggleGroup;

/// An on/off switch. A click flips it (in a group that doesn't allow all off, clicking the one that
/// is on keeps it on); `graphic` (a checkmark) is shown exactly while it is on.
class Toggle : public ComponentOf<Toggle, Selectable>, public IPointerClickHandler {
 public:
  Toggle() = default;
  Toggle(const Toggle& other);
  ~Toggle() override;

  /// Raised with the new value whenever `isOn` changes (not by `SetIsOnWithoutNotify`).
  UIEvent<bool> onValueChanged;
  /// The object shown while on (checkmark); may be null.
  ObjectRef<GameObject> graphic;

  /// Whether it is on.
  bool isOn() const { return isOn_; }
  /// Sets it on or off, notifying listeners and the group when it changes.
  void SetIsOn(bool value);
  /// Sets it without notifying listeners (the group still keeps one on).
  void SetIsOnWithoutNotify(bool value);
  /// The group it belongs to, or null.
  ToggleGroup* group() const { return group_; }
  /// Joins `group` (null leaves any group).
  void SetGroup(ToggleGroup* group);

  void OnPointerClick(PointerEventData& data) override;
  void Start() override;

 private:
  friend class ToggleGroup;
  void Set(bool value, bool notify);
  void ShowGraphic() const;
  bool isOn_ = false;
  ToggleGroup* group_ = nullptr;
};

}  // namespace engine::ui
