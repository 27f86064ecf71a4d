#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"

namespace engine {
class GameObject;
}

namespace game::battle {

/// On the first zone's battle backdrop: on a tablet-shaped screen the two trees move outward.
class Zone1UIControl : public engine::ComponentOf<Zone1UIControl> {
 public:
  /// On a tablet, puts the trees at their wider places; on a phone leaves them.
  void Start() override;

  engine::ObjectRef<engine::GameObject> treeLeft;
  engine::ObjectRef<engine::GameObject> treeRight;
};

/// On the fifth zone's battle backdrop: on a tablet-shaped screen the picture is stretched.
class Zone5UIControl : public engine::ComponentOf<Zone5UIControl> {
 public:
  /// On a tablet, stretches the picture; on a phone leaves it.
  void Start() override;

  engine::ObjectRef<engine::GameObject> imgBg;
};

}  // namespace game::battle
