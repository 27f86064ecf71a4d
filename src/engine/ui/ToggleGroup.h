#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace engine::ui {

class Toggle;

/// Keeps at most one of its toggles on (tabs). With `allowSwitchOff` false, one always stays on.
class ToggleGroup : public ComponentOf<ToggleGroup> {
 public:
  ToggleGroup() = default;
  ToggleGroup(const ToggleGroup& other);
  ~ToggleGroup() override;

  bool allowSwitchOff = false;

  /// True when one of its toggles is on.
  bool AnyTogglesOn() const;
  /// The toggle that is on, or null.
  Toggle* ActiveToggle() const;
  /// Turns every toggle off (notifying) when switching all off is allowed.
  void SetAllTogglesOff();
  /// The member toggles in the order they joined.
  const std::vector<Toggle*>& toggles() const { return toggles_; }

 private:
  friend class Toggle;
  void Add(Toggle* t);
  void Remove(Toggle* t);
  void TurnedOn(Toggle* t, bool notify);
  std::vector<Toggle*> toggles_;
};

}  // namespace engine::ui
