#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/LayerMask.h"

namespace engine {

/// Overlap queries over the switched-on colliders of the loaded scenes (the active scene and the kept
/// objects), and the table of layers that never touch. Every query first brings the colliders whose
/// transform (or an ancestor's) changed onto their transforms, so it sees positions set earlier in the
/// same frame, and reads the outlines of colliders switched on since the last physics step. The size,
/// radius or offset of an older collider changed by code is seen from the next physics step (or its
/// next move, or `SyncTransforms`). Results are ordered by the colliders' creation (instance id,
/// oldest first), each collider once. An empty `tag` takes any tag.
class Physics2D {
 public:
  /// Every collider on `layerMask` overlapping the circle at `point` with `radius`.
  static std::vector<Collider2D*> OverlapCircleAll(Vector2 point, float radius,
                                                   int layerMask = LayerMask::kAllLayers,
                                                   std::string_view tag = {});
  /// Every collider on `layerMask` overlapping the box centred at `point` of `size`, turned `angle`
  /// degrees counter-clockwise.
  static std::vector<Collider2D*> OverlapBoxAll(Vector2 point, Vector2 size, float angle,
                                                int layerMask = LayerMask::kAllLayers,
                                                std::string_view tag = {});
  /// Every collider on `layerMask` overlapping the capsule centred at `point` of `size` running
  /// `direction`, turned `angle` degrees.
  static std::vector<Collider2D*> OverlapCapsuleAll(Vector2 point, Vector2 size, CapsuleDirection2D direction,
                                                    float angle, int layerMask = LayerMask::kAllLayers,
                                                    std::string_view tag = {});
  /// Every collider on `layerMask` containing the world point.
  static std::vector<Collider2D*> OverlapPointAll(Vector2 point, int layerMask = LayerMask::kAllLayers,
                                                  std::string_view tag = {});
  /// The oldest collider on `layerMask` containing the world point, or null.
  static Collider2D* OverlapPoint(Vector2 point, int layerMask = LayerMask::kAllLayers);

  /// Keeps colliders of layers `a` and `b` from touching (or lets them touch again). Set it up before
  /// the colliders concerned switch on: contacts already found are not re-checked.
  static void IgnoreLayerCollision(int a, int b, bool ignore = true);
  /// True when layers `a` and `b` never touch.
  static bool GetIgnoreLayerCollision(int a, int b);
  /// Lets every layer touch every layer again (tests).
  static void ResetLayerCollisions();

  /// Brings every switched-on collider onto its transform, outline and layer now.
  static void SyncTransforms();
};

}  // namespace engine
