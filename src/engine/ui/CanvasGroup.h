#pragma once

#include "engine/core/Component.h"

namespace engine::ui {

/// Fades and switches a whole UI branch: `alpha` multiplies into everything below it,
/// `interactable` false disables buttons, toggles and sliders below it, and `blocksRaycasts` false lets
/// touches pass through the branch to what lies underneath.
class CanvasGroup : public ComponentOf<CanvasGroup> {
 public:
  float alpha = 1.0f;
  bool interactable = true;
  bool blocksRaycasts = true;
  /// When true, groups above this one don't affect the branch.
  bool ignoreParentGroups = false;
};

}  // namespace engine::ui
