#pragma once

#include "engine/core/Component.h"

namespace engine::ui {

/// Resizes its object to what its content wants: the preferred size of the object's layout group
/// (a list's content grows with its rows) or of its text.
class ContentSizeFitter : public ComponentOf<ContentSizeFitter> {
 public:
  enum class FitMode { Unconstrained, PreferredSize };
  FitMode horizontalFit = FitMode::Unconstrained;
  FitMode verticalFit = FitMode::Unconstrained;
};

}  // namespace engine::ui
