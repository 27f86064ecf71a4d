#pragma once

#include "engine/core/Component.h"

namespace engine::ui {

/// Overrides what layout groups and size fitters read of an element: its preferred size (negative:
/// no override) and whether layouts skip it.
class LayoutElement : public ComponentOf<LayoutElement> {
 public:
  bool ignoreLayout = false;
  float preferredWidth = -1.0f;
  float preferredHeight = -1.0f;
};

}  // namespace engine::ui
