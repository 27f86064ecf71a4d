#pragma once

#include "engine/core/System.h"

namespace engine {

/// Delivers presses on the world to the objects pressed (input phase, after the UI). For each press of
/// the pointer this frame that no UI raycast target lies under, the press point is taken through the
/// main camera into the world, and the collider containing it is pressed: the newest one (the last
/// made is taken as lying on top) when several overlap. Every switched-on `IMouseDownHandler`
/// component of the collider's object gets `OnMouseDown`; one that throws is reported and the others
/// still get the call. Nothing happens without a camera.
class ColliderPressSystem : public System {
 public:
  void OnInput() override;
};

}  // namespace engine
