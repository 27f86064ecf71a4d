#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/ObjectRef.h"
#include "engine/render/Color.h"
#include "engine/render/Drawable2D.h"

namespace engine {

/// A lightning bolt drawn as a jagged line from its start object to its end object, wherever they
/// stand each frame (the chain lightning moves them from strike to strike). Nothing is drawn while
/// either end is missing. The jags change every `refreshInterval` seconds of game time.
class LightningBoltLine : public ComponentOf<LightningBoltLine, Drawable2D> {
 public:
  /// Where the bolt starts.
  ObjectRef<GameObject> startObject;
  /// Where the bolt ends.
  ObjectRef<GameObject> endObject;
  /// Colour of the bolt.
  Color color = Color::FromBytes(170, 220, 255);
  /// Width in world units.
  float width = 0.08f;
  /// Number of straight pieces.
  int segments = 8;
  /// Largest sideways jag, world units.
  float jitter = 0.25f;
  /// Seconds between two shapes of the bolt.
  float refreshInterval = 0.05f;

  void Update() override;
  void Draw(Renderer& renderer, const Camera& camera) const override;

 private:
  float clock_ = 0.0f;
  unsigned shape_ = 0;  // which jag pattern is shown
};

}  // namespace engine
