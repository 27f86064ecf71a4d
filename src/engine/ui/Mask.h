#pragma once

#include "engine/core/Component.h"

namespace engine::ui {

/// Clips the drawing and hit testing of the object's children to its rectangle (a scroll view's
/// viewport). Switching it off (`enabled = false`) stops the clipping.
class Mask : public ComponentOf<Mask> {};

}  // namespace engine::ui
