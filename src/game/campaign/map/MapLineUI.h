#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"

namespace engine {
class GameObject;
}

namespace game::campaign {

/// One path piece between two stage nodes of a zone map: its own picture is the plain path, the
/// overlay `linePass` the path already walked.
class MapLineUI : public engine::ComponentOf<MapLineUI> {
 public:
  /// Shows the passed overlay exactly when `highlight`, the piece's own picture exactly when not.
  void SetLineState(bool highlight);

  /// The passed overlay; when unset, the piece's first child is taken and kept.
  engine::ObjectRef<engine::GameObject> linePass;
};

}  // namespace game::campaign
